#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace gen_content {

struct Rgba {
  Uint8 r, g, b, a;
};

// x to the right, y downwards (file rows, top first).
using Painter = std::function<Rgba(int x, int y)>;

// Writes a w x h RGBA PNG painted pixel by pixel, making its folder; false on failure (SDL's
// error text says why).
bool write_png(const std::string& path, int w, int h, const Painter& paint);

// One picture to write: its path under the output folder, size and painter.
struct PngItem {
  const char* path;
  int w, h;
  Painter paint;
};
// Writes each item under out; false after a line on standard error naming the first file that
// cannot be written.
bool write_pngs(const std::string& out, const std::vector<PngItem>& items);

// Writes the stock pictures of the picture layer and the pictures of its demo under out (see
// picture_content.cpp); false after a line on standard error when a file cannot be written.
bool write_picture_content(const std::string& out);

}  // namespace gen_content
