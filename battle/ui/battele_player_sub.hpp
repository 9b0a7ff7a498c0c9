#pragma once

// battele_player_sub: the lesson pages of the tutorial battles.
//
// A stand-in for now: `tyuto_rial` records the lesson it was asked for in `yobidasi_kiroku` and
// completes at once.

#include <string>
#include <vector>

#include "platform/runtime/task.hpp"

namespace grotto {

class battele;

class battele_player_sub {
 public:
  // Runs one lesson; returns when its last page is closed. An empty name only removes the
  // reminder picture.
  static platform::Task<void> tyuto_rial(battele& bt, std::string file_name);
  // The lessons asked for, in order (a test seam).
  static inline std::vector<std::string> yobidasi_kiroku;
};

}  // namespace grotto
