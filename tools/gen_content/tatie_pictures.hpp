#pragma once

#include <string>

namespace gen_content {

// Writes the further part pictures of the standing pictures and of the demo character's extra
// bodies (see tatie_pictures.cpp) under out; false after a line on standard error when a file
// cannot be written.
bool write_tatie_pictures(const std::string& out);

}  // namespace gen_content
