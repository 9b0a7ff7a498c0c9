#pragma once

// The start-up scene object: host of every frame routine, the start-up flow, the soft reset and
// the quit. What it starts lies in upper layers, so it calls them through hooks that app/
// installs.

#include <functional>

#include "platform/runtime/routine.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::start_sc {

struct Hooks {
  std::function<platform::Task<void>()> main_start;  // the start-up chain
  std::function<void()> DB_tuika;                    // DB_tuika::DB_syoki_data
  std::function<void()> DB_tuika_temp;               // DB_tuika_temp::DB_syoki_data
  std::function<platform::Task<void>()> title;       // op_sentaku::start_main
  std::function<void()> all_end;                     // picture::all_end
};
inline Hooks hooks;

// Creation handler: makes the runtime's host g::main_mono and g::d_b, installs the reset watch
// as a frame handler and starts stating_game through the fire-and-forget runner.
void create();
platform::Task<void> stating_game();
// Reset watch, run every frame.
void frame_handler();
platform::Routine rest_syori();
// Quit handler: cancels every source.
void quit();

}  // namespace grotto::start_sc
