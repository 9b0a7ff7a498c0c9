#include "app/hooks.hpp"

#include "app/start_up_stand_ins.hpp"
#include "core/d.hpp"
#include "core/g.hpp"
#include "core/start_sc.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::app {

void install_hooks() {
  start_sc::hooks.main_start = main_start_stand_in;
  start_sc::hooks.title = title_stand_in;
  // F5 in a debug run requests a soft reset; it runs before the reset watch of the same frame.
  platform::runtime().scheduler.add_frame_handler([] {
    if (platform::runtime().debug && platform::runtime().input.key_down("F5")) g::reset_flag = 1;
  });
}

}  // namespace grotto::app
