#pragma once

// The scene objects that g holds: the main camera, the name of the picture-copy camera and the
// text canvas. g::sikomi_col fills them at start-up.

#include <string>

#include "platform/render/scene.hpp"

namespace grotto::g {

inline platform::Node camera_m;
inline std::string came_copy_name;
// The root "Canvas_text" of the process scene (made by g::sikomi_col when the scene has none).
inline platform::Node text_CANVAS;

}  // namespace grotto::g
