// The card staging of a step on the drawing screen: the step resolution moves its two cards
// through these calls (no presentation log), and the stacks of the turn's laid-aside cards.
#include <algorithm>
#include <exception>
#include <string>

#include "battle/rules/battele.hpp"
#include "battle/view/battele_card_print.hpp"
#include "battle/view/battele_print.hpp"
#include "battle/view/battele_print_const.hpp"
#include "battle/view/battele_sousa_step_card.hpp"
#include "core/d.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto {

namespace {

// Reads a picture's position at the given pivot and drops z, since the caption layout works in x
// and y alone.
platform::Vec2 point(const std::string& name, int pivot) {
  const platform::Vec3 p = pic::get.zahyou(name, pivot, 0, 0, 0, 1);
  return {p.x, p.y};
}

// A request of the staging: acceleration allowed under the battle's context.
pic::set timed(const std::vector<std::string>& kasoku, double syori_sec, double delay_sec = 0) {
  // Fills in just the time, the delay and the acceleration fields. The target (x, y, A, rol), type
  // and itizi_type keep the defaults of pic::set, so a caller sets those it needs before handing
  // the request on.
  pic::set s;
  s.syori_sec = syori_sec;
  s.delay_sec = delay_sec;
  s.kasoku_OK_flag = 1;
  s.kasoku_dic_titile = kasoku;
  return s;
}

// Deletes the pictures after the delay (acceleration allowed).
platform::Task<void> del_after(std::vector<std::string> names, double delay_sec,
                               std::vector<std::string> kasoku) {
  // Names and acceleration list are taken by value because the task is started on its own and must
  // hold its data across this wait, whatever happens to the caller's vectors.
  co_await wait::s(delay_sec, 1, kasoku);
  pic::del(names);
}

// The name captions of a combatant's step: deleted, and the list left empty.
void del_names(cls::battele::chara* c, int step_iti) {
  // A missing combatant, a combatant without a picture record, a negative step or a step past the
  // list is a quiet no-op, so callers can pass the result of zinei_chara unchecked.
  if (!c || !c->chara_pic || step_iti < 0) return;
  auto& steps = c->chara_pic->step_card.step_data_list;
  if (static_cast<std::size_t>(step_iti) >= steps.size()) return;
  auto& list = steps[static_cast<std::size_t>(step_iti)].card_name_pic_list;
  // The list is emptied together with the pictures, so a later deletion for the same step does not
  // name captions that are already gone; card_name fills it again.
  pic::del(list);
  list = {};
}

}  // namespace

// Gives the combatant standing first in the side's position list. The pointer is not owning:
// chara_data_list keeps the combatant alive, so it must not be stored beyond the battle. Null
// comes back without a battle, for an unknown side, an empty list or a position outside the
// combatant list.
cls::battele::chara* battele_print::zinei_chara(int zinei) {
  if (!bt) return nullptr;
  const std::vector<int>* positions = bt->zinei_chara_list.find(zinei);
  if (!positions || positions->empty() || positions->front() < 0 ||
      static_cast<std::size_t>(positions->front()) >= bt->chara_data_list.size()) {
    return nullptr;
  }
  return bt->chara_data_list[static_cast<std::size_t>(positions->front())].get();
}

void battele_print::step_card_print(cls::battele::chara& main_chara_data,
                                    int iryoku_hosei_PRINT_flag, int hyouziNO_OK_FLAG,
                                    int rd_str_print_flag) {
  battele_sousa_step_card::main(main_chara_data, pic_name_kiso, layer_no_kiso,
                                iryoku_hosei_PRINT_flag, hyouziNO_OK_FLAG, rd_str_print_flag);
}

void battele_print::card_gamengai_nyuttomodori(cls::battele::chara& main_chara_data,
                                               float syori_sec) {
  battele_sousa_step_card::card_gamengai_nyuttomodori(main_chara_data, syori_sec);
}

// Starts the motion chosen by type (0, 1 or 3), then waits syori_sec. Another type changes the
// layer and waits without moving the card. A negative side returns at once, with neither a layer
// change nor a wait.
platform::Task<void> battele_print::card_idou(int zinei,
                                              std::shared_ptr<cls::card_PIC_data> card_pic,
                                              int step_iti, int layer_plus, int type,
                                              float syori_sec) {
  if (zinei < 0) co_return;
  // Without a card the calls below work on an empty record, and the task still lasts syori_sec, so
  // the step keeps its rhythm.
  const cls::card_PIC_data C = card_pic ? *card_pic : cls::card_PIC_data{};
  pic::set_layer(C.oya_pic_name, layer_plus, 1);
  if (type == 0) {
    // Forward, towards the middle.
    pic::set m = timed(kasoku_dic_titile, syori_sec);
    m.type = 1;
    // The two sides mirror each other: side 1 moves by +60, side 0 by -60.
    m.x = zinei == 1 ? 60.0f : -60.0f;
    pic::idou(C.pic_name_list, m);
    // The time handed over reaches 0.1 s past the end of the move: for a move of 0.3 s it is 0.4
    // s.
    battele_card_print::card_AUTO_awase(C, syori_sec + 0.1f);
  } else if (type == 1) {
    // Thrown away, spinning out of the column.
    const float D = zinei == 1 ? -1.0f : 1.0f;
    // The captions are separate pictures listed per step, not part of the card's own list, so they
    // have to be removed here before the card leaves.
    del_names(zinei_chara(zinei), step_iti);
    const std::vector<std::string> icons = {C.zokusei_pic_name, C.kyori_pic_name,
                                            C.iryoku_pic_name};
    pic::set fade = timed(kasoku_dic_titile, 0.1);
    fade.A = 0;
    pic::alpha(icons, fade);
    // Runs beside the throw instead of being awaited, so the slide and spin start at once. The 0.1
    // s and the acceleration list match the fade above; a shorter delay would cut the icons off
    // while still visible.
    uni_col::main(del_after(icons, 0.1, kasoku_dic_titile));
    pic::set off = timed(kasoku_dic_titile, syori_sec);
    off.itizi_type = 1;
    off.x = 10 * D;
    pic::idou(C.pic_name_list, off);
    pic::set out = timed(kasoku_dic_titile, syori_sec);
    out.A = 0;
    pic::alpha(C.pic_name_list, out);
    // The spin is given three times the slide's time while the wait at the end covers syori_sec
    // alone. With 0.4 s the spin is set to 1.2 s, yet the caller goes on after 0.4 s, when the
    // fade to alpha 0 has also run its time.
    pic::set spin = timed(kasoku_dic_titile, syori_sec * 3);
    spin.rol = -100 * D;
    pic::rol(C.pic_name_list, spin);
    pic::set hide;
    hide.itizi_type = 2;
    hide.A = -500;
    pic::alpha(C.sentaku_HAIKEI_pic_name, hide);
  } else if (type == 3) {
    // To the middle, grown to 90 % from the card's present scale.
    const platform::Vec3 S = pic::get.bairitu100(C.main_card_pic_name, 0);
    // The card is set to 90 % for a moment so that the position read next is that of the grown
    // card; measured at the old scale, the distance to the middle could be off. The old scale S
    // must be read before this line, because it is put back further down.
    pic::size(C.card_idou_pic_name_list, 90, 90, 0, 0);
    const platform::Vec3 mid = pic::get.zahyou(C.pic_name_list, 0);
    // Side 0 goes to x 700 and side 1 to x 580, so the pair stands 60 to either side of x 640 at
    // the same height.
    const platform::Vec2 d = pic::get.zahyou_sabun(
        {mid.x, mid.y}, zinei == 0 ? platform::Vec2{700, 85} : platform::Vec2{580, 85});
    pic::set m = timed(kasoku_dic_titile, syori_sec);
    m.type = 1;
    m.x = d.x;
    m.y = d.y;
    pic::idou(C.pic_name_list, m);
    // Back to the measured scale before the animated growth. A card at 60 % is set to 90,
    // measured, returned to 60 and then grown from 60 to 90. Nothing suspends between these steps.
    pic::size(C.card_idou_pic_name_list, S.x, S.y, 0, 0);
    // Growth takes half the time of the move, so the card has its final size for the second half
    // of the way.
    pic::set grow = timed(kasoku_dic_titile, syori_sec * 0.5);
    grow.x = grow.y = 90;
    pic::size(C.card_idou_pic_name_list, grow);
    pic::set hide;
    hide.itizi_type = 2;
    hide.A = -500;
    pic::alpha(C.sentaku_HAIKEI_pic_name, hide);
    battele_card_print::card_AUTO_awase(C, syori_sec + 0.1f);
  }
  // Shared by all types; it uses the same acceleration list as the motions so that the wait
  // shortens along with them.
  co_await wait::s(syori_sec, 1, kasoku_dic_titile);
}

void battele_print::card_iryoku_kousin(int, std::shared_ptr<cls::card_PIC_data> card_pic,
                                       const b_c::iryoku_keisan_kekka& kekka, int card_id,
                                       float syori_sec) {
  if (!card_pic || card_pic->iryoku_pic_name.empty()) return;  // a card drawn without power
  // A card ID missing from the table leaves the power picture as it was and writes a debug line;
  // the step goes on.
  const cls_db::card_db* row = DB_tuika::card_db_dic.find(card_id);
  if (!row) {
    d::b("威力更新：カードテーブルにないカードID：" + std::to_string(card_id));
    return;
  }
  cls::card_PIC_data& C = *card_pic;
  battele_card_print::card_iryoku_print(C.iryoku_pic_name, kekka.iryoku, *row, kekka.print_col,
                                        C);
  battele_card_print::card_AUTO_awase(C, 0);
  // The redrawn number pulses: it swells during the first half and returns during the second,
  // which is delayed by that same half. With 0.4 s it grows from 0 to 0.2 s and shrinks from 0.2
  // to 0.4 s. Both use itizi_type 1 and end at 0, so the pulse leaves nothing behind. Nothing is
  // awaited here.
  const float half = syori_sec * 0.5f;
  pic::set up = timed(kasoku_dic_titile, half);
  up.itizi_type = 1;
  up.x = up.y = 100;
  pic::size(C.iryoku_pic_name, up);
  pic::set back = timed(kasoku_dic_titile, half, half);
  back.itizi_type = 1;
  back.x = back.y = 0;
  pic::size(C.iryoku_pic_name, back);
}

// Draws the name of each side's card beside it, card_ids being indexed by side. The body never
// suspends: the task ends once the motions are started, so a caller that needs the captions in
// place waits syori_sec itself.
platform::Task<void> battele_print::card_name(std::vector<int> card_ids, int step_iti,
                                              float syori_sec) {
  const std::string& key = battele_print_const::pic_name::suteppuka;
  // Must come before the loop, which looks this group up in pic_name_list_dic and uses the result
  // without a null check.
  list_new(key);
  const std::string column = db::get_hyouzimei("カード", "表示名");
  for (int zinei : {0, 1}) {
    // The guard is inside the loop so that a failing table read for one side is logged and the
    // other side still gets its caption.
    try {
      const int card_id =
          static_cast<std::size_t>(zinei) < card_ids.size() ? card_ids[static_cast<std::size_t>(zinei)] : -1;
      cls::battele::chara* c = zinei_chara(zinei);
      // A side is skipped when it has no combatant, no card ID (a short card_ids gives -1), no
      // such step, or a negative folder_iti in that step.
      if (!c || card_id < 0 || step_iti < 0 ||
          static_cast<std::size_t>(step_iti) >= c->step_card.size() ||
          c->step_card[static_cast<std::size_t>(step_iti)].folder_iti < 0) {
        continue;
      }
      if (!c->chara_pic ||
          static_cast<std::size_t>(step_iti) >= c->chara_pic->step_card.step_data_list.size()) {
        continue;  // no card on the screen for this step
      }
      auto& Q = c->chara_pic->step_card.step_data_list[static_cast<std::size_t>(step_iti)];
      // Picture names are built from the card's name and thus repeat when the same card is
      // captioned again, so the old pictures go before new ones are printed.
      pic::del(Q.card_name_pic_list);
      Q.card_name_pic_list = {};
      const cls::card_PIC_data C = Q.card_pic_data ? *Q.card_pic_data : cls::card_PIC_data{};
      const std::string text = db::data("カード", card_id, column);
      const std::string& P = C.main_card_pic_name;
      // The caption's layers hang on the card's parent picture: text at +100 and its frame at +99,
      // directly behind it.
      const int L = pic::get.layer_no(C.oya_pic_name, 0, 0);

      const std::string name = P + "_名前表記";
      picture::text_print(name, text, L + 100, 1, 0);
      float X = 0;
      platform::Vec2 at;
      if (zinei == 1) {
        // Side 1 anchors the text's pivot 2 at 20 below the x of the card's pivot 1; side 0
        // mirrors this with the pivots swapped and 20 added. Card points at x 400 and 800 give X
        // 380 and 820.
        at = point(P, 1);
        pic::pivot(name, 2);
        X = at.x - 20;
      } else {
        at = point(P, 2);
        pic::pivot(name, 1);
        X = at.x + 20;
      }
      const float Y = at.y;
      std::vector<std::string>& list = *pic_name_list_dic.find(key);
      // Registered twice on purpose: the group list serves the screen's picture groups, while the
      // step's list lets del_names remove the captions of a single step.
      pic::pic_name_list_ADD(list, name);
      Q.card_name_pic_list.push_back(name);

      // Measured after printing and after the pivot change, because the frame is fitted to the
      // finished text: a text of 120 by 30 gets a frame of 160 by 50, centred on it.
      const platform::Vec2 centre = point(name, 0);
      const platform::Vec2 size = pic::get.size(name, 0, 1);
      const std::string waku = P + "_名前表記_waku";
      picture::waku_print(waku, L + 99, 110);
      pic::pivot(waku, 0);
      Q.card_name_pic_list.push_back(waku);
      pic::idou(waku, centre.x, centre.y, 0, 0, 0);
      pic::size(waku, size.x + 40, size.y + 20, 0, 0);
      pic::pic_name_list_ADD(list, waku);

      // From here on the moves and fades take the whole list, so text and frame receive the same
      // values.
      pic::set base;
      base.itizi_type = 2;
      base.x = X;
      base.y = Y - 10;
      pic::idou(Q.card_name_pic_list, base);
      pic::set from;
      from.itizi_type = 1;
      // The caption starts 40 to one side, +40 for side 1 and -40 for side 0, and the timed
      // request below, which sets no offset of its own, brings it in.
      from.x = zinei == 1 ? 40.0f : -40.0f;
      pic::idou(Q.card_name_pic_list, from);
      pic::set in = timed(kasoku_dic_titile, syori_sec);
      in.itizi_type = 1;
      pic::idou(Q.card_name_pic_list, in);
      // Alpha is put to 0 before the timed fade so that the caption appears gradually over the
      // same syori_sec as the slide.
      pic::alpha(Q.card_name_pic_list, 0, 0, 0, 0);
      pic::set show = timed(kasoku_dic_titile, syori_sec);
      show.A = 255;
      pic::alpha(Q.card_name_pic_list, show);
    } catch (const std::exception& e) {
      d::b(std::string("なんggかえらー;;") + e.what());
    }
  }
  co_return;
}

platform::Task<void> battele_print::syouri_card_syuryou(std::vector<stack_card> cards,
                                                        int step_iti) {
  // Both sides lose their captions, whichever cards are in the stack.
  for (int zinei : {0, 1}) del_names(zinei_chara(zinei), step_iti);
  const float ritu = battele_step_syori::syouri_mati_card_par_sent;
  for (const stack_card& s : cards) {
    if (!s.card.card_pic) continue;
    const cls::card_PIC_data& R = *s.card.card_pic;
    // Later places in the stack lie 30 closer to the centre: kazu 0 gives 380, kazu 2 gives 320.
    // Side 1 uses the negative value.
    const float x = 380.0f - 30.0f * static_cast<float>(s.kazu);
    pic::set shrink = timed(kasoku_dic_titile, 0.25);
    shrink.x = shrink.y = ritu;
    pic::size(R.card_idou_pic_name_list, shrink);
    pic::set aside = timed(kasoku_dic_titile, 0.25);
    aside.type = 1;
    aside.x = s.card.zinei == 0 ? x : -x;
    pic::idou(R.card_idou_pic_name_list, aside);
    battele_card_print::card_AUTO_awase(R, 0.35f);
  }
  // One wait is enough because the cards all start together; it also runs when the list is empty.
  co_await wait::s(0.25, 1, kasoku_dic_titile);
}

platform::Task<void> battele_print::last_card_end(
    std::vector<std::vector<battele_step_syori::syouri_card_data>> yokowake, float syori_sec) {
  const float T = syori_sec;
  // Half the height of a laid-aside card: the full height times its percentage, the 0.01 turning
  // percent into a factor. A height of 200 at 40 percent gives 40.
  const float X = battele_print_const::card_size.y *
                  battele_step_syori::syouri_mati_card_par_sent * 0.01f * 0.5f;
  // Each side's cards start a quarter of T after each other, the sides together; the wait ends
  // with the last fade (T when no side has a card).
  float total = 0;
  for (std::size_t zinei = 0; zinei < yokowake.size(); ++zinei) {
    // Restarted per side, which is what makes the sides run in parallel instead of one after the
    // other.
    float delay = 0;
    for (const auto& R : yokowake[zinei]) {
      if (!R.card_pic) continue;
      pic::set slide = timed(kasoku_dic_titile, T, delay);
      slide.itizi_type = 1;
      slide.x = zinei == 0 ? X : -X;
      pic::idou(R.card_pic->card_idou_pic_name_list, slide);
      battele_card_print::card_AUTO_awase(*R.card_pic, delay + T);
      pic::set fade = timed(kasoku_dic_titile, T, delay);
      fade.A = 0;
      pic::alpha(R.card_pic->pic_name_list, fade);
      // With T 0.4 and three cards on a side the starts are 0, 0.1 and 0.2 s, so the total becomes
      // 0.6 s. Entries without a picture are skipped above and use up no delay.
      total = std::max(total, delay + T);
      delay += T * 0.25f;
    }
  }
  if (total == 0) total = T;
  co_await wait::s(total, 1, kasoku_dic_titile);
}

}  // namespace grotto
