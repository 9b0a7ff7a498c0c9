#pragma once

// Stand-ins: the two operations of the extra cameras that the timed changes and the mirroring
// call, until the cameras land with the rest of camera_sub. Names, shapes and behaviour are the
// real ones; they work on the records of camera_sub.hpp.

#include <string>

namespace grotto::camera_sub {

// Base size of a scale conversion without a camera.
inline float camera_size_kihon = 300;

// Mirrors a raw-image picture: the view by camera_hanten_flag, the mask by mask_hanten_flag (2
// toggles the stored state; a mask without a sprite is not toggled). The picture's own hanten
// becomes 0; the stored states are not written.
void hanten(const std::string& kanvas_pic_name, int camera_hanten_flag, int mask_hanten_flag);
// The orthographic size at which the named camera (or the base size, for no camera) shows the
// scene at that percentage: base / percentage x 100.
float camera_size(float pic_get_bairitu100, const std::string& camera_name);

}  // namespace grotto::camera_sub
