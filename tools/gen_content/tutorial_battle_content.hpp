#pragma once

#include <string>

namespace gen_content {

// Writes the lesson pages' backgrounds, reminders, faces, music and effects under out (see
// tutorial_battle_content.cpp); false after a line on standard error when a file cannot be made.
bool write_tutorial_battle_content(const std::string& out);

}  // namespace gen_content
