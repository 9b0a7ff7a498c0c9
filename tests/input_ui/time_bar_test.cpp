// The time bar at 30 frames per second: time-over, a key part-way, a zero limit, a second start
// that continues the count, and end removing every piece.
#include <gtest/gtest.h>

#include "input_ui/bar_time.hpp"
#include "input_ui/key_get.hpp"
#include "widget_fixture.hpp"

namespace grotto::testing {
namespace {

class TimeBar : public WidgetFixture {
 protected:
  std::unique_ptr<bar_time> make(float main_sec) {
    auto bar = std::make_unique<bar_time>(20);
    bar->syoki.main_sec = main_sec;
    bar->syoki.key = std::make_shared<key_get>(key_get::key(0));
    bar->pic_data.x = 100;
    bar->pic_data.y = 600;
    bar->pic_data.x_size = 400;
    return bar;
  }
  static float main_width(const bar_time& bar) {
    const std::string* main = bar.bar_data.pic_name_dic.find("メイン");
    return main ? pic_get().size(*main, 0, 1).x : -1;
  }
};

TEST_F(TimeBar, RunsOutAfterItsLimitWithNoKey) {
  auto bar = make(10);
  auto waiting = bar->start();
  int n = frames_until_done(waiting, 400);
  EXPECT_NEAR(n, 300, 3);
  EXPECT_EQ(bar->kaeri.time_over_flag, 1);
  EXPECT_EQ(bar->kaeri.key_kekka, "");
  EXPECT_LT(main_width(*bar), 400 * 0.01f);
  bar->end();
}

TEST_F(TimeBar, AKeyAfterThreeSecondsLeavesAboutSeventyPercent) {
  auto bar = make(10);
  auto waiting = bar->start();
  frames(90);
  key("Z");
  frames_until_done(waiting, 5);
  ASSERT_TRUE(waiting.done());
  EXPECT_EQ(bar->kaeri.key_kekka, "決定");
  EXPECT_EQ(bar->kaeri.time_over_flag, 0);
  EXPECT_NEAR(bar->pic_data.parsent, 70, 1);
  frames(5);  // the shrinking has stopped
  EXPECT_NEAR(main_width(*bar), 280, 4);
  EXPECT_NEAR(bar->now_sec, 3, 0.1);
  bar->end();
}

TEST_F(TimeBar, ZeroLimitStaysFullAndEndsAfterOnePoll) {
  auto bar = make(0);
  auto waiting = bar->start();
  int n = frames_until_done(waiting, 10);
  EXPECT_LE(n, 2);  // the first frame after drawing, then one poll
  EXPECT_EQ(bar->kaeri.time_over_flag, 1);
  // Full: the fill spans the bar inside its frame of 2 on each side.
  EXPECT_FLOAT_EQ(main_width(*bar), 400 - 2 * 2);
  bar->end();
}

TEST_F(TimeBar, SecondStartContinuesTheCountedTime) {
  auto bar = make(10);
  auto first = bar->start();
  frames(210);
  key("Z");
  frames_until_done(first, 5);
  ASSERT_TRUE(first.done());
  EXPECT_NEAR(bar->now_sec, 7, 0.1);
  std::string group = bar->pic_name_list_bar;
  auto second = bar->start();
  EXPECT_TRUE(bar->kaeri.key_kekka.empty());  // a new result record
  int n = frames_until_done(second, 200);
  EXPECT_NEAR(n, 90, 4);
  EXPECT_EQ(bar->kaeri.time_over_flag, 1);
  EXPECT_EQ(bar->pic_name_list_bar, group);  // drawn once
  bar->end();
}

TEST_F(TimeBar, EndRemovesBarFrameAndBackground) {
  auto bar = make(5);
  auto waiting = bar->start();
  frames(3);
  EXPECT_EQ(bar->bar_data.pic_name_list.size(), 4u);
  for (const std::string& name : bar->bar_data.pic_name_list) EXPECT_TRUE(exists(name)) << name;
  EXPECT_TRUE(bar->pic_name_list_bar.starts_with("基本ばーぴくバー表示20240102_030405_"))
      << bar->pic_name_list_bar;
  bar->end();
  for (const std::string& name : bar->bar_data.pic_name_list) EXPECT_FALSE(exists(name)) << name;
  frames_until_done(waiting, 200);
  EXPECT_TRUE(waiting.done());
}

}  // namespace
}  // namespace grotto::testing
