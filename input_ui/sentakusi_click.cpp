/*
 * Runs a pointer menu as a coroutine that redraws its page before every wait and ends only on a
 * decided choice or a cancel. The drawing code stores result strings such as "移動＿2", "決定＿2" and
 * "なし" in the click boxes, and main acts on those same strings when the wait hands one back, so
 * both sides must agree on the wording. Picture names are collected in groups in
 * pic_name_list_dic, which lets a redraw or end delete what was drawn before.
 */
#include "input_ui/sentakusi_click.hpp"

#include <algorithm>

#include "core/str.hpp"
#include "data/c_temp.hpp"
#include "input_ui/choice_drawing.hpp"
#include "input_ui/key_get.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "picture/str_rendered_width.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

using namespace choice_drawing;
using platform::Vec2;
using platform::Vec3;

const std::string sentakusi_group = "選択肢";
const std::string cansel_group = "キャンセル枠";

}  // namespace

// Creates the group first when it is missing, so the find below cannot come back empty.
std::vector<std::string>& sentakusi_click::group(const std::string& name) {
  dic_chk(name);
  return *pic_name_list_dic.find(name);
}

void sentakusi_click::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic.insert_or_assign(name, {});
}

std::string sentakusi_click::prefix() const {
  return sentaku_pic_name_kiso.empty() ? "右クリ九選択肢" : sentaku_pic_name_kiso;
}

// With settei_musi 1 the width becomes text width + 30 even if that narrows the frame; otherwise
// it only grows. For a frame of 160, a widest text of 150 changes nothing, 200 gives 230, and 290
// gives 320, which zyou_gen_ARI_FLAG 1 cuts to 300.
void sentakusi_click::main_whindow_sizu_x_syutoku(int settei_musi, int zyou_gen_ARI_FLAG) {
  std::vector<std::string> texts;
  for (const sentakusi::senn_naiyou& c : sentaku_list) texts.push_back(c.hyouzi);
  const float w = str::mozi_size(texts, 100);
  if (settei_musi == 1 || w > ko_whindow_sizu_x) ko_whindow_sizu_x = w + 30;
  mozi_size_zyougen_flag = 0;
  if (zyou_gen_ARI_FLAG == 1) {
    ko_whindow_sizu_x = std::min(ko_whindow_sizu_x, 300.0f);
    mozi_size_zyougen_flag = 1;
  }
}

// Pages count from 0: with 6 per page, 6 choices give 5 / 6 = 0 and 7 give 6 / 6 = 1. one_page_max
// starts at 0, so it must be set before this divides by it.
void sentakusi_click::index_keisan() {
  index_MAX = (static_cast<int>(sentaku_list.size()) - 1) / one_page_max;
}

void sentakusi_click::end() {
  for (auto& [name, pics] : pic_name_list_dic) pic::del(pics);
}

void sentakusi_click::purint_sentauk() {
  click_box_sentaku = sub::click_box_table();
  std::vector<std::string>& pics = group(sentakusi_group);
  pic::del(pics);
  pics.clear();

  const std::string S = prefix() + "_" + sentakusi_group;
  const int L = layer_no_kiso + layer_no_s::sentaku;
  const int first = index_iti * one_page_max;
  // The last page may be short: 8 choices at 6 per page leave 2 on page 1. A page past the end
  // gives 0 rather than a negative count.
  now_page_roop_su_max = std::clamp(static_cast<int>(sentaku_list.size()) - first, 0, one_page_max);
  const float W = ko_whindow_sizu_x, H = ko_whindow_sizu_y;

  for (int i = 0; i < now_page_roop_su_max; ++i) {
    const int j = first + i;
    const sentakusi::senn_naiyou& ch = sentaku_list[static_cast<std::size_t>(j)];
    // Choices fill a row from left to right before the next starts: with 3 columns, i = 5 lands in
    // column 2 of row 1. Rows go down by subtracting, since y grows upwards.
    const int column = i % main_koumoku_x, row = i / main_koumoku_x;
    const std::string base = S + "_" + num(j) + "_";
    const float left = main_zahyou_x + 10 + column * (W + 10);
    const float top = main_zahyou_y - 10 - row * (H + 10);

    const std::string waku = base + "枠";
    frame(waku, L + layer_no_s::sub::waku, 1, left, top, W, H);
    if (ch.not_sentaku_flag == 1) {
      pic::color(waku, 125, 125, 125, 0, 0, 0);
    } else if (!ch.print_type.empty()) {
      const platform::Color k = str::deflo_color(ch.print_type);
      pic::color(waku, k.r, k.g, k.b, 0, 0, 0);
    }
    pics.push_back(waku);
    const Vec3 centre = point(waku, 0);

    const std::string mozi = base + "文字";
    const float x = mozi_pivot == 6 ? left + W - 10 : mozi_pivot == 8 ? left + 10 : centre.x;
    text(mozi, ch.hyouzi, L + layer_no_s::sub::mozi, mozi_pivot, x, centre.y);
    if (mozi_size_zyougen_flag == 1) {
      const Vec2 fit = pic::get.mozi_tyousei_size(mozi, W - 20, -1, 0);
      pic::size(mozi, fit.x, 100, 0, 0);
    }
    pics.push_back(mozi);

    const std::string click = base + "クリック";
    box(click, L + layer_no_s::sub::click, centre.x, centre.y, W, H);
    pics.push_back(click);
    // A choice that cannot be decided has no left-click result: a click on it falls through
    // to the outer frame's box, which does nothing.
    click_box_sentaku.insert_or_assign(
        i, box_attrs(click, "移動＿" + num(i), ch.not_sentaku_flag == 1 ? "" : "決定＿" + num(i),
                     ch.kettei, "キャンセル"));
  }

  // Measured before the outer frame joins the group, so it covers the choices alone. They start 10
  // in from the corner, and adding 20 leaves the same margin on the far sides.
  const Vec2 inner = pic::get.size(pics);
  const std::string waku = S + "外枠" + "枠";
  frame(waku, layer_no_kiso + layer_no_s::haikei + layer_no_s::sub::waku, 1, main_zahyou_x,
        main_zahyou_y, inner.x + 20, inner.y + 20);
  pics.push_back(waku);
  const Vec3 centre = point(waku, 0);
  const Vec2 outer = pic::get.size(waku, 0, 1);
  const std::string click = S + "外枠" + "クリック";
  box(click, layer_no_kiso + layer_no_s::haikei + layer_no_s::sub::click, centre.x, centre.y,
      outer.x + 20, outer.y + 20);
  pics.push_back(click);
  // The key is one past the last choice, so it cannot replace a choice's box.
  click_box_sentaku.insert_or_assign(now_page_roop_su_max,
                                     box_attrs(click, "", "なし", "", "キャンセル"));

  // Kept on the logical screen: lifted above the bottom edge, then moved in from the right.
  const Vec3 corner = point(waku, 3);
  // The whole group moves, click boxes included, so the clickable areas stay on their frames. A
  // corner at y = -30 lifts everything by 30; corner.x is still valid afterwards because that move
  // is vertical.
  if (corner.y < 0) pic::idou(pics, 0, -corner.y, 0, 0, 1);
  if (corner.x > c_temp::yoko_size) pic::idou(pics, c_temp::yoko_size - corner.x, 0, 0, 0, 1);
}

// Lies on the menu's lowest layer, so the boxes of the choices and the outer frame come before it.
// It needs layer_no_kiso already resolved.
void sentakusi_click::cansel_box_print() {
  click_box_cansel = sub::click_box_table();
  std::vector<std::string>& pics = group(cansel_group);
  pic::del(pics);
  pics.clear();
  const std::string name = prefix() + "_" + cansel_group + "クリック";
  // The logical screen, whatever the window's size in pixels.
  box(name, layer_no_kiso + layer_no_s::chansel, 0, 0, c_temp::yoko_size, c_temp::tate_size, 4);
  pics.push_back(name);
  click_box_cansel.insert_or_assign(0, box_attrs(name, "", "キャンセル", "", "キャンセル"));
}

platform::Task<void> sentakusi_click::main() {
  // 1. Opening.
  kekka.clear();
  // The resolved layer is kept in the field, so a later run of the same object reuses it.
  if (layer_no_kiso == -1) layer_no_kiso = pic::get.max_layer() + 10;
  // A grid of no columns or rows would divide by zero below.
  main_koumoku_x = std::max(main_koumoku_x, 1);
  main_koumoku_y = std::max(main_koumoku_y, 1);
  one_page_max = main_koumoku_x * main_koumoku_y;
  index_keisan();
  const std::string cursor_group = prefix() + "カーソル";
  pic::del(group(cursor_group));
  group(cursor_group).clear();
  cansel_box_print();
  key_get wait = key_get::key(0);

  for (;;) {
    // 2, 3. The page, drawn again before every wait.
    sentaku_iti =
        now_page_roop_su_max > 0 ? std::clamp(sentaku_iti, 0, now_page_roop_su_max - 1) : 0;
    purint_sentauk();
    sub::click_box_table table;
    sub::dic_click_oya_copy(table, click_box_sentaku);
    sub::dic_click_oya_copy(table, click_box_cansel);

    // 4. The cursor over the choice, one above everything.
    pic::del(group(cursor_group));
    group(cursor_group).clear();
    // The clamp at the top of the loop used the count of the previous draw, or 10 at first, so the
    // position is limited again: with 3 choices and sentaku_iti 7, the cursor goes on choice 2.
    if (now_page_roop_su_max > 0) {
      const sub::click_box* b =
          click_box_sentaku.find(std::min(sentaku_iti, now_page_roop_su_max - 1));
      if (b)
        group(cursor_group) =
            sentakusi::pic_cursor_box(attr(*b, "配列NO"), pic::get.max_layer() + 1, cursor_group);
    }

    // 5. The wait.
    wait.get_key_type(0);
    co_await wait.get(table);

    // 6. The result.
    const std::string s = wait.key_kekka;
    // Skips the clearing below, so the last hover result stays in mausu_gasane_out_list.
    if (s == "なし") continue;
    wait.mausu_gasane_out_list.clear();
    if (s == "キャンセル") {
      kekka = "キャンセル";
      break;
    }
    if (str::check(s, "決定＿")) {
      sound::se("決定", "決定");
      sentaku_iti = int_after(s, "＿");
      // The number is a position on the page, not in sentaku_list; the box's "ID" already holds
      // the right kettei. On page 1 with 6 per page, "決定＿2" answers with choice 8.
      const sub::click_box* b = click_box_sentaku.find(sentaku_iti);
      kekka = b ? attr(*b, "ID") : "";
      break;
    }
    if (str::check(s, "移動")) {
      sound::se("カーソル", "カーソル");
      sentaku_iti = int_after(s, "＿");
      wait.mausu_gasane_out_list.push_back(s);
    }
  }

  // 7. End.
  if (auto_end_flag == 1) end();
}

}  // namespace grotto
