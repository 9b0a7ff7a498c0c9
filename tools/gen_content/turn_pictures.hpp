#pragma once

#include <string>

namespace gen_content {

// Writes the player's turn pictures under out (see turn_pictures.cpp); false after a line on
// standard error when one cannot be made.
bool write_turn_pictures(const std::string& out);

}  // namespace gen_content
