#pragma once

// The run's clock: local date-time with milliseconds and real time since start. Headless, it
// starts at the real time or at --clock, stands still within a frame, and each frame after the
// first is one frame time later. Every time stamp goes through format_time. Stopwatch (behind
// g::stop_watch) reads the same clock, so elapsed times are repeatable headless.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grotto::platform {

// A local date and time as the wall clock reads it, to the millisecond.
struct DateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Milliseconds from 1970-01-01 00:00:00.000 of the same wall clock (no time zone involved).
std::int64_t to_wall_ms(const DateTime& t);
DateTime from_wall_ms(std::int64_t ms);

// The one pattern formatter of every time stamp: "yyyy", "yy", "MM", "dd", "HH" (00-23), "hh"
// (01-12), "mm", "ss", "fff" are replaced (longest first at each place); every other character is
// copied as it is.
std::string format_time(std::string_view pattern, const DateTime& t);

// Reads "YYYY-MM-DD HH:MM:SS.fff" (the milliseconds may be left out); nothing for a bad text or
// an impossible date.
std::optional<DateTime> parse_date_time(std::string_view text);

// The clock of the run. Real: the local date-time and steady real time. Headless: starts at the
// real time (or a set start), advances by exactly one frame time per frame and stands still
// within a frame, so a run is repeatable.
class Clock {
 public:
  Clock();

  void use_real();
  void use_headless(std::optional<DateTime> start = std::nullopt);
  bool headless() const { return headless_; }

  // Called by the frame loop at the start of each frame with the measured duration of the last
  // frame (ignored when headless: the frame time is exactly 1/30 s).
  void begin_frame(float measured_seconds);

  DateTime now() const;
  // Real seconds since the clock started.
  double real_seconds() const;
  // Duration of the last frame in seconds.
  float frame_time() const { return frame_time_; }

  static constexpr float headless_frame_time = 1.0f / 30;
  static constexpr float max_frame_time = 1.0f / 3;

 private:
  using steady = std::chrono::steady_clock;
  bool headless_ = false;
  bool started_frames_ = false;
  steady::time_point real_start_;
  std::int64_t headless_start_ms_ = 0;
  double headless_elapsed_ = 0;
  float frame_time_ = headless_frame_time;
};

// Elapsed time on the run's clock, started and stopped like a stopwatch.
class Stopwatch {
 public:
  void start();
  void stop();
  void reset();
  void restart() {
    reset();
    start();
  }
  bool running() const { return running_; }
  // Whole milliseconds elapsed while running.
  std::int64_t elapsed_ms() const;

 private:
  bool running_ = false;
  double started_at_ = 0;
  double accumulated_ = 0;
};

}  // namespace grotto::platform
