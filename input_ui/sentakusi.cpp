/*
 * Shows a paged list of choices and runs it as a coroutine until one is decided, cancelled or
 * ended from outside, leaving the answer in kaeri.kekka. sentaku() draws a page, then loops over
 * cursor, input wait and interpretation of the result text; the click boxes carry strings such as
 * "決定＿2" that it parses back into positions. print_data() has to run first on each page, since
 * arrows, counter, title and description are placed against its window. Picture names are
 * collected in the groups of pic_name_list_dic, through which hiding, showing and ending reach
 * them. yes_no() runs a two-item list through the same loop.
 */
#include "input_ui/sentakusi.hpp"

#include <algorithm>
#include <cmath>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "input_ui/choice_drawing.hpp"
#include "input_ui/key_get.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_move.hpp"
#include "picture/picture.hpp"
#include "picture/str_rendered_width.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

using namespace choice_drawing;

using platform::Vec2;
using platform::Vec3;

const std::string cursor_group = "選択一覧_カーソル";
const std::string sentaku_koumoku = "選択項目";

void cursor_se() {
  sound::se("カーソル", "カーソル");
}

void page_se() {
  sound::se("ページ切り替え", "ページ");
}

}  // namespace

sentakusi::syoki_data::syoki_data() : main_zahyou_x(c_temp::yoko_size * 0.5f) {}

// Creates the group on first use, so callers can fill or clear it without testing for it.
std::vector<std::string>& sentakusi::group(const std::string& name) {
  dic_chk(name);
  return *pic_name_list_dic.find(name);
}

void sentakusi::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic.insert_or_assign(name, {});
}

void sentakusi::kani_add(const std::string& hyouzi, const std::string& kettei,
                         const std::string& setumei, int syoki_flag,
                         const std::string& purint_type) {
  senn_naiyou c(0);
  c.hyouzi = hyouzi;
  // An item without its own answer reports its shown text: hyouzi "はい" with an empty kettei
  // answers "はい".
  c.kettei = kettei.empty() ? hyouzi : kettei;
  c.setumei = setumei;
  c.syoki_flag = syoki_flag;
  c.print_type = purint_type;
  sentaku_list.push_back(std::move(c));
}

// Fits the item width to the widest text. The width is replaced when settei_musi is 1 or the text
// is wider than the setting, then capped at 300 and padded by 20. With a setting of 150, a text of
// 200 gives 230 and then 250; a text of 400 gives 430, capped to 300, then 320. The final 20 is
// added on each call, also when the setting is kept.
void sentakusi::main_whindow_sizu_x_syutoku(int settei_musi) {
  std::vector<std::string> texts;
  for (const senn_naiyou& c : sentaku_list) texts.push_back(c.hyouzi);
  const float w = str::mozi_size(texts, 100);
  if (settei_musi == 1 || w > syoki.ko_whindow_sizu_x) syoki.ko_whindow_sizu_x = w + 30;
  syoki.ko_whindow_sizu_x = std::min(syoki.ko_whindow_sizu_x, 300.0f) + 20;
}

// Both counts are raised to at least 1 because their product is the divisor. index_MAX is the last
// page counted from 0: with 2 by 3 items a page, 12 choices give 11 / 6 = 1 and 13 choices give 12
// / 6 = 2.
void sentakusi::data_settei() {
  syoki.main_koumoku_x = std::max(syoki.main_koumoku_x, 1);
  syoki.main_koumoku_y = std::max(syoki.main_koumoku_y, 1);
  index_MAX =
      (static_cast<int>(sentaku_list.size()) - 1) / (syoki.main_koumoku_x * syoki.main_koumoku_y);
}

// Moves a point on a frame's edge inwards by zure, with y growing upwards. Pivots 1 to 4 are the
// corners clockwise from the top left, 5 to 8 the edge middles clockwise from the top. For
// example, pivot 2 at (100, 50) with zure 5 becomes (95, 45). Pivot 0, the centre, stays where it
// is.
Vec2 sentakusi::pivot_waku_zure(Vec2 p, int pivot, float zure) {
  switch (pivot) {
    case 1:
      return {p.x + zure, p.y - zure};
    case 2:
      return {p.x - zure, p.y - zure};
    case 3:
      return {p.x - zure, p.y + zure};
    case 4:
      return {p.x + zure, p.y + zure};
    case 5:
      return {p.x, p.y - zure};
    case 6:
      return {p.x - zure, p.y};
    case 7:
      return {p.x, p.y + zure};
    case 8:
      return {p.x + zure, p.y};
    default:
      return p;
  }
}

// The key is the position on the current page, not in the whole list. Null means that the page has
// no such box, and callers test for it.
sub::click_box sentakusi::page_box(int i) const {
  const sub::click_box* b = click_box_datas.find(i);
  return b ? *b : nullptr;
}

// The box's ID is the index in the whole sentaku_list, so this works on whichever page is drawn.
// An empty ID or an index outside the list gives null. The pointer refers into sentaku_list and is
// only good while that list is unchanged.
const sentakusi::senn_naiyou* sentakusi::choice_of(const sub::click_box& b) const {
  const std::string id = attr(b, "ID");
  if (id.empty()) return nullptr;
  const int i = str::str_int(id);
  if (i < 0 || i >= static_cast<int>(sentaku_list.size())) return nullptr;
  return &sentaku_list[static_cast<std::size_t>(i)];
}

// ---- Drawing --------------------------------------------------------------------------------

void sentakusi::print_data() {
  std::vector<std::string>& items = group(dic_names::koumoku);
  pic::del(items);
  items.clear();
  click_box_datas = sub::click_box_table();

  const int c = syoki.main_koumoku_x;
  const int n = c * syoki.main_koumoku_y;
  const float W = syoki.ko_whindow_sizu_x;
  const float H = syoki.ko_whindow_sizu_y;
  const int L = layer_no_kiso;
  const int first = index_iti * n;
  // The last page may be short: 13 choices at 6 a page give first = 12 and m = 1 on page 2. The
  // clamp to 0 covers a page that starts beyond the list.
  const int m = std::clamp(static_cast<int>(sentaku_list.size()) - first, 0, n);
  // With more than one page the items start 30 lower, which leaves a strip at the top of the
  // window for the arrows and the counter.
  const float top = index_MAX < 1 ? -20.0f : -50.0f;
  const int main_main = layer_no_s::main + layer_no_s::main;
  float R = 0, B = 0;

  for (int i = 0; i < m; ++i) {
    const senn_naiyou& ch = sentaku_list[static_cast<std::size_t>(first + i)];
    const std::string I = pic_name_kiso + sentaku_koumoku + "＿" + num(i);
    const int column = i % c, row = i / c;

    const std::string waku = I + "_枠";
    // Items fill row by row from a provisional origin at the window's top-left corner. With 3
    // columns, W 200 and H 50 on a single page, item 4 is column 1, row 1 and its top-left corner
    // lies at (230, -80).
    frame(waku, L + main_main + layer_no_s_ko::waku, 1, 20 + column * (W + 10),
          top - row * (H + 10), W, H);
    items.push_back(waku);
    // A colour given by print_type wins over the grey of an item that cannot be chosen.
    if (!ch.print_type.empty()) {
      const platform::Color k = str::deflo_color(ch.print_type);
      pic::color(waku, k.r, k.g, k.b, 0, 0, 0);
    } else if (ch.not_sentaku_flag == 1) {
      pic::color(waku, 125, 125, 125, 0, 0, 0);
    }
    const Vec3 centre = point(waku, 0);

    const std::string mozi = I + "_文字";
    text(mozi, ch.hyouzi, L + main_main + layer_no_s_ko::mozi, 0, centre.x, centre.y);
    const Vec2 fit = pic::get.mozi_tyousei_size(mozi, MAXING_koumuku_size - 20, -1, 0);
    pic::size(mozi, fit.x, 100, 0, 0);
    items.push_back(mozi);

    const std::string click = I + "_クリック";
    box(click, L + main_main + layer_no_s_ko::box, centre.x, centre.y, W, H);
    items.push_back(click);
    // The result strings carry the page position while the ID carries the list index: the first
    // item of page 2 at 6 a page gets "決定＿0" and ID "12".
    click_box_datas.insert_or_assign(
        i, box_attrs(click, "移動＿" + num(i), "決定＿" + num(i), num(first + i)));

    for (std::size_t k = 0; k < ch.sub_print_list.size(); ++k) {
      const sub_print& label = ch.sub_print_list[k];
      const Vec3 corner = point(waku, label.sub_pivot);
      // The label uses the same pivot for itself as for the corner it hangs on, so it sits 5 units
      // inside the frame at that corner.
      const Vec2 at = pivot_waku_zure({corner.x, corner.y}, label.sub_pivot, 5);
      const std::string name = I + "_予備文字_" + num(static_cast<int>(k));
      text(name, label.print_sub_str, L + main_main + layer_no_s_ko::mozi, label.sub_pivot, at.x,
           at.y);
      pic::size(name, label.size.x, label.size.y, 0, 0);
      pic::color(name, label.col.r, label.col.g, label.col.b, 0, 0, 0);
      items.push_back(name);
    }

    // The right edge comes from the last item of the first row, which may be short: 2 items in 3
    // columns use item 1. The bottom comes from the last item, which is in the lowest row.
    if (i == std::min(m, c) - 1) R = point(waku, 2).x;
    if (i == m - 1) B = point(waku, 3).y;
  }

  haikei_windou_pic_name = pic_name_kiso + sentaku_koumoku + "_背景ウィンドウ";
  // B is negative, as the items lie below the origin, hence the absolute value. Two items of 200
  // by 50 in one row end at x 430 and y -70, so the window is 450 by 90 with a margin of 20 all
  // round.
  frame(haikei_windou_pic_name, L + layer_no_s::main + layer_no_s::haikei, 1, 0, 0, R + 20,
        std::fabs(B) + 20);
  // The window joins the group before the shift below, so it moves together with its items.
  items.push_back(haikei_windou_pic_name);

  // The window's `pivot` point onto the anchor: everything moves by the same offset.
  const Vec2 d = pic::get.zahyou_sabun(haikei_windou_pic_name, syoki.pivot);
  pic::idou(items, d.x + syoki.main_zahyou_x, d.y + syoki.main_zahyou_y, 0, 0, 1);
}

// Draws one page arrow as text, frame and click box. The box's decide text is the page command
// itself, so a click goes straight to the page-turn branch of sentaku() without passing through
// "決定".
void sentakusi::print_arrow(const std::string& A, const std::string& str, int frame_pivot,
                            Vec2 corner, const std::string& kekka, int key) {
  const int L = layer_no_kiso;
  const int at = L + layer_no_s::main + layer_no_s::yazirusi;
  std::vector<std::string>& arrows = group(dic_names::yazirusi);
  const std::string mozi = A + "文字", waku = A + "枠", click = A + "ボックス";
  // Printed once only to measure it: the frame size depends on the text, and the final text
  // position depends on the frame's centre.
  picture::text_print(mozi, str, L + layer_no_s::main + 2, 0, 0);
  const Vec2 size = pic::get.size(mozi, 0, 1);
  frame(waku, at + layer_no_s_ko::waku, frame_pivot, corner.x, corner.y, size.x + 40, size.y + 10);
  const Vec3 centre = point(waku, 0);
  text(mozi, str, at + layer_no_s_ko::mozi, 0, centre.x, centre.y);
  const Vec2 frame_size = pic::get.size(waku, 0, 1);
  box(click, at + layer_no_s_ko::box, centre.x, centre.y, frame_size.x, frame_size.y);
  for (const std::string& name : {waku, mozi, click}) arrows.push_back(name);
  click_box_sub_syori.insert_or_assign(key, box_attrs(click, "", kekka, kekka));
}

// Gives the width the page counter may take around centre_x, or -1 when neither arrow is present.
// It measures the arrow frames on screen, so print_yazirusi() must draw them beforehand, under the
// same names as are built here.
float sentakusi::counter_room(float centre_x) const {
  // Twice the distance from the centre to the nearer inner edge of an arrow frame, less a gap.
  const std::string A = pic_name_kiso + "矢印＿ページ" + "矢印";
  float half = -1;
  for (const auto& [arrow, pivot] :
       {std::pair{A + "＿ページ戻る" + "枠", 2}, std::pair{A + "＿ページ進" + "枠", 1}}) {
    if (!pic::chk(arrow)) continue;
    // Worked through with a centre at 300: a back arrow whose right edge is at 100 gives 195, a
    // forward arrow whose left edge is at 520 gives 215, and the smaller one makes the room 390.
    const float d = std::fabs(point(arrow, pivot).x - centre_x) - 5;
    half = half < 0 ? d : std::min(half, d);
  }
  return half < 0 ? -1 : std::max(half, 1.0f) * 2;
}

void sentakusi::print_yazirusi() {
  click_box_sub_syori = sub::click_box_table();
  std::vector<std::string>& arrows = group(dic_names::yazirusi);
  pic::del(arrows);
  arrows.clear();

  const std::string& window = haikei_windou_pic_name;
  const std::string A = pic_name_kiso + "矢印＿ページ" + "矢印";
  int key = 0;
  // The first page has no back arrow and the last no forward arrow. Keys are handed out as arrows
  // are drawn, so on the first page the forward arrow has key 0, on a middle page key 1.
  if (index_iti != 0) {
    const Vec3 tl = point(window, 1);
    print_arrow(A + "＿ページ戻る", "<<", 1, {tl.x + 10, tl.y - 10}, "前ページへ", key++);
  }
  if (index_iti != index_MAX && index_MAX != 0) {
    const Vec3 tr = point(window, 2);
    print_arrow(A + "＿ページ進", ">>", 2, {tr.x - 10, tr.y - 10}, "次ページへ", key++);
  }
  if (index_MAX >= 1) {
    // Laid out by the widest text, so the counter keeps its place from page to page.
    const std::string name = std::string("矢印") + "＿ページ数" + "文字";
    const std::string last = str::ume(num(index_MAX + 1), "99", " ");
    const std::string now = str::ume(num(index_iti + 1), "99", " ");
    const int L = layer_no_kiso;
    picture::text_print(name, last + " /" + last, L + layer_no_s::main + 2, 0, 0);
    pic::pivot(name, 0);
    const float h = pic::get.size(name, 0, 1).y;
    const Vec3 tc = point(window, 5);
    pic::idou(name, tc.x, tc.y - 15 - h / 2, 0, 0, 0);
    // Narrowed about the centre when wider than the room the page arrows leave it.
    const float fit = pic::get.mozi_tyousei_size(name, counter_room(tc.x), -1, 0).x;
    pic::size(name, fit, 100, 0, 0);
    // The right end of the widest text is kept as the anchor, and the real counter is drawn from
    // there with a top-right pivot.
    const Vec3 right = point(name, 2);
    text(name, now + " /" + last, L + layer_no_s::main + layer_no_s::yazirusi + layer_no_s_ko::mozi,
         2, right.x, right.y);
    // The narrowing measured on the widest text is applied again to the redrawn one, so both have
    // the same scale.
    pic::size(name, fit, 100, 0, 0);
    arrows.push_back(name);
  }
}

void sentakusi::title_print() {
  if (syoki.titile_print.empty()) return;
  std::vector<std::string>& titles = group(dic_names::titile);
  pic::del(titles);
  titles.clear();
  const int L = layer_no_kiso;
  const std::string P = pic_name_kiso + "_" + dic_names::titile;
  const std::string mozi = P + "_文字", waku = P + "_枠";
  const Vec3 tc = point(haikei_windou_pic_name, 5);
  // Pivot 7 is the bottom centre, so the title grows upwards from 15 units above the window. Its
  // frame is made afterwards because it is sized from the enlarged text.
  text(mozi, syoki.titile_print, L + layer_no_s::haikei + layer_no_s::main + layer_no_s_ko::mozi, 7,
       tc.x, tc.y + 15);
  pic::size(mozi, 125, 125, 0, 0);
  const Vec2 size = pic::get.size(mozi, 0, 1);
  const Vec3 centre = point(mozi, 0);
  frame(waku, L + layer_no_s::haikei + layer_no_s::haikei + layer_no_s_ko::waku, 0, centre.x,
        centre.y, size.x + 40, size.y + 15);
  titles.push_back(mozi);
  titles.push_back(waku);
}

void sentakusi::setumei_print(const std::string& setumei_str) {
  std::vector<std::string>& pics = group(dic_names::setumei);
  // The old description goes before the early return, so nothing of it can remain when the list
  // has no descriptions.
  pic::del(pics);
  pics.clear();
  // A list without any description shows no empty box.
  if (std::none_of(sentaku_list.begin(), sentaku_list.end(),
                   [](const senn_naiyou& c) { return !c.setumei.empty(); }))
    return;
  const int L = layer_no_kiso;
  Vec2 at{syoki.setumei_zyahyou_x, syoki.setumei_zyahyou_y};
  // With the flag at 1 the box is centred 120 below the window's bottom edge and the configured
  // position is ignored.
  if (syoki.setumei_zyahyou_awase_flag == 1.0f) {
    const Vec3 bc = point(haikei_windou_pic_name, 7);
    at = {bc.x, bc.y - 120};
  }
  const std::string P = pic_name_kiso + "_" + dic_names::setumei;
  text(P + "_文字", setumei_str, L + layer_no_s::haikei + layer_no_s::main + layer_no_s_ko::mozi, 0,
       at.x, at.y);
  frame(P + "_枠", L + layer_no_s::haikei + layer_no_s::haikei + layer_no_s_ko::waku, 0, at.x, at.y,
        760, 80);
  pics.push_back(P + "_文字");
  pics.push_back(P + "_枠");
}

// ---- Hiding and ending ----------------------------------------------------------------------

float sentakusi::end(float syori_sec) {
  // The flag makes a running sentaku() leave its loop at its next check. This method does not wait
  // for the fade; it returns the seconds so that the caller can.
  END_syori_flag = 1;
  for (auto& [name, pics] : pic_name_list_dic) {
    if (syori_sec > 0) {
      pic::set fade(0);
      fade.A = 0;
      fade.syori_sec = syori_sec;
      fade.kasoku_OK_flag = 1;
      pic::alpha(pics, fade);
    }
    // Deletion is given the same time as the fade, and with 0 seconds no fade is started.
    pic::del(pics, syori_sec, 0);
  }
  return syori_sec;
}

float sentakusi::itizi_kesi(float syori_sec) {
  // Hiding twice does nothing the second time; the flag records that the groups are already
  // hidden.
  if (itizi_kesi_flag == 0) {
    // The cursor's pulse runs on the same slot and would bring the cursor back: it rests while
    // the list is hidden.
    if (const std::vector<std::string>* cursor = pic_name_list_dic.find(cursor_list_name))
      pic_cursor_box_stop(*cursor);
    pic::set hide(0);
    hide.itizi_type = 2;
    hide.A = -500;
    hide.syori_sec = syori_sec;
    for (auto& [name, pics] : pic_name_list_dic) pic::alpha(pics, hide);
  }
  itizi_kesi_flag = 1;
  return syori_sec;
}

float sentakusi::itizi_kesi_SYUURYOU(float syori_sec) {
  // Without a preceding hide this changes nothing, which lets sentaku() call it before each page
  // draw.
  if (itizi_kesi_flag <= 0) return syori_sec;
  pic::set show(0);
  // Has to be the same itizi_type as in itizi_kesi(), since A 0 here takes back the -500 set
  // there.
  show.itizi_type = 2;
  show.A = 0;
  show.syori_sec = syori_sec;
  for (auto& [name, pics] : pic_name_list_dic) pic::alpha(pics, show);
  const std::vector<std::string>* cursor = pic_name_list_dic.find(cursor_list_name);
  // Hiding stopped the pulse, so it is started again, but only in cursor mode and when the cursor
  // picture still exists.
  if (syoki.type_click == 0 && cursor && !cursor->empty() && pic::chk(cursor->front()))
    pic_move::cursor_idle(cursor->front(), 0);
  itizi_kesi_flag = 0;
  return syori_sec;
}

// ---- Cursor box -------------------------------------------------------------------------------

std::vector<std::string> sentakusi::pic_cursor_box(const std::string& taget_pic_name, int layer_no,
                                                   const std::string& pic_name_kiso) {
  std::vector<std::string> list =
      pic_cursor_box_nomove(taget_pic_name, layer_no, pic_name_kiso, 200);
  pic_move::cursor_idle(list.front(), 0);
  return list;
}

std::vector<std::string> sentakusi::pic_cursor_box_nomove(const std::string& taget_pic_name,
                                                          int layer_no,
                                                          const std::string& pic_name_kiso,
                                                          float A) {
  // The name depends only on the prefix passed in, so a further call with the same prefix
  // addresses the same cursor picture and moves it.
  const std::string name = pic_name_kiso + "_カーソル_真ん中";
  picture::pic_cursor(name, 0, layer_no);
  pic::pivot(name, 0);
  const Vec3 centre = point(taget_pic_name, 0);
  pic::idou(name, centre.x, centre.y, 0, 0, 0);
  // The square cursor image is 100 units across, so percent is units.
  const Vec2 size = pic::get.size(taget_pic_name, 0, 1);
  pic::size(name, size.x, size.y, 0, 0);
  pic::alpha(name, A, 0, 0, 0);
  return {name};
}

void sentakusi::pic_cursor_box_stop(const std::vector<std::string>& pic_name_list) {
  pic_move::stop(pic_name_list, "", 1);
}

// ---- Selection loop ---------------------------------------------------------------------------

platform::Task<void> sentakusi::sentaku() {
  // 1. Opening.
  if (layer_no_kiso == -1) layer_no_kiso = pic::get.max_layer() + 100;
  // A prefix already set on the object wins, then the one from the settings; otherwise one is made
  // from the current time ID.
  if (pic_name_kiso.empty())
    pic_name_kiso = !syoki.sentaku_pic_name_kiso.empty() ? syoki.sentaku_pic_name_kiso
                                                         : "選択肢_" + g::get_NOW_time_ID();
  data_settei();
  if (!syoki.col_name.empty()) this_col = g::get_sub_con(syoki.col_name);
  if (sentaku_list.empty()) {
    // No item box for the cursor: answer as a cancel would, without drawing.
    d::b("選択肢がひとつもありません：" + pic_name_kiso, 1);
    kaeri.kekka = syoki.cansel_kaeriti;
    co_return;
  }

  // Read after data_settei(), which has raised both counts to at least 1, so the divisions by n
  // below are valid.
  const int c = syoki.main_koumoku_x;
  const int n = c * syoki.main_koumoku_y;
  const int count = static_cast<int>(sentaku_list.size());
  const int cursor_layer = layer_no_kiso + layer_no_s::cursor;
  key_get wait;
  sub::click_box_table table;
  int max = 0;
  bool draw_page = true;

  for (;;) {
    // 2. Page draw.
    if (draw_page) {
      draw_page = false;
      // A list hidden when its page changes is shown again first, so the flag matches the newly
      // drawn pictures.
      itizi_kesi_SYUURYOU(0);
      // Done on the first draw only; otherwise each page turn would jump back to the initial
      // choice.
      if (syoki.farst_flag == 1) {
        syoki.farst_flag = 0;
        int found = -1;
        for (int i = 0; i < count; ++i) {
          const senn_naiyou& ch = sentaku_list[static_cast<std::size_t>(i)];
          // The first item whose answer matches the requested one ends the search and beats any
          // syoki_flag. Without a match the last item with syoki_flag 1 wins.
          if (!syoki.syoki_sentaku_naiyou.empty() && ch.kettei == syoki.syoki_sentaku_naiyou) {
            found = i;
            break;
          }
          if (ch.syoki_flag == 1) found = i;
        }
        if (found >= 0) {
          // A list index splits into place and page: item 13 at 6 a page is position 1 on page 2.
          sentaku_iti = found % n;
          index_iti = found / n;
        }
      }
      // The page is clamped before it is drawn, so a caller's page beyond the last shows the last.
      sub::get_page_data(count, n, index_iti, index_MAX, max, 0);
      print_data();
      print_yazirusi();
      title_print();
      wait = key_get::key(0);
      table = sub::click_box_table();
      sub::dic_click_oya_copy(table, click_box_datas);
      sub::dic_click_oya_copy(table, click_box_sub_syori);
      cursor_list_name = cursor_group;
      pic::del(group(cursor_list_name));
      group(cursor_list_name).clear();
    }

    // 3. Paused: poll every three frames.
    if (END_syori_flag > 0) break;
    // Ending is tested before pausing, so a paused list can still be ended.
    if (itizi_teisi > 0) {
      for (int i = 0; i < 3; ++i) co_await wait::f();
      continue;
    }

    // 4. Wrap.
    if (sentaku_iti < 0) sentaku_iti = max;
    // Wrapping goes to the ends of the page, not to the same column. With 3 columns and max 5,
    // going up from position 1 gives -2 and lands on 5.
    if (sentaku_iti > max) sentaku_iti = 0;

    // 5. Cursor and description of the box under the cursor.
    const sub::click_box under = page_box(std::min(sentaku_iti, max));
    if (syoki.type_click == 0 && under)
      group(cursor_list_name) = pic_cursor_box(attr(under, "配列NO"), cursor_layer, cursor_group);
    if (syoki.print_setumei_flag > 0) {
      const senn_naiyou* ch = choice_of(under);
      setumei_print(ch ? ch->setumei : "");
    }
    if (itizi_kesi_flag > 0) {
      // Drawn while the list is hidden: hidden with it.
      itizi_kesi_flag = 0;
      // itizi_kesi() skips a list that is marked hidden, so the mark is cleared first to make it
      // reach the cursor and description just drawn.
      itizi_kesi(0);
    }

    // 6. The wait.
    wait.get_key_type(syoki.type_click > 0 ? -1 : 0);
    for (const char* k : {"上", "下", "左", "右"}) wait.renda_kekka_add(k, 90);
    if (!syoki.migi_click_kotei.empty()) wait.migi_click = syoki.migi_click_kotei;
    if (this_col) wait.con = *this_col;
    co_await wait.get(table);

    // 7. After the wait.
    if (END_syori_flag > 0) break;
    // The state may have changed while the coroutine was suspended. A result that arrives during a
    // pause is dropped, as the loop restarts before reading it.
    if (itizi_teisi > 0) {
      for (int i = 0; i < 3; ++i) co_await wait::f();
      continue;
    }
    std::string s = wait.key_kekka;
    wait.mausu_gasane_out_list.clear();

    // 8. Interpreting the result.
    if (c <= 1) {
      if (str::check(s, "上")) {
        cursor_se();
        // A wheel step moves one item; a key may carry a larger step after the marker, and a
        // missing or lower number counts as 1.
        sentaku_iti -= str::check(s, "スクロール") ? 1 : std::max(int_after(s, "左_"), 1);
      } else if (str::check(s, "下")) {
        cursor_se();
        sentaku_iti += str::check(s, "スクロール") ? 1 : std::max(int_after(s, "右_"), 1);
      }
      // With one column there is no neighbour to the side, so left and right turn the page.
      if (str::check(s, "左"))
        s = "前ページへ";
      else if (str::check(s, "右"))
        s = "次ページへ";
    } else {
      // A row up or down becomes a sideways move by the column count: with 3 columns "上" turns
      // into "左_3" and the position drops by 3.
      if (str::check(s, "上"))
        s = "左_" + num(c);
      else if (str::check(s, "下"))
        s = "右_" + num(c);
      if (str::check(s, "左")) {
        cursor_se();
        sentaku_iti -= std::max(int_after(s, "左_"), 1);
      } else if (str::check(s, "右")) {
        cursor_se();
        sentaku_iti += std::max(int_after(s, "右_"), 1);
      }
    }

    if (str::check(s, "決定")) {
      pic_cursor_box_stop(group(cursor_list_name));
      // A click names its item, while a decision without a number applies to the item under the
      // cursor.
      if (str::check(s, "＿")) sentaku_iti = int_after(s, "＿");
      const sub::click_box b = page_box(std::min(sentaku_iti, max));
      const std::string target = attr(b, "配列NO");
      if (syoki.type_click <= 0 && b) {
        group(cursor_list_name) = pic_cursor_box(target, cursor_layer, cursor_group);
        // The call above started the pulse on the decided item, so it is stopped again to leave
        // the cursor still.
        pic_cursor_box_stop(group(cursor_list_name));
      }
      if (const senn_naiyou* ch = choice_of(b)) {
        // A refused item only sounds; the loop goes on, and its next pass draws the cursor with
        // its pulse again.
        if (ch->not_sentaku_flag != 0) {
          sound::se(ch->koukaon_SENTAKU_NO);
        } else {
          // Copied before the wait below, so the answer does not depend on ch still pointing at a
          // live item afterwards.
          const std::string kettei = ch->kettei;
          if (syoki.SE_NASI_FLAG != 1) sound::se(ch->koukaon);
          if (syoki.type_click > 0) {
            auto effect = std::make_shared<click_kani_eff::set_kani>();
            click_kani_eff::main(target, "クリックA", effect);
            // The effect's pictures join the cursor group, so end() removes them with the rest;
            // names already there are not added twice.
            std::vector<std::string>& cursor = group(cursor_list_name);
            for (const std::string& name : effect->pic_name_list)
              if (std::find(cursor.begin(), cursor.end(), name) == cursor.end())
                cursor.push_back(name);
            co_await wait::s(0.2, 1);
          }
          kaeri.kekka = kettei;
          break;
        }
      }
    }

    // Without a cancel answer a cancel is ignored, and the player has to choose an item.
    if (str::check(s, "キャンセル") && !syoki.cansel_kaeriti.empty()) {
      pic_cursor_box_stop(group(cursor_list_name));
      sound::se("キャンセル");
      kaeri.kekka = syoki.cansel_kaeriti;
      break;
    }

    int page = index_iti;
    if (str::check(s, "前ページへ")) {
      page_se();
      page = std::max(index_iti - 1, 0);
    } else if (str::check(s, "次ページへ")) {
      page_se();
      page = std::min(index_iti + 1, index_MAX);
    }
    // At the first or last page the clamped number is unchanged, so nothing is redrawn. After a
    // real turn the cursor position is kept, and the wrap puts it on 0 if the new page is too
    // short.
    if (page != index_iti) {
      index_iti = page;
      draw_page = true;
      continue;
    }

    if (str::check(s, "移動")) {
      if (syoki.type_click < 1) cursor_se();
      sentaku_iti = int_after(s, "＿");
      // The list is emptied after each completed wait, so it carries at most this latest move into
      // the next one.
      wait.mausu_gasane_out_list.push_back(s);
    }
  }

  // 9. End.
  if (syoki.auto_end_flag == 1) end(0);
}

// ---- Yes/no -----------------------------------------------------------------------------------

platform::Task<void> sentakusi::yes_no(std::string hyouzi_setumei, int anmaku_flag, int wait_flag,
                                       int click_only_flag) {
  yes_no_kekka.clear();
  // Measured before the curtain is made, so the curtain lies directly above what is on screen.
  const int M = pic::get.max_layer();
  if (anmaku_flag == 1) {
    const double t = wait_flag == 1 ? 0.1 : 0.2;
    box(yes_no_anmaku_name, M + 1, c_temp::yoko_size * 0.5f, c_temp::tate_size * 0.5f,
        c_temp::yoko_size, c_temp::tate_size);
    pic::color(yes_no_anmaku_name, 0, 0, 0, 0, 0, 0);
    // Made fully transparent first, so that the fade to 120 starts from nothing instead of from an
    // opaque black screen.
    pic::alpha(yes_no_anmaku_name, 0, 0, 0, 0);
    pic::set fade(0);
    fade.A = 120;
    fade.syori_sec = t;
    fade.kasoku_OK_flag = 1;
    pic::alpha(yes_no_anmaku_name, fade);
    co_await wait::s(t, 1);
  }

  sentakusi list;
  list.syoki.sentaku_pic_name_kiso = "はいいいえ";
  list.syoki.main_koumoku_x = 2;
  list.syoki.main_koumoku_y = 1;
  // With no requested answer the syoki_flag decides the starting item, which is "いいえ" below.
  list.syoki.syoki_sentaku_naiyou.clear();
  list.test_box = 0;
  list.syoki.main_zahyou_y = c_temp::tate_size * 0.5f;
  list.syoki.cursor_box_flag = 1;
  list.syoki.type_click = click_only_flag;
  list.syoki.print_setumei_flag = 0;
  // The question is shown as the list's title, as the description box is switched off.
  list.syoki.titile_print = hyouzi_setumei;
  for (const char* answer : {"はい", "いいえ"}) {
    senn_naiyou c(0);
    c.kettei = c.hyouzi = answer;
    c.setumei = hyouzi_setumei;
    c.syoki_flag = std::string(answer) == "いいえ" ? 1 : 0;
    list.sentaku_list.push_back(std::move(c));
  }

  // Used three times: as the pause before the list accepts input, as the curtain's fade-out time
  // and as the wait for that fade.
  const double p = wait_flag == 1 ? 0.1 : 0.5;
  co_await wait::s(p, 1);
  co_await list.sentaku();
  if (anmaku_flag == 1) {
    pic::set fade(0);
    fade.A = 0;
    fade.syori_sec = p;
    fade.kasoku_OK_flag = 1;
    pic::alpha(yes_no_anmaku_name, fade);
  }
  co_await wait::s(p, 1);
  // Only after the wait, so the curtain has finished fading before it goes.
  pic::del(yes_no_anmaku_name);
  // Set last, so yes_no_kekka stays empty until the closing wait is over. It then holds "はい",
  // "いいえ" or whatever else the list left as its answer.
  yes_no_kekka = list.kaeri.kekka;
}

}  // namespace grotto
