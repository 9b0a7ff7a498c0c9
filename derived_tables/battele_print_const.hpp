#pragma once

// Sizes the battle screens read, measured once by the battle database build. Moved down from the
// battle presentation, which extends namespace battele_print_const.

#include "platform/render/math.hpp"

namespace grotto::battele_print_const {

// The shown size of a card picture; x 0: not measured yet.
inline platform::Vec2 card_size = {0, 0};
// The shown size of an attribute icon; x 0: not measured yet.
inline platform::Vec2 zokusei_icon_size = {0, 0};

}  // namespace grotto::battele_print_const
