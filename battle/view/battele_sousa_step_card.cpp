/*
 * Shows a combatant's chosen step cards as a column at its side of the screen, slides that column
 * in and out, and marks the current step. main rebuilds the column from c.step_card: one_step
 * draws each card at the origin with its mark and click box, and kihon_iti_idou then scales,
 * stacks and places them all. The picture names kept in c.chara_pic->step_card are the shared
 * state that the slides and the mark switching work from. A single one_step leaves its card
 * unscaled at the origin, so kihon_iti_idou has to follow it.
 */
#include "battle/view/battele_sousa_step_card.hpp"

#include <algorithm>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/view/battele_card_print.hpp"
#include "battle/view/battele_print_const.hpp"
#include "core/d.hpp"
#include "data/db.hpp"
#include "data/mzb.hpp"
#include "input_ui/key_get.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_move.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

using step_card_pic = cls::battele::chara::chara_pic_cls::step_card_pic;
using step_data = step_card_pic::step_data;

std::string num(int n) { return platform::number_text(static_cast<double>(n)); }

platform::Vec2 point(const std::string& name, int pivot) {
  const platform::Vec3 p = pic::get.zahyou(name, pivot, 0, 0, 0, 1);
  return {p.x, p.y};
}

// Creates the picture data on first use, so callers get a valid reference for a combatant that has
// not been drawn yet. The reference lives as long as the object in c.chara_pic.
step_card_pic& column(cls::battele::chara& c) {
  if (!c.chara_pic) c.chara_pic = std::make_shared<cls::battele::chara::chara_pic_cls>();
  return c.chara_pic->step_card;
}

// Every picture that moves with the column's steps.
std::vector<std::string> moving(const step_card_pic& sc) {
  std::vector<std::string> all;
  for (const step_data& s : sc.step_data_list) {
    for (const std::string& name : s.idou_pic_list) pic::pic_name_list_ADD(all, name);
  }
  return all;
}

// Each move of the whole column is followed by this call with the same duration, so that both
// adjustments run in step.
void align(const step_card_pic& sc, float syori_sec) {
  for (const step_data& s : sc.step_data_list) {
    if (s.card_pic_data) battele_card_print::card_AUTO_awase(*s.card_pic_data, syori_sec);
  }
}

// A slot-1 position offset of the pictures, at once or over syori_sec.
void slot_move(const std::vector<std::string>& names, float x, float y, float syori_sec) {
  pic::set m;
  m.itizi_type = 1;
  m.x = x;
  m.y = y;
  m.syori_sec = syori_sec;
  pic::idou(names, m);
}

void slot_alpha(const std::string& name, int slot, float a, float syori_sec) {
  pic::set m;
  m.itizi_type = slot;
  m.A = a;
  m.syori_sec = syori_sec;
  pic::alpha(name, m);
}

// The row of the card to draw for a step, and whether it is a placeholder without attribute.
int step_card_id(const cls::battele::chara& c, const cls::battele::chara::step_card_data& s,
                 int hyouziNO_OK_FLAG, bool& tokusyu) {
  // Cleared only where a real card is found, so every placeholder path, the missing-card fallback
  // included, reports true and one_step removes the attribute.
  tokusyu = true;
  // Tested before the hidden flag, so an empty step shows as empty even when hiding is on. It also
  // precedes the cast below, where -1 would become a huge index and be logged as a missing card.
  if (s.folder_iti < 0) return db::db_name_iti("カード", "カード未選択", 0);
  if (hyouziNO_OK_FLAG == 1 && s.hyouzi_NO_FLAG == 1) {
    return db::db_name_iti("カード", "カード裏側", 0);
  }
  const auto f = static_cast<std::size_t>(s.folder_iti);
  if (f < c.folder.size() && c.folder[f].card_data_list && s.card_iti >= 0 &&
      static_cast<std::size_t>(s.card_iti) < c.folder[f].card_data_list->size()) {
    tokusyu = false;
    return (*c.folder[f].card_data_list)[static_cast<std::size_t>(s.card_iti)].card_OOMOTO_DB_id;
  }
  d::b("ステップカード：フォルダ" + num(s.folder_iti) + "のカード" + num(s.card_iti) +
       "がないのでカード未選択を表示");
  return db::db_name_iti("カード", "カード未選択", 0);
}

}  // namespace

void battele_sousa_step_card::main(cls::battele::chara& c, const std::string& pic_name_kiso,
                                   int layer_no_kiso, int iryoku_hosei_PRINT_flag,
                                   int hyouziNO_OK_FLAG, int rd_str_print_flag) {
  step_card_pic& sc = column(c);
  // The old pictures can only be reached through these names, so they are deleted before the reset
  // drops the list. After the reset, one_step finds no old entries and simply grows the list.
  pic::del(sc.pic_name_list);
  sc = {};
  sc.click_box_data.emplace();
  for (std::size_t i = 0; i < c.step_card.size(); ++i) {
    one_step(c, static_cast<int>(i), pic_name_kiso, layer_no_kiso, iryoku_hosei_PRINT_flag,
             hyouziNO_OK_FLAG, rd_str_print_flag);
  }
  kihon_iti_idou(c);
}

void battele_sousa_step_card::one_step(cls::battele::chara& c, int step_i,
                                       const std::string& pic_name_kiso, int layer_no_kiso,
                                       int iryoku_hosei_PRINT_flag, int hyouziNO_OK_FLAG,
                                       int rd_str_print_flag) {
  if (step_i < 0 || static_cast<std::size_t>(step_i) >= c.step_card.size()) return;
  step_card_pic& sc = column(c);
  const auto i = static_cast<std::size_t>(step_i);
  // A step redrawn on its own first deletes its previous pictures. If the list grows by more than
  // one, the entries in between have no card_pic_data, which align and kihon_iti_idou skip.
  if (sc.step_data_list.size() <= i) {
    sc.step_data_list.resize(i + 1);
  } else {
    const step_data& old = sc.step_data_list[i];
    if (old.card_pic_data) {
      pic::del(old.card_pic_data->pic_name_list);
      pic::del(old.card_pic_data->oya_pic_name);
    }
    pic::del(old.idou_pic_list);
    pic::del(old.size_pic_list);
  }
  const cls::battele::chara::step_card_data& s = c.step_card[i];
  const int B = layer_no_kiso + battele_sousa_layer_no_s::kasaage + battele_sousa_layer_no_s::STEP;
  // Side and step are part of every name, so the two columns and their steps do not collide, and a
  // redraw produces the same names again.
  const std::string P = pic_name_kiso + "_ステップ選択_" + num(c.zinei) + "_" + num(step_i);
  const std::string card_name = P + "_カード";

  bool tokusyu = false;
  const int card_id = step_card_id(c, s, hyouziNO_OK_FLAG, tokusyu);
  const bool hosei = iryoku_hosei_PRINT_flag == 1;
  // Without the power correction, print_set gets step -1 and no combatant.
  auto card = std::make_shared<cls::card_PIC_data>(battele_card_print::print_set(
      card_id, card_name, B + battele_sousa_layer_no_s::sub::STEP_card, 100, hosei ? step_i : -1,
      hosei ? &c : nullptr, 0));
  if (tokusyu) battele_card_print::zokusei_del(*card);

  step_data d;
  d.card_pic_data = card;
  for (const std::string& name : card->card_idou_pic_name_list) {
    pic::pic_name_list_ADD(d.idou_pic_list, name);
  }
  // The card goes to the origin before it is measured; the number, mark and click box below are
  // laid out on this centre and at this unscaled size.
  pic::idou(card->card_idou_pic_name_list, 0, 0, 0, 0, 0);
  const std::string& main = card->main_card_pic_name;
  const platform::Vec2 centre = point(main, 0);
  const platform::Vec2 size = pic::get.size(main, 0, 1);

  std::vector<std::string> added;
  // Only an empty step gets a position number. Step 0 shows 1 with the text of "1st", step 3 shows
  // 4 with the text of "4以降"; the comparison also keeps the index inside the table of three.
  if (rd_str_print_flag == 0 && s.folder_iti < 0) {
    static const char* const kazu[] = {"1st", "2nd", "3rd"};
    const std::string no = card_name + "未配置NO";
    picture::text_print(no, num(step_i + 1) + mzb::text(step_i < 3 ? kazu[step_i] : "4以降"),
                        B + 5, 0, 0);
    pic::pivot(no, 0);
    pic::idou(no, centre.x, centre.y, 0, 0, 0);
    pic::size(no, 200, 200, 0, 0);
    pic::color(no, 255, 0, 0, 0, 0, 0);
    pic::shadow(no, 0, 0, 0, 1, 1.3f, -1.3f);
    added.push_back(no);
  }

  const std::string mark = card_name + "_選択背景";
  dorrow::dorrow_set en;
  en.pivot = 0;
  en.x = centre.x;
  en.y = centre.y;
  en.size_x = size.x + 45;
  en.size_y = size.y - 5;
  dorrow::pic_en(mark, en, B + 2, 10);
  pic::color(mark, 0, 255, 0, 0, 0, 0);
  pic::alpha(mark, 255, 0, 0, 0);
  // Slot 2 hides the mark by taking 500 off the base alpha of 255, well below zero.
  // step_sentaku_henkou shows it by setting this slot to 0, which leaves slot 1 free for the fade.
  slot_alpha(mark, 2, -500, 0);
  card->sentaku_HAIKEI_pic_name = mark;
  d.sentaku_haike_pic_name = mark;
  added.push_back(mark);

  const std::string click = card_name + "_クリック";
  dorrow::dorrow_set box;
  box.pivot = 0;
  box.x = centre.x;
  box.y = centre.y;
  box.size_x = size.x;
  box.size_y = size.y;
  dorrow::pic_box(click, box, B + battele_sousa_layer_no_s::sub::STEP_click, 10);
  d.click_pic_name = click;
  added.push_back(click);

  // Each extra picture needs both lists: pic_name_list so that main deletes it on the next
  // rebuild, idou_pic_list so that it travels with the column.
  for (const std::string& name : added) {
    pic::pic_name_list_ADD(card->pic_name_list, name);
    pic::pic_name_list_ADD(d.idou_pic_list, name);
  }
  // The position number is left out, so it keeps its size of 200 when kihon_iti_idou shrinks the
  // card.
  d.size_pic_list = {mark, click};
  for (const std::string& name : card->pic_name_list) pic::pic_name_list_ADD(sc.pic_name_list, name);
  pic::pic_name_list_ADD(sc.pic_name_list, card->oya_pic_name);

  cls::dic<std::string> ko = *key_get::click_box_list_ko();
  ko["配列NO"] = click;
  ko["右クリック"] = "";
  ko["優先順位"] = num(0);
  // The command carries the values at the time of drawing. Side 0, step 1, folder 2, card 4 gives
  // "ステップ変更＿陣営0＿ステップ位置1＿フォルダ位置2＿カード位置4". After a change of the step's card, one_step has to run
  // again or the click still names the old one.
  ko["左クリック"] = "ステップ変更＿陣営" + num(c.zinei) + "＿ステップ位置" + num(step_i) +
                     "＿フォルダ位置" + num(s.folder_iti) + "＿カード位置" + num(s.card_iti);
  ko["ID"] = num(step_i);
  ko["BOX_ID"] = num(step_i);
  ko["表示位置"] = num(step_i);
  d.box_ko = ko;
  if (!sc.click_box_data) sc.click_box_data.emplace();
  sc.click_box_data->insert_or_assign(step_i, ko);
  sc.step_data_list[i] = std::move(d);
}

void battele_sousa_step_card::kihon_iti_idou(cls::battele::chara& c) {
  step_card_pic& sc = column(c);
  const std::size_t n = c.step_card.size();
  // More steps mean smaller cards: up to two at 75 percent, three at 60, more at 50. Mark and
  // click box get the same change as a slot-1 offset, for example 75 - 100 = -25.
  const float a = n <= 2 ? 75.0f : n == 3 ? 60.0f : 50.0f;
  const float H = battele_print_const::card_size.y;
  float O = 0;
  for (const step_data& s : sc.step_data_list) {
    if (!s.card_pic_data) continue;
    const cls::card_PIC_data& card = *s.card_pic_data;
    pic::size(card.card_idou_pic_name_list, a, a, 0, 0);
    pic::set shrink;
    shrink.itizi_type = 1;
    shrink.x = shrink.y = a - 100;
    pic::size(s.size_pic_list, shrink);
    pic::idou(card.card_idou_pic_name_list, 0, -O, 0, 0, 0);
    const platform::Vec2 centre = point(card.main_card_pic_name, 0);
    std::vector<std::string> others;
    for (const std::string& name : s.idou_pic_list) {
      // The card's own pictures already stand at -O; only the number, mark and click box still
      // have to be put on the card's centre, which is measured after scaling and moving.
      if (std::find(card.card_idou_pic_name_list.begin(), card.card_idou_pic_name_list.end(),
                    name) == card.card_idou_pic_name_list.end()) {
        others.push_back(name);
      }
    }
    pic::idou(others, centre.x, centre.y, 0, 0, 0);
    // Scaled card height plus a gap of 5. If H were 200, a scale of 75 would put the next card 155
    // further on.
    O += a * H * 0.01f + 5;
  }
  const std::vector<std::string> all = moving(sc);
  const platform::Vec3 mid = pic::get.zahyou(all, 0);
  const platform::Vec2 home = c.zinei == 1 ? platform::Vec2{60, 320} : platform::Vec2{1220, 400};
  // The finished column is shifted as one block so that its middle lands on the home point: for
  // side 1, a middle of (0, -80) gives a shift of (60, 400) and ends at (60, 320). The placements
  // above are absolute, so the whole method can be repeated.
  pic::idou(all, home.x - mid.x, home.y - mid.y, 0, 0, 1);
  align(sc, 0);
}

void battele_sousa_step_card::card_gamengai_ensyutu(cls::battele::chara& c, float syori_sec,
                                                    battele_print_base& pt) {
  step_card_pic& sc = column(c);
  const std::vector<std::string> all = moving(sc);
  const platform::Vec3 mid = pic::get.zahyou(all, 0);
  const platform::Vec2 out = c.zinei == 1 ? platform::Vec2{-220, 320} : platform::Vec2{1500, 400};
  // From the home position of side 1 this is -220 - 60 = -280. The background pictures get the
  // same dx but no vertical shift. The move changes the base positions, so kihon_iti_idou is what
  // brings the column back.
  const float dx = out.x - mid.x;
  pic::idou(all, dx, out.y - mid.y, syori_sec, 0, 1);
  align(sc, syori_sec);
  const std::string back = battele_print_const::pic_name::step_back + (c.zinei == 1 ? "左" : "右");
  if (const std::vector<std::string>* list = pt.pic_name_list_dic.find(back)) {
    pic::idou(*list, dx, 0, syori_sec, 0, 1);
  }
}

void battele_sousa_step_card::card_gamengai_nyuttomodori(cls::battele::chara& c,
                                                         float syori_sec) {
  step_card_pic& sc = column(c);
  const std::vector<std::string> all = moving(sc);
  // The column jumps 160 outward and slides back through slot 1 alone. The base positions stay as
  // they are, so this ends wherever the column was last placed and does not undo
  // card_gamengai_ensyutu.
  slot_move(all, c.zinei == 1 ? -160.0f : 160.0f, 0, 0);
  align(sc, 0);
  slot_move(all, 0, 0, syori_sec);
  align(sc, syori_sec);
}

void battele_sousa_step_card::step_sentaku_henkou(battele& bt, int now_step, float syori_sec,
                                                  int eff_anime) {
  for (int zinei : {0, 1}) {
    const std::vector<int>* positions = bt.zinei_chara_list.find(zinei);
    if (!positions || positions->empty()) continue;
    auto c = bt.get_chara(positions->front());
    if (!c || !c->chara_pic) continue;
    const auto& steps = c->chara_pic->step_card.step_data_list;
    for (std::size_t k = 0; k < steps.size(); ++k) {
      const std::string& mark = steps[k].sentaku_haike_pic_name;
      const bool now = static_cast<int>(k) == now_step;
      // Stopped before the alpha is set, so that a pulse started by an earlier call does not run
      // on over the new state. A now_step that matches no index, such as -1, leaves every mark
      // hidden.
      pic_move::stop(mark, "", "", 1);
      slot_alpha(mark, 2, now ? 0.0f : -500.0f, 0);
      // With no duration the mark just switches on, and the pulse is skipped even when eff_anime
      // is 1.
      if (syori_sec <= 0 || !now) continue;
      // The mark enters from the middle of the screen: from +100 for side 1, whose column is on
      // the left, and from -100 for side 0.
      slot_move({mark}, zinei == 1 ? 100.0f : -100.0f, 0, 0);
      slot_move({mark}, 0, 0, syori_sec);
      slot_alpha(mark, 1, -250, 0);
      slot_alpha(mark, 1, 0, syori_sec);
      if (eff_anime == 1) {
        pic_move::color_set pulse;
        pulse.color_a = -200;
        pulse.syori_sec = 1.0f;
        // Delayed by the fade-in time, so the pulse starts when slot 1 has reached 0.
        pulse.yoyaku_delay_sec = syori_sec;
        pulse.kaisu = 0;
        pic_move::alpha(mark, pulse);
      }
    }
  }
}

}  // namespace grotto
