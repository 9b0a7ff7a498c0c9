#pragma once

#include <string>

namespace gen_content {

// Writes the illustrations of the gallery's demo tables under out (see gallery_pictures.cpp);
// false after a line on standard error when a file cannot be written.
bool write_gallery_pictures(const std::string& out);

}  // namespace gen_content
