#pragma once

// Stand-in of the option screen until adv_menus/ brings it under this name: `main` completes a
// frame later without showing anything. Delete this file and play_text_option_menu.cpp when
// adv_menus/play_text_option_menu.hpp lands, and include that header in title.cpp instead.

#include <string>

#include "platform/runtime/task.hpp"

namespace grotto {

class play_text_option_menu {
 public:
  std::string pic_name_kiso;
  int layer_no_kiso = 0;
  int titile_OK_flag = 1;  // 0 when opened from the title
  int voice_NO_flag = 0;   // 1 when opened from the title

  platform::Task<void> main();
};

}  // namespace grotto
