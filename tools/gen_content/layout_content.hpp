#pragma once

#include <string>

namespace gen_content {

// Writes the pictures of the placement and drawing primitives (the disc of the circle shape, the
// frame art and the radial demo's picture) under out (see layout_content.cpp); false after a
// line on standard error when a file cannot be written.
bool write_layout_content(const std::string& out);

}  // namespace gen_content
