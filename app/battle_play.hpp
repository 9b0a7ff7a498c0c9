#pragma once

// `grotto --battle NAME`: in place of the title, the battle of row NAME of the table "デモ戦闘"
// is played in the calling order of every battle (battle/rules/battele_demo.hpp) on the screen
// that install_battle_screen chose; its transcript is gathered for standard output and the run
// ends.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/task.hpp"

namespace grotto::app {

struct battle_play_result {
  bool done = false;        // the flow has finished; the frame loop may stop
  std::string refused;      // no such row, or a row naming a missing class: a bad command line
  bool failed = false;      // the battle failed: exit status 1
  bool undecided = false;   // ended by the runner's bound without a winner: exit status 1
  std::string transcript;   // the transcript, one line each
};

// The flow run as the title. With `kasoku` the key of "超加速" is held from the battle's start.
// A seed reseeds the engine generator right before the battle, so what the start-up chain drew
// (a first run makes its records) does not move the battle.
platform::Task<void> battle_play(std::string name, battle_play_result& result, bool kasoku,
                                 std::optional<std::uint32_t> seed);

}  // namespace grotto::app
