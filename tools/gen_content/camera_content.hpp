#pragma once

#include <string>

namespace gen_content {

// Writes the camera mask of the "カメラマスク" row «1280720» under out (see camera_content.cpp);
// false after a line on standard error when it cannot be made.
bool write_camera_content(const std::string& out);

}  // namespace gen_content
