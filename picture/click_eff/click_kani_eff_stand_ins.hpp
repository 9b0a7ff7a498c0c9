#pragma once

// Stand-in until the drawn shapes of dorrow land with it: the stock picture every box is drawn
// from, which marks a picture as a box button (its file path contains it).

#include <string>

namespace grotto::dorrow {

inline std::string pre_box = "click_square";

}  // namespace grotto::dorrow
