#pragma once

#include <string>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

// Writes the music, effects and voices under out (see sound_content.cpp); false after a line
// on standard error when a file cannot be written.
bool write_sound_content(const std::string& out);

}  // namespace gen_content
