#pragma once

// The battle of the battle demos: its screen the drawing one in every run (headless too).

#include <memory>

#include "battle/rules/battele.hpp"
#include "battle/view/battele_print.hpp"

namespace grotto::demos {

// A new battle whose screen is a battele_print (the installed screen maker is kept).
std::shared_ptr<battele> drawing_battle();
inline battele_print& drawing_screen(battele& bt) { return static_cast<battele_print&>(*bt.pt); }

}  // namespace grotto::demos
