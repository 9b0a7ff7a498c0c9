// The tutorial battles' script: from the battle's title, lesson mark, enemy HP and turns, which
// set-up, log run and lesson run and what the battle's progress fields become; the distance
// reset of a failed tutorial 2 attack.
#include <gtest/gtest.h>

#include "battle/ui/battele_player_sub.hpp"
#include "battle/ui/battele_sousa_sub.hpp"
#include "tests/battle/ui/lesson_fixture.hpp"

namespace grotto::testing {
namespace {

// Set-ups, log runs and lessons all report into one list, so a test can check their order against
// each other and not just that each took place.
class LessonScript : public LessonFixture {
 protected:
  LessonScript() {
    battele_player_sub::kiroku_for_tests = &kiroku;
    battele_sousa_sub::kiroku_for_tests = &kiroku;
    // Lessons finish at once and need no clicks; what remains to check is which lesson was asked
    // for, and that is written to the record.
    battele_player_sub::tyuto_rial_for_tests = [](battele&, std::string) -> platform::Task<void> {
      co_return;
    };
  }
  std::vector<std::string> kiroku;
};

// Each row gives a battle's state before the step and what must have run and changed after it. A
// mark counts only together with its battle's title: 04ステップ見る leads on in チュートリアル1 and does
// nothing in チュートリアル2.
TEST_F(LessonScript, OneStepPerTurnFromTheMark) {
  struct Case {
    const char* titile;
    const char* mark;
    bool enemy_full;
    // The second number is the turn stored at the last advance, and later lessons wait three turns
    // from it. With 3 stored, turn 5 runs nothing and turn 6 runs 52ドロー and stores 6; turn 9 then
    // runs 53最後に and stores 9.
    int turn, hozon;
    std::vector<std::string> run;  // set-ups, log runs ("ログ") and lessons ("課題：…")
    const char* new_mark;
    int new_turn, new_hozon;
  };
  const std::string L = "ログ";
  auto K = [](const char* name) { return std::string("課題：") + name; };
  // A failed goal keeps its mark so that it is tried again. With 50導入 at turn 4 and the enemy at
  // full HP, the failure lesson runs and the turn goes back to 2; with the enemy hurt, the mark
  // advances and the turn is stored.
  const Case cases[] = {
      {"チュートリアル1", "", true, 1, 0, {L}, "", 1, 0},
      {"チュートリアル1", "04ステップ見る", true, 2, 0, {"tyuto_01", L, K("05_1ターン後")},
       "05_1ターン後", 2, 0},
      {"チュートリアル1", "06_1_0ステップ補正", true, 3, 0,
       {"tyuto_03_zokusei_make", K("07威力説明後")}, "07威力説明後", 3, 0},
      {"チュートリアル1", "07威力説明後", true, 4, 0,
       {"tyuto_03_zokusei_sentaku", K("08属性説明後")}, "08属性説明後", 4, 0},
      {"チュートリアル1", "08属性説明後", true, 5, 0,
       {"tyuto_03_zokusei_sentaku", L, K("09_0_負け")}, "08属性説明後", 5, 0},
      {"チュートリアル1", "08属性説明後", false, 5, 0,
       {K("09_1_勝利"), "tyuto_09_tuzyou_fokder", L}, "09_1_勝利", 3, 3},
      {"チュートリアル1", "05_1ターン後", true, 3, 0, {}, "05_1ターン後", 3, 0},
      {"チュートリアル2", "", true, 1, 0, {"tyuto_10_kyori", L, K("50導入")}, "50導入", 1, 0},
      {"チュートリアル2", "50導入", true, 4, 0,
       {"tyuto_10_kyori", L, K("51_0アドバンテージ失敗")}, "50導入", 2, 0},
      {"チュートリアル2", "50導入", false, 3, 0,
       {"tyuto_11_utiai", L, K("51_1アドバンテージ成功")}, "51_1アドバンテージ成功", 3, 3},
      {"チュートリアル2", "51_1アドバンテージ成功", true, 5, 3, {}, "51_1アドバンテージ成功", 5, 3},
      {"チュートリアル2", "51_1アドバンテージ成功", true, 6, 3, {"tyuto_11_utiai", L, K("52ドロー")},
       "52ドロー", 6, 6},
      {"チュートリアル2", "52ドロー", true, 9, 6, {"tyuto_11_utiai", L, K("53最後に")}, "53最後に",
       9, 9},
      {"チュートリアル2", "04ステップ見る", true, 2, 0, {}, "04ステップ見る", 2, 0},
      {"通常", "", true, 1, 0, {}, "", 1, 0},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.titile) + " " + c.mark + " turn " + std::to_string(c.turn);
    // A new battle for every row, so that no folder, mark or turn is carried over from the row
    // before.
    battle(c.titile);
    bt->battele_titile_tokusyu_flag = c.mark;
    bt->now_turn = c.turn;
    bt->tyuto_hozon_trun = c.hozon;
    // One missing point is enough: the script asks whether the enemy was hit at all, not how hard.
    side(1).status.hp = c.enemy_full ? side(1).status.max_hp : side(1).status.max_hp - 1;
    kiroku.clear();
    flow = battele_player_sub::tyuto_riaru_foloder_iziri_first(*bt);
    ASSERT_TRUE(until([&] { return flow.done(); }, 120)) << what;
    // A coroutine that threw also counts as done; get() brings the exception out.
    flow.get();
    EXPECT_EQ(kiroku, c.run) << what;
    EXPECT_EQ(bt->battele_titile_tokusyu_flag, c.new_mark) << what;
    EXPECT_EQ(bt->now_turn, c.new_turn) << what;
    EXPECT_EQ(bt->tyuto_hozon_trun, c.new_hozon) << what;
  }
}

TEST_F(LessonScript, FirstTurnOfTutorialOneClearsCorrectionsAndFillsThePlayer) {
  battle("チュートリアル1");
  // Non-zero on both sides, so the reset is visible. What remains is a list holding a single 0,
  // not an empty list.
  for (int zinei : {0, 1}) side(zinei).step_kihon_hosei = {4};
  side(0).status.hp = 1;
  flow = battele_player_sub::tyuto_riaru_foloder_iziri_first(*bt);
  ASSERT_TRUE(until([&] { return flow.done(); }, 120));
  for (int zinei : {0, 1}) EXPECT_EQ(side(zinei).step_kihon_hosei, std::vector<int>{0});
  EXPECT_EQ(side(0).status.hp, side(0).status.max_hp);
}

TEST_F(LessonScript, AFailedDistanceAttackPutsBothAtFifteen) {
  battle("チュートリアル2");
  bt->battele_titile_tokusyu_flag = "50導入";
  // The enemy's HP is left alone, so the attack counts as failed. Both distances start at 40, away
  // from the expected 15, and the turn must become 2 as in the failure row of the table.
  side(0).status.kyori = side(1).status.kyori = 40;
  flow = battele_player_sub::tyuto_riaru_foloder_iziri_first(*bt);
  ASSERT_TRUE(until([&] { return flow.done(); }, 300));
  flow.get();
  EXPECT_EQ(side(0).status.kyori, 15);
  EXPECT_EQ(side(1).status.kyori, 15);
  EXPECT_EQ(bt->now_turn, 2);
}

}  // namespace
}  // namespace grotto::testing
