/*
 * Suspends its caller once on wait::f, then completes, changing no fields.
 */
#include "flow/play_text_option_menu.hpp"

#include "core/wait.hpp"

namespace grotto {

platform::Task<void> play_text_option_menu::main() {
  co_await wait::f();
}

}  // namespace grotto
