#pragma once

// battele_sousa_auto: the automatic player, the chooser of the player's step cards when no one
// chooses (headless runs without scripted input, tests, benchmarks). Step by step it puts on the
// player's row the usable card (count 1 or more, not broken, known to the card table) of a folder
// not yet used this turn with the highest power for that step (b_c::iryoku_keisan, no opponent);
// the earlier folder and slot win ties. A step that already holds a card keeps it (its folder
// counts as used). It draws nothing from the battle's seeded sequence.

#include "platform/runtime/task.hpp"

namespace grotto {

class battele;

struct battele_sousa_auto {
  // The choice at once (sentaku), then completes.
  static platform::Task<void> main(battele& bt);
  static void sentaku(battele& bt);
};

}  // namespace grotto
