// The touch-screen notice as the phone build shows it before the title: the flag of the phone
// build is set, and the start-up choice runs as usual, so the title awaits the notice first and
// then takes down the curtain the notice left.

#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "flow/op_sentaku.hpp"

namespace grotto::demos {

platform::Task<void> andoro_demo() {
  d::andoro_flag = 1;
  op_sentaku choice;
  co_await choice.start_main();
}

}  // namespace grotto::demos
