#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/renderer.hpp"

namespace grotto::platform::testing {

// The headless window with its GL ES 3.0 context and the renderer, made once per test program.
class GlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static Renderer& renderer();

  // Renders `scene` through a camera at (cx, cy) seeing `w`×`h` units onto a w×h render texture
  // (one pixel per unit) and returns the pixels.
  Bitmap render(Scene& scene, float cx, float cy, int w, int h,
                std::uint32_t culling_mask = 0xffffffffu);
  static TextureRef solid_texture(int w, int h, Color c);
};

// Compares a pixel with a straight-alpha colour (0–255 per channel) within 2/255.
::testing::AssertionResult pixel_is(const Bitmap& image, int x, int y, int r, int g, int b, int a);

}  // namespace grotto::platform::testing
