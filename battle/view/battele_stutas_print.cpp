/*
 * Turns a combatant's skills or conditions into text rows and shows them page by page until a
 * close click. data_get fills the row list and page count once, print_data draws the current page
 * from that list and refills the click boxes, and main waits for clicks, changes the page number
 * and asks for a redraw. Each picture of a page is recorded by name in a group list, which is how
 * the next redraw or END finds what to delete. Positions are chained: each piece is measured after
 * it is drawn and the next one placed from it, so the drawing order in print_data matters.
 */
#include "battle/view/battele_stutas_print.hpp"

#include <algorithm>

#include "battle/view/battele_print_waku.hpp"
#include "core/d.hpp"
#include "core/sort.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "data/mzb.hpp"
#include "input_ui/key_get.hpp"
#include "picture/dorrow.hpp"
#include "picture/masks/kani_mask_group_cls.hpp"
#include "picture/pic.hpp"
#include "picture/pic_effect.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

const std::string zyoutai_db = "状態異常";
const std::string skill_db = "フォルダ_スキル";

std::string num(int n) { return platform::number_text(static_cast<double>(n)); }

// Pivot numbers as used below: 0 centre, 1 top left, 4 bottom left, 5 top centre, 6 right middle,
// 8 left middle. The depth is dropped, since the layout is flat.
platform::Vec2 point(const std::string& name, int pivot) {
  const platform::Vec3 p = pic::get.zahyou(name, pivot, 0, 0, 0, 1);
  return {p.x, p.y};
}
// Takes the point from the list as a whole, so pivot 1 gives the top left corner around all the
// named pictures; the panel frame relies on it.
platform::Vec2 point(const std::vector<std::string>& names, int pivot) {
  const platform::Vec3 p = pic::get.zahyou(names, pivot);
  return {p.x, p.y};
}
platform::Vec2 size_of(const std::string& name) { return pic::get.size(name, 0, 1); }

void place(const std::string& name, int pivot, platform::Vec2 at) {
  // The pivot is set before the move, so that `at` is where that point of the picture lands. The
  // last argument 0 gives an absolute position, unlike the relative shift that ends print_data.
  pic::pivot(name, pivot);
  pic::idou(name, at.x, at.y, 0, 0, 0);
}

// A text of the screen: left-aligned, standard size, placed by its pivot.
void text(const std::string& name, const std::string& s, int layer, int pivot, platform::Vec2 at) {
  picture::text_print(name, s, layer, 1, 0);
  place(name, pivot, at);
}

// A frame of the given type, placed by its pivot, w by h.
void frame(const std::string& name, int type, int layer, int pivot, platform::Vec2 at,
           platform::Vec2 size) {
  picture::waku_print(name, layer, type);
  pic::pivot(name, pivot);
  pic::size(name, size.x, size.y, 0, 0);
  pic::idou(name, at.x, at.y, 0, 0, 0);
}

// A box (invisible until coloured) centred on `at`.
void box(const std::string& name, int layer, platform::Vec2 at, platform::Vec2 size) {
  dorrow::dorrow_set b;
  b.x = at.x;
  b.y = at.y;
  b.size_x = size.x;
  b.size_y = size.y;
  b.pivot = 0;
  dorrow::pic_box(name, b, layer, 10);
}

// The row colour of a "カラー" cell: white when empty.
platform::Color row_color(const std::string& cell) {
  if (cell.empty()) return {255, 255, 255, 1};
  return str::color(cell);
}

}  // namespace

battele_stutas_print::battele_stutas_print() { one_page_DATA_SU = X_MAX * Y_MAX; }

// Keeps a list that already exists. Call it before dereferencing a find on the group, which would
// otherwise be null for a missing name.
void battele_stutas_print::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.find(name)) pic_name_list_dic.insert_or_assign(name, {});
}

void battele_stutas_print::END() {
  // The curtain belongs to no group, so it stays up here and main fades it out separately.
  for (auto& [name, list] : pic_name_list_dic) pic::del(list);
}

//---------------------------------------------------------------------------------------------
// Entries
//---------------------------------------------------------------------------------------------

void battele_stutas_print::data_get() {
  pri_data_list = {};
  // Without a combatant the list stays empty and the placeholder row at the end is shown instead,
  // so print_data still has a row to draw.
  if (!main_chara_data) {
    d::b("ステータス表示：キャラがない", 1);
  } else if (st_type == 1) {
    const std::string c_name = db::get_hyouzimei(zyoutai_db, "表示名");
    const std::string c_setumei = db::get_hyouzimei(zyoutai_db, "説明");
    const std::string c_tuika = db::get_hyouzimei(zyoutai_db, "追加説明");
    sort sorter;
    int count = 0;
    for (const auto& [name, lv] : main_chara_data->itizi_status.zyoutai_LV_dic) {
      // Level 0 means the condition is not active. Negative levels pass and are listed too.
      if (lv == 0) continue;
      const int row = db::db_name_iti(zyoutai_db, name);
      const int n = count++;
      if (row < 0) {
        // A name the table lacks would be an empty row: it is left out.
        d::b("ステータス表示：状態異常にない：" + name);
        continue;
      }
      if (str::str_int(db::data(zyoutai_db, row, "非表示フラグ")) > 0) continue;
      const int order = str::str_int(db::data(zyoutai_db, row, "表示順"));
      // The display order weighs 1000 times the table row, so the row decides between equal
      // orders: order 2 in row 15 gives 2015, order 2 in row 40 gives 2040. This holds while the
      // row numbers stay below 1000.
      sorter.data(name, static_cast<float>(order * 1000 + row), static_cast<float>(n), 0);
    }
    sorter.start(1, 1);
    for (const sort::data_list_ko& e : sorter.data_list) {
      const int row = db::db_name_iti(zyoutai_db, e.iti);
      // The sorted names were taken from this same dictionary, so the find cannot come back null
      // here.
      const int lv = *main_chara_data->itizi_status.zyoutai_LV_dic.find(e.iti);
      pri_data p;
      p.titile = db::data(zyoutai_db, row, c_name);
      p.naiyou = db::data(zyoutai_db, row, c_setumei);
      p.col = row_color(db::data(zyoutai_db, row, "カラー"));
      std::string tuika = db::data(zyoutai_db, row, c_tuika);
      if (!tuika.empty()) {
        tuika = str::tikan_true_re(tuika, "＃LV＃", num(lv));
        // Level 0 was filtered out above, so the blue branch is for negative levels. The number is
        // filled in first, so the colour covers it as well.
        tuika = lv >= 1 ? str::font_color(tuika, 255, 255, 255) : str::font_color(tuika, 0, 145, 255);
        p.titile += ": " + tuika;
      }
      pri_data_list.push_back(p);
    }
  } else {
    const std::string c_name = db::get_hyouzimei(skill_db, "表示名");
    const std::string c_setumei = db::get_hyouzimei(skill_db, "説明");
    const std::string c_lv = db::get_hyouzimei(skill_db, "LV表示");
    // Skills keep the order of the dictionary and are not sorted. A value of 0 does not drop a
    // skill, unlike a condition's level.
    for (const auto& [name, value] : main_chara_data->status.skill_list_dic) {
      const int row = db::db_name_iti(skill_db, name);
      if (row < 0) continue;
      if (str::str_int(db::data(skill_db, row, "非表示フラグ")) > 0) continue;
      pri_data p;
      p.titile = db::data(skill_db, row, c_name);
      p.naiyou = db::data(skill_db, row, c_setumei);
      p.col = row_color(db::data(skill_db, row, "カラー"));
      const std::string lv = db::data(skill_db, row, c_lv);
      // The level text joins the name without a separator, so any space or mark between them has
      // to come from the table cell.
      if (!lv.empty()) p.titile += str::tikan_true_re(lv, "＃数値＃", num(value));
      pri_data_list.push_back(p);
    }
  }
  // Adds one row saying there is nothing to show. It also keeps the list at one row or more, which
  // the page count below and the panel measurement in print_data build on.
  if (pri_data_list.empty()) {
    const std::string& table = st_type == 1 ? zyoutai_db : skill_db;
    const std::string row = st_type == 1 ? "状態無し" : "スキル無し";
    pri_data p;
    p.titile = db::data(table, row, db::get_hyouzimei(table, "表示名"));
    p.naiyou = db::data(table, row, db::get_hyouzimei(table, "説明"));
    pri_data_list.push_back(p);
  }
  // Index of the last page, counted from 0: with 7 rows a page, 7 entries give 6 / 7 = 0, 8 give 1
  // and 15 give 2.
  max_page = (static_cast<int>(pri_data_list.size()) - 1) / one_page_su;
}

//---------------------------------------------------------------------------------------------
// One page
//---------------------------------------------------------------------------------------------

void battele_stutas_print::print_data() {
  const std::string P = pic_name_kiso + dic_name::main;
  const int K = layer_no_kiso;
  const int E = K + layer_no_s::main;
  // 1.
  dic_chk(dic_name::main);
  // The old page goes first, because the new one reuses the same picture names and may have fewer
  // rows or arrows.
  pic::del(*pic_name_list_dic.find(dic_name::main));
  pic_name_list_dic.insert_or_assign(dic_name::main, {});
  std::vector<std::string> page;  // what the final shift moves
  auto group = [&]() -> std::vector<std::string>& { return *pic_name_list_dic.find(dic_name::main); };
  auto made = [&](const std::string& name, bool shifted = true) {
    // Every picture made here must pass through this helper, or the next redraw and END would
    // leave it on screen. Pass false for pictures that the final shift must not move directly.
    group().push_back(name);
    if (shifted) page.push_back(name);
  };
  click_box_datas = {};
  auto add_box = [&](const std::string& pic, const std::string& kekka) {
    sub::click_box b = key_get::click_box_list_ko();
    (*b)["配列NO"] = pic;
    (*b)["優先順位"] = "0";
    (*b)["左クリック"] = kekka;
    (*b)["右クリック"] = "";
    (*b)["マウス重ね"] = "";
    (*b)["ID"] = "";
    (*b)["BOX_ID"] = "";
    (*b)["表示位置"] = "";
    // The current size serves as the next key, so boxes are numbered 0, 1, 2 in the order they are
    // added.
    click_box_datas.insert_or_assign(static_cast<int>(click_box_datas.size()), b);
  };

  // 2. Rows.
  const int first = one_page_su * now_page;
  // Rows left for this page: with 10 entries, page 1 starts at entry 7 and draws 3. The lower
  // bound 0 covers a page number beyond the list.
  const int n = std::clamp(static_cast<int>(pri_data_list.size()) - first, 0, one_page_su);
  float used = 0;  // heights of the earlier rows, each plus 10
  for (int i = 0; i < n; ++i) {
    const pri_data& entry = pri_data_list[static_cast<std::size_t>(first + i)];
    const std::string R = P + "＿" + num(i);
    const float y = kiso_zahyou.y - used;
    // 2.1 The mask group. Its members hang under it, so the shift moves them, not it.
    cls_temp::kani_mask_group_cls mask(R + "おやますく", E);
    made(mask.oya_pic_name, false);
    // 2.2
    const std::string title = R + "たいとる";
    text(title, entry.titile, E + 2, 1, {kiso_zahyou.x, y});
    made(title);
    // 2.3
    const std::string title_waku = title + "_枠";
    const platform::Vec2 ts = size_of(title);
    // Centred on the title and 20 wider and 10 higher, so the margin is 10 at each side and 5
    // above and below.
    frame(title_waku, 10, E + 1, 0, point(title, 0), {ts.x + 20, ts.y + 10});
    pic::color(title_waku, entry.col.r, entry.col.g, entry.col.b, 0, 0, 0);
    made(title_waku);
    // 2.4 The mask: the title frame's area.
    const std::string title_mask = title_waku + "ますく";
    box(title_mask, E + 1, point(title_waku, 0), size_of(title_waku));
    pic::color(title_mask, 255, 0, 0, 0, 0, 0);
    pic::alpha(title_mask, 255, 0, 0, 0);
    mask.add_mask(title_mask, 0.5f);
    made(title_mask);
    // 2.5
    const std::string naiyou = R + "ないよう";
    const platform::Vec2 bl = point(title_waku, 4);
    text(naiyou, entry.naiyou, E + 2, 1, {bl.x, bl.y - 5});
    made(naiyou);
    // 2.6 The description frame starts under the title frame; the mask hides that part.
    const std::string naiyou_waku = naiyou + "_枠";
    const platform::Vec2 ns = size_of(naiyou);
    const platform::Vec2 tl = point(naiyou, 1);
    // The text begins 5 below the title frame and this frame 20 above the text, so the top 15 lie
    // under the title frame. Short texts still get a width of 400: 300 gives 340 and is raised,
    // 500 gives 540.
    frame(naiyou_waku, 10, E, 1, {tl.x - 10, tl.y + 20}, {std::max(ns.x + 40, 400.0f), ns.y + 30});
    mask.add(naiyou_waku, 1);
    made(naiyou_waku);
    // 2.7
    used += pic::get.size(std::vector<std::string>{title, title_waku, naiyou, naiyou_waku}).y + 10;
  }

  // 3. The panel frame around everything so far.
  const std::string waku = P + "枠";
  {
    // At this point the page list holds just the rows, so the panel wraps them with a margin of
    // 20; the close mark, heading and arrows come later and stay outside this measurement.
    const platform::Vec2 tl = point(page, 1);
    const platform::Vec2 s = pic::get.size(page);
    frame(waku, 1, K + 2, 1, {tl.x - 20, tl.y + 20}, {s.x + 40, s.y + 40});
    made(waku);
    // From here the base point is the panel's corner, which the close mark below is placed on.
    kiso_zahyou = point(waku, 1);
  }

  // 4. The close mark off the frame's top-left corner.
  {
    const std::string M = P + "＿batuマーク";
    const std::string mark = M + "_文字";
    text(mark, " X ", E + 101, 3, kiso_zahyou);
    made(mark);
    const platform::Vec2 c = point(mark, 0);
    const platform::Vec2 s = size_of(mark);
    frame(M + "_枠", 1, E + 100, 0, c, {s.x + 20, s.y + 20});
    made(M + "_枠");
    box(M + "_クリック", E + 103, c, {s.x + 20, s.y + 20});
    made(M + "_クリック");
    add_box(M + "_クリック", kekka_cancel);
  }

  // 5. The heading.
  {
    const std::string H = P + "_メインメインタイトル";
    const platform::Vec2 top = point(waku, 5);
    text(H + "_文字", mzb::text(st_type == 1 ? "詳細説明_状態異常" : "詳細説明_スキル"), E + 1, 0,
         {top.x, top.y + 40});
    // Resized before it is measured, so that the frame is computed from the heading's final size.
    pic::size(H + "_文字", 120, 120, 0, 0);
    made(H + "_文字");
    const platform::Vec2 s = size_of(H + "_文字");
    frame(H + "_枠", 1, E, 0, point(H + "_文字", 0), {s.x + 20, s.y + 20});
    made(H + "_枠");
  }

  // 6.-7. The arrows.
  auto arrow = [&](const std::string& A, const std::string& mark, int pivot, platform::Vec2 at,
                   const std::string& kekka) {
    // Drawn at the origin just to learn its size, which the frame needs. The second print under
    // the same name puts the text at the frame's centre.
    text(A + "文字", mark, E + 2, 1, {0, 0});
    const platform::Vec2 s = size_of(A + "文字");
    frame(A + "枠", 1, E + 2, pivot, at, {s.x + 40, s.y + 60});
    made(A + "枠");
    const platform::Vec2 c = point(A + "枠", 0);
    text(A + "文字", mark, E + 10, 0, c);
    made(A + "文字");
    box(A + "ボックス", E + 500, c, size_of(A + "枠"));
    made(A + "ボックス");
    add_box(A + "ボックス", kekka);
  };
  // Of three pages, page 0 gets just this arrow, page 1 both and page 2 just the back arrow; a
  // single page gets neither.
  if (now_page != max_page && max_page != 0) {
    const platform::Vec2 rm = point(waku, 6);
    arrow(P + "矢印" + "＿ページ進", ">>", 8, {rm.x + 20, rm.y}, kekka_tugi);
  }
  if (now_page != 0) {
    const platform::Vec2 lm = point(waku, 8);
    arrow(P + "矢印" + "＿ページ戻る", "<<", 6, {lm.x - 20, lm.y}, kekka_mae);
  }

  // 8. The panel's top centre to (640, 640).
  const platform::Vec2 top = point(waku, 5);
  // A relative move: with the panel's top centre at (300, 500) everything shifts by (340, 140).
  // The panel thus ends at the same place wherever the rows began.
  pic::idou(page, 640 - top.x, 640 - top.y, 0, 0, 1);

  // 9. The close areas over the two face panels, not shifted.
  for (const auto& [suffix, at] :
       {std::pair{std::string("＿batuマーク2"), platform::Vec2{1160, 125}},
        std::pair{std::string("＿batuマーク3"), platform::Vec2{124, 630}}}) {
    // Leaves the base point at the last area, where the next redraw starts its rows. The shift
    // above makes up for that.
    kiso_zahyou = at;
    box(P + suffix + "_クリック", E + 3, at, {100, 100});
    made(P + suffix + "_クリック", false);
    add_box(P + suffix + "_クリック", kekka_cancel);
  }
}

//---------------------------------------------------------------------------------------------
// The screen
//---------------------------------------------------------------------------------------------

platform::Task<void> battele_stutas_print::main() {
  battele_print_waku::add_templates();
  const std::string anmaku_name = pic_name_kiso + "暗幕";
  // 1.
  layer_no_kiso = pic::get.max_layer() + 10;
  pic_effect::anmaku(anmaku_name, layer_no_kiso - 1, 120, 0.25f, 0, 0, {});
  co_await wait::s(0.35, 1);
  // 2.
  data_get();
  print_data();
  dic_chk(pic_name_kiso + dic_name::carsol);
  pic::del(*pic_name_list_dic.find(pic_name_kiso + dic_name::carsol));
  pic_name_list_dic.insert_or_assign(pic_name_kiso + dic_name::carsol, {});
  key_get key_syori;
  bool redraw = true;
  sub::click_box_table click_box_oya;
  // 3.
  for (;;) {
    if (redraw) {
      redraw = false;
      print_data();
      // A new table for each redraw, so that no box of the former page still answers. The test
      // hook runs after the copy and sees the page's own boxes.
      click_box_oya = key_get::click_box_list_oya();
      sub::dic_click_oya_copy(click_box_oya, click_box_datas);
      if (click_boxes_for_tests) click_boxes_for_tests(click_box_oya);
    }
    key_syori.get_key_type(-1);
    co_await key_syori.get(click_box_oya);
    const std::string r = key_syori.key_kekka;
    d::b("入力:kkkk「" + r + "」");
    key_syori.mausu_gasane_out_list = {};
    if (str::check(r, kekka_cancel)) {
      sound::se("キャンセル");
      d::b("きゃきゃんせる");
      // The page is deleted while the curtain still covers the battle; the curtain then fades, and
      // the wait outlasts its 0.25 seconds before the caller resumes.
      END();
      d::b("入力:「せんたくうううううしゅうりょおお");
      pic_effect::anmaku_end(anmaku_name, 0.25f, 0, 1, {});
      co_await wait::s(0.35, 1);
      co_return;
    }
    if (str::check(r, kekka_mae)) {
      sound::se("ページ切り替え", "ページ");
      // Stepping before the first page puts the number back to 0 and skips the redraw, though the
      // sound has already played. The next-page branch does the same at max_page.
      if (--now_page >= 0)
        redraw = true;
      else
        now_page = 0;
    } else if (str::check(r, kekka_tugi)) {
      sound::se("ページ切り替え", "ページ");
      if (++now_page <= max_page)
        redraw = true;
      else
        now_page = max_page;
    }
  }
}

}  // namespace grotto
