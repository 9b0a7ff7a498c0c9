#pragma once

// A title menu of the older menu family: over the picture "menu_haikei", dimmed, a two-column
// choice list of continue, start, options and quit with the music "メインメニュー". Options opens
// the message window's system menu with its three entries (option flag 2); quit asks "ゲームを終了"
// and on a yes asks the runtime to quit (the frame loop ends after that frame, exit status 0).
// Continue, start and a cancel do nothing here. After every choice the menu is drawn anew and
// starts on the entry chosen last, its entries as wide as on the first turn (the width is
// measured once per opening). No flow of the game opens it (the demo "title_menu" does).

#include <string>
#include <vector>

#include "platform/runtime/task.hpp"

namespace grotto {

class adv_old_titile_menu {
 public:
  // The entries in list order; their keys are also their "項目用名" rows.
  static const std::vector<std::string>& entries();

  // Runs the menu; completes only after a confirmed quit (the runtime then quits).
  platform::Task<void> menu();
};

}  // namespace grotto
