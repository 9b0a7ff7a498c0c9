#pragma once

// Debug buttons: `test_button`, the component of a test scene's button whose clicks write the
// pending processes of the picture "aararara" to the debug log. Its routines run on a routine host
// the component owns (the scene steps it once a frame), so they stop with the component.

#include <vector>

#include "platform/runtime/routine.hpp"

namespace grotto {

class test_button {
 public:
  struct kouzoutai {  // not used
    int b = 0;
    int C = 0;
  };

  std::vector<int> cashList;  // not used
  int i = 0;

  // Engine calls of the component.
  void start() { i = 0; }
  void update() {}
  // Both clicks run test_button_IETEST on the component.
  void OnClick();
  void strt_oncli();

  // "すたーと", "残り処理チェック", then (when "aararara" exists) each of its running processes,
  // "予約チェック" and each reserved one; ends in the frame it starts.
  static platform::Routine test_button_IETEST();

  platform::RoutineHost& host() { return host_; }

 private:
  platform::RoutineHost host_;
};

}  // namespace grotto
