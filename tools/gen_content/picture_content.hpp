#pragma once

#include <string>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

// Writes the stock pictures of the picture layer and the pictures of its demo under out (see
// picture_content.cpp); false after a line on standard error when a file cannot be written.
bool write_picture_content(const std::string& out);

}  // namespace gen_content
