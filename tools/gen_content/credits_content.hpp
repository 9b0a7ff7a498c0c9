#pragma once

#include <string>

namespace gen_content {

// Writes the two credits pictures of the title's other menu and the sword arm of the credits
// roll's cast under out (see credits_content.cpp); false after a line on standard error when a
// file cannot be made.
bool write_credits_content(const std::string& out);

}  // namespace gen_content
