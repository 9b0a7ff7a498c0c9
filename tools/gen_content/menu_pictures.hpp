#pragma once

#include <string>

namespace gen_content {

// Writes the title menu's background under out (see menu_pictures.cpp); false after a line on
// standard error when the file cannot be written.
bool write_menu_pictures(const std::string& out);

}  // namespace gen_content
