#pragma once

// The test scene of the debug buttons (the development entry "debug_buttons"): five labelled
// buttons wired to the components' handlers and routines, and the picture "aararara" moving back
// and forth for test_button_IETEST to report. The components are plain objects that the scene
// starts, calls once a frame (a routine on g::main_mono, which also steps test_button's own
// routine host) and calls on a click.

#include <string>
#include <vector>

#include "platform/runtime/task.hpp"

namespace grotto::debug_buttons {

// One button: the picture name of its box (its click result is "決定＿" + number) and its label.
struct button {
  std::string box;
  std::string label;
};
const std::vector<button>& buttons();

// The scene; never completes by itself.
platform::Task<void> main();

}  // namespace grotto::debug_buttons
