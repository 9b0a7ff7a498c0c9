#pragma once

// The screen calls of the animation test's scene set-up that the battle screen's base does not
// declare: the combatant's picture record with its class's bodies, one battle position's
// character, status point and panel, and the background. app/ installs them for the drawing
// screen (a stand-in until the screen's base declares these calls); unset, or on a screen that
// does not draw, the test sets up nothing on screen (its log is written all the same).

#include <functional>

#include "battle/rules/battele.hpp"
#include "data/cls.hpp"

namespace grotto {

struct AnimeTestHooks {
  std::function<void(battele& bt, cls::battele::chara& c)> make_chara_pic;
  std::function<void(battele& bt, int sentou_iti)> chara_kiso;
  std::function<void(battele& bt)> haikei_print;
};
inline AnimeTestHooks anime_test_hooks;

}  // namespace grotto
