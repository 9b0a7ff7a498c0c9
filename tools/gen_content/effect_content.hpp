#pragma once

#include <string>

namespace gen_content {

// Writes the pictures of the screen effects, the attribute icons and the digit images under out
// (see effect_content.cpp); false after a line on standard error when one cannot be made.
bool write_effect_content(const std::string& out);

}  // namespace gen_content
