#pragma once

// Frame-step routines and their host: Routine (co_await next_step, nested co_await child()) and
// RoutineHost. Routines cannot await flows (the promise refuses it at compile time), and flows
// cannot be stepped by the host.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace grotto::platform {

// `co_await next_step;` inside a Routine gives up the rest of this frame.
struct NextStep {};
inline constexpr NextStep next_step{};

// A frame-step routine: a coroutine that a RoutineHost advances once per frame. It can await
// `next_step` and other routines (nested: the child runs its first step at once, and its parent
// goes on when it ends); it cannot await flows (Task), which run on the frame scheduler instead.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using handle_type = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }

 private:
  friend class RoutineHost;
  friend struct RoutineChildAwaiter;
  explicit Routine(handle_type h) : h_(h) {}
  handle_type h_;
};

// What `co_await child_routine()` inside a routine waits on.
struct RoutineChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.h_; }
  bool await_suspend(Routine::handle_type parent);
  void await_resume();
};

struct Routine::promise_type {
  std::exception_ptr failure;
  handle_type parent;  // the routine that awaits this one
  handle_type child;   // the routine this one awaits

  Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { failure = std::current_exception(); }
  std::suspend_always await_transform(NextStep) noexcept { return {}; }
  RoutineChildAwaiter await_transform(Routine&& child) noexcept {
    return RoutineChildAwaiter{std::move(child)};
  }
};

// Which pass of the frame steps a routine: the input phase (input samplers, right after the
// frame's input is fixed) or the ordinary pass after the waiting flows.
enum class RoutinePhase { input, normal };

using RoutineId = std::uint64_t;

// The host of frame-step routines (the object the start-up scene makes itself).
// - `start` runs the first step inside the call; the routine is not stepped again that frame.
// - `step` advances every routine of a phase once, in start order.
// - `stop_all` acts at once, also in the middle of a pass: no stopped routine steps again (one
//   that calls it runs on only to its next yield). Nested routines stop with their parent.
// - A failure ends only its own routine and is written to the engine log.
class RoutineHost {
 public:
  RoutineHost() = default;
  RoutineHost(const RoutineHost&) = delete;
  RoutineHost& operator=(const RoutineHost&) = delete;
  ~RoutineHost();

  RoutineId start(Routine routine, RoutinePhase phase = RoutinePhase::normal);
  void stop(RoutineId id);
  void stop_all();
  bool running(RoutineId id) const;
  std::size_t count() const;

  void step(RoutinePhase phase);
  // The frame number that `start` records, so a routine started in frame N first steps in N+1.
  void set_frame(std::uint64_t frame) { frame_ = frame; }

 private:
  struct Entry {
    RoutineId id = 0;
    Routine routine;
    RoutinePhase phase = RoutinePhase::normal;
    std::uint64_t started_frame = 0;
    bool stopped = false;
  };
  // Resumes the innermost routine of an entry; false when the entry is over.
  void advance(Entry& e);
  bool run_step(Entry* e);
  bool is_running_now(const Entry* e) const;
  void finish(Entry& e);
  void compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Entry>> doomed_;  // stopped while their step was running
  std::vector<Entry*> running_;  // entries whose step is on the call stack, innermost last
  RoutineId next_id_ = 1;
  std::uint64_t frame_ = 0;
  std::uint64_t epoch_ = 0;  // changes at each stop_all
};

}  // namespace grotto::platform
