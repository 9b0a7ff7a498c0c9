// The effect operations and special branches on a fixture battle: damage with its totals,
// knockback, heal, status grants, card breaks, draws by type, darkness and dark cards, the
// per-turn and special draws and the snapshot; and the runs without a card or step card.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele_syori_kouka_bunki_kobetu.hpp"
#include "battle/rules/battele_syori_kouka_sub.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "core/str.hpp"
#include "platform/runtime/log.hpp"
#include "tests/battle/rules/effect_run_fixture.hpp"

namespace grotto::testing {
namespace {

using card_data = chara::foloder_data::card_data;

std::string var(const sub::str_dic& dic, const std::string& name) {
  return sub::GET_hensu_dic(dic, name, "(none)");
}

class EffectOperations : public EffectRunTest {
 protected:
  // A folder record of its own (id 900 + n) with the given cards (card id, count, ease), added
  // to the combatant; returns the folder's index.
  int folder(chara& who, const std::vector<card_data>& cards) {
    const int id = 900 + next_folder++;
    cls_db::forder_db record;
    record.folder_ID = id;
    record.card_list.resize(cards.size());
    DB_tuika::forder_db_dic[id] = record;
    chara::foloder_data f;
    f.floder_ID = id;
    f.card_data_list = cards;
    who.folder.push_back(f);
    return static_cast<int>(who.folder.size()) - 1;
  }
  static card_data slot(int card_id, int maisu, int ease = 0) {
    card_data s;
    s.card_OOMOTO_DB_id = card_id;
    s.card_maisu = maisu;
    s.doro_siyasusa = ease;
    return s;
  }
  int next_folder = 0;
};

TEST_F(EffectOperations, DamageLowersTheTargetsHpAndCountsTotalsForTheOtherSideOnly) {
  const int d = b_c::DaMEGI_keisan(card("赤10"), &c(0), 0, &c(1)).iryoku;
  ASSERT_GT(d, 0);
  c(1).status.hp = d - 1;  // more damage than HP: 0, the full number shown
  const auto kouka = run("＄対象＆相手＄ダメージ処理", {}, 0, card("赤10"));
  EXPECT_EQ(c(1).status.hp, 0);
  EXPECT_EQ(var(kouka.hensu_dic, "ダメージ計算"), std::to_string(d));
  EXPECT_EQ(titles(), (std::vector<std::string>{"HP変更", "文章_キャラ_ダメージ", "キャラカラー",
                                                "ヒット画面エフェクト"}));
  EXPECT_EQ(cls::battele::ensyutu_data(commands()[1]).get_data("文"), std::to_string(d));
  for (const sub::str_dic* dic : {&bt->now_trun_hensu_dic, &bt->battele_hensu_dic}) {
    EXPECT_EQ(var(*dic, "合計ダメージ"), std::to_string(d));
    EXPECT_EQ(var(*dic, "合計ダメージ_0"), std::to_string(d));
  }
  EXPECT_EQ(var(bt->now_trun_hensu_dic, "闇ダメージ"), "(none)");

  // Damage to one's own side is dealt and shown, and counted nowhere.
  new_battle();
  run("＄対象＆自分＄ダメージ処理", {}, 0, card("赤10"));
  EXPECT_LT(c(0).status.hp, 100);
  EXPECT_TRUE(bt->now_trun_hensu_dic.empty());
  EXPECT_TRUE(bt->battele_hensu_dic.empty());
}

TEST_F(EffectOperations, ADarkCardsDamageCountsAsDarkDamageReceived) {
  const int d = b_c::DaMEGI_keisan(card("闇撃"), &c(1), 0, &c(0)).iryoku;
  run("＄対象＆相手＄ダメージ処理", {}, 1, card("闇撃"));
  EXPECT_EQ(var(bt->now_trun_hensu_dic, "合計ダメージ_1"), std::to_string(d));
  EXPECT_EQ(var(bt->now_trun_hensu_dic, "闇ダメージ"), std::to_string(d));
  EXPECT_EQ(var(bt->now_trun_hensu_dic, "受けた闇ダメージ_0"), std::to_string(d));
  EXPECT_EQ(var(bt->battele_hensu_dic, "闇ダメージ"), "(none)");
  // The side that received it heals by that amount.
  c(0).status.hp = 50;
  run("＄闇吸収回復", {}, 0);
  EXPECT_EQ(c(0).status.hp, 50 + d);
}

TEST_F(EffectOperations, KnockbackPushesTheTargetUpToDistanceFifty) {
  struct Case {
    const char* card;
    int step;
    bool syoudo;
    int kyori;
    int after;
    const char* shown;
  };
  for (const Case& k :
       {Case{"押す15", 1, false, 45, 50, "50_0"}, Case{"押す15", 1, false, 0, 15, "150_0"},
        Case{"押す15", 1, false, 50, 50, "(none)"}, Case{"赤10", 0, true, 40, 50, "100_0"},
        Case{"赤10", 0, true, 10, 30, "200_0"}, Case{"赤10", 1, true, 10, 10, "(none)"},
        Case{"押す15", 0, true, 0, 35, "350_0"}}) {
    new_battle();
    if (k.syoudo) c(0).status.skill_list_dic["焦土"] = 1;
    c(1).status.kyori = k.kyori;
    const auto kouka = run("＄対象＆相手＄ノックバック", {}, 0, card(k.card), k.step);
    EXPECT_EQ(c(1).status.kyori, k.after) << k.card << " " << k.kyori;
    EXPECT_EQ(var(kouka.hensu_dic, "ノックバック計算"), k.shown) << k.card << " " << k.kyori;
  }
}

TEST_F(EffectOperations, RunsWithoutACardDealNoDamageAndNoKnockback) {
  for (int card_id : {-1, 9999}) {
    new_battle();
    const auto kouka = run("＄対象＆相手＄ダメージ処理＄ノックバック＄変数＿後＆1", {}, 0, card_id);
    EXPECT_EQ(c(1).status.hp, 100);
    EXPECT_EQ(c(1).status.kyori, 0);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(var(kouka.hensu_dic, "後"), "1");
  }
  EXPECT_EQ(lines_with("ダメージ処理：カードがない(-1)"), 1u);
}

TEST_F(EffectOperations, HealsRaiseHpToTheMaximumAndCountTheAmount) {
  struct Case {
    const char* amount;
    int hp;
    int after;
  };
  for (const Case& k : {Case{"30", 90, 100}, Case{"5", 50, 55}, Case{"0", 50, 50},
                        Case{"-5", 50, 50}, Case{"abc", 50, 50}}) {
    new_battle();
    c(1).status.hp = k.hp;
    run("＄対象＆相手＄回復処理", hensu({{"HP回復", k.amount}}), 0);
    EXPECT_EQ(c(1).status.hp, k.after) << k.amount;
    const bool healed = str::str_int(k.amount) > 0;
    EXPECT_EQ(var(bt->now_trun_hensu_dic, "合計回復"), healed ? k.amount : "(none)");
    EXPECT_EQ(var(bt->battele_hensu_dic, "合計回復0"), healed ? k.amount : "(none)");
    if (healed) {
      EXPECT_EQ(titles(), (std::vector<std::string>{"HP変更", "文章_キャラ_状態", "キャラカラー"}));
      EXPECT_EQ(cls::battele::ensyutu_data(commands()[1]).get_data("文"), k.amount);
    }
  }
}

TEST_F(EffectOperations, StatusGrantsShowTheLevelAboveOne) {
  run("＄状態異常＿攻撃＆ターン2＆LV1＄状態異常＿防御＆ターン3＆LV3＆対象＄状態異常＿無い状態＆LV"
      "2");
  EXPECT_EQ(battele_zyoutai::GET_zyoutai_LV(c(0), "攻撃", 0), 1);
  EXPECT_EQ(battele_zyoutai::GET_zyoutai_LV(c(0), "防御", 0), 3);  // the target is the own
  ASSERT_EQ(commands().size(), 2u);
  EXPECT_EQ(cls::battele::ensyutu_data(commands()[0]).get_data("予備表示"), "");
  EXPECT_EQ(lines_with("エラー　状態名：無い状態"), 1u);
  clear_log();
  run("＄対象＆相手＄状態異常＿防御＆ターン3＆LV3＆対象");
  EXPECT_EQ(battele_zyoutai::GET_zyoutai_LV(c(1), "防御", 0), 3);
  ASSERT_EQ(commands().size(), 1u);
  EXPECT_EQ(cls::battele::ensyutu_data(commands()[0]).get_data("予備表示"), "3");
  EXPECT_EQ(cls::battele::ensyutu_data(commands()[0]).get_data("位置"), "1");
}

TEST_F(EffectOperations, CardBreaksAndDrawsNeedACardOnTheRunsStep) {
  // Before the turn's step set-up the combatants have no step cards.
  const auto kouka =
      run("＄対象＆相手＄カード破壊＄ドロー＿剣士_アイテム＄変数＿後＆1", {}, 0, -1, 0);
  EXPECT_TRUE(commands().empty());
  EXPECT_EQ(var(kouka.hensu_dic, "後"), "1");
  // With the step card in place the target's card of the step breaks.
  play(c(1), card("緑5"), 1);
  run("＄対象＆相手＄カード破壊", {}, 0, -1, 1);
  const auto& f = c(1).folder[static_cast<std::size_t>(c(1).step_card[1].folder_iti)];
  EXPECT_EQ((*f.card_data_list)[0].card_break_flag, 1);
  EXPECT_EQ(titles(), (std::vector<std::string>{"文章DB_キャラ_状態"}));
  EXPECT_NE(commands()[0].find("カード破壊"), std::string::npos);
}

TEST_F(EffectOperations, DrawsByTypeAddCardsOfThatType) {
  struct Case {
    const char* type;
    std::vector<int> counts;  // 道具, 道具2, 炎, 爆 (step folder), 爆 (other folder), broken 道具
  };
  for (const Case& k :
       {Case{"剣士_アイテム", {1, 2, 0, 0, 0, 0}}, Case{"剣士_フレイム", {0, 0, 1, 0, 0, 0}},
        Case{"魔導士_ブラスト", {0, 0, 0, 1, 0, 0}},
        Case{"魔導士_ブラストオール", {0, 0, 0, 1, 1, 0}},
        Case{"剣士_アイテム＆対象", {0, 0, 0, 0, 0, 0}}, Case{"何か", {0, 0, 0, 0, 0, 0}}}) {
    new_battle();
    chara& own = c(0);
    card_data broken = slot(card("道具"), 0);
    broken.card_break_flag = 1;
    const int step_folder =
        folder(own, {slot(card("道具"), 0), slot(card("道具2"), 0), slot(card("炎"), 0),
                     slot(card("爆"), 0), slot(card("赤10"), 0)});
    folder(own, {slot(card("爆"), 0), broken});
    own.step_card = {{step_folder, 4, 0}};
    run(std::string("＄ドロー＿") + k.type, {}, 0, -1, 0);
    const auto& a = *own.folder[0].card_data_list;
    const auto& b = *own.folder[1].card_data_list;
    EXPECT_EQ((std::vector<int>{a[0].card_maisu, a[1].card_maisu, a[2].card_maisu, a[3].card_maisu,
                                b[0].card_maisu, b[1].card_maisu}),
              k.counts)
        << k.type;
    EXPECT_EQ(a[4].card_maisu, 0);
    const bool known = k.counts != std::vector<int>(6, 0);
    EXPECT_EQ(commands().size(), known ? 1u : 0u) << k.type;
  }
}

TEST_F(EffectOperations, DarknessRisesToOneHundredUnlessFullyDark) {
  struct Case {
    int own, other, own_flag, other_flag;
    const char* options;
    int own_after, other_after;
    std::vector<std::string> titles;
  };
  for (const Case& k :
       {Case{0, 95, 0, 0, "", 10, 100, {"キャラカラー", "闇変更", "アニメ", "闇変更"}},
        Case{95, 0, 0, 0, "＆SE無し", 100, 20, {"キャラカラー", "闇変更", "闇変更"}},
        Case{5, 5, 1, 1, "", 5, 5, {}}}) {
    new_battle();
    c(0).status.yami_suti = k.own;
    c(1).status.yami_suti = k.other;
    c(0).status.yami_flag = k.own_flag;
    c(1).status.yami_flag = k.other_flag;
    run(std::string("＄闇処理") + k.options, hensu({{"闇", "10"}, {"闇対象", "20"}}));
    EXPECT_EQ(c(0).status.yami_suti, k.own_after) << k.own;
    EXPECT_EQ(c(1).status.yami_suti, k.other_after) << k.own;
    EXPECT_EQ(titles(), k.titles) << k.own;
  }
  new_battle();
  bt->yami_ARI_flag = 0;
  run("＄闇処理", hensu({{"闇", "10"}, {"闇対象", "20"}}));
  EXPECT_EQ(c(0).status.yami_suti + c(1).status.yami_suti, 0);
}

TEST_F(EffectOperations, DarkCardsReplaceCardsWhoseThresholdTheDarknessReaches) {
  const int f = folder(c(0), {slot(card("赤10"), 2), slot(card("緑5"), 1), slot(card("零"), 1)});
  auto& record = DB_tuika::forder_db_dic[c(0).folder[0].floder_ID];
  record.card_list[0].yami_card_id = card("闇撃");
  record.card_list[0].yami_suti = 60;
  record.card_list[1].yami_card_id = card("闇撃");
  record.card_list[1].yami_suti = 61;
  (*c(0).folder[0].card_data_list)[0].card_break_flag = 1;
  c(0).status.yami_suti = 60;
  battele_syori_kouka_sub sub;
  sub.bt = bt.get();
  sub.folder_yami_card_HENKA_ALLFODER(0);
  const auto& cards = *c(0).folder[static_cast<std::size_t>(f)].card_data_list;
  EXPECT_EQ(cards[0].card_OOMOTO_DB_id, card("闇撃"));
  EXPECT_EQ(cards[0].yami_card_flag, 1);
  EXPECT_EQ(cards[0].card_maisu, 2);       // the count and
  EXPECT_EQ(cards[0].card_break_flag, 1);  // the break stay
  EXPECT_EQ(cards[1].card_OOMOTO_DB_id, card("緑5"));
  // Fully dark: every card with a dark version turns.
  c(0).status.yami_flag = 1;
  sub.folder_yami_card_HENKA(c(0), f);
  EXPECT_EQ(cards[1].card_OOMOTO_DB_id, card("闇撃"));
  EXPECT_EQ(cards[2].card_OOMOTO_DB_id, card("零"));
}

TEST_F(EffectOperations, ThePerTurnDrawTakesOneWeightedCardAFolderFromTheSeed) {
  chara& own = c(0);
  folder(own, {slot(card("赤10"), 1, 2), slot(card("緑5"), 1, 0)});   // 5 and 3 entries
  folder(own, {slot(card("赤10"), 1, -1), slot(card("緑5"), 1, 0)});  // never the first
  const int stopped = folder(own, {slot(card("赤10"), 1, 0)});
  own.folder[static_cast<std::size_t>(stopped)].teisi_TRUN = 2;
  folder(own, {slot(card("赤10"), 1, -1)});  // nothing to draw
  sub::ran_seed seed(3), same(3);
  battele_syori_kouka_bunki_kobetu::dorow_folder_card(own, &seed);
  const int r0 = sub::ran(0, 7, &same);
  const int r1 = sub::ran(0, 2, &same);
  EXPECT_EQ((*own.folder[0].card_data_list)[r0 < 5 ? 0 : 1].card_maisu, 2);
  EXPECT_EQ((*own.folder[0].card_data_list)[r0 < 5 ? 1 : 0].card_maisu, 1);
  EXPECT_EQ((*own.folder[1].card_data_list)[0].card_maisu, 1);
  EXPECT_EQ((*own.folder[1].card_data_list)[1].card_maisu, 2);
  (void)r1;
  EXPECT_EQ(seed.now_iti, same.now_iti);
  EXPECT_EQ(own.folder[2].teisi_TRUN, 1);
  EXPECT_EQ((*own.folder[2].card_data_list)[0].card_maisu, 1);
  EXPECT_EQ((*own.folder[3].card_data_list)[0].card_maisu, 1);
  // Second turn still stopped, third draws.
  battele_syori_kouka_bunki_kobetu::dorow_folder_card(own, &seed);
  EXPECT_EQ((*own.folder[2].card_data_list)[0].card_maisu, 1);
  battele_syori_kouka_bunki_kobetu::dorow_folder_card(own, &seed);
  EXPECT_EQ((*own.folder[2].card_data_list)[0].card_maisu, 2);
}

TEST_F(EffectOperations, CardsAtZeroInTheSnapshotAreDrawnFirstThenCardsAtZeroNow) {
  chara& own = c(0);
  folder(own, {slot(card("赤10"), 3, 50), slot(card("緑5"), 0, 0), slot(card("零"), 2, 50)});
  sub::ran_seed seed(7);
  // No snapshot: the card at zero now is the only one of list B.
  battele_syori_kouka_bunki_kobetu::dorow_folder_card(own, &seed);
  EXPECT_EQ((*own.folder[0].card_data_list)[1].card_maisu, 1);
  EXPECT_EQ(own.folder[0].zero_yusen_SInai_flag, 1);
  // A snapshot with the third card at zero: that card, whatever the weights.
  battele_syori_kouka_bunki_kobetu::maiking_old_folder(own);
  (*own.old_folder[0].card_data_list)[2].card_maisu = 0;
  battele_syori_kouka_bunki_kobetu::dorow_folder_card(own, &seed);
  EXPECT_EQ((*own.folder[0].card_data_list)[2].card_maisu, 3);
  EXPECT_EQ(own.folder[0].zero_yusen_SInai_flag, 1);
  // The snapshot is a copy.
  battele_syori_kouka_bunki_kobetu::maiking_old_folder(own);
  (*own.folder[0].card_data_list)[0].card_maisu = 9;
  EXPECT_EQ((*own.old_folder[0].card_data_list)[0].card_maisu, 3);
  // Nothing at zero anywhere: any card, flag 0.
  battele_syori_kouka_bunki_kobetu::dorow_folder_card(own, &seed);
  EXPECT_EQ(own.folder[0].zero_yusen_SInai_flag, 0);
}

TEST_F(EffectOperations, TheSpecialDrawNeedsTheSkillAndBothMarksAtTwo) {
  chara& own = c(0);
  folder(own, {slot(card("赤10"), 0), slot(card("必殺"), 0)});
  battele_syori_kouka_bunki_kobetu::tokusy_dolor(own, nullptr);
  EXPECT_TRUE(own.status.tokusyu_flag_dic.empty());  // no skill
  own.status.skill_list_dic["ショタ必殺"] = 1;
  battele_syori_kouka_bunki_kobetu::tokusy_dolor(own, nullptr);
  EXPECT_EQ(var(own.status.tokusyu_flag_dic, "ショタ_剣士_蓄積"), "0");
  EXPECT_EQ((*own.folder[0].card_data_list)[1].card_maisu, 0);
  own.status.tokusyu_flag_dic["ショタ_剣士_蓄積"] = "2";
  own.status.tokusyu_flag_dic["ショタ_魔導士_蓄積"] = "3";
  battele_syori_kouka_bunki_kobetu::tokusy_dolor(own, nullptr);
  EXPECT_EQ((*own.folder[0].card_data_list)[1].card_maisu, 1);
  EXPECT_EQ(var(own.status.tokusyu_flag_dic, "ショタ_魔導士_蓄積"), "0");
}

// The limits that keep damaged cells and runaway scripts from breaking a battle: each row
// reports what came out beside what must.
TEST_F(EffectOperations, DamagedValuesAndRunawayTextsStopAtTheirLimits) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Row {
    const char* name;
    std::function<std::string()> got;
    std::string want;
  };
  platform::LogCapture log;
  const std::vector<Row> rows = {
      {"a text append that would pass 64 KiB is refused, earlier appends stay",
       [&] {
         // 1,000 characters appended 100 times: 65 fit, the rest are refused.
         const std::string piece(1000, 'x');
         const auto kouka = run("＄FOR_100＆{＄文字列＿S＆" + piece + "＆追加＄}");
         return std::to_string(var(kouka.hensu_dic, "S").size()) + " " +
                std::to_string(log.count_containing("文字列変数が長すぎるので追加しません：S"));
       },
       "65000 35"},
      {"a variable sum saturates at the int range",
       [&] {
         const auto kouka =
             run("＄変数＿A＆2147483647＄変数＿A＆加算5＄変数＿B＆-2147483648"
                 "＄変数＿B＆加算-5");
         return var(kouka.hensu_dic, "A") + " " + var(kouka.hensu_dic, "B");
       },
       std::to_string(kMax) + " " + std::to_string(kMin)},
      {"skill levels of several folders add up saturating",
       [&] {
         chara& own = c(0);
         own.folder.clear();
         const std::pair<int, int> levels[] = {{kMax, kMin}, {kMax, -5}, {5, 0}};
         for (const auto& [up, down] : levels) {
           const int f = folder(own, {});
           auto& skills = DB_tuika::forder_db_dic[own.folder[static_cast<std::size_t>(f)].floder_ID]
                              .tokusyu_kouka_dic;
           skills["威力アップ"] = up;
           skills["未熟"] = down;
         }
         b_c::skill_KEISAn(own);
         return std::to_string(b_c::skill_LV_GET(own, "威力アップ").LV) + " " +
                std::to_string(b_c::skill_LV_GET(own, "未熟").LV);
       },
       std::to_string(kMax) + " " + std::to_string(kMin)},
      {"the power modifiers add up saturating, and so does the power",
       [&] {
         chara& own = c(0);
         own.step_kihon_hosei = {kMax};
         own.status.skill_list_dic["威力アップ"] = kMax;
         const auto high = b_c::iryoku_keisan(card("赤10"), &own, 0, nullptr);
         own.step_kihon_hosei = {kMin};
         own.status.skill_list_dic["威力アップ"] = kMin;
         const auto low = b_c::iryoku_keisan(card("赤10"), &own, 0, nullptr);
         own.step_kihon_hosei.clear();
         own.status.skill_list_dic = {};
         return std::to_string(high.iryoku_hosei) + " " + std::to_string(high.iryoku) + " " +
                std::to_string(low.iryoku_hosei) + " " + std::to_string(low.iryoku);
       },
       std::to_string(kMax) + " " + std::to_string(kMax) + " " + std::to_string(kMin) + " " +
           std::to_string(kMin + 10)},  // 赤10's power over the lowest sum
      {"a draw ease counts at most 1,000 entries a card",
       [&] {
         // Uncapped, the first card would put over two thousand million entries in the lists.
         chara& own = c(0);
         own.folder.clear();
         folder(own, {slot(card("赤10"), 1, kMax), slot(card("緑5"), 1, 0)});
         sub::ran_seed seed(11);
         battele_syori_kouka_bunki_kobetu::dorow_folder_card(own, &seed);
         const auto& cards = *own.folder[0].card_data_list;
         return std::to_string(cards[0].card_maisu) + " " + std::to_string(cards[1].card_maisu);
       },
       // The seed's pick over 3 + 1,000 entries of the first card and 3 of the second.
       [] {
         sub::ran_seed same(11);
         return sub::ran(0, 1003 + 3 - 1, &same) < 1003 ? "2 1" : "1 2";
       }()},
  };
  for (const Row& row : rows) EXPECT_EQ(row.got(), row.want) << row.name;
}

}  // namespace
}  // namespace grotto::testing
