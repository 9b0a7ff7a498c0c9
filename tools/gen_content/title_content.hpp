#pragma once

#include <string>

namespace gen_content {

// Writes the title art and the tap icon of the touch-screen notice under out (see
// title_content.cpp); false after a line on standard error when a file cannot be made.
bool write_title_content(const std::string& out);

}  // namespace gen_content
