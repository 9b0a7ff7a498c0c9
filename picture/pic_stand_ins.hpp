#pragma once

// Stand-in for an operation of the picture API that the creators call, until the API lands with
// it: the zoom set-up. Name and argument shape are the real ones; it does only the least the
// creators need. The rest of the API is pic.hpp's (included here for the files that took it
// from this header).

#include <string>
#include <vector>

#include "data/cls_temp.hpp"
#include "picture/pic.hpp"

namespace grotto::pic {

namespace zoom {
// Puts the zoom container at its home position (400, 300) at once.
cls_temp::chk_pic_syori_data start_zahyo(const std::string& zoom_pic_name, float syori_sec);
}  // namespace zoom

}  // namespace grotto::pic
