#pragma once

// Stand-ins for picture operations that have not landed yet, under their real names and shapes:
// `pic::chk` (does the picture exist) for the input wait, and a plain coloured box picture for
// the input demo and the tests. Replaced by the picture layer's own when they land.

#include <string>

#include "platform/render/math.hpp"

namespace grotto::input_stand_in {

namespace pic {
// True when the layer table holds the picture.
bool chk(const std::string& pic_name);
}  // namespace pic

// A sprite picture of one colour (0-255 per channel) filling the rectangle whose bottom-left
// corner is (left, bottom) in game coordinates, on `layer_no` (sizes rounded to whole units);
// replaces a picture of that name.
void box_print(const std::string& pic_name, float left, float bottom, float width, float height,
               int layer_no, platform::Color col);

}  // namespace grotto::input_stand_in
