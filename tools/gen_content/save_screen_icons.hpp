#pragma once

#include <string>

namespace gen_content {

// Writes the tutorial save icon of the play-record slot screen and the three icons of the
// special choice under out (see save_screen_icons.cpp); false after a line on standard error
// when a file cannot be made.
bool write_save_screen_icons(const std::string& out);

}  // namespace gen_content
