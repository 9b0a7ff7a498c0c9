#pragma once

#include <string>

namespace gen_content {

// Writes the folder choice's frame art, description icon and effects under out (see
// folder_choice_content.cpp); false after a line on standard error when they cannot be made.
bool write_folder_choice_content(const std::string& out);

}  // namespace gen_content
