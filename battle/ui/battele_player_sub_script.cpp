// The tutorial battles' script (battele_player_sub::tyuto_riaru_foloder_iziri_first): one step
// per turn from the battle's lesson mark.
#include <string>
#include <utility>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_transcript.hpp"
#include "battle/ui/battele_player_sub.hpp"
#include "battle/ui/battele_sousa_sub.hpp"
#include "battle/ui/tyuto_detail.hpp"

namespace grotto {

namespace {

using chara = cls::battele::chara;

using tyuto_detail::side;

// Lessons and log runs go into one list, so tests can check their order against each other.
void kiroku(const std::string& what) {
  if (battele_player_sub::kiroku_for_tests) battele_player_sub::kiroku_for_tests->push_back(what);
}


// The run is recorded before the pt_bunki test, so a battle without a printer still leaves its
// "ログ" entry.
platform::Task<void> log_run(battele& bt) {
  kiroku("ログ");
  if (!bt.pt_bunki) co_return;
  co_await bt.pt_bunki->zikkou();
  co_await bt.pt_bunki->last_wait();
}

// The name is taken by value so that the coroutine owns it while it is suspended.
platform::Task<void> lesson(battele& bt, std::string name) {
  co_await battele_player_sub::tyuto_rial(bt, std::move(name));
}

// Used as the test of a lesson attack: an enemy still at max_hp means the player did no lasting
// damage.
bool hp_full(battele& bt) {
  const chara& e = side(bt, 1);
  return e.status.hp == e.status.max_hp;
}


// Tutorial 2: at most one step acts (each writes a mark no later step tests).
platform::Task<void> tutorial2(battele& bt) {
  // A reference into the battle, so a new mark is visible to the ifs below at once. The blocks
  // therefore run from the last lesson back to the first; in story order one call would fall
  // through several lessons.
  std::string& mark = bt.battele_titile_tokusyu_flag;
  // tyuto_hozon_trun is the turn of the previous lesson. Saved at turn 4, the test 4 + 2 <
  // now_turn first holds at turn 7.
  if (mark == "52ドロー" && bt.tyuto_hozon_trun + 2 < bt.now_turn) {
    battele_sousa_sub::tyuto_11_utiai(bt);
    co_await log_run(bt);
    co_await lesson(bt, "53最後に");
    mark = "53最後に";
    bt.tyuto_hozon_trun = bt.now_turn;
  }
  if (mark == "51_1アドバンテージ成功" && bt.tyuto_hozon_trun + 2 < bt.now_turn) {
    battele_sousa_sub::tyuto_11_utiai(bt);
    co_await log_run(bt);
    co_await lesson(bt, "52ドロー");
    mark = "52ドロー";
    bt.tyuto_hozon_trun = bt.now_turn;
  }
  if (mark == "50導入") {
    // On failure the mark stays "50導入", so the next call judges the attack again, until damage is
    // seen.
    if (hp_full(bt)) {
      // The attack did not land: the distance lesson again from both at 15.
      battele_sousa_sub::tyuto_10_kyori(bt);
      co_await log_run(bt);
      co_await bt.syoki_idou(30);
      if (bt.pt) bt.pt->kyori_print(b_c::kyori_type(side(bt, 0), side(bt, 1)));
      bt.now_turn = 2;
      co_await lesson(bt, "51_0アドバンテージ失敗");
    } else {
      battele_sousa_sub::tyuto_11_utiai(bt);
      co_await log_run(bt);
      co_await lesson(bt, "51_1アドバンテージ成功");
      mark = "51_1アドバンテージ成功";
      bt.tyuto_hozon_trun = bt.now_turn;
    }
  }
  if (mark.empty()) {
    battele_sousa_sub::tyuto_10_kyori(bt);
    co_await log_run(bt);
    co_await lesson(bt, "50導入");
    mark = "50導入";
  }
}

// Tutorial 1: every block requires the tutorial 1 title; at most one acts.
platform::Task<void> tutorial1(battele& bt) {
  // Needed because the caller awaits this for tutorial 2 as well, whose marks may also be empty.
  if (bt.battele_titile != "チュートリアル1") co_return;
  std::string& mark = bt.battele_titile_tokusyu_flag;
  if (mark == "08属性説明後") {
    // A loss keeps the mark, so the lesson repeats; only a damaged enemy leads on to "09_1_勝利".
    if (hp_full(bt)) {
      battele_sousa_sub::tyuto_03_zokusei_sentaku(bt);
      co_await log_run(bt);
      co_await lesson(bt, "09_0_負け");
    } else {
      co_await lesson(bt, "09_1_勝利");
      mark = "09_1_勝利";
      battele_sousa_sub::tyuto_09_tuzyou_fokder(bt);
      co_await log_run(bt);
      bt.now_turn = 3;
      bt.tyuto_hozon_trun = 3;
    }
  }
  if (mark == "07威力説明後") {
    battele_sousa_sub::tyuto_03_zokusei_sentaku(bt);
    co_await lesson(bt, "08属性説明後");
    mark = "08属性説明後";
  }
  if (mark == "06_1_0ステップ補正") {
    battele_sousa_sub::tyuto_03_zokusei_make(bt);
    co_await lesson(bt, "07威力説明後");
    mark = "07威力説明後";
  }
  // The mark comes from the player's turn in battele_sousa; "05_1ターン後" written here is picked up
  // there by tyuto1_kadai.
  if (mark == "04ステップ見る") {
    battele_sousa_sub::tyuto_01(bt);
    co_await log_run(bt);
    co_await lesson(bt, "05_1ターン後");
    mark = "05_1ターン後";
  }
  // The mark is left empty on purpose: tyuto1_kadai tests the same empty mark in the player's turn
  // to open the first lesson.
  if (mark.empty()) {
    // The first turn: no base corrections, the player at full HP.
    for (int zinei : {0, 1}) side(bt, zinei).step_kihon_hosei.assign(
        static_cast<std::size_t>(bt.step_su), 0);
    chara& p = side(bt, 0);
    p.status.hp = p.status.max_hp;
    if (bt.pt_bunki) bt.pt_bunki->hp_henkou(p, p.status.max_hp, p.status.max_hp, 0);
    co_await log_run(bt);
  }
}


}  // namespace

platform::Task<void> battele_player_sub::tyuto_riaru_foloder_iziri_first(battele& bt) {
  if (bt.battele_titile != "チュートリアル1" && bt.battele_titile != "チュートリアル2") co_return;
  // A copy, because the steps overwrite the mark in place.
  const std::string before = bt.battele_titile_tokusyu_flag;
  if (bt.battele_titile == "チュートリアル2") co_await tutorial2(bt);
  co_await tutorial1(bt);
  // A repeated lesson leaves the mark as it was and writes no transcript line.
  if (bt.transcript && bt.battele_titile_tokusyu_flag != before)
    bt.transcript->line("mark\t" + bt.battele_titile_tokusyu_flag + "\tturn " +
                        std::to_string(bt.now_turn));
}

}  // namespace grotto
