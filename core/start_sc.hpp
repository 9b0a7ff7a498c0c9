#pragma once

// The start-up scene object: host of every frame routine, the start-up flow, the soft reset and
// the quit. What it starts lies in upper layers, so it calls them through hooks that app/
// installs.

#include <functional>

#include "platform/runtime/routine.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::start_sc {

// What the start-up flow and the soft reset call above core; app/ installs them.
struct Hooks {
  // The start-up chain (main_start::main). Unset: the flow goes straight to the table builds.
  std::function<platform::Task<void>()> main_start;
  // The battle database build (DB_tuika::DB_syoki_data). Unset: no battle database.
  std::function<void()> DB_tuika;
  // The derived picture tables (DB_tuika_temp::DB_syoki_data). Unset: none are built.
  std::function<void()> DB_tuika_temp;
  // The title flow (op_sentaku::start_main; a stand-in until it lands, or the --demo and --scene
  // flows). Unset: the start-up flow ends after the chain and the game shows nothing more.
  std::function<platform::Task<void>()> title;
  // Clears the pictures at a soft reset (picture::all_end). Unset: the pictures stay.
  std::function<void()> all_end;
};
inline Hooks hooks;

// Creation handler: makes the runtime's host g::main_mono and g::d_b, installs the reset watch
// as a frame handler and starts stating_game through the fire-and-forget runner.
void create();
platform::Task<void> stating_game();
// Reset watch, run every frame.
void frame_handler();
platform::Routine rest_syori();
// Quit handler: writes its line, then cancels g::tsk_con, the sources of g::start_con_list in
// list order and those of g::sub_con_dic in their order.
void quit();
// Called after each source quit cancels (tests watch the order).
inline std::function<void()> quit_cancelled_for_tests;

}  // namespace grotto::start_sc
