// The log executor on fake wait checks: the restraint order of three logs, which wait lets a
// move animation go at its effect end and a motion at its wait point, a log with nothing to wait
// for ending in its frame, last_wait over executors started meanwhile, a failing command and a
// cancellation that still finish the run, and lines that are not commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/g.hpp"
#include "tests/battle/rules/log_fixture.hpp"

namespace grotto::testing {
namespace {

using PresentationLogExecutor = LogTest;

TEST_F(PresentationLogExecutor, ALogRestrainingABusyCombatantWaitsForTheEarlierLog) {
  play({"＄拘束＄1", "＃任意ウェイト＄＆＄秒＄0.5", "＃A＄"});
  play({"＄拘束＄0", "＃B＄"});
  play({"＄拘束＄1", "＄拘束＄1", "＃C＄"});
  const auto& list = bt->pt->zikkou_list;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2]->kousoku_sentou_iti_list, std::vector<int>{1});
  // The log of position 0 plays at once beside the first; the third waits.
  EXPECT_EQ(screen->frame_of("B"), 0);
  EXPECT_EQ(list[1]->move_END_flag, 1);
  EXPECT_EQ(screen->frame_of("C"), -1);
  rt.run_frames(10);
  EXPECT_EQ(screen->frame_of("C"), -1);
  rt.run_frames(10);
  const long long a = screen->frame_of("A");
  ASSERT_GT(a, 10);
  // The third plays in the frame the first finished, and nothing of it before.
  EXPECT_EQ(screen->frame_of("C"), a);
  for (const recording_screen::played& p : screen->plays) {
    if (p.zikkou == 2) {
      EXPECT_GE(static_cast<long long>(p.frame), a) << p.title;
    }
  }
  EXPECT_EQ(list[2]->move_END_flag, 1);
}

TEST_F(PresentationLogExecutor, PlainAndCompleteWaitsLetDifferentProcessesGo) {
  // Fakes of the picture checks: a move runs until it completes, or (early-end argument 1)
  // until its effect end; a motion runs until it completes, or (flag 1) until its wait point.
  bool move_complete = false;
  battele_print_logzikkou_bunki::checks.move =
      [&](const std::string& pic_name, const std::shared_ptr<cls_temp::move_data>& moves, int totyu,
          int roopsu) {
        EXPECT_EQ(pic_name, "移動の絵");
        EXPECT_EQ(roopsu, 1000);
        return !move_complete && !(totyu == 1 && moves->eff_syuuryo_flag == 1);
      };
  battele_print_logzikkou_bunki::checks.motion =
      [](const std::shared_ptr<cls_temp::motion_syori_data>& motion, int flag) {
        return motion->syori_kanzen_end_flag == 0 &&
               !(flag != 0 && motion->syori_wait_end_flag == 1);
      };
  play({"＃移動＄", "＃ウェイト＄", "＃移動後の普通＄", "＃完全ウェイト＄", "＃普通の後の完全＄"});
  play({"＃移動＄", "＃完全ウェイト＄", "＃移動後の完全＄"});
  play({"＃モーション＄", "＃完全ウェイト＄", "＃動き後の完全＄"});
  play({"＃モーション＄", "＃ウェイト＄", "＃動き後の普通＄"});
  rt.run_frames(2);
  EXPECT_EQ(screen->frame_of("移動後の普通"), -1);
  EXPECT_EQ(screen->frame_of("動き後の完全"), -1);

  screen->move_handle->eff_syuuryo_flag = 1;       // effect end
  screen->motion_handle->syori_wait_end_flag = 1;  // wait point
  rt.run_frames(1);
  EXPECT_EQ(screen->frame_of("移動後の普通"), 3);
  EXPECT_EQ(screen->frame_of("動き後の完全"), 3);
  // An entry a wait found finished is not looked at again, not even by a complete wait.
  EXPECT_EQ(screen->frame_of("普通の後の完全"), 3);
  rt.run_frames(3);
  EXPECT_EQ(screen->frame_of("移動後の完全"), -1);
  EXPECT_EQ(screen->frame_of("動き後の普通"), -1);

  move_complete = true;
  screen->motion_handle->syori_kanzen_end_flag = 1;
  rt.run_frames(1);
  EXPECT_EQ(screen->frame_of("移動後の完全"), 7);
  EXPECT_EQ(screen->frame_of("動き後の普通"), 7);
  for (const auto& zikkou : bt->pt->zikkou_list) {
    EXPECT_EQ(zikkou->move_END_flag, 1);
    for (const auto& entry : zikkou->wait_data_list) EXPECT_EQ(entry->end_flag, 1);
  }
  EXPECT_EQ(bt->pt->zikkou_list[0]->wait_data_list[0]->type, 3);
  EXPECT_EQ(bt->pt->zikkou_list[2]->wait_data_list[0]->type, 5);
}

TEST_F(PresentationLogExecutor, AnEmptyLogEndsInItsFrameAndLastWaitCompletesAtOnce) {
  platform::Task<void> nothing_started = writer().last_wait();
  EXPECT_TRUE(nothing_started.done());
  play({});
  ASSERT_EQ(bt->pt->zikkou_list.size(), 1u);
  EXPECT_EQ(bt->pt->zikkou_list[0]->move_END_flag, 1);
  // Of the two closing commands only "レイヤー全員戻す" reaches the screen.
  ASSERT_EQ(screen->plays.size(), 1u);
  EXPECT_EQ(screen->plays[0].title, "レイヤー全員戻す");
  platform::Task<void> done = writer().last_wait();
  EXPECT_TRUE(done.done());
  EXPECT_TRUE(bt->pt->zikkou_list.empty());
  EXPECT_EQ(frame(), 0u);
}

TEST_F(PresentationLogExecutor, LastWaitAlsoWaitsForExecutorsStartedMeanwhile) {
  play({"＃任意ウェイト＄＆＄秒＄0.2"});
  platform::Task<void> waiting = writer().last_wait();
  rt.run_frames(3);
  play({"＃任意ウェイト＄＆＄秒＄1"});
  rt.run_frames(10);
  EXPECT_FALSE(waiting.done());
  rt.run_frames(30);
  EXPECT_TRUE(waiting.done());
  EXPECT_TRUE(bt->pt->zikkou_list.empty());
}

TEST_F(PresentationLogExecutor, AFailingCommandStillFinishesTheRun) {
  play({"＃前＄", "＃失敗＄", "＃後＄"});
  const auto run = bt->pt->zikkou_list[0];
  EXPECT_EQ(run->move_END_flag, 1);
  EXPECT_NE(screen->frame_of("前"), -1);
  EXPECT_EQ(screen->frame_of("後"), -1);  // the run ends at the failing command
  EXPECT_EQ(log.count_containing("エラー!："), 1u);
  EXPECT_EQ(log.count_containing("playback failed"), 1u);
  platform::Task<void> done = writer().last_wait();
  EXPECT_TRUE(done.done());
}

TEST_F(PresentationLogExecutor, ACancellationGoesThroughAndStillFinishesTheRun) {
  play({"＃任意ウェイト＄＆＄秒＄5", "＃後＄"});
  platform::Task<void> waiting = writer().last_wait();
  const auto run = bt->pt->zikkou_list[0];
  rt.run_frames(2);
  EXPECT_EQ(run->move_END_flag, 0);
  log.clear();
  g::tsk_con.cancel();
  g::tsk_con = platform::CancellationSource();
  rt.run_frames(1);
  EXPECT_EQ(run->move_END_flag, 1);
  EXPECT_EQ(screen->frame_of("後"), -1);
  // The runner took the cancellation: no failure line of its own.
  EXPECT_EQ(log.error_count(), 0u);
  EXPECT_TRUE(waiting.done());  // last_wait's own wait was cancelled too
}

TEST_F(PresentationLogExecutor, LinesThatAreNoCommandsPlayNothing) {
  d::debag_flag = 1;
  play({"ウェイト", "＃＄", "＄", "＃名前だけ＄＆＄＆＄＄", "＄拘束＄0＄拘束＄1"});
  const auto run = bt->pt->zikkou_list[0];
  EXPECT_EQ(run->move_END_flag, 1);
  EXPECT_EQ(run->kousoku_sentou_iti_list, (std::vector<int>{0, 1}));
  std::vector<std::string> titles;
  for (const auto& p : screen->plays) titles.push_back(p.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"名前だけ", "レイヤー全員戻す"}));
  EXPECT_EQ(log.count_containing("演出ログの行が読めません："), 3u);
}

}  // namespace
}  // namespace grotto::testing
