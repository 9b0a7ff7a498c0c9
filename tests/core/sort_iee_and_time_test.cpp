// The frame-sliced sort on the fixed headless clock, and time stamps from the run's clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sort.hpp"
#include "core/str.hpp"
#include "core_fixture.hpp"

namespace grotto {
namespace {

class SortIee : public testing::CoreFixture {};

std::vector<std::string> keys(const sort& s) {
  std::vector<std::string> out;
  for (const auto& row : s.data_list) out.push_back(row.iti);
  return out;
}

TEST_F(SortIee, SortsLikeStartAndCompletesOneFrameLater) {
  sort s;
  s.sort_type = 1;  // ignored: the numbers are compared
  s.data("0", 5, 1, 0);
  s.data("1", 5, 0, 0);
  s.data("2", 7, 0, 0);
  s.data("3", 10, 0, 0);
  auto t = s.start_iee(1, 1);
  // The headless clock stands still within a frame, so no 100 ms slice runs out: the passes
  // finish inside the call and the final frame follows.
  EXPECT_FALSE(t.done());
  EXPECT_EQ(keys(s), (std::vector<std::string>{"1", "0", "2", "3"}));
  rt.run_frames(1);
  EXPECT_TRUE(t.done());
  EXPECT_TRUE(wait::check_time.empty());  // the time mark is removed
}

TEST_F(SortIee, EmptyListStillTakesOneFrame) {
  sort s;
  auto t = s.start_iee(0, 0);
  EXPECT_FALSE(t.done());
  rt.run_frames(1);
  EXPECT_TRUE(t.done());
  EXPECT_TRUE(s.data_list.empty());
}

TEST_F(SortIee, ASoftResetCancelsTheFinalFrame) {
  sort s;
  s.data("a", 1, 0, 0);
  auto t = s.start_iee(0, 0);
  g::tsk_con.cancel();
  rt.run_frames(1);
  EXPECT_TRUE(t.done());
}

class StrTime : public testing::CoreFixture {};

TEST_F(StrTime, StampsComeFromTheRunsClock) {
  // The fixture's headless clock starts at 2024-01-02 03:04:05.000.
  EXPECT_EQ(str::time("yyyyMMddHHmmssfff"), "20240102030405000");
  EXPECT_EQ(str::time("MM/dd HH:mm"), "01/02 03:04");
  EXPECT_EQ(str::time_save(), "2024_01_02_03_04_05_000");
  rt.run_frames(3);  // the clock moves on by whole frames
  std::string later = str::time_save();
  EXPECT_GT(later, "2024_01_02_03_04_05_000");
  auto parts = str::time_save_STR(later);
  EXPECT_EQ(*parts.find("秒"), "05");
  EXPECT_EQ(*parts.find("フレーム"), later.substr(later.size() - 3));
}

}  // namespace
}  // namespace grotto
