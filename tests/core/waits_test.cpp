// Frame and second waits: frame counts at 1/30 s, acceleration and cancellation; countdowns.
#include <gtest/gtest.h>

#include "core_fixture.hpp"

namespace grotto {
namespace {

// Steps the headless runtime one frame at a time and counts how many frames a wait needs before
// its task is done. The waits depend on shared state that the tests set directly: the speed factor
// sub::kasoku with its named factors, the cancellation source g::tsk_con and the clock
// g::stop_watch. Countdowns and checkpoints are read back by key, with frames run in between to
// move the time on.
class Waits : public testing::CoreFixture {
 protected:
  // Frames until the task is done (0 when it completed inside the call).
  int frames_until_done(platform::Task<void>& t, int limit = 500) {
    // The limit turns a wait that never ends into a wrong count instead of a test that hangs.
    int frames = 0;
    while (!t.done() && frames < limit) {
      rt.run_frames(1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(Waits, SecondsTakeTheseFramesAtOneThirtiethOfASecond) {
  struct Row {
    double sec;
    float kasoku;
    int ok_flag;
    int frames;
  };
  // Zero seconds still costs one frame, while a negative time ends inside the call. 0.5 s and 2 s
  // take one frame more than sec * 30 (16 and 61), but 1 s takes exactly 30, so a change in how
  // the time is summed shows here. With ok_flag 0 the factor is ignored: 1 s at factor 100 takes
  // 30 frames, not 1.
  const Row rows[] = {
      {0, 1, 1, 1},  {-1, 1, 1, 0}, {0.5, 1, 1, 16}, {1, 1, 1, 30},
      {2, 1, 1, 61}, {1, 2, 1, 16}, {1, 100, 1, 1},  {1, 100, 0, 30},
  };
  for (const auto& r : rows) {
    sub::kasoku = r.kasoku;
    auto t = wait::s(r.sec, r.ok_flag);
    EXPECT_EQ(frames_until_done(t), r.frames) << r.sec << " s at factor " << r.kasoku;
  }
}

TEST_F(Waits, NamedFactorsApplyWhateverTheFlag) {
  sub::kasoku = 2;
  sub::kasoku_dic_set("ADV加速", 3);
  // Flag 1 multiplies the global and the named factor, 2 * 3 = 6; flag 0 leaves out the global
  // one. A name that was not set counts as 1.
  EXPECT_FLOAT_EQ(sub::deltaTime(1, {"ADV加速"}), g::flame_time * 6);
  EXPECT_FLOAT_EQ(sub::deltaTime(0, {"ADV加速"}), g::flame_time * 3);
  EXPECT_FLOAT_EQ(sub::deltaTime(1, {"なし"}), g::flame_time * 2);
  auto t = wait::s(1, 0, std::string("ADV加速"));
  // 30 frames divided by the named factor 3; the global 2 would have made it 5.
  EXPECT_EQ(frames_until_done(t), 10);
}

TEST_F(Waits, FrameWaitsYieldTheirCount) {
  auto none = wait::flm(0);
  EXPECT_TRUE(none.done());
  auto three = wait::flm(3);
  EXPECT_EQ(frames_until_done(three), 3);
  auto one = wait::f();
  EXPECT_EQ(frames_until_done(one), 1);
}

TEST_F(Waits, CancellationEndsTheWaitAfterItsYield) {
  auto t = wait::s(10);
  rt.run_frames(2);
  g::tsk_con.cancel();
  // Cancelling does not resume the task; it notices at its next frame.
  EXPECT_FALSE(t.done());
  rt.run_frames(1);
  ASSERT_TRUE(t.done());
  EXPECT_THROW(t.get(), platform::OperationCancelled);
}

TEST_F(Waits, ASourceResolvedAtTheStartIsKeptWhenTheGlobalOneIsReplaced) {
  auto t = wait::flm(5);
  // The copy refers to the same cancellation state as the source the wait began with, so
  // cancelling it still reaches that wait after the global has been replaced.
  platform::CancellationSource old = g::tsk_con;
  g::tsk_con = platform::CancellationSource();
  old.cancel();
  rt.run_frames(1);
  ASSERT_TRUE(t.done());
  EXPECT_THROW(t.get(), platform::OperationCancelled);
}

TEST_F(Waits, FrameRoutineFormCountsLikeTheFlowForm) {
  auto id = rt.host().start(wait::ie_sec(1));
  int frames = 0;
  while (rt.host().running(id) && frames < 100) {
    rt.run_frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 30);
}

TEST_F(Waits, CountdownsOnlyLengthenUnlessForced) {
  rt.run_frames(1);
  g::stop_watch.start();
  wait::time_count(8, "a");
  wait::time_count(5, "a");
  EXPECT_FLOAT_EQ(wait::time_count_get("a"), 8);
  wait::time_count_kyouseiwagaki(5, "a");
  EXPECT_FLOAT_EQ(wait::time_count_get("a"), 5);
  rt.run_frames(30);
  EXPECT_NEAR(wait::time_count_get("a"), 4, 0.01);
  wait::time_count_kyouseiwagaki(5, "a");
  // The countdown was set at about 1 s to end at about 6 s. With the clock back at 0 that would
  // leave 6 s of a 5 s countdown, which is read as 0.
  g::stop_watch.restart();  // as after a soft reset: the countdown now ends too far ahead
  EXPECT_FLOAT_EQ(wait::time_count_get("a"), 0);
  EXPECT_FLOAT_EQ(wait::time_count_get("none"), 0);
}

TEST_F(Waits, ACountdownReadAtOnceGivesItsWholeTime) {
  // now + sec - now is not always sec in floats; that must not read as a soft reset.
  g::stop_watch.start();
  // Rounding depends on the clock's value, so the same countdown is tried at 300 different times.
  for (int frame = 0; frame < 300; ++frame) {
    wait::time_count_kyouseiwagaki(1, "r");
    ASSERT_NEAR(wait::time_count_get("r"), 1, 1e-5) << frame;
    rt.run_frames(1);
  }
}

TEST_F(Waits, CheckpointsGetDistinctKeysAndReportOverruns) {
  std::string a = wait::get_chach_iti("");
  std::string b = wait::get_chach_iti("");
  EXPECT_NE(a, b);
  EXPECT_EQ(b.rfind(a + "_", 0), 0u);
  EXPECT_FALSE(wait::chk_wait_over(a, 100));
  rt.run_frames(4);  // 133 ms of headless time
  EXPECT_TRUE(wait::chk_wait_over(a, 100));
  // One overrun is reported once: with no frame in between, the second call gives false.
  EXPECT_FALSE(wait::chk_wait_over(a, 100));
  EXPECT_FALSE(wait::chk_wait_over("", 100));
  wait::del_check_time(a);
  EXPECT_EQ(wait::check_time.count(a), 0u);
}

}  // namespace
}  // namespace grotto
