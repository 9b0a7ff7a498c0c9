#pragma once

#include <string>

namespace gen_content {

// Writes the cave hub's maps, shade and faces and the tutorial pages under out (see
// hub_content.cpp); false after a line on standard error when a file cannot be made.
bool write_hub_content(const std::string& out);

}  // namespace gen_content
