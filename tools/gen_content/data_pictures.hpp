#pragma once

#include <string>

namespace gen_content {

// Writes the pictures the demo tables name (the card and its frame, the attribute icon measured
// for its size, a camera mask, standing pictures and the parts of the
// demo character) under out (see data_pictures.cpp); false after a line on standard error when a
// file cannot be written.
bool write_data_pictures(const std::string& out);

}  // namespace gen_content
