#pragma once

#include <string>

namespace gen_content {

// Writes the decorated frame art of the text windows under out (see text_window_content.cpp);
// false after a line on standard error when a file cannot be written.
bool write_text_window_content(const std::string& out);

}  // namespace gen_content
