/*
 * Runs a paged picture gallery as one coroutine, cg_menu, whose helpers pass their results on
 * through shared members. eturan_get loads the unlock string into now_flag, lets data_get rebuild
 * cg_data_list from the index table and filters that into print_data_list. cg_menu_print turns the
 * page list into pictures and menu_click_box_oya, and cg_menu waits for a result on those boxes.
 * That order matters: data_get tests against now_flag, and the page list holds indices into the
 * list just built. An entry's position on the page ties its picture names, click results and table
 * key together.
 */
#include "adv_menus/adv_old_cg_check.hpp"

#include <algorithm>

#include "adv_menus/menu_boxes.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/dorrow.hpp"
#include "picture/masks/g_screen_size.hpp"
#include "picture/pic.hpp"
#include "picture/pic_effect.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_move.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {
namespace {

using adv_menus_detail::hit_box;
using adv_menus_detail::number_after;

std::string n_text(int n) {
  return platform::number_text(n);
}

sub::click_box click_entry(const std::string& area, const std::string& priority,
                           const std::string& hover, const std::string& left,
                           const std::string& id) {
  sub::click_box box = key_get::click_box_list_ko();
  (*box)["配列NO"] = area;
  (*box)["右クリック"] = "";
  (*box)["優先順位"] = priority;
  (*box)["マウス重ね"] = hover;
  (*box)["左クリック"] = left;
  (*box)["ID"] = id;
  return box;
}

}  // namespace

std::vector<adv_old_cg_check::cg_data> adv_old_cg_check::layers_of(const std::string& row_name) {
  std::vector<cg_data> layers;
  // A missing row returns an empty vector, while a row that exists gives four slots, some perhaps
  // with an empty cg_path. Callers therefore test the path of each slot.
  const int iti = db::db_name_iti(data_db_name, row_name, 0);
  if (iti < 0) return layers;
  for (int k = 1; k <= 4; ++k) {
    cg_data layer;
    std::string folder = db::data(data_db_name, iti, "パス" + n_text(k));
    // Folder "cg" and file "a.png" give "cg/a". An empty folder gets no slash, so that a slot
    // without folder and file ends up with the empty path that marks an absent layer.
    if (!folder.empty() && !str::back(folder, "/")) folder += "/";
    std::string file = db::data(data_db_name, iti, "ファイル名" + n_text(k));
    file = file.substr(0, file.find('.'));
    layer.cg_path = folder + file;
    if (!layer.cg_path.empty()) {
      const std::string sx = db::data(data_db_name, iti, "サイズX" + n_text(k));
      const std::string sy = db::data(data_db_name, iti, "サイズY" + n_text(k));
      layer.picup_size_x = sx.empty() ? 100 : str::str_flo(sx);
      layer.picup_size_y = sy.empty() ? 100 : str::str_flo(sy);
    }
    // An absent layer keeps its place, so the gallery's layer numbers follow the columns.
    layers.push_back(layer);
  }
  return layers;
}

// Needs now_flag loaded beforehand, because OK_FLAG is settled while the rows are read. If the
// index table cannot be read, the list stays empty and the gallery shows an empty page.
void adv_old_cg_check::data_get() {
  cg_data_list.clear();
  try {
    db::db_get(index_db_name);
  } catch (const db::db_error&) {
    d::b("閲覧室：テーブル「" + index_db_name + "」がありません", 1);
    return;
  }
  const std::string& T = index_db_name;
  const int rows = db::db_data_sum[T];
  for (int i = 0; i < rows; ++i) {
    const std::string meigi = db::data(T, i, "名義");
    // Any text in the hide column drops the row, even "0". Dropped rows do not count towards
    // max_page, but locked ones do.
    if (meigi.empty() || !db::data(T, i, "表示しないフラグ").empty()) continue;
    std::string kaihou = db::data(T, i, "解放名");
    // Rows may share one unlock name and then open together; a row without one is unlocked by its
    // own title.
    if (kaihou.empty()) kaihou = meigi;
    float sx = str::str_flo(db::data(T, i, "サムネサイズX"));
    float sy = str::str_flo(db::data(T, i, "サムネサイズY"));
    if (sx < 1) sx = 50;
    if (sy < 1) sy = 50;
    const int page = str::str_int(db::data(T, i, "ページNO"));
    max_page = std::max(max_page, page);

    cg_data c;
    c.cg_path = db::data(T, i, "サムネイル");
    c.size_x = sx;
    c.size_y = sy;
    // Marks the sizes as screen units, so that cg_menu_print converts them to a scale. Without it,
    // a 50 would be applied as 50 percent of the image.
    c.size_tokusyuflag = 1;
    c.page_no = page;
    c.picup_size_x = c.picup_size_y = 100;
    c.R = str::str_int(db::data(T, i, "R"));
    c.G = str::str_int(db::data(T, i, "G"));
    c.B = str::str_int(db::data(T, i, "B"));
    c.cg_naiyou = db::data(T, i, "内容");
    // The name has to occur in now_flag with the mark both before and after it; the bare name is
    // not enough to unlock the entry.
    const std::string key = cg_check_flag_mae + kaihou + cg_check_flag_mae;
    d::b(key);
    if (str::check(now_flag, key)) {
      c.OK_FLAG = 1;
      d::b("解禁" + meigi);
    }
    cg_data_list.push_back(std::move(c));
  }
}

void adv_old_cg_check::eturan_get(int now_page) {
  now_flag = save::g.data(eturan_flag_key);
  d::b("ちぇっく:" + now_flag);
  data_get();
  print_data_list.clear();
  // Stores the position in cg_data_list, not the table row: with two rows dropped before it, row 5
  // is entry 3. Positions hold until data_get rebuilds the list, so both lists are renewed
  // together here.
  for (std::size_t i = 0; i < cg_data_list.size(); ++i) {
    if (cg_data_list[i].page_no != now_page) continue;
    print_data_list.push_back({static_cast<int>(i), cg_data_list[i].OK_FLAG});
  }
}

void adv_old_cg_check::cg_menu_print() {
  d::b("ｐりんとかいし");
  const platform::Vec3 top_left = pic::get.zahyou(waku_pic_name_win, 1, 0, 0, 0, 1);
  const platform::Vec3 bottom_right = pic::get.zahyou(waku_pic_name_win, 3, 0, 0, 0, 1);
  // The previous page goes first, since the new one reuses the same numbered names and a shorter
  // page would leave the surplus pictures behind.
  pic::del(menu_pic_name_list);
  menu_pic_name_list.clear();
  menu_click_box_oya = key_get::click_box_list_oya();

  const float left = top_left.x + 30;
  const float top = top_left.y - 20;
  const float right_limit = bottom_right.x + 20;
  float column = 0, row = 0, row_height = 0;
  for (std::size_t n = 0; n < print_data_list.size(); ++n) {
    const cg_data& c = cg_data_list[static_cast<std::size_t>(print_data_list[n].cg_data_iti)];
    const bool locked = print_data_list[n].eturan_OK_flag != 1;
    const std::string number = n_text(static_cast<int>(n));
    const std::string base = pic_name_kiso + "メニュー_" + number;
    d::b("さむね" + c.cg_path);

    // Without a layer the entry keeps a hit box of its thumbnail size.
    float w = c.size_x, h = c.size_y;
    std::vector<std::string> own;
    const std::vector<cg_data> layers = layers_of(c.cg_path);
    for (std::size_t k = 0; k < layers.size(); ++k) {
      if (layers[k].cg_path.empty()) continue;
      const std::string name = base + "_" + n_text(static_cast<int>(k));
      picture::print(name, layers[k].cg_path, layer_no_kiso + 14 + static_cast<int>(k));
      menu_pic_name_list.push_back(name);
      own.push_back(name);
      pic::pivot(name, 1);
      if (locked) {
        pic::color(name, 0, 0, 0, 0, 0, 0);
        pic::alpha(name, 100, 0, 0, 0);
      }
      if (c.size_tokusyuflag == 1) {
        const platform::Vec2 scale = pic::get.size_biritu(name, c.size_x, c.size_y);
        pic::size(name, scale.x, scale.y, 0, 0);
      } else {
        pic::size(name, c.size_x, c.size_y, 0, 0);
      }
      // The drawn size is read back after scaling, and the last layer present decides the hit box
      // and the spacing of the whole entry.
      const platform::Vec2 drawn = pic::get.size(name, 0, 1);
      w = drawn.x;
      h = drawn.y;
    }

    // Wraps once the size is known. With frame edges at 50 and 750, left is 80 and the limit 770;
    // thumbnails 50 wide advance by 70, so the tenth ends at 760 and the eleventh, at 830, starts
    // a new row. Rows go down by subtracting, as y grows upwards. An oversized first entry moves
    // nothing, because row_height is still 0.
    if (left + column + w > right_limit) {
      column = 0;
      row -= row_height;
      row_height = 0;
    }
    const float x = left + column, y = top + row;
    pic::idou(own, x, y, 0, 0, 0);
    if (locked) {
      pic::color(own, 0, 0, 0, 0, 0, 0);
      pic::alpha(own, 100, 0, 0, 0);
    }

    // cg_menu rebuilds this same name from the cursor number to find its target, so the two
    // spellings must change together.
    const std::string box = base + "_BOX";
    hit_box(box, x, y, w, h, 1, layer_no_kiso + 23);
    menu_pic_name_list.push_back(box);
    menu_click_box_oya.insert_or_assign(
        static_cast<int>(n), click_entry(box, "0", "移動＿" + number, "決定＿" + number, number));

    row_height = std::max(row_height, h + c.aida_size_y);
    column += w + c.aida_size_x;
  }
}

// Wraps to the opposite end and not by remainder: with 5 entries, 5 becomes 0, and both -1 and -3
// become 4.
int adv_old_cg_check::cursor_on_page(int cursor) const {
  const int count = static_cast<int>(print_data_list.size());
  if (count == 0) return -1;
  if (cursor < 0) return count - 1;
  if (cursor >= count) return 0;
  return cursor;
}

platform::Task<void> adv_old_cg_check::cg_menu() {
  // 1. Opening.
  const int M = pic::get.max_layer();
  // Thumbnail layers lie at 14 to 17 above this base and their hit boxes at 23. The opening
  // curtain, at M + 100, covers them while the page is built; the cursor, far above it, is drawn
  // only after the curtain has been lifted.
  layer_no_kiso = M + 10;
  const int cursor_layer = M + 1010;
  anmku_pic_name = pic_effect::anmaku("開始暗幕", M + 100, 255, 0, 0, 1, {});
  int cursor = 0;
  int page = 0;
  eturan_get(page);

  waku_pic_name_win = pic_name_kiso + "_後ろ枠";
  picture::waku_print(waku_pic_name_win, layer_no_kiso, 1);
  pic::idou(waku_pic_name_win, main_usiro_waku_x, main_usiro_waku_y, 0, 0, 0);
  pic::size(waku_pic_name_win, waku_size_x, waku_size_y, 0, 0);
  pic::color(waku_pic_name_win, 255, 255, 255, 0, 0, 0);
  pic::alpha(waku_pic_name_win, 255, 0, 0, 0);
  pic::pivot(waku_pic_name_win, 0);

  key_get key_syori = key_get::key(0);
  menu_pic_name_list.clear();
  bool print_flag = true;
  std::vector<std::string> cursor_pics;

  for (;;) {
    // 2. The pass.
    key_syori.key_kekka.clear();
    if (print_flag) {
      cg_menu_print();
      print_flag = false;
    }
    const sub::click_box_table boxes = menu_click_box_oya;
    // Runs in the first pass only, as the name is emptied here. The page has been drawn by then,
    // so the curtain opens on a finished picture.
    if (!anmku_pic_name.empty()) {
      const float s = g::anmaku_syori_sec(0.5f);
      pic_effect::anmaku_end(anmku_pic_name, s, 0, 1, {});
      anmku_pic_name.clear();
      co_await wait::s(s + 0.1, 1);
    }

    // 3. The cursor, kept on the page, and one result.
    cursor = cursor_on_page(cursor);
    if (cursor >= 0) {
      const std::string target = pic_name_kiso + "メニュー_" + n_text(cursor) + "_BOX";
      cursor_pics = sentakusi::pic_cursor_box(target, cursor_layer, cursor_name());
    } else {
      pic::del(cursor_pics);
      cursor_pics.clear();
    }
    key_syori.get_key_type(0);
    co_await key_syori.get(boxes);
    key_syori.mausu_gasane_out_list.clear();

    // 4. The result, by containment, every test on the same r.
    std::string r = key_syori.key_kekka;
    // Up and down are rewritten into single steps left and right, so these tests must precede the
    // "左" and "右" tests that move the cursor. The cursor may leave the page here; the next pass
    // wraps it.
    if (str::check(r, "上")) {
      sound::se("カーソル", "カーソル");
      r = "左_1";
    }
    if (str::check(r, "下")) {
      sound::se("カーソル", "カーソル");
      r = "右_1";
    }
    if (str::check(r, "左")) {
      sound::se("カーソル", "カーソル");
      cursor -= std::max(1, number_after(r, "左_"));
    }
    if (str::check(r, "右")) {
      sound::se("カーソル", "カーソル");
      cursor += std::max(1, number_after(r, "右_"));
    }
    if (str::check(r, "決定")) {
      // A click gives "決定＿3" and moves the cursor to entry 3; a plain "決定" from a key has no "＿"
      // and keeps the cursor where it is.
      if (str::check(r, "＿")) cursor = number_after(r, "＿");
      const int at = cursor_on_page(cursor);
      if (at >= 0) {
        // Clicks name existing boxes; a key decides the entry under the cursor.
        cursor = at;
        const list_data entry = print_data_list[static_cast<std::size_t>(at)];
        if (entry.eturan_OK_flag != 1) {
          sound::se("ブザー");
        } else {
          sound::se("決定");
          pic_move::stop(cursor_stop_list, "", 1);
          co_await pic_picup(entry.cg_data_iti);
        }
      }
    }
    // Has to stay above the rewrites below: "ページ移動_1" also contains "移動" and would be taken for a
    // hover.
    if (str::check(r, "移動")) {
      sound::se("カーソル", "カーソル");
      cursor = number_after(r, "＿");
      key_syori.mausu_gasane_out_list.push_back(r);
    }
    if (str::check(r, "キャンセル")) break;
    if (str::check(r, "サブキー")) r = "ページ移動";
    if (str::check(r, "ページ次へ")) {
      sound::se("ページ切り替え", "ページ");
      r = "ページ移動_1";
    }
    if (str::check(r, "ページ前へ")) {
      sound::se("ページ切り替え", "ページ");
      r = "ページ移動_-1";
    }
    if (str::check(r, "ページ移動")) {
      // Only the sign counts: a 5 still turns one page. The page stays within 0 and max_page, and
      // at either end nothing is reloaded or redrawn.
      const int d = number_after(r, "ページ移動_");
      const int old = page;
      if (d >= 1 && page < max_page) {
        page += 1;
      } else if (d <= -1 && page >= 1) {
        page -= 1;
      }
      if (page != old) {
        sound::se("ページ切り替え", "ページ");
        eturan_get(page);
        cursor = 0;
        print_flag = true;
      }
    }
  }

  // 5. Closing: the end curtain stays for the caller.
  sound::se("キャンセル");
  // The names are collected before the end curtain goes up, which keeps it out of the list. The
  // pictures are then deleted behind it after the wait, and the curtain itself survives.
  const std::vector<std::string> names =
      pic::get.layer_picname(layer_no_kiso, pic::get.max_layer() + 10);
  anmku_pic_name = pic_effect::anmaku("終了暗幕", pic::get.max_layer() + 100, 255, 1, 0, 1, {});
  co_await wait::s(1.5, 1);
  pic::del(names);
  pic::del(cursor_pics);
  menu_pic_name_list.clear();
}

void adv_old_cg_check::pic_cursor_box(const std::string& taget_pic_name, int layer_no,
                                      const std::string& sentaku_pic_name_kiso) {
  // Position and size are taken from the target as it stands now, so it must already be placed and
  // scaled.
  const platform::Vec3 corner = pic::get.zahyou(taget_pic_name, 1, 0, 0, 0, 1);
  const platform::Vec2 size = pic::get.size(taget_pic_name, 0, 1);
  const std::string name = sentaku_pic_name_kiso + "_カーソル_左上";
  picture::pic_cursor(name, 0, layer_no);
  pic::pivot(name, 1);
  pic::pic_name_list_ADD(cursor_stop_list, name);
  pic::idou(name, corner.x, corner.y, 0, 0, 0);
  // The square cursor image is 100 units across, so percent is units.
  pic::size(name, size.x, size.y, 0, 0);
  pic::alpha(name, 200, 0, 0, 0);
  pic_move::cursor_idle(name, 0);
}

// The click entries use layer_no, layer_no + 3 and layer_no + 23 as both table key and priority:
// 50 gives 50, 53 and 73. In a table that also holds thumbnails, keyed from 0, these must lie
// beyond the last entry number or they replace its box.
void adv_old_cg_check::pic_scrll_yazirusi(int page_no_now, int page_max, int layer_no,
                                          float hidari_max, float migi_max, float y_zahyou,
                                          int pic_creae_flag, sub::click_box_table& click_box_oya) {
  const std::string S = pic_name_kiso + "_スクロール";
  const float y = y_zahyou + 10;
  auto names = [](const std::string& base) {
    return std::vector<std::string>{base, base + "_枠", base + "_box", base + "_文字"};
  };
  // One arrow: its frame with the pivot at (x, y), a hit box and the text over its centre.
  auto arrow = [&](const std::string& base, float x, int pivot, const char* text) {
    if (pic_creae_flag != 1) return;
    const std::string frame = base + "_枠";
    picture::waku_print(frame, layer_no, 1);
    pic::idou(frame, x, y, 0, 0, 0);
    pic::size(frame, 70, 44, 0, 0);
    pic::pivot(frame, pivot);
    // The pivot differs between the two arrows, so the centre is read back from the placed frame;
    // hit box and text are then centred on it.
    const platform::Vec3 c = pic::get.zahyou(frame, 0, 0, 0, 0, 1);
    hit_box(base + "_box", c.x, c.y, 70, 44, 0, layer_no + 1);
    const std::string label = base + "_文字";
    picture::text_print(label, text, layer_no + 2, 1, 0);
    pic::pivot(label, 0);
    pic::idou(label, c.x, c.y, 0, 0, 0);
    pic::size(label, 200, 200, 0, 0);
  };

  const std::string left = S + "_スクロール_左";
  if (page_no_now != 0) {
    arrow(left, hidari_max - 20, 1, "＜");
    click_box_oya.insert_or_assign(
        layer_no, click_entry(left + "_box", n_text(layer_no), "", "ページ移動_-1", ""));
  } else {
    pic::del(names(left));
  }

  const std::string right = S + "_スクロール_右";
  if (page_no_now != page_max) {
    arrow(right, migi_max - 20, 2, "＞");
    click_box_oya.insert_or_assign(
        layer_no + 3, click_entry(right + "_box", n_text(layer_no + 3), "", "ページ移動_1", ""));
  } else {
    pic::del(names(right));
  }

  const std::string back = S + "_戻る";
  if (pic_creae_flag == 1) {
    const std::string label = back + "_文字";
    picture::text_print(label, "X:戻る", layer_no + 2, 1, 0);
    pic::pivot(label, 1);
    pic::idou(label, hidari_max + 90, y_zahyou - 6, 0, 0, 0);
    pic::size(label, 100, 100, 0, 0);
    // The text is measured first so that the frame can fit it: 90 by 24 gives 110 by 44. The frame
    // starts 10 further left and 10 higher, which leaves a margin of 10 on each side.
    const platform::Vec2 text_size = pic::get.size(label, 0, 1);
    const std::string frame = back + "_枠";
    picture::waku_print(frame, layer_no, 1);
    pic::pivot(frame, 1);
    pic::idou(frame, hidari_max + 80, y_zahyou + 4, 0, 0, 0);
    pic::size(frame, text_size.x + 20, text_size.y + 20, 0, 0);
    const platform::Vec3 corner = pic::get.zahyou(frame, 1, 0, 0, 0, 1);
    const platform::Vec2 frame_size = pic::get.size(frame, 0, 1);
    hit_box(back + "_box", corner.x, corner.y, frame_size.x, frame_size.y, 1, layer_no + 1);
  }
  click_box_oya.insert_or_assign(
      layer_no + 23, click_entry(back + "_box", n_text(layer_no + 23), "", "キャンセル", ""));
}

}  // namespace grotto
