#pragma once

#include <string>

namespace gen_content {

// Writes the battle screen's pictures and its phase sound under out (see battle_content.cpp);
// false after a line on standard error when one cannot be made.
bool write_battle_content(const std::string& out);

}  // namespace gen_content
