#pragma once

// Stand-in of the save and load slot screen until it lands under this name: `main` shows no
// slots and completes a frame later as if the player had cancelled (game_end_FLAG stays 0).
// Delete this file and save_sentaku.cpp when the real screen arrives.

#include "platform/runtime/task.hpp"

namespace grotto {

class save_sentaku {
 public:
  int sentaku_type = 0;           // 0 load, 1 save
  int LOAD_keikoku_OFF_flag = 0;  // 1: load without a confirmation question
  int game_end_FLAG = 0;          // 1 once a slot was loaded into save::l

  platform::Task<void> main();
};

}  // namespace grotto
