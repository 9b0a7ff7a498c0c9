// main_play_syori: the cave tutorial, one step per hub visit in the tutorial cave, and the last
// battle with the ending, whose way the two opponents' dark-seed flags and gauges decide.

#include <exception>
#include <memory>

#include "battle/rules/battele.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "data/save_l.hpp"
#include "flow/main_play_syori.hpp"
#include "flow/meido_kogoto.hpp"

namespace grotto {

namespace {

int l_int(const std::string& key) {
  return str::str_int(save::l.data(key));
}

// The cave tutorial's fighter by "キャラ選択": turn 1, turns 2 and 3, the result suffix.
struct cave_fighter {
  // Also empty for a choice that has no fight at turn 1; tyu_to_riaru then ends the step after the
  // opening scene.
  const char* turn1;  // empty: no fight at turn 1
  const char* later;
  const char* suffix;
};
// Indexed directly by "キャラ選択", so the row order has to stay 0, 1, 2.
constexpr cave_fighter cave_fighters[] = {
    {"闇種_ショタ", "闇種_ショタLV2", "0ショタ"},
    {"", "闇種_剣士_ゴブリン", "1剣士"},
    {"", "闇種_魔導士_ゴブリン", "2魔導士"},
};

// One way of the finale after "20門の前/" and "30ラストバトル/"; the first row whose test holds
// wins. yami_from: the gauge that goes into the enemy's darkness (0 none, 1 the mage's, 2 the
// swordsman's).
struct finale {
  // The arguments go by position: swordsman fallen, mage fallen, swordsman's flag, mage's flag.
  // The rows reuse the short names s and m for either pair, so the first row's m is the mage's
  // flag and not the fallen state.
  bool (*test)(bool s_fallen, bool m_fallen, bool s_flag, bool m_flag);
  const char* gate;
  const char* scene;
  const char* win;
  const char* lose;
  int step_su;
  const char* titile;
  const char* side0;
  const char* side1;
  const char* bgm;  // empty: the battle's own music
  int yami_from;
};
// Narrow tests stand before the wider ones they overlap: with the first two rows swapped, a fallen
// swordsman would hide the case where the mage also carries the flag. Both fallen is handled
// before the table is searched. The last row accepts everything, so a row is always found, and it
// is reached only when the mage's flag alone is set.
constexpr finale finales[] = {
    {[](bool s, bool, bool, bool m) { return s && m; }, "102剣士だけ堕ちている_魔導師闇種",
     "110_0剣士堕ち_魔導師闇種", "110_1剣士堕ち_魔導師闇種_勝利", "110_2剣士堕ち_魔導師闇種_敗北",
     4, "ラストバトル", "闇種_剣士_堕ち", "闇種_魔導士_ラスト闇", "悪堕ち戦闘", 1},
    {[](bool s, bool, bool, bool) { return s; }, "101剣士だけ堕ちている", "100_0剣士堕ち",
     "100_1剣士堕ち_勝利", "100_2剣士堕ち_敗北", 4, "ラストバトル", "闇種_剣士_堕ち",
     "闇種_魔導士_闇無し_ラスト", "悪堕ち戦闘", 0},
    {[](bool, bool m, bool s, bool) { return m && s; }, "120魔導師だけ堕ちている_剣士闇種",
     "210_0魔導師堕ち_剣士闇種", "210_1魔導師堕ち_剣士闇種_勝利", "210_2魔導師堕ち_剣士闇種_敗北",
     4, "ラストバトル", "闇種_魔導士_堕ち", "闇種_剣士_ラスト闇", "悪堕ち戦闘", 2},
    {[](bool, bool m, bool, bool) { return m; }, "110魔導師だけ堕ちている", "200_0魔導師堕ち",
     "200_1魔導師堕ち_勝利", "200_2魔導師堕ち_敗北", 4, "ラストバトル", "闇種_魔導士_堕ち",
     "闇種_剣士_闇無し_ラスト", "悪堕ち戦闘", 0},
    {[](bool, bool, bool s, bool m) { return !s && !m; }, "000誰も堕ちていない",
     "000_0誰も堕ちていない", "000_1誰も堕ちていない_勝利", "000_2誰も堕ちていない_敗北", 2,
     "ラストバトルショタ覚醒", "闇種_ショタ_覚醒", "闇種_魔族_ショタ覚醒", "", 0},
    {[](bool, bool, bool s, bool m) { return s && m; }, "011誰も堕ちていない_二人闇種",
     "011_0誰も堕ちていない_二人魔種", "011_1誰も堕ちていない_二人魔種_勝利",
     "011_2誰も堕ちていない_二人魔種_敗北", 3, "ラストバトルショタいじめ_魔族",
     "闇種_魔族_闇無し_イジメ", "闇種_ショタ_イジメ", "門奥_ショタいじめ魔族操作バトル", 0},
    {[](bool, bool, bool s, bool) { return s; }, "001誰も堕ちていない_剣士闇種",
     "001_0誰も堕ちていない_剣士魔種", "001_1誰も堕ちていない_剣士魔種_勝利",
     "001_2誰も堕ちていない_剣士魔種_敗北", 4, "ラストバトル", "闇種_魔族_闇無し_ラスト",
     "闇種_魔導士_闇無し_ラスト", "門奥_普通魔族操作バトル", 0},
    {[](bool, bool, bool, bool) { return true; }, "010誰も堕ちていない_魔導師闇種",
     "010_0誰も堕ちていない_魔導師魔種", "010_1誰も堕ちていない_魔導師魔種_勝利",
     "010_2誰も堕ちていない_魔導師魔種_敗北", 4, "ラストバトル", "闇種_魔族_闇無し_ラスト",
     "闇種_剣士_闇無し_ラスト", "門奥_普通魔族操作バトル", 0},
};

}  // namespace

// Uses the turn as a step counter: turns 1 to 3 each play a goblin scene and, if the chosen
// fighter has one, a battle with its result scene. From turn 4 on, the closing scenes run and the
// record is switched over to the main story.
platform::Task<void> main_play_syori::tyu_to_riaru() {
  // 1.
  int N = l_int("現在ターン");
  if (N < 2) N = 1;
  // Stored before anything plays, so the early returns below also move on to the next step.
  save::l.data("現在ターン", static_cast<float>(N + 1));
  const std::string dir = "03洞窟内/";
  if (N <= 3) {
    // 2.-4. The goblin steps.
    static constexpr const char* enemies[] = {"闇種_ゴブリン_雑魚", "闇種_ゴブリン_鍋",
                                              "闇種_ゴブリン_リーダー"};
    const std::string base = dir + "001_" + std::to_string(N) + "ゴブリン";
    co_await adv_zikkou(base);
    // Read after the scene, so a choice the scene stores already counts for this battle.
    const int choice = str::str_int(save::g.data("キャラ選択"));
    // Keeps the index inside the three rows of cave_fighters.
    if (choice < 0 || choice > 2) co_return;
    const cave_fighter& f = cave_fighters[choice];
    const std::string fighter = N == 1 ? f.turn1 : f.later;
    if (fighter.empty()) co_return;
    auto bt = std::make_shared<battele>();
    bt->battele_titile = "チュートリアル_ゴブリン";
    chara_set(*bt, fighter, enemies[N - 1]);
    co_await battele_syori(*bt);
    // Only side 1 winning is a defeat here, so a battle without a winner plays the victory scene,
    // although battele_kekka says "敗北" for it.
    const std::string result = bt->syouri_zinei == 1 ? "_敗北" : "_勝利";
    // Turn 2 won with choice 1 gives "03洞窟内/001_2ゴブリン_勝利1剣士". Turn 1 needs no suffix, as only
    // choice 0 has a fight there.
    co_await adv_zikkou(base + result + (N == 1 ? "" : f.suffix));
    co_return;
  }
  // 5. The stage closes: the main story starts at turn 1.
  for (const char* scene : {"002扉前", "003魔族たくらみ", "004飛ばされ"})
    co_await adv_zikkou(dir + scene);
  save::l.data("洞窟モード", 1.0f);
  // The counter stands at 5 or more here, which would mean the last battle once the mode is 1, so
  // it goes back to 1.
  save::l.data("現在ターン", 1.0f);
  for (const char* who : {"剣士", "魔導士"}) {
    for (const char* what : {"闇種フラグ", "闇ゲージ", "勝利回数", "戦闘回数"})
      save::l.data(std::string(who) + what, 0.0f);
  }
  // The global record outlives a play-through, so this is written only the first time the stage
  // closes.
  if (str::str_int(save::g.data("チュートリアルEND")) < 1) {
    save::g.data("チュートリアルEND", 1.0f);
    try {
      save::g.save_syori();
    } catch (const std::exception& e) {
      d::b(
          std::string("チュートリアルEND：全体記録を書けません（次の保存で書きます）：") + e.what(),
          1);
    }
  }
}

platform::Task<void> main_play_syori::last_battele() {
  // 1.
  const int s_flag = l_int("剣士闇種フラグ"), m_flag = l_int("魔導士闇種フラグ");
  const int s_gauge = l_int("剣士闇ゲージ"), m_gauge = l_int("魔導士闇ゲージ");
  // A gauge reaches 100 through battele_print_bunki: a won later encounter that ends at 71 is
  // stored as 100, and one that ends at 40 as 70.
  const bool s_fallen = s_gauge >= 100, m_fallen = m_gauge >= 100;
  auto bt = std::make_shared<battele>();
  // 2.-3. Both fallen: the heroine of "キャラ選択" fights the boy.
  if (s_fallen && m_fallen) {
    d::b("二人堕ち");
    co_await adv_zikkou("20門の前/200二人とも堕ちている");
    co_await adv_zikkou("30ラストバトル/300_0二人とも堕ちている");
    // Every value other than 2 picks the swordsman.
    const bool mage = str::str_int(save::g.data("キャラ選択")) == 2;
    bt->step_su = 4;
    bt->battele_titile = mage ? "ラストバトルショタいじめ_魔導士" : "ラストバトルショタいじめ_剣士";
    bt->bgm_DB_titile = "悪堕ち戦闘";
    chara_set(*bt, mage ? "闇種_魔導士_堕ち_イジメ" : "闇種_剣士_堕ち_イジメ",
              "闇種_ショタ_イジメ");
    co_await battele_syori(*bt);
    // A battle without a winner (-1) counts as won in the finale.
    const bool won = bt->syouri_zinei != 1;
    // The mage winning gives "300_1_2二人とも堕ちている_魔導士勝利".
    const std::string heroine = mage ? "2二人とも堕ちている_魔導士" : "1二人とも堕ちている_剣士";
    co_await adv_zikkou(std::string("30ラストバトル/300_") + (won ? "1_" : "2_") + heroine +
                        (won ? "勝利" : "敗北"));
    ending_flag = 1;
    co_return;
  }
  // 4.
  const finale* f = &finales[0];
  for (const finale& row : finales) {
    // Example: swordsman's gauge 100, mage's flag 1 and gauge 40 match the first row, and the 40
    // goes into the enemy's darkness below.
    if (row.test(s_fallen, m_fallen, s_flag == 1, m_flag == 1)) {
      f = &row;
      break;
    }
  }
  co_await adv_zikkou(std::string("20門の前/") + f->gate);
  co_await adv_zikkou(std::string("30ラストバトル/") + f->scene);
  bt->step_su = f->step_su;
  bt->battele_titile = f->titile;
  bt->bgm_DB_titile = f->bgm;
  chara_set(*bt, f->side0, f->side1);
  // Has to follow chara_set, which makes the combatants, and come before the battle that uses the
  // value.
  if (f->yami_from != 0) {
    if (const std::vector<int>* side1 = bt->zinei_chara_list.find(1); side1 && !side1->empty())
      bt->get_chara(side1->front())->status.yami_suti = f->yami_from == 1 ? m_gauge : s_gauge;
  }
  co_await battele_syori(*bt);
  const bool won = bt->syouri_zinei != 1;
  co_await adv_zikkou(std::string("30ラストバトル/") + (won ? f->win : f->lose));
  meido_kogoto::kogoto_flag();
  // Set last; main tests it once this returns and then ends the play-through.
  ending_flag = 1;
}

}  // namespace grotto
