#pragma once

// Stand-in for a picture operation that the input wait calls, under its real name and shape:
// `pic::chk` (does the picture exist), until the input wait takes the picture layer's own.

#include <string>

namespace grotto::input_stand_in {

namespace pic {
// True when the layer table holds the picture.
bool chk(const std::string& pic_name);
}  // namespace pic

}  // namespace grotto::input_stand_in
