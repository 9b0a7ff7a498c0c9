#include "platform/runtime/runtime.hpp"

namespace grotto::platform {
namespace {

Runtime*& current_runtime() {
  static Runtime process_runtime;
  static Runtime* current = &process_runtime;
  return current;
}

}  // namespace

Runtime& runtime() {
  return *current_runtime();
}

ScopedRuntime::ScopedRuntime(std::optional<DateTime> start)
    : previous_(current_runtime()), current_(new Runtime) {
  current_->clock.use_headless(start);
  current_->random.reseed(0);
  current_runtime() = current_;
}

ScopedRuntime::~ScopedRuntime() {
  // Flows and routines end while this runtime is still the current one.
  current_->scheduler.shutdown();
  current_runtime() = previous_;
  delete current_;
}

}  // namespace grotto::platform
