#pragma once

#include <string>

namespace gen_content {

// Writes the part pictures of the demo character that the doll pictures do not give (the blink
// sheet, mouth, expression overlays, the left arm) under out (see chara_pictures.cpp); false
// after a line on standard error when a file cannot be written.
bool write_chara_pictures(const std::string& out);

}  // namespace gen_content
