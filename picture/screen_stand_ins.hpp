#pragma once

// Stand-ins for picture operations the screen services call before their owners land, under the
// real names and shapes: the cameras of camera_sub (make_camera, main::syoki_set). Each does only
// what the screen services need, and is replaced when the real one lands. The text and frame
// pictures, boxes and the API are the picture layer's own (included here for the files that
// took them from this header).

#include <string>
#include <vector>

#include "data/cls_temp.hpp"
#include "data/pic_set.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/render/math.hpp"

namespace grotto {

namespace camera_sub {

// An extra camera of orthographic size 450 drawing into a 2048-pixel render texture, disabled
// (it renders on request), registered in camera_cach_list and the layer table.
void make_camera(const std::string& pic_name);

namespace main {
inline std::string main_camera_name = "メインカメラ";
inline float main_camera_size = 0;
inline platform::Vec2 main_camera_zahyou{-1, -1};
// Registers the main camera (g::camera_m) under main_camera_name with not_layer_get_flag 2 and
// takes its position and orthographic size as the base values.
void syoki_set();
}  // namespace main

}  // namespace camera_sub

}  // namespace grotto
