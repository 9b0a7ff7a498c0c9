#pragma once

// Task<T>, the eager coroutine flow of the game, and the text of a failure. A flow starts inside
// the call and runs until its first wait; awaiting a finished task does not yield; a failure
// reaches the awaiter. A dropped Task runs on and frees itself; a later failure that is not a
// cancellation is written to the engine log and marks the run failed. Coroutines take parameters
// by value, and coroutine lambdas capture nothing by reference.

#include <coroutine>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace grotto::platform {

// Text of a failure for a log line: what() of a std::exception, the cancellation's text for a
// cancellation, a fixed text for anything else.
std::string describe_failure(std::exception_ptr failure);
// True when the failure is the cancellation type.
bool is_cancellation(std::exception_ptr failure);

template <class T>
class Task;

namespace detail {

// Logs the failure of a task that nobody awaits any more; cancellations are not logged.
void report_unobserved_failure(std::exception_ptr failure) noexcept;

// What every task's promise holds: who awaits it, how it ended, and whether its Task is gone.
struct TaskPromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr failure;
  bool detached = false;  // the Task object is gone: the frame frees itself when it ends
  bool observed = false;  // an awaiter took the result or the failure

  // Eager: a started flow runs inside the call until its first wait.
  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { failure = std::current_exception(); }
  // Marks the outcome as taken and rethrows the failure, if any.
  void take_failure() {
    observed = true;
    if (failure) std::rethrow_exception(failure);
  }
};

// At the end: a detached frame frees itself (logging a failure nobody took), an awaited one
// resumes its awaiter.
struct TaskFinalAwaiter {
  bool await_ready() noexcept { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
    auto& p = h.promise();
    if (p.detached) {
      if (p.failure && !p.observed) report_unobserved_failure(p.failure);
      h.destroy();
      return std::noop_coroutine();
    }
    if (p.continuation) return p.continuation;
    return std::noop_coroutine();
  }
  void await_resume() noexcept {}
};

// The promise of a task with a result of type T.
template <class T>
struct TaskPromise : TaskPromiseBase {
  std::optional<T> value;

  Task<T> get_return_object() noexcept;
  TaskFinalAwaiter final_suspend() noexcept { return {}; }
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
  // The result of the finished task; rethrows its failure.
  T result() {
    take_failure();
    return std::move(*value);
  }
};

// The promise of a task without a result.
template <>
struct TaskPromise<void> : TaskPromiseBase {
  Task<void> get_return_object() noexcept;
  TaskFinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void result() { take_failure(); }
};

}  // namespace detail

// An asynchronous flow: a C++20 coroutine started eagerly. Awaiting a finished task does not
// yield; a failure inside the task reaches its awaiter. Dropping the Task lets the flow run on; a
// failure it ends with afterwards (not a cancellation) is written to the engine log.
// Coroutines take their parameters by value and lambdas that are coroutines capture nothing by
// reference: the flow outlives the call that started it.
template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using handle_type = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      release();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { release(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  bool failed() const { return h_ && h_.done() && h_.promise().failure; }
  // The result of a finished task; rethrows its failure.
  T get() { return h_.promise().result(); }

  struct Awaiter {
    handle_type h;
    bool await_ready() const noexcept { return h.done(); }
    void await_suspend(std::coroutine_handle<> c) noexcept { h.promise().continuation = c; }
    T await_resume() {
      h.promise().continuation = {};
      return h.promise().result();
    }
  };
  Awaiter operator co_await() & noexcept { return Awaiter{h_}; }
  Awaiter operator co_await() && noexcept { return Awaiter{h_}; }

 private:
  friend promise_type;
  explicit Task(handle_type h) : h_(h) {}
  void release() {
    if (!h_) return;
    if (h_.done()) {
      if (h_.promise().failure && !h_.promise().observed)
        detail::report_unobserved_failure(h_.promise().failure);
      h_.destroy();
    } else {
      h_.promise().detached = true;
    }
    h_ = {};
  }
  handle_type h_;
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<TaskPromise>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
  return Task<void>(std::coroutine_handle<TaskPromise>::from_promise(*this));
}

}  // namespace detail

// Lets a flow run on without an owner (its later failure is logged, as for any dropped task).
inline void detach(Task<void> task) {
  (void)std::move(task);
}

}  // namespace grotto::platform
