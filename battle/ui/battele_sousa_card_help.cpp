// The pop-up of a step card: its rows, the power and damage as they count in the step, the lists
// of changes, and its place beside the step card.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "battle/rules/b_c_rules.hpp"
#include "battle/ui/battele_sousa_botan.hpp"
#include "battle/ui/battele_sousa_sub.hpp"
#include "battle/view/battele_card_print.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "data/mzb.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "input_ui/wakuwaku.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "picture/picture_tokusyu_text.hpp"

namespace grotto {

namespace {

using platform::Vec2;
using battele_sousa_detail::ten;
using sub_layer = battele_sousa_sub::layer_no_s::sub;

std::string suti(int v) { return str::ume(std::to_string(v), "99", " "); }
float takasa(const std::string& name) { return pic::get.size(name, 0, 1).y; }

void waku(const std::string& name, int L, int pivot, Vec2 at, Vec2 size) {
  picture::waku_print(name, L + sub_layer::waku, 10);
  pic::pivot(name, pivot);
  pic::idou(name, at.x, at.y, 0, 0, 0);
  pic::size(name, size.x, size.y, 0, 0);
}
void mozi(const std::string& name, const std::string& text, int L, int pivot, Vec2 at) {
  picture::text_print(name, text, L + sub_layer::mozi, 1, 0);
  pic::pivot(name, pivot);
  pic::idou(name, at.x, at.y, 0, 0, 0);
}

// Reduces the change records to plain (type, amount) pairs, so that henkou_text works without the
// rules' own result type.
std::vector<std::pair<int, int>> henkou(const b_c::iryoku_keisan_kekka& k) {
  std::vector<std::pair<int, int>> list;
  for (const auto& h : k.henkou_list) list.emplace_back(h.type, h.hosei);
  return list;
}

}  // namespace

// Value 12, base 10 and change 2 give the caption, 12, then 10 and a red +2 in brackets; a change
// of -2 is shown in blue. Without a change only the caption and the value are returned. The three
// numbers are printed as given, and nothing here checks that base and change add up to the value.
std::string battele_sousa_sub::suti_text(const std::string& caption, int value, int kihon,
                                         int hosei, bool hosei_ari) {
  std::string text = caption + suti(value);
  if (!hosei_ari || hosei == 0) return text;
  // Zero has already returned above, so below 1 means negative here. The sign is written by hand
  // and the amount goes through abs, which keeps a minus from appearing twice.
  const std::string sign = hosei < 1 ? "-" : "+";
  const std::string change = sign + suti(std::abs(hosei));
  text += " (" + suti(kihon) + " " +
          (hosei < 1 ? str::font_color(change, 120, 120, 250) : str::font_color(change, 255, 0, 0)) +
          " )";
  return text;
}

// Writes each change as a signed, coloured amount followed by its cause's display name in
// brackets: red for a gain, blue for a loss, white for zero.
std::string battele_sousa_sub::henkou_text(const std::string& title,
                                           const std::vector<std::pair<int, int>>& type_hosei) {
  std::string text = title;
  for (std::size_t i = 0; i < type_hosei.size(); ++i) {
    const auto [type, hosei] = type_hosei[i];
    const std::string n = (hosei < 0 ? " -" : " +") + std::to_string(std::abs(hosei));
    text += hosei > 0   ? str::font_color(n, 255, 0, 0)
            : hosei < 0 ? str::font_color(n, 120, 120, 250)
                        : str::font_color(n, 255, 255, 255);
    text += "(" +
            db::data(b_c::hosei_setumei_db, type,
                     db::get_hyouzimei(b_c::hosei_setumei_db, "表示名")) +
            ")";
    // i counts from 0 and 0 itself is skipped, so the line breaks follow the sixth entry, the
    // eleventh and so on.
    if (i > 0 && i % 5 == 0) text += "\n";
  }
  // Drops leading spaces; a text that is empty or holds nothing but spaces comes back empty.
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? "" : text.substr(start);
}

// Chooses the side of the target with room and returns the pop-up's top corner facing it, with
// true when the pop-up stands on the left. y grows upwards and the pop-up hangs H below the
// corner, so a low corner is raised until 20 stay free underneath: with H 300 and a corner at y
// 250, 250 - 300 - 20 is negative and the corner becomes 320.
std::pair<platform::Vec2, bool> battele_sousa_sub::POPU_iti(platform::Vec2 target_left_middle,
                                                            platform::Vec2 target_right_middle,
                                                            float target_centre_x, float H) {
  const bool hidari = target_centre_x > 630;
  Vec2 corner = hidari ? target_left_middle + Vec2{-10, 0} : target_right_middle + Vec2{10, 0};
  if (corner.y - H - 20 < 0) corner.y = H + 20;
  return {corner, hidari};
}

// Lays the rows out downwards from the origin, wraps them in a back frame, and only then moves the
// whole set beside the target, because its height is not known earlier. An unknown card id returns
// an empty list and draws nothing. Without main_chara_data the rows show the card's own numbers
// and no change lists follow.
battele_sousa_sub::kekka_data battele_sousa_sub::print_card_POPU(
    int card_id, const std::string& tareget_click_pic_name, const std::string& pic_name_kihon,
    int layer_no_kihon, const cls::battele::chara* main_chara_data, int step_iti,
    const cls::battele::chara* aite_chara_data) const {
  kekka_data kekka;
  const cls_db::card_db* card = DB_tuika::card_db_dic.find(card_id);
  if (card == nullptr) return kekka;
  const std::string& P = pic_name_kihon;
  const int L = layer_no_kihon;
  std::vector<std::string> data, title;

  // Title: the card's name.
  waku(P + "_名前_枠", L, 0, {0, 0}, {200, 40});
  mozi(P + "_名前_文字", db::data("カード", card_id, db::get_hyouzimei("カード", "表示名")), L, 0,
       ten(P + "_名前_枠", 0));
  title = {P + "_名前_枠", P + "_名前_文字"};

  // Attribute and range.
  const float y0 = -(takasa(P + "_名前_枠") + 5);
  // Each row starts 5 below the previous one, using that frame's measured height: with rows 40
  // high, y0 is -45, y1 is -90 and y2 is -135.
  waku(P + "_属性_枠", L, 1, {0, y0}, {150, 40});
  const std::string zokusei = P + "_属性_文字";
  picture::text_print_icon(zokusei, battele_card_print::zokusei_str_print(card->zokusei_id),
                           L + sub_layer::mozi, 0);
  pic::pivot(zokusei, 8);
  const Vec2 z = ten(P + "_属性_枠", 8) + Vec2{10, 0};
  pic::idou(zokusei, z.x, z.y, 0, 0, 0);
  waku(P + "_距離_枠", L, 8, ten(P + "_属性_枠", 6) + Vec2{10, 0}, {70, 40});
  mozi(P + "_距離_文字", mzb::text(card->kyori == 1 ? "遠距離" : "近接"), L, 0,
       ten(P + "_距離_枠", 0));
  for (const char* r : {"_属性", "_距離"}) {
    data.push_back(P + r + "_枠");
    data.push_back(P + r + "_文字");
  }

  // Power (no opponent) and damage (against the opponent), with their changes.
  std::optional<b_c::iryoku_keisan_kekka> iryoku, damegi;
  if (main_chara_data != nullptr) {
    iryoku = b_c::iryoku_keisan(card_id, main_chara_data, step_iti, nullptr);
    damegi = b_c::DaMEGI_keisan(card_id, main_chara_data, step_iti, aite_chara_data);
  }
  // Draws one number row. k is empty when there is no combatant, and the card's own number then
  // stands in for both value and base. A nonzero change swaps the frame to the wider size to make
  // room for the bracketed part; the frame hangs by its top left corner, so it grows to the right.
  auto suti_row = [&](const std::string& r, float top, Vec2 size, Vec2 hirogeta,
                      platform::Vec3 col, const std::string& caption, int kihon,
                      const std::optional<b_c::iryoku_keisan_kekka>& k) {
    waku(P + r + "_枠", L, 1, {0, top}, size);
    pic::color(P + r + "_枠", col.x, col.y, col.z, 0, 0, 0);
    const bool hosei = k && k->iryoku_hosei != 0;
    if (hosei) pic::size(P + r + "_枠", hirogeta.x, hirogeta.y, 0, 0);
    mozi(P + r + "_文字",
         suti_text(mzb::text(caption), k ? k->iryoku : kihon, k ? k->kihon_iryoku : kihon,
                   k ? k->iryoku_hosei : 0, hosei),
         L, 8, ten(P + r + "_枠", 8) + Vec2{10, 0});
    data.push_back(P + r + "_枠");
    data.push_back(P + r + "_文字");
  };
  const float y1 = y0 - (takasa(P + "_属性_枠") + 5);
  suti_row("_威力", y1, {90, 40}, {220, 40}, {230, 230, 0}, "威力_説明表示", card->iryoku, iryoku);
  const float y2 = y1 - (takasa(P + "_威力_枠") + 5);
  suti_row("_ダメージ", y2, {140, 40}, {260, 40}, {250, 0, 0}, "ダメージ_説明表示", card->damegi,
           damegi);
  // From here on the used height is kept as a positive depth, because the following rows are
  // optional: y2 at -135 with a 40 high frame gives 180. Each optional row is placed at -U and
  // adds its own height plus 5.
  float U = -y2 + takasa(P + "_ダメージ_枠") + 5;

  // The effect text, only when the card has one.
  const std::string setumei =
      db::data("カード", card_id, db::get_hyouzimei("カード", "説明"));
  if (!setumei.empty()) {
    const std::string w = P + "_特殊効果_枠", t = P + "_特殊効果_タイトル",
                      m = P + "_特殊効果_文字";
    waku(w, L, 1, {0, -U}, {400, 120});
    mozi(t, mzb::text("特殊効果_説明"), L, 1, ten(w, 1) + Vec2{10, -10});
    mozi(m, setumei, L, 1, ten(t, 4) + Vec2{0, -5});
    pic::size(m, 90, 90, 0, 0);
    data.insert(data.end(), {w, t, m});
    U += takasa(w) + 5;
  }

  // The lists of changes.
  auto henkou_row = [&](const std::string& r, const std::string& title_key,
                        const std::optional<b_c::iryoku_keisan_kekka>& k, float R, float G) {
    // Leaving before U is changed means that an absent list leaves no gap.
    if (!k || k->henkou_list.empty()) return;
    const std::string m = P + r + "_文字", w = P + r + "_枠";
    // The text comes first because its size decides the frame's. It is set 10 in from the left and
    // the top, so the frame is 20 larger both ways; the frame still lies behind it, since waku
    // uses a lower layer offset than mozi.
    mozi(m, henkou_text(mzb::text(title_key), henkou(*k)), L, 1, {10, -U - 10});
    const Vec2 size = pic::get.size(m, 0, 1);
    waku(w, L, 1, {0, -U}, size + Vec2{20, 20});
    pic::color(w, R, G, 0, 0, 0, 0);
    data.push_back(m);
    data.push_back(w);
    U += takasa(w) + 5;
  };
  henkou_row("_威力補正説明", "威力変動", iryoku, 230, 230);
  henkou_row("_ダメージ補正説明", "ダメージ変動", damegi, 250, 0);

  wakuwaku::set waku_set;
  waku_set.waku_pic_name = P + "_後ろ枠";
  waku_set.DATA_pic_name_list = data;
  waku_set.TITILE_pic_name_list = title;
  waku_set.layer_no_kiso = L;
  wakuwaku::help_waku23(waku_set);
  // This list is what the caller keeps for deleting the pop-up, and it is also what gets measured
  // and moved below.
  kekka.pic_name_list = waku_set.pic_name_list;

  // Beside the target.
  const float H = pic::get.size(kekka.pic_name_list).y;
  const auto [corner, hidari] = POPU_iti(ten(tareget_click_pic_name, 8),
                                         ten(tareget_click_pic_name, 6),
                                         ten(tareget_click_pic_name, 0).x, H);
  // The pivot must match the side chosen by POPU_iti: top right (2) when the pop-up stands on the
  // left, top left (1) otherwise. The list is moved by a difference, so the rows keep their places
  // relative to each other: a corner now at (-5, 5) and wanted at (400, 320) moves everything by
  // (405, 315).
  const platform::Vec3 now = pic::get.zahyou(kekka.pic_name_list, hidari ? 2 : 1);
  pic::idou(kekka.pic_name_list, corner.x - now.x, corner.y - now.y, 0, 0, 1);
  return kekka;
}

}  // namespace grotto
