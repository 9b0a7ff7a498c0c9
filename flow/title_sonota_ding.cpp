// Stand-in of the title's other menu until it lands: it completes a frame later and asks for no
// redraw (sonota_hazimekara stays 0). Delete this file when the real title::sonota_ding arrives.

#include "core/wait.hpp"
#include "flow/title.hpp"

namespace grotto {

platform::Task<void> title::sonota_ding() {
  co_await wait::f();
}

}  // namespace grotto
