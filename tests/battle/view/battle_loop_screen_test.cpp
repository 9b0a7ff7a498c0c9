// The battle loop on the drawing screen: a whole battle of the fixture's pair, "超加速" held,
// reaches a winner through the screen's set-up, background, captions and backdrops, and its end
// leaves no picture of the battle; a tutorial battle ending at its limit leaves no run playing on
// the screen its caller drops.

#include <gtest/gtest.h>

#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "battle/rules/battele_syori.hpp"
#include "picture/pic.hpp"
#include "tests/battle/view/view_fixture.hpp"

namespace grotto {
namespace {

class BattleLoopScreen : public testing::BattleRunFixture {};

TEST_F(BattleLoopScreen, AWholeBattleReachesAWinnerAndItsEndLeavesNoPicture) {
  rt.random.reseed(7);
  sub::kasoku = 100;
  platform::Task<void> task = bt->main();
  for (int i = 0; i < 100000 && !task.done(); ++i) rt.run_frames(1);
  ASSERT_TRUE(task.done());
  task.get();
  EXPECT_GE(bt->syouri_zinei, 0);
  EXPECT_GT(bt->now_turn, 0);
  // The screen drew the field and the panels during the battle.
  EXPECT_FALSE(bt->pt->pic_name_list_dic.empty());
  const std::string kiso = bt->pt->pic_name_kiso;
  bt->end();
  EXPECT_EQ(bt->pt, nullptr);
  rt.run_frames(70);
  std::size_t left = 0;
  for (const auto& [name, entry] : picture::pic_cach_list) {
    (void)entry;
    if (name.rfind(kiso, 0) == 0) ++left;
  }
  EXPECT_EQ(left, 0u);
}

TEST_F(BattleLoopScreen, ATutorialEndingAtItsLimitLeavesNoRunOnTheDroppedScreen) {
  rt.random.reseed(7);
  bt->battele_titile = "チュートリアル1";
  bt->battele_titile_tokusyu_flag = "09_1_勝利";
  bt->tyuto_hozon_trun = -4;  // past the limit from the first turn
  platform::Task<void> task = bt->main();
  for (int i = 0; i < 20000 && !task.done(); ++i) rt.run_frames(1);
  ASSERT_TRUE(task.done());
  task.get();
  EXPECT_EQ(bt->syouri_zinei, -1);
  for (const auto& run : bt->pt->zikkou_list)
    if (run) EXPECT_EQ(run->move_END_flag, 1) << "a run still plays after the battle";
  bt->end();
  rt.run_frames(70);  // a run left playing would resume on the freed screen
}

}  // namespace
}  // namespace grotto
