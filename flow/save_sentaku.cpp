/*
 * Completes after a single wait::f, leaving every field as the caller set it.
 */
#include "flow/save_sentaku.hpp"

#include "core/wait.hpp"

namespace grotto {

platform::Task<void> save_sentaku::main() {
  co_await wait::f();
}

}  // namespace grotto
