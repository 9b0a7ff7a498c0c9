/*
 * Shows the numbered save slots as a paged list and either writes the chosen slot or returns the
 * path to load. menu is a loop in which walk settles the cursor, the page is drawn if it changed,
 * the click boxes are built around the cursor and one input is read. A decide or cancel is handled
 * in menu itself, while idou turns the rest into a changed cursor or a pending step (susumu,
 * modoru) that walk applies on the next turn. Pictures are tracked by layer range rather than by
 * name, so whatever is drawn must lie between layer_no_kiso and top_layer.
 */
#include "adv_menus/adv_old_save_menu.hpp"

#include <algorithm>
#include <set>

#include "adv_menus/adv_menu_photo.hpp"
#include "adv_menus/menu_boxes.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"
#include "data/prefs.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "input_ui/key_get.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_move.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {
namespace {

using adv_menus_detail::box_entry;

std::string n_text(int n) {
  return platform::number_text(n);
}

// The count a move result carries after `mark` ("右_3" gives 3, "右_3_スクロール" too), at
// least 1.
int move_count(const std::string& r, const std::string& mark) {
  std::string after = str::kiridasi.back(r, mark, 1);
  const std::size_t cut = after.find('_');
  if (cut != std::string::npos) after.erase(cut);
  return std::max(1, str::str_int(after));
}

// An invisible box (or one in the test colour) with its `pivot` point at (x, y).
void box_at(const std::string& name, int layer, int pivot, float x, float y, float w, float h,
            int test_box) {
  dorrow::dorrow_set box(0);
  box.x = x;
  box.y = y;
  box.size_x = w;
  box.size_y = h;
  box.pivot = pivot;
  box.box_test_col = test_box == 1 ? 1 : 0;
  dorrow::pic_box(name, box, layer, 10);
}

}  // namespace

// File numbers start at 0 while the list shows them from 1: the slot labelled 1 is "save0.saf".
std::string adv_old_save_menu::get_save_file_name(int renban) {
  return "save" + n_text(renban) + ".saf";
}

// The name depends on the row, not the slot, so pages reuse the same names, and menu can find a
// row's box again by its position.
std::string adv_old_save_menu::roop_kiso_pic_name_get(int roop_a) const {
  return sentaku_pic_name_kiso + "_" + n_text(roop_a) + "_";
}

// At least 1, since menu divides by this to find the page.
int adv_old_save_menu::rows_per_page() const {
  return std::max(1, main_koumoku_x * main_koumoku_y);
}

// This bound has to stay above the highest layer in use, or clear_layers would leave pictures
// behind. The counter's text, at 1041 above the rows' share, is well below it.
int adv_old_save_menu::top_layer() const {
  return layer_no_kiso + layer_kasaage * rows_per_page() + 2030;
}

std::string adv_old_save_menu::back_frame_name() const {
  return sentaku_pic_name_kiso + "_後ろ枠";
}

void adv_old_save_menu::clear_layers() const {
  std::vector<std::string> mine;
  // Names are collected first and deleted afterwards, so the list is not changed while it is being
  // walked. Pictures that have a parent are passed over.
  for (const auto& [name, e] : picture::pic_cach_list) {
    if (!e.parent_pic_name.empty() || !e.data) continue;
    if (e.data->layer_no >= layer_no_kiso && e.data->layer_no <= top_layer()) mine.push_back(name);
  }
  pic::del(mine, 0);
}

//---------------------------------------------------------------------------------------------
// Reading the slots
//---------------------------------------------------------------------------------------------

void adv_old_save_menu::sentaku_get(int load_flag) {
  // Centres a row in a width of 800: a row 600 wide starts at 100. menu reads main_zahyou_x for
  // the counter, so it has to call this first.
  main_zahyou_x = (800 - main_whindow_sizu_x) * 0.5f;
  // The listing goes to the debug log alone; which slots exist is decided by the names below.
  const std::string listing = file_cont::get_file_index("save_data/");
  d::b("FILELIST" + listing);
  const std::set<std::string> names = adv_menu_photo::saved_file_names();
  sentaku_list.clear();
  // Empty slots get an entry too, so an index in sentaku_list is also the file number. menu
  // depends on this when it builds the file name from the cursor.
  for (int n = 0; n < save_data_su; ++n) {
    save_data_naiyou slot;
    const std::string name = get_save_file_name(n);
    // An unreadable file is kept aside by the reader and reads as empty: the slot is missing.
    const std::string text =
        names.contains(name) ? save::load_syori("save_data/" + name) : std::string();
    if (!text.empty()) {
      slot.file_name = name;
      slot.data_naiyoue = name;
      const std::string shown = save::get_save_data(text, "表示用データ");
      // A readable save without display data keeps the title a new slot starts with, so it still
      // differs from an empty slot, whose title is cleared.
      if (!shown.empty()) slot.print_titlee = shown;
    } else {
      slot.print_titlee.clear();
      // An empty slot is barred when loading but remains a valid target when saving.
      if (load_flag == 1) slot.not_sentaku_flag = 1;
    }
    sentaku_list.push_back(std::move(slot));
  }
}

//---------------------------------------------------------------------------------------------
// Drawing
//---------------------------------------------------------------------------------------------

std::vector<std::string> adv_old_save_menu::pic_cursor_box(const std::string& taget_pic_name,
                                                           int layer_no,
                                                           const std::string& sentaku_pic_name_kiso) {
  // One picture is stretched over the target box from its top-left corner. Its name is returned so
  // that menu can delete it before drawing the next.
  const std::string name = sentaku_pic_name_kiso + "_カーソル_左上";
  picture::pic_cursor(name, 0, layer_no);
  pic::pivot(name, 1);
  const platform::Vec3 tl = pic::get.zahyou(taget_pic_name, 1, 0, 0, 0, 1);
  pic::idou(name, tl.x, tl.y, 0, 0, 0);
  // The square cursor image is 100 units across, so percent is units.
  const platform::Vec2 size = pic::get.size(taget_pic_name, 0, 1);
  pic::size(name, size.x, size.y, 0, 0);
  pic::alpha(name, 200, 0, 0, 0);
  pic_move::cursor_idle(name, 0);
  return {name};
}

// Draws rows until the page is full or the slots run out, and leaves the number in rows_drawn_,
// which menu uses to build the boxes. Earlier pictures must be cleared beforehand.
void adv_old_save_menu::draw_page(int page) {
  const int P = rows_per_page();
  const float step_y = main_whindow_sizu_y + main_aida_y;
  rows_drawn_ = 0;
  for (int k = 0; k < P; ++k) {
    // On page 2 with 10 rows, k = 3 is slot 23, shown as number 24.
    const int i = page * P + k;
    if (i >= static_cast<int>(sentaku_list.size())) break;
    const save_data_naiyou& slot = sentaku_list[static_cast<std::size_t>(i)];
    const int row_layer = layer_no_kiso + 10 + layer_kasaage * k;
    const std::string base = roop_kiso_pic_name_get(k);
    const std::string text = base + ko_name_no_mozi;
    picture::text_print(text, str::ume(n_text(i + 1), "50", " ") + ":" + slot.print_titlee,
                        row_layer + ko_layer_no_mozi, 1, 0);
    pic::pivot(text, 1);
    pic::idou(text, main_zahyou_x, main_zahyou_y - k * step_y - 5, 0, 0, 0);
    if (slot.not_sentaku_flag == 1) pic::color(text, 122, 122, 122, 0, 0, 0);
    box_at(base + ko_name_no_box, row_layer + ko_layer_no_box, 1, main_zahyou_x,
           main_zahyou_y - k * step_y, main_whindow_sizu_x + 20, main_whindow_sizu_y, test_box);
    ++rows_drawn_;
  }

  const int columns = std::max(1, main_koumoku_x);
  const int c = std::max(1, std::min(rows_drawn_, columns));
  // Rounds up to whole rows: 10 slots in one column give 9 / 1 + 1 = 10, and 5 slots in two
  // columns give 4 / 2 + 1 = 3. No slots still count as one row.
  const int r = std::max(0, rows_drawn_ - 1) / columns + 1;
  const std::string back = back_frame_name();
  // Drawn after the rows but on a lower layer, as theirs start at 10 above the base.
  picture::waku_print(back, layer_no_kiso + 1, 1);
  pic::pivot(back, 1);
  pic::size(back, main_whindow_sizu_x * c + main_aida_x * (c - 1) + 60,
            main_whindow_sizu_y * r + main_aida_y * (r - 1) + 20, 0, 0);
  pic::idou(back, main_zahyou_x - 20, main_zahyou_y + 10, 0, 0, 0);
  pic::color(back, 200, 200, 200, 0, 0, 0);
  pic::alpha(back, 200, 0, 0, 0);
}

// The boxes are entered on each call because menu starts a new table every turn, while the
// pictures are made only when pic_creae_flag is 1. The back frame must exist by then, since the
// arrows hang from its lower corners.
void adv_old_save_menu::pic_scrll_yazirusi(int page_no_now, int page_max, int layer_no, float,
                                           float, float, int pic_creae_flag,
                                           sub::click_box_table& boxes) {
  const std::string back = back_frame_name();
  const platform::Vec3 bl = pic::get.zahyou(back, 4, 0, 0, 0, 1);
  const platform::Vec3 br = pic::get.zahyou(back, 3, 0, 0, 0, 1);
  auto arrow = [&](const std::string& side, const std::string& glyph, float x, float y,
                   int priority, const std::string& result) {
    const std::string base = sentaku_pic_name_kiso + "_スクロール_" + side;
    if (pic_creae_flag == 1) {
      const std::string frame = base + "_枠";
      picture::waku_print(frame, layer_no, 1);
      pic::pivot(frame, 1);
      pic::size(frame, 70, 44, 0, 0);
      pic::idou(frame, x, y, 0, 0, 0);
      box_at(base + "_box", layer_no + 1, 1, x, y, 70, 44, test_box);
      const platform::Vec3 c = pic::get.zahyou(frame, 0, 0, 0, 0, 1);
      const std::string text = base + "_文字";
      picture::text_print(text, glyph, layer_no + 2, 1, 0);
      pic::pivot(text, 0);
      pic::size(text, 200, 200, 0, 0);
      pic::idou(text, c.x, c.y, 0, 0, 0);
    }
    // The key is a layer number, far above the row positions that key the slots in the same table,
    // so neither replaces the other.
    boxes.insert_or_assign(priority, box_entry(base + "_box", result, "", "", n_text(priority)));
  };
  if (page_no_now > 0) arrow("左", "＜", bl.x - 30, bl.y - 20, layer_no, "ページ移動_-1");
  if (page_no_now < page_max)
    arrow("右", "＞", br.x - 20, br.y - 20, layer_no + 3, "ページ移動_1");
}

// The text is printed first because the window's width is its measured width plus 30; the window
// then goes one layer below it.
void adv_old_save_menu::pic_page(int page_no_now, int page_max, int layer_no, float tyuou_x,
                                 float tyuou_y) {
  const std::string text = "ページ表記＿文字";
  picture::text_print(text,
                      str::ume(n_text(page_no_now + 1), n_text(page_max + 1), " ") + "/" +
                          n_text(page_max + 1),
                      layer_no + 1, 1, 0);
  pic::pivot(text, 0);
  pic::idou(text, tyuou_x, tyuou_y, 0, 0, 0);
  const std::string window = "ページ表記＿ウィンドウ";
  picture::waku_print(window, layer_no, 1);
  pic::pivot(window, 0);
  pic::size(window, pic::get.size(text, 0, 1).x + 30, main_whindow_sizu_y, 0, 0);
  pic::idou(window, tyuou_x, tyuou_y, 0, 0, 0);
}

//---------------------------------------------------------------------------------------------
// The cursor
//---------------------------------------------------------------------------------------------

void adv_old_save_menu::walk() {
  const int last = static_cast<int>(sentaku_list.size()) - 1;
  if (sentaku_iti < 0) {
    // Before the first slot: a walk to the end.
    sentaku_iti = 0;
    susumu = last;
  } else if (sentaku_iti > last) {
    sentaku_iti = 0;
    susumu = 0;
  }
  // A pending walk stops at either end.
  if (susumu > 0) sentaku_iti = std::min(sentaku_iti + susumu, std::max(last, 0));
  if (modoru > 0) sentaku_iti = std::max(sentaku_iti - modoru, 0);
  // Cleared here so that a pending step is applied once.
  susumu = modoru = 0;
}

// The result is taken by value because it is rewritten on the way: up and down come first, so that
// in one column they become left and right and are handled by the tests below.
void adv_old_save_menu::idou(std::string r) {
  const int columns = std::max(1, main_koumoku_x);
  if (str::check(r, "上")) {
    // In one column the step changes the cursor directly and can wrap; in several columns it
    // becomes a pending row step, which stops at the ends.
    if (columns == 1)
      str::tikan_true(r, "上", "左");
    else
      modoru = columns;
  }
  if (str::check(r, "下")) {
    if (columns == 1)
      str::tikan_true(r, "下", "右");
    else
      susumu = columns;
  }
  if (str::check(r, "左")) {
    sound::se("カーソル", "カーソル");
    sentaku_iti -= move_count(r, "左_");
  }
  if (str::check(r, "右")) {
    sound::se("カーソル", "カーソル");
    sentaku_iti += move_count(r, "右_");
  }
  // The sub key on its own counts as a turn to the next page, unless the same result also holds a
  // decide or cancel.
  if (!str::check(r, "決定") && !str::check(r, "キャンセル") && str::check(r, "サブキー"))
    r = "ページ移動_1";
  if (str::check(r, "ページ移動")) {
    // The sign gives the direction and the step is a full page: "ページ移動_-1" sets modoru to the page
    // size. A 0 neither moves nor sounds.
    const int n = str::str_int(str::kiridasi.back(r, "ページ移動_", 1));
    if (n != 0) sound::se("ページ切り替え", "ページ");
    if (n >= 1) susumu = rows_per_page();
    if (n <= -1) modoru = rows_per_page();
  }
}

//---------------------------------------------------------------------------------------------
// The screen
//---------------------------------------------------------------------------------------------

platform::Task<void> adv_old_save_menu::menu(int load_flag) {
  // Starting above all layers in use leaves the range empty, so clear_layers does not remove what
  // was already on screen.
  layer_no_kiso = pic::get.max_layer() + 1000;
  sentaku_get(load_flag);
  if (sentaku_pic_name_kiso.empty()) sentaku_pic_name_kiso = picture::get_pic_name("");

  const int P = rows_per_page();
  // Computed once, as sentaku_get refills the list with the same number of slots after a save.
  const int last = static_cast<int>(sentaku_list.size()) - 1;
  const int last_page = std::max(0, last) / P;
  const float counter_x = main_zahyou_x + main_whindow_sizu_x;
  const float counter_y = main_zahyou_y + main_whindow_sizu_y;
  const int S = layer_kasaage;
  // Cursor, arrows and counter lie above the rows' share of layers: with a layer step of 20 and 10
  // rows they are at 1220, 1230 and 1240 over the base.
  const int cursor_layer = layer_no_kiso + S * P + 1020;
  const int arrow_layer = layer_no_kiso + S * P + 1030;
  const int counter_layer = layer_no_kiso + S * P + 1040;

  sentaku_iti = 0;
  // The remembered slot is set as a pending step from 0, so walk limits it to the last slot if the
  // stored number is too large.
  susumu = prefs::has(adv_menu_photo::save_iti_key)
               ? std::max(0, prefs::get(adv_menu_photo::save_iti_key))
               : 0;
  modoru = 0;
  key_get reader = key_get::key(0);
  // No page has this number, and it is replaced once a page has been drawn.
  int drawn_page = -1;
  bool redraw = true;
  std::vector<std::string> cursor_pics;

  for (;;) {
    // 1. Bounds, then the pending moves.
    walk();
    const int cursor = sentaku_iti;

    // 2. The page: rows, back frame and arrows when new; boxes, cursor and counter every turn.
    const int page = cursor / P;
    const bool create = redraw || page != drawn_page;
    if (create) {
      clear_layers();
      // The cursor lies inside the cleared layers and is already gone, so just its name is
      // dropped.
      cursor_pics.clear();
      draw_page(page);
      drawn_page = page;
      redraw = false;
    }
    const int c = cursor - page * P;
    sub::click_box_table boxes = key_get::click_box_list_oya();
    for (int k = 0; k < rows_drawn_; ++k) {
      const int i = page * P + k;
      const std::string area = roop_kiso_pic_name_get(k) + ko_name_no_box;
      // Boxes answer relative to the cursor: with the cursor on row 2, pointing at row 5 gives
      // "右_3" and at row 0 "左_2". The cursor's own row alone can answer with a decide, so the
      // pointer first brings the cursor to a row before a click chooses it.
      std::string left, hover;
      if (k == c) {
        if (sentaku_list[static_cast<std::size_t>(i)].not_sentaku_flag != 1) left = "決定";
      } else if (k > c) {
        hover = "右_" + n_text(k - c);
      } else {
        hover = "左_" + n_text(c - k);
      }
      boxes.insert_or_assign(k, box_entry(area, left, hover));
    }
    pic::del(cursor_pics, 0);
    cursor_pics.clear();
    if (c >= 0 && c < rows_drawn_)
      cursor_pics = pic_cursor_box(roop_kiso_pic_name_get(c) + ko_name_no_box, cursor_layer,
                                   sentaku_pic_name_kiso);
    pic_scrll_yazirusi(page, last_page, arrow_layer, 0, 0, 0, create ? 1 : 0, boxes);
    pic_page(page, last_page, counter_layer, counter_x, counter_y);

    reader.get_key_type(0);
    co_await reader.get(boxes);
    std::string r = reader.key_kekka;
    if (!r.empty()) d::b("リストセーブ画面の入力：" + r);

    // Key handling: choosing and closing here, the moves in idou.
    if (str::check(r, "決定") && cursor <= last) {
      // This refers into sentaku_list, so it must not be used after sentaku_get has refilled the
      // list.
      const save_data_naiyou& slot = sentaku_list[static_cast<std::size_t>(cursor)];
      if (load_flag == 1) {
        // A click on a barred slot has no result, but a decide by key still arrives here.
        if (slot.not_sentaku_flag == 1) {
          sound::se("ブザー");
          continue;
        }
        sound::se("決定");
        kekka = "save_data/" + slot.file_name;
        break;
      }
      // Written at once, without a question and without a photo.
      if (adv_menu_photo::write_slot("save_data/" + get_save_file_name(cursor))) {
        sentaku_get(load_flag);
        redraw = true;
        prefs::set(adv_menu_photo::save_iti_key, cursor);
        sound::se("セーブ");
      }
    } else if (str::check(r, "キャンセル")) {
      sound::se("キャンセル");
      kekka = "キャンセル";
      break;
    }
    // Moves made here take effect in walk at the top of the next turn, before anything is drawn.
    idou(r);
  }
  clear_layers();
}

}  // namespace grotto
