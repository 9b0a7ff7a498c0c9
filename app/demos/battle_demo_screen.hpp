#pragma once

// The battle of the battle demos: its screen the drawing one in every run (headless too). The
// animation test's battle plays its motion commands on the characters with a stand-in for the
// screen's staging playback, which the drawing screen does not have yet.

#include <memory>

#include "battle/rules/battele.hpp"
#include "battle/view/battele_print.hpp"

namespace grotto::demos {

// A new battle whose screen is a battele_print (the installed screen maker is kept); with
// motions 1, one that also plays the "モーション" commands.
std::shared_ptr<battele> drawing_battle(int motions = 0);
inline battele_print& drawing_screen(battele& bt) { return static_cast<battele_print&>(*bt.pt); }

}  // namespace grotto::demos
