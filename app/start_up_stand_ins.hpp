#pragma once

// Stand-ins for the start-up chain and the title flow, installed into start_sc::hooks until the
// real ones exist.

#include "platform/runtime/task.hpp"

namespace grotto::app {

// The start-up chain as far as this build has it: flag steps, the stopwatch, the clock and frame
// counter routines, the start banner.
platform::Task<void> main_start_stand_in();
// The title flow: waits frame after frame.
platform::Task<void> title_stand_in();

}  // namespace grotto::app
