#pragma once

// Stand-in: the raw-image check of the extra cameras that the pivots ask, until the cameras land
// with the rest of camera_sub. Name, shape and behaviour are the real ones, over the records of
// camera_sub.hpp.

#include <string>

namespace grotto::camera_sub {

// False for an empty name; else whether rawImage_cach_list holds the name (and, in the second
// form, a record with that picture ID).
bool chk_RawImage(const std::string& pic_name);
bool chk_RawImage(const std::string& pic_name, const std::string& iD_name);

}  // namespace grotto::camera_sub
