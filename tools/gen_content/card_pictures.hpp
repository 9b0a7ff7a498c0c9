#pragma once

#include <string>

namespace gen_content {

// Writes the battle cards' faces, backs, overlays, icons and the name caption's frame art under
// out (see card_pictures.cpp); false after a line on standard error when one cannot be made.
bool write_card_pictures(const std::string& out);

}  // namespace gen_content
