#include "platform/runtime/task.hpp"

#include "platform/runtime/cancellation.hpp"
#include "platform/runtime/log.hpp"

namespace grotto::platform {

// Task plumbing: the one place besides the runner and the loop top where any failure is caught.
std::string describe_failure(std::exception_ptr failure) {
  if (!failure) return {};
  try {
    std::rethrow_exception(failure);
  } catch (const OperationCancelled& c) {
    return c.what();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

bool is_cancellation(std::exception_ptr failure) {
  if (!failure) return false;
  try {
    std::rethrow_exception(failure);
  } catch (const OperationCancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

namespace detail {

void report_unobserved_failure(std::exception_ptr failure) noexcept {
  if (is_cancellation(failure)) return;
  log().error("A flow that nobody awaits failed: " + describe_failure(failure));
  log().mark_flow_failed();
}

}  // namespace detail
}  // namespace grotto::platform
