// Drawing only what changed on the battle screen (the stage camera's texture drawn again where
// the figures moved, the screen where the texture or its own pictures changed) gives the pixels
// of a whole redraw, frame after frame: a battle played under "超加速" by the automatic player
// (the opening, the standing motions, the turns' staging) and a scripted exchange of blows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/rules/battele_print_bunki.hpp"
#include "tests/battle/view/view_fixture.hpp"
#include "tests/platform/render/whole_redraw.hpp"

namespace grotto {
namespace {

class BattlePartialRedraw : public testing::BattleRunFixture {
 protected:
  BattlePartialRedraw() {
    if (platform::scene().find_root("Main Camera").empty())
      platform::make_main_camera(platform::scene());
    renderer().invalidate();
    renderer().reset_stats();
  }

  // One frame of the game, drawn both ways; false (with the frame's number) when they differ.
  ::testing::AssertionResult frame(int number) {
    rt.run_frames(1);
    platform::testing::WholeRedraw::Frames f = check.frame(renderer(), platform::scene());
    if (f.report.partial) ++partial;
    std::size_t n = platform::testing::WholeRedraw::differing(f.drawn, f.whole);
    if (n == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << n << " pixels differ in frame " << number;
  }

  platform::testing::WholeRedraw check;
  int partial = 0;
};

TEST_F(BattlePartialRedraw, AStagedBattleDrawsThePixelsOfAWholeRedraw) {
  rt.random.reseed(7);
  sub::kasoku = 100;
  platform::Task<void> task = bt->main();
  int frames = 0;
  for (; frames < 180 && !task.done(); ++frames) ASSERT_TRUE(frame(frames));
  EXPECT_GE(frames, 180);
  EXPECT_GE(partial, frames / 3);
  EXPECT_GT(renderer().stats().targets_partial, frames / 3);  // the stage, where figures moved
  for (int i = 0; i < 100000 && !task.done(); ++i) rt.run_frames(1);
  ASSERT_TRUE(task.done());
  task.get();
  bt->end();
  rt.run_frames(70);
}

TEST_F(BattlePartialRedraw, AScriptedExchangeOfBlowsDrawsThePixelsOfAWholeRedraw) {
  set_up();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(frame(i));
  // Side 0 approaches side 1 and strikes: motions, the hit flash, colours, damage texts, the HP
  // trail, a status text, the way back.
  bt->pt_bunki->ensyutu_log = {
      "＄拘束＄0",
      "＄拘束＄1",
      "＃キャラ移動_お互い接近＄＆＄位置＄0＆＄対象位置＄1＆＄秒＄0.4＆＄割合＄0.5＆＄跳＄跳",
      "＃ウェイト＄",
      "＃モーション＄＆＄名前＄戦闘_攻撃＆＄位置＄0＆＄ポイント＄0＆＄終点ポイント＄0",
      "＃任意ウェイト＄＆＄秒＄0.3",
      "＃ヒット画面エフェクト＄＆＄位置＄1＆＄カラー＄255_255_255",
      "＃キャラカラー＄＆＄位置＄1＆＄カラー＄255_80_80＆＄秒＄0.3",
      "＃文章_キャラ_ダメージ＄＆＄位置＄1＆＄文＄12＆＄カラー＄255_60_60",
      "＃HP変更＄＆＄位置＄1＆＄最大HP＄28＆＄元HP＄28＆＄現在HP＄13＆＄秒＄0.6",
      "＃文章_キャラ_状態＄＆＄位置＄1＆＄文＄防御＆＄秒＄1",
      "＃ウェイト＄",
      "＃キャラ移動_指定＄＆＄位置＄0＆＄秒＄0.3",
      "＃キャラ移動_指定＄＆＄位置＄1＆＄秒＄0.3",
      "＃完全ウェイト＄"};
  platform::Task<void> started = bt->pt_bunki->zikkou();
  platform::Task<void> done = bt->pt_bunki->last_wait();
  int frames = 3;
  for (; frames < 600 && !done.done(); ++frames) ASSERT_TRUE(frame(frames));
  EXPECT_TRUE(done.done());
  EXPECT_GE(partial, (frames - 3) / 4);  // the hit flash and the approach change much of it
  pt->END();
}

}  // namespace
}  // namespace grotto
