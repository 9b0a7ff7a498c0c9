// Time patterns, the "--clock" text and the headless clock and stopwatch.
#include <gtest/gtest.h>

#include "platform/runtime/runtime.hpp"

namespace grotto::platform {
namespace {

TEST(TimePattern, FormatsEveryTokenAndCopiesTheRest) {
  const DateTime t{2024, 3, 7, 15, 4, 9, 45};
  struct Row {
    const char* pattern;
    const char* expected;
  };
  // Hour 15 separates the two clocks: hh gives 03, HH gives 15. The longest token wins: five y's
  // are read as yyyy and a stray y, where taking yy first would give "2424y". A single letter is
  // no token and is copied.
  const Row rows[] = {
      {"yyyy_MM_dd＿hh_mm_ss＿fff", "2024_03_07＿03_04_09＿045"},
      {"HH_mm_ss_yyyyMMdd", "15_04_09_20240307"},
      {"yyyyMMdd＿HH_mm_ss", "20240307＿15_04_09"},
      {"yyyyMMdd_HHmmss_fff", "20240307_150409_045"},
      {"yy", "24"},
      {"y M d H m s f", "y M d H m s f"},
      {"yyyyy", "2024y"},
  };
  for (const auto& r : rows) EXPECT_EQ(format_time(r.pattern, t), r.expected) << r.pattern;
}

TEST(TimePattern, TwelveHourClockRunsFrom01To12) {
  // Hour 0 and hour 12 both read 12; a bare hour % 12 would print 00 for them.
  EXPECT_EQ(format_time("hh", DateTime{2024, 1, 1, 0, 0, 0, 0}), "12");
  EXPECT_EQ(format_time("hh", DateTime{2024, 1, 1, 12, 0, 0, 0}), "12");
  EXPECT_EQ(format_time("hh", DateTime{2024, 1, 1, 13, 0, 0, 0}), "01");
}

TEST(ClockText, ReadsTheCommandLineFormAndRejectsBadDates) {
  EXPECT_EQ(parse_date_time("2024-02-29 23:59:58.123"), (DateTime{2024, 2, 29, 23, 59, 58, 123}));
  EXPECT_EQ(parse_date_time("2024-02-29 23:59:58"), (DateTime{2024, 2, 29, 23, 59, 58, 0}));
  // In order: no leap day in 2023, month 13, hour 24, a T for the space, a fraction of one digit.
  // The fraction may be left out whole, but not shortened.
  for (const char* bad :
       {"2023-02-29 00:00:00.000", "2024-13-01 00:00:00.000", "2024-01-01 24:00:00.000",
        "2024-01-01T00:00:00.000", "2024-01-01 00:00:00.0", "soon", ""})
    EXPECT_FALSE(parse_date_time(bad)) << bad;
}

TEST(ClockText, WallMillisecondsRoundTripAcrossMonthAndYearEnds) {
  for (DateTime t : {DateTime{1999, 12, 31, 23, 59, 59, 999}, DateTime{2024, 2, 29, 0, 0, 0, 1},
                     DateTime{1970, 1, 1, 0, 0, 0, 0}})
    EXPECT_EQ(from_wall_ms(to_wall_ms(t)), t);
  // One millisecond more has to carry through every field up to the year.
  EXPECT_EQ(from_wall_ms(to_wall_ms(DateTime{1999, 12, 31, 23, 59, 59, 999}) + 1),
            (DateTime{2000, 1, 1, 0, 0, 0, 0}));
}

TEST(HeadlessClock, AdvancesOneFrameTimePerFrameAndStandsStillWithin) {
  ScopedRuntime scoped(DateTime{2024, 5, 6, 7, 8, 9, 0});
  Runtime& rt = scoped.get();
  // The first step shows the start time itself, so it takes 30 further frames, not 29, to move on
  // by one second.
  rt.step();
  EXPECT_EQ(rt.clock.now(), (DateTime{2024, 5, 6, 7, 8, 9, 0}));
  EXPECT_EQ(rt.clock.now(), rt.clock.now());
  EXPECT_FLOAT_EQ(rt.clock.frame_time(), 1.0f / 30);
  rt.run_frames(30);
  EXPECT_EQ(rt.clock.now(), (DateTime{2024, 5, 6, 7, 8, 10, 0}));
  rt.run_frames(1);
  // 31 frame times are 1033.3 ms; the fraction is cut off, which leaves 33 past the second.
  EXPECT_EQ(rt.clock.now().millisecond, 33);
}

TEST(HeadlessClock, StopwatchCountsWholeMillisecondsOfFrames) {
  ScopedRuntime scoped;
  Runtime& rt = scoped.get();
  Stopwatch watch;
  rt.step();
  watch.start();
  rt.run_frames(3);
  // Three frames of 33.3 ms make 100. Rounding each frame down before adding would give 99.
  EXPECT_EQ(watch.elapsed_ms(), 100);
  watch.stop();
  rt.run_frames(3);
  EXPECT_EQ(watch.elapsed_ms(), 100);
  watch.restart();
  EXPECT_EQ(watch.elapsed_ms(), 0);
}

TEST(RealClock, MeasuredFrameTimeIsCappedAtAThirdOfASecond) {
  Clock c;
  c.use_real();
  c.begin_frame(2.0f);
  EXPECT_FLOAT_EQ(c.frame_time(), 1.0f / 3);
  // The cap holds for the one long frame only; the next short one passes unchanged.
  c.begin_frame(0.02f);
  EXPECT_FLOAT_EQ(c.frame_time(), 0.02f);
}

}  // namespace
}  // namespace grotto::platform
