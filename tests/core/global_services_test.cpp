// Time IDs, the frame counter and named cancellation sources.
#include <gtest/gtest.h>

#include "core_fixture.hpp"

namespace grotto {
namespace {

// Checks frame-bound services on a clock that stands still between calls of rt.run_frames, so
// stamps and counts can be compared exactly. Tasks started on rt.host() refresh shared g:: state
// as frames run, and the tests read it in between. Cancellation sources sit in g::sub_con_dic,
// which is inspected directly.
class GlobalServices : public testing::CoreFixture {};

TEST_F(GlobalServices, TimeIdsCountWithinAFrameAndRestartEachFrame) {
  // The daytime task has not started yet, so the ID is the bare count with no stamp before it.
  EXPECT_EQ(g::get_NOW_time_ID(), "_0");
  EXPECT_EQ(g::get_NOW_time_ID(), "_1");
  rt.host().start(g::now_daytime_syutoku());
  rt.run_frames(1);
  std::string a = g::get_NOW_time_ID(), b = g::get_NOW_time_ID(), c = g::get_NOW_time_ID();
  EXPECT_EQ(a, "2024_01_02＿03_04_05＿000_0");
  EXPECT_EQ(b, "2024_01_02＿03_04_05＿000_1");
  EXPECT_EQ(c, "2024_01_02＿03_04_05＿000_2");
  rt.run_frames(1);
  EXPECT_EQ(g::get_NOW_time_ID(), "2024_01_02＿03_04_05＿033_0");
}

TEST_F(GlobalServices, FrameCounterWrapsAfter999999) {
  rt.host().start(g::flame_get());
  g::flame_time = 0;
  rt.run_frames(1);
  EXPECT_FLOAT_EQ(g::flame_time, 1.0f / 30);
  EXPECT_FLOAT_EQ(g::flame_time_ID, 1);
  g::flame_time_ID = 999999;
  rt.run_frames(1);
  // The step after 999999 lands on 0, and 0 is a frame of its own: two more frames give 2.
  EXPECT_FLOAT_EQ(g::flame_time_ID, 0);
  rt.run_frames(2);
  EXPECT_FLOAT_EQ(g::flame_time_ID, 2);
}

TEST_F(GlobalServices, NamedSourcesReplaceAndCancel) {
  platform::LogCapture log;
  d::debag_flag = 1;
  auto first = g::get_sub_con("menu");
  auto second = g::get_sub_con("menu");
  // Asking for a name again cancels its former source, so whoever holds first must stop.
  EXPECT_TRUE(first.is_cancellation_requested());
  EXPECT_FALSE(second.is_cancellation_requested());
  EXPECT_EQ(g::sub_con_dic.size(), 1u);
  EXPECT_TRUE(*g::sub_con_dic.find("menu") == second);
  g::sub_con_cancel("menu");
  EXPECT_TRUE(second.is_cancellation_requested());
  EXPECT_TRUE(g::sub_con_dic.empty());
  g::sub_con_cancel("menu");
  EXPECT_EQ(log.error_count(), 1u);
  EXPECT_EQ(log.count_containing("名前がないよ！　サブコントロルキャンセルエラー :menu"), 1u);
}

TEST_F(GlobalServices, UnnamedSourcesInOneMillisecondGetASuffix) {
  g::get_sub_con();
  g::get_sub_con();
  auto keys = g::sub_con_dic.keys();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0], "sub_con20240102_030405_000");
  EXPECT_EQ(keys[1].rfind(keys[0] + "_", 0), 0u);
  int n = std::stoi(keys[1].substr(keys[0].size() + 1));
  EXPECT_GE(n, 0);
  EXPECT_LE(n, 199);
}

TEST_F(GlobalServices, ElapsedTimeIsWholeMillisecondsOfTheStopwatch) {
  rt.run_frames(1);
  g::stop_watch.start();
  rt.run_frames(2);
  // Two thirtieths of a second are 66.67 ms; the fraction is dropped, giving 0.066.
  EXPECT_FLOAT_EQ(g::get_now_kidoutime(), 0.066f);
}

}  // namespace
}  // namespace grotto
