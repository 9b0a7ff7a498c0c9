#pragma once

#include <string>

namespace gen_content {

// Writes the battle status screen's frame art under out (see status_content.cpp); false after a
// line on standard error when it cannot be made.
bool write_status_content(const std::string& out);

}  // namespace gen_content
