#pragma once

// Cancellation of flows. Cancelling a source resumes nothing: wait::f yields one frame and then
// checks its token, throwing OperationCancelled, which derives from no std::exception. Ordinary
// failures are caught as `const std::exception&`; a catch of every failure appears only in the
// runner (core/uni_col.cpp), the task plumbing (task.cpp) and the loop top (app/main.cpp), which
// tests/core/catch_all_scan_test.cpp holds. At quit and between tests FrameScheduler::shutdown
// resumes every waiting flow with the cancellation, so that every frame is freed.

#include <memory>

namespace grotto::platform {

// Thrown by a wait whose token was cancelled. It derives from no std::exception on purpose: flows
// catch ordinary failures as `const std::exception&`, and a soft reset must get through them.
struct OperationCancelled {
  const char* what() const noexcept { return "The operation was cancelled."; }
};

namespace detail {
struct CancellationState {
  bool cancelled = false;
};
}  // namespace detail

// Read side of a cancellation source. A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  explicit CancellationToken(std::shared_ptr<const detail::CancellationState> state)
      : state_(std::move(state)) {}

  bool is_cancellation_requested() const { return state_ && state_->cancelled; }
  // Throws OperationCancelled when the source has been cancelled.
  void throw_if_cancellation_requested() const {
    if (is_cancellation_requested()) throw OperationCancelled{};
  }

 private:
  std::shared_ptr<const detail::CancellationState> state_;
};

// A cancellation source with reference semantics: copies share one state, so a source kept in a
// global and the copy a flow resolved at its start see the same cancellation. Cancelling resumes
// nothing; waits look at the token after their one-frame yield.
class CancellationSource {
 public:
  CancellationSource() : state_(std::make_shared<detail::CancellationState>()) {}

  void cancel() { state_->cancelled = true; }
  bool is_cancellation_requested() const { return state_->cancelled; }
  CancellationToken token() const { return CancellationToken(state_); }

  friend bool operator==(const CancellationSource& a, const CancellationSource& b) {
    return a.state_ == b.state_;
  }

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace grotto::platform
