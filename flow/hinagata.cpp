/*
 * Runs a paged list of text buttons from the first drawing to cancel. main gathers and orders the
 * entries, print_data draws the page and builds its boxes, and the loop waits on a table filled
 * from those boxes and branches on the text of the answer. A box carries the entry's index in
 * data_list as "ID", which links an answer back to its entry. Picture names are kept in named
 * lists, so a redraw can drop one group and END can delete them all.
 */
#include "flow/hinagata.hpp"

#include <memory>

#include "core/d.hpp"
#include "core/str.hpp"
#include "data/mz.hpp"
#include "flow/list_page.hpp"
#include "flow/screen_box.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {

using flow_detail::screen_box;

void hinagata::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic.insert_or_assign(name, {});
}

void hinagata::END() {
  for (const auto& [name, list] : pic_name_list_dic) pic::del(list);
}

std::vector<std::string>& hinagata::fresh_main_list() {
  dic_chk(dic_name::main);
  // The pictures go before their names: once the list is replaced, nothing here could delete them
  // any more.
  pic::del(*pic_name_list_dic.find(dic_name::main));
  pic_name_list_dic.insert_or_assign(dic_name::main, {});
  return *pic_name_list_dic.find(dic_name::main);
}

void hinagata::data_get() {
  // The ID only reaches the log line. Entries are found by their index, so a negative ID such as
  // -20 is allowed.
  data_list = {{1, "あああああああああああああああああああ"}, {2, "いいい"}, {-20, "ううう"}};
}

void hinagata::data_sort() {
  data_index_list.clear();
  for (int i = 0; i < static_cast<int>(data_list.size()); ++i) data_index_list.push_back(i);
}

void hinagata::print_data() {
  std::vector<std::string>& list = fresh_main_list();
  click_box_datas = key_get::click_box_list_oya();
  const int L = layer_no_kiso + layer_no_s::main;
  flow_detail::lay_page(
      static_cast<int>(data_index_list.size()), one_page_DATA_SU, now_page, X_MAX,
      [&](int k, int i, float b, float s) {
        // i counts along the display order and k along the boxes of the page, so the entry is
        // found through data_index_list. The box stores index, not i, and so stays right under
        // another order.
        const int index = data_index_list[static_cast<std::size_t>(i)];
        const std::string E = pic_name_kiso + dic_name::main + "＿" + platform::number_text(k);
        const flow_detail::list_slot slot =
            flow_detail::draw_slot(E, L, 0, kiso_zahyou.x + b, kiso_zahyou.y - s, 200, 40,
                                   data_list[static_cast<std::size_t>(index)].str, 180);
        for (const std::string* name : {&slot.waku, &slot.mozi, &slot.click}) list.push_back(*name);
        click_box_datas.insert_or_assign(k, flow_detail::slot_box(slot.click, k, index));
        return slot.size;
      });
}

platform::Task<void> hinagata::main() {
  // 1.
  layer_no_kiso = pic::get.max_layer() + 10;
  // 2.
  data_get();
  data_sort();
  // Replaces the default of 10: X_MAX 10 and Y_MAX 1000 give 10000 entries a page. It must be set
  // before print_data, which lays the page out by it.
  one_page_DATA_SU = X_MAX * Y_MAX;
  print_data();
  // 3.
  const std::string cursor_list = pic_name_kiso + dic_name::carsol;
  // This key carries the pic_name_kiso prefix ("ピクチャ基礎カーソル" by default), unlike the plain key of
  // the main list. Being in the same map, the cursor's pictures are deleted by END too.
  dic_chk(cursor_list);
  pic::del(*pic_name_list_dic.find(cursor_list));
  pic_name_list_dic.insert_or_assign(cursor_list, {});
  const int cursor_layer = layer_no_kiso + layer_no_s::cursor;
  // 4.
  key_get key;
  data_list_iti = 0;
  bool fresh_table = true;
  sub::click_box_table table;
  // 5.
  for (;;) {
    // 5.1
    if (fresh_table) {
      // The wait table is refilled at the start and after a decision, so boxes rebuilt by a
      // decision's action count from the next wait on. A move leaves the table as it is.
      fresh_table = false;
      table = key_get::click_box_list_oya();
      sub::dic_click_oya_copy(table, click_box_datas);
    }
    // 5.2
    pic_name_list_dic.insert_or_assign(
        cursor_list,
        sentakusi::pic_cursor_box(flow_detail::box_text(click_box_datas, carsol_iti, "配列NO"),
                                  cursor_layer, cursor_list));
    // 5.3
    key.get_key_type(-1);
    co_await key.get(table);
    const std::string r = key.key_kekka;
    d::b("入力:「" + r + "」");
    key.mausu_gasane_out_list.clear();
    // The entry of a result's box; a result whose box is missing or names no entry (the middle
    // button's "決定" over an empty page) changes nothing.
    int index = -1, position = 0;
    const int k = flow_detail::number_after(r);
    // Evaluated from left to right: "表示位置" is read only after "ID" has proved a valid index, 0 to
    // 2 with the three samples.
    const bool known = flow_detail::box_int(click_box_datas, k, "ID", index) && index >= 0 &&
                       index < static_cast<int>(data_list.size()) &&
                       flow_detail::box_int(click_box_datas, k, "表示位置", position);
    if (str::check(r, "決定")) {
      // 5.4
      sound::se("決定", "決定音", 0, 0.01f);
      // Done even when the answer names no entry. The next pass then refills the table and draws
      // the cursor again.
      fresh_table = true;
      sentakusi::pic_cursor_box_stop(*pic_name_list_dic.find(cursor_list));
      if (!known) continue;
      data_list_iti = index;
      carsol_iti = position;
      click_kani_eff::main(flow_detail::box_text(click_box_datas, k, "配列NO"), "クリックA",
                           std::make_shared<click_kani_eff::set_kani>());
      const main_data& entry = data_list[static_cast<std::size_t>(index)];
      d::b("くりっく！:" + entry.str + "  ID:" + platform::number_text(entry.ID));
    } else if (str::check(r, "キャンセル")) {
      // 5.5
      sound::se("キャンセル", "", 0, 0);
      END();
      co_return;
    } else if (str::check(r, "移動")) {
      // 5.6
      sound::se("カーソル", "カーソル", 0, 0);
      if (known) {
        data_list_iti = index;
        carsol_iti = position;
      }
      // The list was cleared after the wait, so the next wait gets this one move result, and an
      // empty list after any other answer.
      key.mausu_gasane_out_list.push_back(r);
    }
  }
}

// ---- Drawing routines for screens built on this one
// ----------------------------------------------

void hinagata::print_data_mozi() {
  // Like the two routines below, this begins by emptying the main list, so calling it removes the
  // page print_data drew.
  std::vector<std::string>& list = fresh_main_list();
  const std::string N = pic_name_kiso + dic_name::main + "＿";
  const int L = layer_no_kiso + layer_no_s::main;
  const std::string mozi = N + "_文字", waku = N + "_枠", click = N + "_クリック";
  picture::text_print(mozi, mz::text("汎用_キャンセル"), L + 5, 1, 0);
  pic::pivot(mozi, 1);
  pic::idou(mozi, kiso_zahyou.x, kiso_zahyou.y, 0, 0, 0);
  // The text is placed by pivot 1, so its centre must be read back before the frame, which uses
  // pivot 0, can be laid around it.
  const platform::Vec3 centre = pic::get.zahyou(mozi, 0, 0, 0, 0, 1);
  const platform::Vec2 size = pic::get.size(mozi, 0, 1);
  picture::waku_print(waku, L + 2, 1);
  pic::pivot(waku, 0);
  pic::idou(waku, centre.x, centre.y, 0, 0, 0);
  // 15 is the total margin, 7.5 a side: a text of 120 x 30 gets a frame and click area of 135 x
  // 45.
  pic::size(waku, size.x + 15, size.y + 15, 0, 0);
  screen_box(click, centre.x, centre.y, size.x + 15, size.y + 15, L + 10);
  for (const std::string* name : {&mozi, &waku, &click}) list.push_back(*name);
}

void hinagata::print_data_waku() {
  std::vector<std::string>& list = fresh_main_list();
  const std::string N = pic_name_kiso + dic_name::main + "＿";
  const int L = layer_no_kiso + layer_no_s::main;
  const flow_detail::list_slot slot = flow_detail::draw_slot(N, L, 0, kiso_zahyou.x, kiso_zahyou.y,
                                                             200, 40, mz::text("汎用_決定"), 180);
  for (const std::string* name : {&slot.waku, &slot.mozi, &slot.click}) list.push_back(*name);
}

void hinagata::sankou_you() {
  std::vector<std::string>& list = fresh_main_list();
  // The entries' boxes are dropped together with their pictures, so none is left pointing at a
  // deleted click area.
  click_box_datas = key_get::click_box_list_oya();
  const std::string B = pic_name_kiso + dic_name::main + "＿batuマーク";
  const int L = layer_no_kiso + layer_no_s::main;
  const std::string mozi = B + "_文字", waku = B + "_枠", click = B + "_クリック";
  // The offsets 100 to 103 put the button above the list's parts, which end at L + 10, yet below
  // the cursor layer.
  picture::text_print(mozi, " X ", L + 101, 1, 0);
  pic::pivot(mozi, 2);
  pic::idou(mozi, kiso_zahyou.x, kiso_zahyou.y, 0, 0, 0);
  const platform::Vec3 centre = pic::get.zahyou(mozi, 0, 0, 0, 0, 1);
  const platform::Vec2 size = pic::get.size(mozi, 0, 1);
  picture::waku_print(waku, L + 100, 1);
  pic::pivot(waku, 0);
  pic::size(waku, size.x + 20, size.y + 20, 0, 0);
  pic::idou(waku, centre.x, centre.y, 0, 0, 0);
  screen_box(click, centre.x, centre.y, size.x + 20, size.y + 20, L + 103);
  for (const std::string* name : {&mozi, &waku, &click}) list.push_back(*name);
  // The result is the one main's cancel branch matches, so a click closes the screen once the loop
  // has refilled its table.
  sub::click_box b = key_get::click_box_list_ko();
  (*b)["配列NO"] = click;
  (*b)["左クリック"] = "キャンセル";
  (*b)["優先順位"] = "0";
  for (const char* empty : {"右クリック", "マウス重ね", "ID", "BOX_ID", "表示位置"})
    (*b)[empty] = "";
  click_box_datas.insert_or_assign(static_cast<int>(click_box_datas.size()), b);
}

}  // namespace grotto
