/*
 * Runs a fixed two-entry menu as one coroutine that redraws the cursor, waits for input and
 * interprets the result text until a cancel arrives. print_data() builds the frames, texts and
 * click boxes and gives each box result strings that carry its key, which main_menu() reads back
 * to find the entry. Pictures are recorded by name in pic_name_list_dic, so closing deletes them
 * group by group. main_menu() must set layer_no_kiso before print_data() runs, because the entry
 * layers are derived from it.
 */
#include "input_ui/sentaku_hinagatra.hpp"

#include <algorithm>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "input_ui/choice_drawing.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

using namespace choice_drawing;
using platform::Vec2;
using platform::Vec3;

const std::string entry_group = "選択一覧表示";
const std::string cursor_group = "選択一覧_カーソル";

void cursor_se() {
  sound::se("カーソル", "カーソル");
}

}  // namespace

// dic_chk() inserts a missing group first, so the lookup that follows always has an entry to
// dereference.
std::vector<std::string>& sentaku_hinagatra::group(const std::string& name) {
  dic_chk(name);
  return *pic_name_list_dic.find(name);
}

void sentaku_hinagatra::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic.insert_or_assign(name, {});
}

void sentaku_hinagatra::print_data() {
  std::vector<std::string>& pics = group(entry_group);
  pic::del(pics);
  pics.clear();
  click_box_datas = sub::click_box_table();
  const int M = layer_no_kiso + layer_no_s::main;
  float y = 200;
  int e = 0;
  for (const char* entry : {"はじめから", "つづきから"}) {
    const std::string E = pic_name_kiso + "ADV_メインメニュー" + "＿" + num(e);
    const std::string waku = E + "_文字_waku", mozi = E + "_文字", click = E + "_クリック";
    frame(waku, M, 0, 200, y, 100, 40);
    const Vec3 tl = point(waku, 1);
    text(mozi, entry, M + 1, 1, tl.x + 10, tl.y - 10);
    // Narrowed to the frame less its margins when wider.
    pic::size(mozi, pic::get.mozi_tyousei_size(mozi, 100 - 20, -1, 0).x, 100, 0, 0);
    const Vec3 centre = point(waku, 0);
    const Vec2 size = pic::get.size(waku, 0, 1);
    box(click, M + 2, centre.x, centre.y, size.x, size.y);
    for (const std::string& name : {waku, mozi, click}) pics.push_back(name);
    click_box_datas.insert_or_assign(e,
                                     box_attrs(click, "移動＿" + num(e), "決定＿" + num(e), entry));
    // Entries stack downwards by the measured frame height: with a height of 40 the first centre
    // is at 200 and the second at 200 - (40 + 10) = 150.
    y -= size.y + 10;
    ++e;
  }
}

platform::Task<void> sentaku_hinagatra::main_menu() {
  // 1. Opening.
  co_await wait::f();
  layer_no_kiso = pic::get.max_layer() + 100;
  print_data();
  sub::click_box_table table;
  sub::dic_click_oya_copy(table, click_box_datas);
  key_get wait = key_get::key(0);
  const int cursor_layer = layer_no_kiso + layer_no_s::cursor;
  int position = 0;
  const int last = static_cast<int>(click_box_datas.size()) - 1;
  int page = 0, last_page = 0, on_page = 0;
  sub::get_page_data(static_cast<int>(click_box_datas.size()), 10, page, last_page, on_page, 0);
  pic::del(group(cursor_group));
  group(cursor_group).clear();

  // Only the upper end is clamped, so the wrap in the loop has to run before the cursor lookup. A
  // key without a box gives null.
  auto target = [&](int i) {
    const sub::click_box* b = click_box_datas.find(std::min(i, last));
    return b ? *b : nullptr;
  };

  for (;;) {
    // 2. Wrap, cursor, wait.
    if (position < 0) position = last;
    if (position > last) position = 0;
    group(cursor_group) =
        sentakusi::pic_cursor_box(attr(target(position), "配列NO"), cursor_layer, cursor_group);
    wait.get_key_type(0);
    co_await wait.get(table);

    // 3. The result.
    std::string s = wait.key_kekka;
    wait.mausu_gasane_out_list.clear();
    if (str::check(s, "上")) {
      cursor_se();
      position -= std::max(int_after(s, "左_"), 1);
    } else if (str::check(s, "下")) {
      cursor_se();
      position += std::max(int_after(s, "右_"), 1);
    }
    if (str::check(s, "左"))
      s = "前ページへ";
    else if (str::check(s, "右"))
      s = "次ページへ";

    if (str::check(s, "決定")) {
      sentakusi::pic_cursor_box_stop(group(cursor_group));
      sound::se("決定");
      // A click names its box, so "決定＿1" moves the cursor to entry 1; a decision without a number
      // keeps the current entry.
      if (str::check(s, "＿")) position = int_after(s, "＿");
      const sub::click_box b = target(position);
      group(cursor_group) =
          sentakusi::pic_cursor_box(attr(b, "配列NO"), cursor_layer, cursor_group);
      // pic_cursor_box() has just started the pulse again, so it is stopped a second time; the
      // next pass of the loop restarts it.
      sentakusi::pic_cursor_box_stop(group(cursor_group));
      const std::string id = attr(b, "ID");
      if (id == "はじめから") d::b("あはじ");
      if (id == "つづきから") d::b("じのも");
    }
    if (str::check(s, "キャンセル")) {
      sound::se("キャンセル");
      // The one way out of the loop: the pictures of each group go before the coroutine ends.
      for (auto& [name, pics] : pic_name_list_dic) pic::del(pics);
      co_return;
    }
    if (str::check(s, "前ページへ")) {
      sound::se("ページ切り替え", "ページ");
      page = std::max(page - 1, 0);
    } else if (str::check(s, "次ページへ")) {
      sound::se("ページ切り替え", "ページ");
      page = std::min(page + 1, last_page);
    }
    if (str::check(s, "移動")) {
      cursor_se();
      position = int_after(s, "＿");
      wait.mausu_gasane_out_list.push_back(s);
    }
  }
}

}  // namespace grotto
