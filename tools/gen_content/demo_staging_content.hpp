#pragma once

#include <string>

namespace gen_content {

// Writes the demo scene's backgrounds, music, effects and voices under out (see
// demo_staging_content.cpp); false after a line on standard error when a file cannot be written.
bool write_demo_staging_content(const std::string& out);

}  // namespace gen_content
