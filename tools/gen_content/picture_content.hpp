#pragma once

#include <SDL.h>

#include <functional>
#include <string>

namespace gen_content {

struct Rgba {
  Uint8 r, g, b, a;
};

// x to the right, y downwards (file rows, top first).
using Painter = std::function<Rgba(int x, int y)>;

// Writes a w x h RGBA PNG painted pixel by pixel, making its folder; false on failure (SDL's
// error text says why).
bool write_png(const std::string& path, int w, int h, const Painter& paint);

// Writes the stock pictures of the picture layer and the pictures of its demo under out (see
// picture_content.cpp); false after a line on standard error when a file cannot be written.
bool write_picture_content(const std::string& out);

}  // namespace gen_content
