#pragma once

// Stand-in of the in-play menu until the adventure menus land: it reads the decide keys and a
// left click and publishes "決定" in kekka for two frames, except while a sub-screen runs
// (sub_menu_zikkou_flag); nothing is drawn, no sub-screen opens.

#include "platform/runtime/cancellation.hpp"
#include "script/play_text_menu.hpp"

namespace grotto {

class play_text_menu_stand_in : public play_text_menu {
 public:
  platform::Task<void> main() override;
  void end() override;

 private:
  platform::CancellationSource con_;
};

}  // namespace grotto
