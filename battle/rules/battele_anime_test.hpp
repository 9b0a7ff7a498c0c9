#pragma once

// The screen calls of the animation test's scene set-up that the battle screen's base does not
// declare: the combatant's picture record with its class's bodies, one battle position's
// character, status point and panel, and the background. The layer that draws installs them;
// unset, the test sets up nothing on screen (its log is written all the same).

#include <functional>

#include "data/cls.hpp"

namespace grotto {

class battele;

struct battele_anime_test_hooks {
  std::function<void(battele& bt, cls::battele::chara& c)> make_chara_pic;
  std::function<void(battele& bt, int sentou_iti)> chara_kiso;
  std::function<void(battele& bt)> haikei_print;
};
inline battele_anime_test_hooks anime_test_hooks;

}  // namespace grotto
