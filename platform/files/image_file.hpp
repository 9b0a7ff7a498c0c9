#pragma once

// Checked decoding of pictures that come from outside the bundles (the user's data folder):
// PNG and JPEG only, recognised by their signature, with the size in the header capped before
// anything is decoded (4096 a side) and PNG chunks checked to lie whole inside the file up to
// IEND, then decoded into RGBA, top row first (8-bit RGB and RGBA PNGs a row at a time by
// libpng, other layouts by SDL2_image). It sits here, below the renderer, so that files and the
// renderer share one checked decoder.

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace grotto::platform {

class ImageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decoded pixels: RGBA, 8 bits a channel, straight alpha, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

inline constexpr int max_image_side = 4096;

// Throws ImageError for anything but a whole PNG or JPEG picture of at most max_side by max_side
// pixels.
Image decode_image(std::span<const std::uint8_t> bytes, int max_side = max_image_side);

// The same checks and decoding, handing the size to `begin` and then each row (straight RGBA,
// top row first, `width` pixels) to `row`, so a caller that keeps another layout converts
// without a copy of the whole picture in between.
void decode_image_rows(std::span<const std::uint8_t> bytes,
                       const std::function<void(int width, int height)>& begin,
                       const std::function<void(int y, const std::uint8_t* rgba)>& row,
                       int max_side = max_image_side);

}  // namespace grotto::platform
