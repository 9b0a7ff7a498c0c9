#pragma once

// The runtime of the process. One thread: platform::Runtime (one per process,
// platform::runtime(); tests install a fresh headless one with ScopedRuntime) holds the frame
// scheduler with its routine host, the input of the frame, the clock and the random generator.
// It needs no SDL: tests call step() frame by frame.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/cancellation.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/input.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/routine.hpp"
#include "platform/runtime/scheduler.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::platform {

// Everything one run of the game steps: the frame scheduler with its routine host, the input of
// the frame, the clock and the random generator. It needs no window, so tests drive it frame by
// frame with `step()`.
class Runtime {
 public:
  FrameScheduler scheduler;
  InputState input;
  Clock clock;
  Random random;

  // The local data folder (no trailing "/"); relative folders are taken from the working folder.
  std::string data_folder = ".";
  // A debug run of the engine (loose resources, debug log).
  bool debug = false;

  // One frame: the clock moves on (by exactly 1/30 s when headless, else by `measured_seconds`)
  // and the scheduler runs the frame. The input must be fixed before.
  void step(float measured_seconds = Clock::headless_frame_time) {
    clock.begin_frame(measured_seconds);
    scheduler.run_frame();
  }
  // Runs `frames` frames with no input.
  void run_frames(int frames) {
    for (int i = 0; i < frames; ++i) {
      input.begin_frame();
      step();
    }
  }

  std::uint64_t frame() const { return scheduler.frame(); }
  RoutineHost& host() { return scheduler.host(); }

  // Asks the frame loop to end the run once the current frame is done, with exit status
  // `status` (the highest asked for stands; a failed flow still makes it 1).
  void request_quit(int status = 0) {
    quit_status_ = quit_status_ ? std::max(*quit_status_, status) : status;
  }
  bool quit_requested() const { return quit_status_.has_value(); }
  int quit_status() const { return quit_status_.value_or(0); }

 private:
  std::optional<int> quit_status_;
};

// The runtime of this process. Tests make a fresh one per case with ScopedRuntime.
Runtime& runtime();

// Installs a fresh headless runtime for its lifetime (tests); the old one comes back after.
class ScopedRuntime {
 public:
  explicit ScopedRuntime(std::optional<DateTime> start = DateTime{2024, 1, 2, 3, 4, 5, 0});
  ~ScopedRuntime();
  ScopedRuntime(const ScopedRuntime&) = delete;
  ScopedRuntime& operator=(const ScopedRuntime&) = delete;
  Runtime& get() { return *current_; }

 private:
  Runtime* previous_;
  Runtime* current_;
};

// The next frame of this process's scheduler: `co_await next_frame();` in a flow.
inline NextFrame next_frame() {
  return runtime().scheduler.next_frame();
}

}  // namespace grotto::platform
