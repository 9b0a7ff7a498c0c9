#pragma once

// Installs the hooks by which lower layers call upper ones (the start-up chain, the title, the
// battle database build, picture clean-up) and the frame handlers of the executable.

#include <vector>

#include "platform/runtime/input.hpp"

namespace grotto::app {

void install_hooks();
// The battle's screen: with `drawing` the drawing screen (battele_print), else the battle keeps
// the screen that draws nothing (tests and plain headless runs).
void install_battle_screen(bool drawing);
// The player's choice of step cards: with `drawn_turn` the player's turn on the battle screen
// (battele_sousa), else the automatic player (headless runs other than a scripted --battle).
void install_battle_player(bool drawn_turn);

// The boxes of the running input waits whose pictures exist, each with the pointer position that
// the game reads as the picture's centre: the scripted input's box lister.
std::vector<platform::InputScript::OfferedBox> offered_boxes();

}  // namespace grotto::app
