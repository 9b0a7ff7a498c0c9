#pragma once

// Stand-in of the main play loop until the play-through lands under this name: `main` completes
// at once, so a new game or a loaded save returns to the title straight away. Delete this file
// and main_play_syori.cpp when the real class arrives.

#include <string>

#include "platform/runtime/task.hpp"

namespace grotto {

class main_play_syori {
 public:
  int ending_flag = 0;
  int faist_flag = 0;  // 1: a new game; set by the caller before main
  std::string battele_kekka;

  platform::Task<void> main();
};

}  // namespace grotto
