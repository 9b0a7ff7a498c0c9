// The card processing runner: where a run's variables come from and which wins, an entry the
// table lacks, and the darkness-seed check after every completed run.

#include <gtest/gtest.h>

#include <string>

#include "battle/rules/battele_step_syori.hpp"
#include "tests/battle/rules/effect_run_fixture.hpp"

namespace grotto::testing {
namespace {

class CardRunner : public EffectRunTest {
 protected:
  CardRunner() {
    step.bt = bt.get();
    step.step_iti = 0;
    step.card_id_list = {card("赤10"), card("緑5")};
    step.card_hensu_dic_list = {sub::str_dic{}, sub::str_dic{}};
  }

  void entry(const std::string& name, std::string script, const sub::str_dic& kihon = {},
             const sub::str_dic& uwagaki = {}) {
    DB_tuika::syori_naiyou_hosei_str(script);
    DB_tuika::sentou_syori_dic[name] = {script, uwagaki, kihon};
  }

  void zikkou(int zinei, const std::string& name, std::optional<sub::str_dic> tuika = {}) {
    platform::Task<void> task = step.sentou_syori_zikkou(zinei, name, std::move(tuika));
    ASSERT_TRUE(task.done());
    task.get();
  }

  std::string battle_var(const std::string& name) {
    return sub::GET_hensu_dic(bt->battele_hensu_dic, name, "(none)");
  }

  battele_step_syori step;
};

TEST_F(CardRunner, VariablesComeFromTheCardTheEntryTheCallAndTheMotionNumber) {
  // Card 1, entry default 2, entry override 3, extra 4, motion number 42.
  entry("試験",
        "＄バトル変数＿A＆＃A＃＄バトル変数＿B＆＃B＃＄バトル変数＿C＆＃C＃＄バトル変数＿D＆＃D＃"
        "＄バトル変数＿E＆＃E＃＄バトル変数＿乱＆＃モーション乱数＃",
        hensu({{"B", "2"}, {"C", "2"}, {"D", "2"}}), hensu({{"D", "3"}, {"E", "3"}}));
  step.card_hensu_dic_list[1] = hensu({{"A", "1"}, {"B", "1"}, {"D", "1"}});
  c(1).one_step_status.motion_ran_su = 42;
  zikkou(1, "試験", hensu({{"E", "4"}, {"モーション乱数", "99"}}));
  EXPECT_EQ(battle_var("A"), "1");  // the card's
  EXPECT_EQ(battle_var("B"), "1");  // a default adds only what is missing
  EXPECT_EQ(battle_var("C"), "2");
  EXPECT_EQ(battle_var("D"), "3");  // an override replaces
  EXPECT_EQ(battle_var("E"), "4");  // the call's extra replaces that
  EXPECT_EQ(battle_var("乱"), "42");
  // The run is side 1's: its restraint comes first, with its card.
  EXPECT_EQ(bt->pt_bunki->ensyutu_log.front(), "＄拘束＄1");
  // A second run of the side sees the same base variables.
  bt->battele_hensu_dic.clear();
  zikkou(1, "試験");
  EXPECT_EQ(battle_var("E"), "3");
  EXPECT_EQ(battle_var("乱"), "42");
}

TEST_F(CardRunner, AMissingEntryRunsNothing) {
  step.card_id_list[0] = card("闇種");
  zikkou(0, "無い");
  zikkou(0, "");
  EXPECT_TRUE(bt->pt_bunki->ensyutu_log.empty());
  EXPECT_EQ(lines_with("戦闘処理予備脱脂エラー:処理DB名義(0)：「無い」"), 1u);
  EXPECT_EQ(bt->yami_tane_finisi, 0);
}

TEST_F(CardRunner, TheDarkSeedCardSetsItsFlagAfterAnyCompletedRun) {
  entry("モーション初期化", "＄ウェイト＿0");
  zikkou(0, "モーション初期化");
  EXPECT_EQ(bt->yami_tane_finisi, 0);
  step.card_id_list[1] = card("闇種");
  zikkou(1, "モーション初期化");
  EXPECT_EQ(bt->yami_tane_finisi, 1);
}

TEST_F(CardRunner, TheRunDealsTheSidesCardInItsStep) {
  entry("斬る", "＄対象＆相手＄ダメージ処理");
  zikkou(0, "斬る");
  EXPECT_EQ(c(1).status.hp, 100 - b_c::DaMEGI_keisan(card("赤10"), &c(0), 0, &c(1)).iryoku);
}

}  // namespace
}  // namespace grotto::testing
