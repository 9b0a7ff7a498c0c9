/*
 * Shows a tutorial as a series of page pictures that the player leafs through until the END button
 * on the last page closes it. kani_main shows a named tutorial only if the save has no mark for
 * it, then runs main on a fresh object. main looks the pages up in the database, dims the screen
 * and loops over input. now_page is the shared state: command_print builds the buttons and
 * click_box_datas from it and print_data draws the page, so both must run after every change to
 * it.
 */
#include "flow/tyutoriau.hpp"

#include <exception>
#include <memory>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "flow/frame_button.hpp"
#include "flow/screen_box.hpp"
#include "input_ui/key_get.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

const std::string table = "チュートリアル";
// One string holds the marks of all tutorials shown so far, for example "＿A＿＿B＿".
const std::string seen_entry = "チュートリアル";

}  // namespace

// Reduces an input result to "進" (forward) or "戻" (back). Button results such as "進む＿1" pass
// through unchanged, so callers search for the word inside the result instead of comparing for
// equality.
std::string tyutoriau::command_word(const std::string& R) {
  std::string C = R == "決定" ? "進" : R;
  if (str::check(C, "フリック")) {
    // The sign of the number gives the direction: 1 or more ends as "戻", -1 or less as "進", and 0
    // leaves the text as it is.
    const int n = str::str_int(C);
    if (n >= 1) C = "左";
    if (n <= -1) C = "右";
  }
  if (C == "右") C = "進";
  if (C == "左" || C == "キャンセル") C = "戻";
  return C;
}

namespace {

// Gives an empty name when no box has the number, as with the -200 that main uses for input
// without a box.
std::string box_picture(const sub::click_box_table& boxes, int k) {
  const sub::click_box* b = boxes.find(k);
  if (!b || !*b) return {};
  const std::string* name = (*b)->find("配列NO");
  return name ? *name : std::string();
}

}  // namespace

void tyutoriau::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic.insert_or_assign(name, {});
}

void tyutoriau::END() {
  for (const auto& [name, list] : pic_name_list_dic) pic::del(list);
}

// The name is taken by value because the coroutine still needs it after suspending.
platform::Task<void> tyutoriau::kani_main(std::string DB_koumoku_mei) {
  // The delimiters on both sides keep a name from matching inside a longer one: "＿A＿" is not found
  // in "＿AB＿".
  const std::string mark = "＿" + DB_koumoku_mei + "＿";
  const std::string seen = save::g.data(seen_entry);
  if (str::check(seen, mark)) co_return;
  // Marked before the pages are shown, so a tutorial that is broken off, or that main does not
  // find in the table, still counts as seen. A failed write is only logged and the pages are shown
  // anyway.
  save::g.data(seen_entry, seen + mark);
  try {
    save::g.save_syori();
  } catch (const std::exception& e) {
    d::b("チュートリアル：全体記録を書けません：" + std::string(e.what()), 1);
  }
  tyutoriau pages;
  co_await pages.main(DB_koumoku_mei);
}

std::vector<std::string> tyutoriau::page_list(const std::string& folder, std::string files) {
  str::komento_kesi(files);
  const std::string base = "asset/pic/tyuto/" + (folder.empty() ? "" : folder + "/");
  std::vector<std::string> pages;
  // With folder "a", the line "b" becomes "asset/pic/tyuto/a/b", while a line beginning with
  // "asset/" is taken as a full path.
  for (const std::string& line : str::hairetu(files, "\n", -1, 0))
    pages.push_back(str::front(line, "asset/") ? line : base + line);
  return pages;
}

platform::Task<void> tyutoriau::main(std::string DB_koumoku_mei) {
  // 1.
  layer_no_kiso = pic::get.max_layer() + 10;
  main_titile = DB_koumoku_mei;
  pange_pic_name.clear();
  // 2.
  if (db::db_name_iti(table, DB_koumoku_mei, 0) < 0) co_return;
  // 3.
  pange_pic_name = page_list(db::data(table, DB_koumoku_mei, "フォルダ"),
                             db::data(table, DB_koumoku_mei, "ファイル"));
  // 4.
  co_await wait::s(0.5, 1);
  // 5. The screen dims.
  sound::se("チュートリアル");
  const std::string W = pic_name_kiso + "暗幕";
  flow_detail::screen_box(W, 640, 360, 1280, 720, layer_no_kiso - 1);
  pic::color(W, 0, 0, 0, 0, 0, 0);
  pic::alpha(W, 178, 1, 0, 0);
  co_await wait::s(1.1, 0);
  // 6. The first page replaces the dimmed screen.
  command_print();
  print_data();
  // Nothing is awaited between drawing the page and this deletion, so no frame shows the screen
  // without either.
  pic::del(W);
  for (;;) {
    // 7. A new reader each time.
    sub::click_box_table click_table = key_get::click_box_list_oya();
    // Copied afresh on each pass, since command_print replaces click_box_datas when the page
    // changes.
    sub::dic_click_oya_copy(click_table, click_box_datas);
    key_get key = key_get::key(0);
    key.get_key_type(0);
    key.pad_hurikku = "フリック方向";
    co_await key.get(click_table);
    const std::string R = key.key_kekka;
    // 8.
    const int B = str::check(R, "＿") ? str::str_int(str::kiridasi.back(R, "＿", 0, 0)) : -200;
    // 9.
    const std::string C = command_word(R);
    const int step = str::check(C, "進") ? 1 : str::check(C, "戻") ? -1 : 0;
    // The box must be looked up before the page turns, because numbers are reused: with three
    // pages, box 1 is "進む" on the first page but "戻る" on the second.
    if (step != 0 || str::check(C, "終わり"))
      click_kani_eff::main(box_picture(click_box_datas, B), "クリックA",
                           std::make_shared<click_kani_eff::set_kani>());
    // 10., 11.
    if (step != 0) {
      const int page = now_page + step;
      // Steps past either end are ignored without a sound, so going forward on the last page does
      // not close the tutorial.
      if (page >= 0 && page < static_cast<int>(pange_pic_name.size())) {
        now_page = page;
        sound::se("ページ切り替え");
        command_print();
        print_data();
      }
      continue;
    }
    // 12.
    if (str::check(C, "終わり")) {
      sound::se("ページ切り替え");
      END();
      co_return;
    }
  }
}

void tyutoriau::print_data() {
  const std::string key = pic_name_kiso + dic_name::main;
  dic_chk(key);
  // The new page reuses the same picture name, so the old picture has to go first. dic_chk above
  // guarantees that find returns a list to dereference.
  pic::del(*pic_name_list_dic.find(key));
  const std::string name = key + "_文字";
  const std::string file =
      now_page < static_cast<int>(pange_pic_name.size()) ? pange_pic_name[now_page] : "";
  picture::print(name, file, layer_no_kiso + layer_no_s::pic + layer_no_s::sub::mozi);
  pic::pivot(name, 0);
  pic::idou(name, kiso_zahyou.x, kiso_zahyou.y, 0, 0, 0);
  pic_name_list_dic.insert_or_assign(key, {name});
}

void tyutoriau::command_print() {
  const std::string key = pic_name_kiso + dic_name::yobi;
  dic_chk(key);
  pic::del(*pic_name_list_dic.find(key));
  std::vector<std::string> list;
  click_box_datas = sub::click_box_table();
  const int T = layer_no_kiso + layer_no_s::main;
  const int count = static_cast<int>(pange_pic_name.size());
  auto button = [&](const std::string& element, int pivot, platform::Vec3 at, float w, float h,
                    const std::string& text) {
    const flow_detail::frame_button b =
        flow_detail::draw_frame_button(key + element, T, pivot, at.x, at.y, w, h, text, -1);
    list.insert(list.end(), {b.waku, b.mozi, b.click});
    // The size before insertion is the next free key, so keys run 0, 1, 2 with the counter at 0.
    // The same number ends the decision text, from which main reads it back.
    const int k = static_cast<int>(click_box_datas.size());
    click_box_datas.insert_or_assign(
        k, flow_detail::frame_button_box(b.click, element + "＿" + platform::number_text(k), ""));
    return b.waku;
  };
  const std::string counter =
      button("ページ数", 0, {1200, 400, 0}, 60, 40,
             platform::number_text(now_page + 1) + "/" + platform::number_text(count));
  const pic_get& get = pic::get;
  if (now_page != 0) {
    const platform::Vec3 p = get.zahyou(counter, 5, 0, 0, 0, 1);
    button("戻る", 7, {p.x, p.y + 20, 0}, 60, 30, "<");
  }
  if (now_page + 1 < count) {
    const platform::Vec3 p = get.zahyou(counter, 7, 0, 0, 0, 1);
    button("進む", 5, {p.x, p.y - 20, 0}, 60, 30, ">");
  }
  // The exact opposite of the test for "進む", so one of the two buttons is drawn on any page. An
  // empty page list also gets END (0 + 1 >= 0) and can be closed.
  if (now_page + 1 >= count) {
    const platform::Vec3 p = get.zahyou(counter, 0, 0, 0, 0, 1);
    button("終わり", 6, {p.x - 40, p.y, 0}, 60, 30, "END");
  }
  pic_name_list_dic.insert_or_assign(key, std::move(list));
}

}  // namespace grotto
