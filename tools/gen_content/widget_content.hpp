#pragma once

#include <string>

namespace gen_content {

// Writes the music of the widgets demo under out (see widget_content.cpp); false after a line
// on standard error when the file cannot be written.
bool write_widget_content(const std::string& out);

}  // namespace gen_content
