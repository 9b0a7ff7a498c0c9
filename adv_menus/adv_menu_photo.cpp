/*
 * Runs the thumbnail grid on which a running scene is saved or loaded. main_menu loops over three
 * steps: refresh rereads the slot files through sentaku_get, page redraws grid and tabs and merges
 * their click boxes, cursor waits for one input and turns its result string into the next step.
 * Pictures are addressed by name and the names kept by group in pic_name_list_dic, so a redraw
 * first deletes its group and the exit deletes the rest. layer_no_kiso must be set before anything
 * is drawn, and sentaku_list filled before print_data. A save writes the slot file first, then the
 * last-saved index, then the photo and its small copy.
 */
#include "adv_menus/adv_menu_photo.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <set>

#include "adv_menus/menu_boxes.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/mz.hpp"
#include "data/prefs.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/dorrow.hpp"
#include "picture/file_cont_PRINT_PIC_GAIBU.hpp"
#include "picture/pic.hpp"
#include "picture/pic_copy.hpp"
#include "picture/pic_extras.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "platform/render/texture.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {
namespace {

using adv_menus_detail::box_entry;
using adv_menus_detail::hit_box_over;
using adv_menus_detail::number_after;

using ko = adv_menu_photo::layer_no_s::ko;
using L = adv_menu_photo::layer_no_s;

// photo_at refuses a full thumbnail whose stored size differs from this.
constexpr int photo_w = 640, photo_h = 360;  // the thumbnail file: half the screen

std::string n_text(int n) {
  return platform::number_text(n);
}

// The number a move result carries, at least 1: after `mark`, else the amount of a scroll
// ("下_3_スクロール" gives 3); a plain key press carries none.
int move_amount(const std::string& r, const std::string& mark) {
  std::string after = str::kiridasi.back(r, mark, 1);
  if (after.empty()) after = str::kiridasi.back(r, "_", 1);
  return std::max(1, str::str_int(after));
}

// A text picture anchored at its `pivot` point (x, y).
void text_at(const std::string& name, const std::string& text, int layer, int pivot, float x,
             float y) {
  // The picture has to exist first, because pivot and idou find it by name.
  picture::text_print(name, text, layer, 1, 0);
  pic::pivot(name, pivot);
  pic::idou(name, x, y, 0, 0, 0);
}

// waku_print takes no size, so size and place are applied afterwards; callers that need a corner
// of the frame read it back with pic::get.zahyou.
void frame_at(const std::string& name, int layer, int pivot, float x, float y, float w, float h) {
  picture::waku_print(name, layer, 1);
  pic::pivot(name, pivot);
  pic::size(name, w, h, 0, 0);
  pic::idou(name, x, y, 0, 0, 0);
}

// The outside-picture reader takes paths inside the data folder.
std::string inside_data_folder(std::string path) {
  // Only a leading match is cut, so a path that is already relative passes unchanged.
  if (path.starts_with(c_temp::loacl_address)) path.erase(0, c_temp::loacl_address.size());
  return path;
}

// Slots count from 0 in the code and from 1 on the screen: slot 34 is shown as 35.
std::string slot_number_text(int s) {
  return str::ume(n_text(s + 1), "500", " ");
}

}  // namespace

void adv_menu_photo::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic[name] = {};
}

// Returns the stored list itself, so the names a caller pushes are the ones del_group later
// deletes. dic_chk runs first, which is why the find result can be dereferenced unchecked.
std::vector<std::string>& adv_menu_photo::group(const std::string& name) {
  dic_chk(name);
  return *pic_name_list_dic.find(name);
}

void adv_menu_photo::del_group(const std::string& name) {
  // The pictures go before the list is cleared; the other way round their names would be lost and
  // they would stay on the screen.
  std::vector<std::string>& list = group(name);
  pic::del(list, 0);
  list.clear();
}

//---------------------------------------------------------------------------------------------
// Reading the slots
//---------------------------------------------------------------------------------------------

std::set<std::string> adv_menu_photo::saved_file_names() {
  // Whole names: "save3.saf.bad-…" or "save3.saf.tmp-…" is no save of slot 3.
  std::set<std::string> names;
  // One folder listing serves all slots: sentaku_get looks its names up in the set instead of
  // asking the file system once per slot.
  for (const std::string& name : str::hairetu(file_cont::get_file_index("save_data/"), "\n", -1, 0))
    names.insert(name);
  return names;
}

bool adv_menu_photo::write_slot(const std::string& save_path) {
  // Declared outside the try because the log after a successful write still reads it.
  std::string text;
  try {
    // Building the text also writes the read marks, which can fail the same way.
    text = save::adv.save_syori();
    // The two save_syori are different functions: the one of save::adv returns the scene's text,
    // this one writes it to the path.
    save::save_syori(save_path, text);
  } catch (const std::exception& e) {
    // The old file stays; the caller changes nothing else.
    d::b("セーブデータを書き込めません：" + save_path + " (" + e.what() + ")", 1);
    sound::se("ブザー");
    return false;
  }
  d::b("セーブデータ;" + text);
  return true;
}

// Pushes one entry per slot number, saved or not, so an index into sentaku_list is the slot number
// itself. A slot without a file keeps the defaults (NO is -1, texts empty); load mode also marks
// it as not selectable, while save mode leaves it open as a target.
void adv_menu_photo::sentaku_get(int load_flag_) {
  saisin_save_iti = -1;
  sentaku_list.clear();
  const std::set<std::string> names = saved_file_names();
  std::string newest_time;
  for (int n = 0; n < save_adv::save_su; ++n) {
    save_data_naiyou slot;
    const std::string name = save_adv::save_file_name(n);
    if (names.contains(name)) {
      slot.NO = n;
      slot.file_name = name;
      slot.data_naiyoue = name;
      const std::string text = save::load_syori("save_data/" + name);
      slot.main_name = save::get_save_data(text, "名前");
      slot.main_text = save::get_save_data(text, "文章");
      slot.save_time = save::get_save_data(text, "セーブタイム");
      // Times are compared as text, so this relies on stamps whose text order is their time order.
      // The first save found is taken at once, and on equal times the lower slot keeps the mark
      // because the comparison is strict.
      if (newest_time.empty() || newest_time < slot.save_time) {
        newest_time = slot.save_time;
        saisin_save_iti = n;
      }
    } else if (load_flag_ == 1) {
      slot.not_sentaku_flag = 1;
    }
    sentaku_list.push_back(std::move(slot));
  }
  d::b("ラス手セーブ　位置" + n_text(saisin_save_iti + 1) + "　ひづけ" + newest_time);
}

//---------------------------------------------------------------------------------------------
// Drawing
//---------------------------------------------------------------------------------------------

std::string adv_menu_photo::small_photo_path(int slot) {
  std::string path = save_adv::save_full_path_photo(slot);
  // Counts four characters back from the end, so it fits only a path with a three-letter
  // extension: "007.png" becomes "007_s.png".
  path.insert(path.size() - 4, "_s");  // before ".png"
  return path;
}

// The error_code form turns a missing file into false instead of an exception. Equal times count
// as fresh, so a copy written within the same tick of a coarse file clock as its thumbnail is
// still used.
bool adv_menu_photo::small_photo_fresh(int slot) {
  std::error_code ec;
  const auto big = std::filesystem::last_write_time(save_adv::save_full_path_photo(slot), ec);
  if (ec) return false;
  const auto small = std::filesystem::last_write_time(small_photo_path(slot), ec);
  return !ec && small >= big;
}

void adv_menu_photo::write_small_photo(int slot) {
  const std::string small = small_photo_path(slot);
  try {
    int file_w = 0, file_h = 0;
    std::string error;
    // 640x360 and 224x126 have the same proportions (both sides times 0.35), so the fitted copy
    // comes out at exactly small_w by small_h, the size photo_at insists on.
    std::optional<platform::Bitmap> image =
        platform::decode_bitmap_fitted(platform::read_file(save_adv::save_full_path_photo(slot)),
                                       small_w, small_h, &file_w, &file_h, &error);
    if (!image) throw std::runtime_error(error);
    const std::vector<std::uint8_t> bytes = platform::encode_png(*image);
    // An empty encoder result is turned into an exception so that decoding, encoding and writing
    // failures all end in the one log line below.
    if (bytes.empty()) throw std::runtime_error("PNG encoding failed");
    file_cont::FILE_OUTPUT_BYTE(small, bytes);
  } catch (const std::exception& e) {
    // The grid then reads the full thumbnail.
    d::b("小さいサムネイルを書けません：" + small + " (" + e.what() + ")", 1);
  }
}

// Tries the small copy, then the full thumbnail. On false the caller may draw something else under
// the same name, as print_data does with its black box, so a picture of the wrong size is deleted
// before returning.
bool adv_menu_photo::photo_at(const std::string& name, int slot, int layer, float x, float y,
                              float w, float h, bool log_bad) {
  const std::string path = save_adv::save_full_path_photo(slot);
  if (!platform::is_file(path)) {
    if (log_bad) d::b("サムネイルがありません：" + path);
    return false;
  }
  // Decoded straight to the shown size, from the small copy when it is up to date: the
  // inflating of fifteen full thumbnails is nearly all of the screen's opening.
  int file_w = 0, file_h = 0;
  const int fit_w = static_cast<int>(w), fit_h = static_cast<int>(h);
  // A grid cell asks for 224x126 and may use the small copy; the status panel asks for 288x162,
  // which is larger, and goes straight to the full thumbnail.
  if (fit_w <= small_w && fit_h <= small_h && small_photo_fresh(slot)) {
    if (!file_cont::PRINT_PIC_GAIBU(name, inside_data_folder(small_photo_path(slot)), layer,
                                    fit_w, fit_h, file_w, file_h)
             .empty() &&
        file_w == small_w && file_h == small_h) {
      place_photo(name, x, y, w, h);
      return true;
    }
    // The copy may have been drawn and then failed the size test, so the name is freed before the
    // full thumbnail is drawn under it.
    pic::del(name);
  }
  if (file_cont::PRINT_PIC_GAIBU(name, inside_data_folder(path), layer, fit_w, fit_h, file_w,
                                 file_h)
          .empty())
    return false;
  // file_w and file_h hold the size stored in the file, not the fitted one: a request for 224x126
  // still has to report 640x360 here.
  if (file_w != photo_w || file_h != photo_h) {
    if (log_bad)
      d::b("サムネイルの大きさが違います：" + path + " " + n_text(file_w) + "x" + n_text(file_h));
    pic::del(name);
    return false;
  }
  place_photo(name, x, y, w, h);
  return true;
}

// Both photo sources end here, so the small copy and the full thumbnail get the same corner and
// the same fitted size. Pivot 1 makes (x, y) the top left corner.
void adv_menu_photo::place_photo(const std::string& name, float x, float y, float w, float h) {
  pic::pivot(name, 1);
  const platform::Vec2 fit = pic::get.mozi_tyousei_size(name, w, h, 0);
  pic::size(name, fit.x, fit.y, 0, 0);
  pic::idou(name, x, y, 0, 0, 0);
}

void adv_menu_photo::print_data(int p) {
  del_group("データ");
  std::vector<std::string>& list = group("データ");
  click_box_datas = key_get::click_box_list_oya();
  const int G = layer_no_kiso + L::data;
  float bx = 0, by = 0;
  for (int k = 0; k < per_page; ++k) {
    // Page and position give the slot: position 4 on page 2 is 2 * 15 + 4 = 34.
    const int s = p * per_page + k;
    // Positions past the last slot get neither pictures nor a click box; main_menu takes the
    // cursor's range from the number of boxes.
    if (s < 0 || s >= static_cast<int>(sentaku_list.size())) break;
    const save_data_naiyou& slot = sentaku_list[static_cast<std::size_t>(s)];
    const std::string b = pic_name_kiso + "_" + n_text(k) + "_";
    const bool grey = slot.not_sentaku_flag == 1;

    const std::string frame = b + "_枠";
    // y grows upward, so lower rows subtract by. With frames measured at 234x156 and a gap of 5,
    // columns start at 40, 279, 518, 757 and 996, and row tops lie at 490, 329 and 168.
    frame_at(frame, G + ko::waku, 1, 40 + bx, 490 - by, 234, 156);
    list.push_back(frame);
    const platform::Vec3 frame_bl = pic::get.zahyou(frame, 4, 0, 0, 0, 1);

    const std::string text = b + "_文字";
    text_at(text, slot_number_text(s) + ":" + slot.save_time, G + ko::mozi, 4, frame_bl.x + 5,
            frame_bl.y + 5);
    list.push_back(text);

    const std::string area = b + "_クリック";
    hit_box_over(area, frame, G + ko::click);
    list.push_back(area);

    const std::string photo = b + "_写真";
    // The photo sits 5 inside the frame's top and sides; 156 - 5 - 126 leaves 25 below it for the
    // number and time. A missing photo is logged only for a slot that holds a save.
    if (!photo_at(photo, s, G + ko::photo, 45 + bx, 485 - by, 224, 126, slot.NO >= 0)) {
      dorrow::dorrow_set box(0);
      box.x = 45 + bx;
      box.y = 485 - by;
      box.size_x = 224;
      box.size_y = 126;
      box.pivot = 1;
      box.box_test_col = 0;
      dorrow::pic_box(photo, box, G + ko::photo, 10);
      pic::alpha(photo, 255, 0, 0, 0);
    }
    list.push_back(photo);

    if (s == saisin_save_iti) {
      // The corner is read back from the picture, so the photo or its box must already have been
      // placed.
      const platform::Vec3 photo_bl = pic::get.zahyou(photo, 4, 0, 0, 0, 1);
      const std::string mark = b + "_文字_最新";
      text_at(mark, mz::text("ADVメニュー＿最新セーブ"), G + ko::photo, 4, photo_bl.x + 5,
              photo_bl.y + 5);
      pic::color(mark, 255, 255, 0, 0, 0, 0);
      list.push_back(mark);
    }
    if (grey) {
      pic::color(frame, 122, 122, 122, 0, 0, 0);
      pic::alpha(frame, 122, 0, 0, 0);
      pic::color(text, 122, 122, 122, 0, 0, 0);
      pic::color(photo, 122, 122, 122, 0, 0, 0);
    }
    // The key is the position on the page and the last argument the slot number, which main_menu
    // reads back as "ID". The click and hover results carry the position, because the cursor
    // counts positions.
    click_box_datas.insert_or_assign(
        k, box_entry(area, "決定＿" + n_text(k), "移動＿" + n_text(k), n_text(s)));

    const platform::Vec2 size = pic::get.size(frame, 0, 1);
    bx += size.x + 5;
    // With main_koumoku_x at 5 a row ends at k = 4, 9 and 14. x restarts there and y moves down by
    // one frame and its gap.
    if (k % main_koumoku_x == main_koumoku_x - 1) {
      bx = 0;
      by += size.y + 5;
    }
  }
}

void adv_menu_photo::print_page_sentaku() {
  // Uses the same group and the same click table as print_yazirusi, so drawing one form of the
  // page controls replaces the other.
  del_group("矢印");
  std::vector<std::string>& list = group("矢印");
  click_box_sub_syori = key_get::click_box_list_oya();
  // Rounds up: 210 slots give 14 tabs, 211 would give 15.
  const int tabs = save_adv::save_su / per_page + (save_adv::save_su % per_page != 0 ? 1 : 0);
  for (int t = 0; t < tabs; ++t) {
    const std::string b = pic_name_kiso + "_ページ選択_" + n_text(t) + "_";
    const bool shown = t == index_iti;
    // The shown tab's frame lands at offset 8 + 30 + 1 = 39, in front of the grid frames at 11;
    // the other tabs' frames lie at 9, behind them.
    const int base = layer_no_kiso + L::page + (shown ? L::page_up : 0);
    const std::string frame = b + "_枠";
    // Tabs are 80 wide at steps of 85, so the fourteenth spans 1145 to 1225. Pivot 4 puts their
    // lower edge at 490, the top of the grid.
    frame_at(frame, base + ko::waku, 4, 40 + 85.0f * t, 490, 80, 40);
    list.push_back(frame);
    const platform::Vec3 c = pic::get.zahyou(frame, 0, 0, 0, 0, 1);
    const std::string text = b + "_文字";
    text_at(text, n_text(t + 1), base + ko::mozi, 0, c.x, c.y);
    list.push_back(text);
    const std::string area = b + "_クリック";
    hit_box_over(area, frame, base + ko::click);
    list.push_back(area);
    click_box_sub_syori.insert_or_assign(t, box_entry(area, "ページ移動＿" + n_text(t), "", n_text(t)));
    if (!shown) {
      pic::alpha(frame, 125, 0, 0, 0);
      pic::color(frame, 125, 125, 125, 0, 0, 0);
      pic::alpha(text, 125, 0, 0, 0);
    }
  }
}

void adv_menu_photo::print_yazirusi() {
  del_group("矢印");
  std::vector<std::string>& list = group("矢印");
  click_box_sub_syori = key_get::click_box_list_oya();
  const int base = layer_no_kiso + L::main;
  const int control = base + L::yazirusi;
  auto arrow = [&](const std::string& suffix, const std::string& label, int pivot, float x,
                   float y, const std::string& result) {
    const std::string b = pic_name_kiso + "_矢印_" + suffix;
    const std::string text = b + "_文字";
    // Drawn at a provisional place only to be measured: the frame is sized from the text (40
    // wider, 10 higher) and the text then moved to the frame's centre.
    text_at(text, label, control + ko::mozi, 0, 0, 0);
    const platform::Vec2 ts = pic::get.size(text, 0, 1);
    const std::string frame = b + "_枠";
    frame_at(frame, control + ko::waku, pivot, x, y, ts.x + 40, ts.y + 10);
    const platform::Vec3 c = pic::get.zahyou(frame, 0, 0, 0, 0, 1);
    pic::idou(text, c.x, c.y, 0, 0, 0);
    const std::string area = b + "_クリック";
    hit_box_over(area, frame, control + ko::click);
    list.insert(list.end(), {frame, text, area});
    // The current size serves as the next free key, so a lone ">>" gets 0 and a ">>" after "<<"
    // gets 1.
    const int key = static_cast<int>(click_box_sub_syori.size());
    click_box_sub_syori.insert_or_assign(key, box_entry(area, result, "", result));
  };
  // The first page has no way back and the last none forward, so each arrow is left out at its
  // end.
  if (index_iti > 0) arrow("戻る", "<<", 1, 30, 550, "前ページへ");
  if (index_iti < max_page) arrow("進む", ">>", 2, 750, 490, "次ページへ");
  if (max_page > 0) {
    const std::string counter = pic_name_kiso + "_矢印_ページ数";
    text_at(counter, str::ume(n_text(index_iti + 1), "99", " ") + " /" +
                         str::ume(n_text(max_page + 1), "99", " "),
            base + ko::mozi, 0, 760, 505);
    const platform::Vec2 s = pic::get.size(counter, 0, 1);
    // Pivot 0 is the centre, so going down by half the height puts the top edge at 505: a text 30
    // high is centred at 490.
    pic::idou(counter, 760, 505 - s.y / 2, 0, 0, 0);
    list.push_back(counter);
  }
}

void adv_menu_photo::print_zyoukyou(int data_iti) {
  // Cleared before the range test, so an index of -1 empties the panel instead of leaving the
  // former slot's data.
  del_group("状況");
  std::vector<std::string>& list = group("状況");
  if (data_iti < 0 || data_iti >= static_cast<int>(sentaku_list.size())) return;
  const save_data_naiyou& slot = sentaku_list[static_cast<std::size_t>(data_iti)];
  const std::string b = pic_name_kiso + "_状況_";
  const int G = layer_no_kiso + L::data;

  const std::string photo = b + "写真";
  // Not logged here, as the grid has already reported a bad thumbnail of a saved slot. The name
  // joins the group only when a picture was drawn.
  if (photo_at(photo, data_iti, G + 1, 100, 700, 288, 162, false)) list.push_back(photo);

  const std::string frame = b + "文字_" + "_枠";
  frame_at(frame, G + ko::waku, 1, 408, 680, 660, 100);
  list.push_back(frame);
  const platform::Vec3 tl = pic::get.zahyou(frame, 1, 0, 0, 0, 1);

  const std::string first = b + "文字_" + "_文字";
  std::string line = slot_number_text(data_iti) + ": ";
  if (!slot.save_time.empty()) line += "[" + slot.save_time + "]";
  text_at(first, line, G + ko::mozi, 1, tl.x + 15, tl.y - 5);
  list.push_back(first);

  const std::string second = first + "後ろ";
  std::string body = slot.main_name.empty() ? "" : slot.main_name + ":";
  // The line break is added even without a name, so the text keeps to the second row of this
  // block.
  body += "\n" + slot.main_text;
  text_at(second, body, G + ko::mozi, 1, tl.x + 15, tl.y - 25);
  list.push_back(second);
}

//---------------------------------------------------------------------------------------------
// The screenshot of the Android route
//---------------------------------------------------------------------------------------------

platform::Routine adv_menu_photo::syasin_tori() {
  // r is first the cover's layer, above everything on the screen, and later becomes the offset by
  // which the scene pictures are lifted.
  int r = pic::get.max_layer() + 100;
  const std::string cover = "せーぶいようあんまくうくううう";
  dorrow::dorrow_set box(0);
  box.x = 0;
  box.y = 0;
  box.size_x = c_temp::yoko_size;
  box.size_y = c_temp::tate_size;
  box.pivot = 4;
  dorrow::pic_box(cover, box, r, 10);
  pic::alpha(cover, 255, 0, 0, 0);
  std::vector<std::string> lifted;
  // Starting from the cover's layer lets the loop find the lowest layer in use; with no picture to
  // lift it stays there harmlessly.
  int m = r;
  for (const std::string& name : save::adv.photo_list) {
    if (!pic::chk(name)) continue;
    lifted.push_back(name);
    m = std::min(m, pic::get.layer_no(name, 0, 0));
  }
  // With the cover at 500 and the lowest picture at 20, r becomes 580: layer 20 goes to 600 and
  // 400 to 980. One common offset keeps the pictures' order and puts them all above the cover.
  r += 100 - m;
  for (const std::string& name : lifted) pic::set_layer(name, pic::get.layer_no(name, 0, 0) + r, 0);
  // The read-back runs after this frame's drawing (a draw hook added after the renderer's).
  platform::FrameScheduler& scheduler = platform::runtime().scheduler;
  // The hook holds this and writes tex, so the object must outlive the frame until remove_hook.
  const platform::FrameScheduler::HookId read = scheduler.add_draw_hook([this] {
    if (platform::Window* window = platform::Window::current()) tex = window->read_back();
  });
  co_await platform::next_step;
  // Taken off after one frame; left in place it would read the screen back on every later one.
  scheduler.remove_hook(read);
  // A picture may have gone during the frame, so each is looked up again before the same offset is
  // taken off.
  for (const std::string& name : lifted) {
    if (pic::chk(name)) pic::set_layer(name, pic::get.layer_no(name, 0, 0) - r, 0);
  }
  pic::del(cover);
}

//---------------------------------------------------------------------------------------------
// The save sequence
//---------------------------------------------------------------------------------------------

bool adv_menu_photo::save_to(int n, const std::string& save_path) {
  d::b("セーブデータ位置:" + n_text(n));
  // On a failure neither the last-saved slot nor its photo changes.
  if (!write_slot(save_path)) return false;
  // Set only once the slot file is written. The next opening of the screen starts its cursor at
  // this slot.
  prefs::set(save_iti_key, n);

  // An old photo never stands beside the new save: a failed render leaves none.
  const std::string photo = save_adv::save_full_path_photo(n);
  for (const std::string& old : {photo, small_photo_path(n)}) {
    std::error_code ec;
    // Removing a file that does not exist is no error here, so the first save into a slot logs
    // nothing.
    std::filesystem::remove(old, ec);
    if (ec) d::b("古いサムネイルを消せません：" + old + " (" + ec.message() + ")", 1);
  }
  // On this route the scene was read into tex before the menu was drawn; the other route renders
  // the pictures of photo_list now.
  if (d::andoro_flag >= 1) {
    std::string error;
    if (!platform::write_png(photo, tex, &error))
      throw std::runtime_error("サムネイルを書けません：" + photo + " " + error);
  } else {
    pic::copy_screen_photo(save::adv.photo_list, photo, 50);
  }
  // Without a thumbnail there is nothing to shrink, and the cell then shows its black box.
  if (platform::is_file(photo)) write_small_photo(n);
  sound::se("セーブ");
  return true;
}

//---------------------------------------------------------------------------------------------
// The screen
//---------------------------------------------------------------------------------------------

platform::Task<void> adv_menu_photo::main_menu() {
  // Emptied first so that closing by cancel leaves "" even when the object is used again.
  kekka.clear();
  co_await wait::f();
  // Has to come before any picture of this screen is made, or the menu would be part of the scene
  // under the photo.
  if (d::andoro_flag >= 1 && load_flag == 0) {
    platform::runtime().host().start(syasin_tori());
    // Three waits outlast the routine's two frames, so the cover is gone and the lifted layers are
    // back before max_layer is read below.
    for (int i = 0; i < 3; ++i) co_await wait::f();
  }
  layer_no_kiso = pic::get.max_layer() + 100;
  // -1 means not placed yet: only the first refresh takes the cursor from the stored slot, and
  // later ones leave it where the user is.
  int sentaku_iti = -1;

  const std::string back = pic_name_kiso + "_haikei_wauk";
  frame_at(back, layer_no_kiso + L::main, 4, 0, 0, c_temp::yoko_size, c_temp::tate_size);
  group("背景枠").push_back(back);

  const pic::cansel_botn_cls close = pic::cansel_botn(pic_name_kiso + "予備_",
                                                      layer_no_kiso + L::cursor, {1240, 680}, 0,
                                                      "キャンセル");
  group("キャンセル枠") = close.pic_name_list;

  // The steps fall through within one pass: refresh leads to page and page to cursor, so each
  // input costs only the redrawing it needs.
  enum class step { refresh, page, cursor };
  step next = step::refresh;
  sub::click_box_table boxes;
  key_get reader = key_get::key(0);
  int max_data_su = 0;
  const int cursor_layer = layer_no_kiso + L::cursor;
  bool done = false;
  while (!done) {
    if (next == step::refresh) {
      sentaku_get(load_flag);
      if (sentaku_iti < 0) {
        sentaku_iti = 0;
        if (prefs::has(save_iti_key)) {
          const int v = prefs::get(save_iti_key);
          // A stored slot of 34 opens page 2 with the cursor at position 4.
          index_iti = v / per_page;
          sentaku_iti = v % per_page;
        }
      }
      next = step::page;
    }
    if (next == step::page) {
      // The page is clamped before drawing, so a stored slot beyond the last shows the last page.
      max_page = save_adv::save_su / per_page;
      sub::get_page_data(static_cast<int>(sentaku_list.size()), per_page, index_iti, max_page,
                         max_data_su, 0);
      print_data(index_iti);
      // boxes is what the reader tests: slots, tabs and the close button. click_box_datas stays
      // separate because the cursor moves over slots only.
      boxes = key_get::click_box_list_oya();
      sub::dic_click_oya_copy(boxes, click_box_datas);
      reader = key_get::key(0);
      // The highest position on the page, 14 when it is full.
      max_data_su = static_cast<int>(click_box_datas.size()) - 1;
      print_page_sentaku();
      sub::dic_click_oya_copy(boxes, click_box_sub_syori);
      sub::dic_click_oya_copy(boxes, close.click_box_datas);
      del_group("選択一覧_カーソル");
      next = step::cursor;
    }

    // The cursor, wrapped around the page.
    if (sentaku_iti < 0) sentaku_iti = max_data_su;
    // Leaving either end lands on the opposite end, whatever the distance: from position 2, five
    // back gives -3 and then 14, and from 12, five on gives 17 and then 0.
    if (sentaku_iti > max_data_su) sentaku_iti = 0;
    const int at = std::min(sentaku_iti, max_data_su);
    const sub::click_box* target = click_box_datas.find(at);
    // Moves the cursor pictures to position k and returns the slot number there, or -1 when the
    // page has no such box.
    auto draw_cursor = [&](int k) {
      del_group("選択一覧_カーソル");
      const sub::click_box* box = click_box_datas.find(k);
      if (!box) return -1;
      group("選択一覧_カーソル") =
          sentakusi::pic_cursor_box((**box)["配列NO"], cursor_layer, pic_name_kiso);
      return str::str_int((**box)["ID"]);
    };
    if (target) print_zyoukyou(draw_cursor(at));

    reader.get_key_type(0);
    co_await reader.get(boxes);
    // Emptied after each read and refilled only by the hover branch below, so the next read sees
    // at most the hover result just handled.
    reader.mausu_gasane_out_list = {};
    const std::string r = reader.key_kekka;
    if (!r.empty()) d::b("セーブ画面の入力：" + r);

    if (str::check(r, "上")) {
      sound::se("カーソル", "カーソル");
      // A number after "左_" is taken before a scroll amount, so a result with "左_5" goes back five
      // places, one whole row.
      sentaku_iti -= move_amount(r, "左_");
    } else if (str::check(r, "下")) {
      sound::se("カーソル", "カーソル");
      sentaku_iti += move_amount(r, "右_");
    } else if (str::check(r, "決定")) {
      sound::se("決定");
      sentakusi::pic_cursor_box_stop(group("選択一覧_カーソル"));
      // A click carries its position, "決定＿7" for position 7; a key press carries none and takes
      // the slot under the cursor.
      if (str::check(r, "＿")) sentaku_iti = number_after(r, "＿");
      const int k = std::min(sentaku_iti, max_data_su);
      const int data_iti = draw_cursor(k);
      sentakusi::pic_cursor_box_stop(group("選択一覧_カーソル"));
      // next is still cursor, so the loop simply waits for another input.
      if (data_iti < 0) continue;
      const save_data_naiyou& slot = sentaku_list[static_cast<std::size_t>(data_iti)];
      if (load_flag == 1) {
        if (slot.not_sentaku_flag == 1) {
          sound::se("ブザー");
          continue;
        }
        sound::se("決定");
        kekka = "save_data/" + slot.file_name;
        done = true;
      } else {
        // Built from the slot number, because file_name is empty for a slot without a save.
        const std::string save_path = "save_data/" + save_adv::save_file_name(data_iti);
        bool go = true;
        if (file_cont::CHECK_FILE(save_path)) {
          co_await sentakusi::yes_no(mz::text("ADVメニュー_上書きセーブ"), 1, 1, 0);
          go = sentakusi::yes_no_kekka == "はい";
        }
        if (go) save_to(data_iti, save_path);
        // Also after a refusal or a failed write: the list is reread from the folder, so the grid
        // shows what is really there.
        next = step::refresh;
      }
    } else if (str::check(r, "キャンセル")) {
      sound::se("キャンセル");
      done = true;
    } else if (str::check(r, "前ページへ")) {
      sound::se("ページ切り替え", "ページ");
      index_iti = std::max(index_iti - 1, 0);
      next = step::page;
    } else if (str::check(r, "次ページへ")) {
      sound::se("ページ切り替え", "ページ");
      index_iti = std::min(index_iti + 1, max_page);
      next = step::page;
    } else if (str::check(r, "ページ移動")) {
      // Must be tested before the plain "移動" below, since "ページ移動＿3" contains that word too.
      sound::se("ページ切り替え", "ページ");
      index_iti = number_after(r, "＿");
      next = step::page;
    } else if (str::check(r, "移動")) {
      sound::se("カーソル", "カーソル");
      sentaku_iti = number_after(r, "＿");
      reader.mausu_gasane_out_list.push_back(r);
    }
  }

  for (const auto& [name, list] : pic_name_list_dic) pic::del(list, 0);
  pic_name_list_dic.clear();
}

}  // namespace grotto
