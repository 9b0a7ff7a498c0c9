/*
 * Makes the title screen and keeps it alive until its flow ends.
 */
#include "devtools/kuraudomae_test.hpp"

#include "flow/title.hpp"

namespace grotto {

platform::Task<void> kuraudomae_test::main() {
  title screen;
  co_await screen.main();
}

}  // namespace grotto
