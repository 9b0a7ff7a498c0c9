#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime/routine.hpp"

namespace grotto::platform {

class FrameScheduler;

// Awaitable that resumes the awaiting flow in the next frame. When the scheduler shuts down,
// the flow resumes at once with OperationCancelled, so every flow unwinds and frees itself.
struct NextFrame {
  FrameScheduler* scheduler;
  bool await_ready() const noexcept;
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const;
};

// Frame N, in this order (run_frame):
//   1. the frame's input is fixed by the frame loop (SDL events or the --input script) before
//      run_frame; then the routines started in the input phase step (the input samplers);
//   2. frame handlers run (the reset watch of start_sc; the F5 watch of a debug run before it);
//   3. flows waiting for N resume, in the order they began waiting; a flow that waits again waits
//      for N+1, and a wait begun in phases 1-2 of N also waits for N+1;
//   4. every other host routine steps once, in start order; routines started during the frame
//      (also during this pass) ran their first step inside start and do not step again in N;
//   5. late hooks run (the late update: text fields take a pending focus and lay out their view);
//   6. draw hooks run (the renderer draws what changed, or nothing), then audio hooks.
// Pacing belongs to the frame loop driver that calls run_frame (platform/window): windowed, vsync
// off, sleep to the next 1/30 s deadline, the measured frame time capped at 1/3 s; headless, no
// sleep and a frame time of exactly 1.0f/30.
class FrameScheduler {
 public:
  using Hook = std::function<void()>;
  using HookId = std::uint64_t;

  FrameScheduler() = default;
  FrameScheduler(const FrameScheduler&) = delete;
  FrameScheduler& operator=(const FrameScheduler&) = delete;
  ~FrameScheduler();

  // Number of the frame being run (or last run); 0 before the first frame.
  std::uint64_t frame() const { return frame_; }
  RoutineHost& host() { return host_; }

  NextFrame next_frame() { return NextFrame{this}; }
  std::size_t waiting_count() const { return waiting_.size() - head_; }

  HookId add_frame_handler(Hook hook) { return add(frame_handlers_, std::move(hook)); }
  HookId add_late_hook(Hook hook) { return add(late_hooks_, std::move(hook)); }
  HookId add_draw_hook(Hook hook) { return add(draw_hooks_, std::move(hook)); }
  HookId add_audio_hook(Hook hook) { return add(audio_hooks_, std::move(hook)); }
  void remove_hook(HookId id);

  void run_frame();

  // Ends every waiting flow: each resumes with OperationCancelled, and any wait it starts while
  // unwinding fails at once. Frame routines are stopped too. Used at quit and between tests.
  void shutdown();
  bool shutting_down() const { return shutting_down_; }

 private:
  friend struct NextFrame;
  struct Waiter {
    std::coroutine_handle<> h;
    std::uint64_t frame;  // the frame in which it resumes
  };
  struct HookEntry {
    HookId id;
    Hook hook;
  };
  HookId add(std::vector<HookEntry>& list, Hook hook);
  static void run_hooks(const std::vector<HookEntry>& list);

  RoutineHost host_;
  std::vector<Waiter> waiting_;
  std::size_t head_ = 0;
  std::vector<HookEntry> frame_handlers_, late_hooks_, draw_hooks_, audio_hooks_;
  HookId next_hook_ = 1;
  std::uint64_t frame_ = 0;
  bool shutting_down_ = false;
};

}  // namespace grotto::platform
