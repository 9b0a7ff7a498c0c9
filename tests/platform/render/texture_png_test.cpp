// Textures: PNG round trip, decoding checks, the render-texture cap, read-back, copies and blits.
#include <gtest/gtest.h>

#include "tests/platform/render/gl_fixture.hpp"

namespace grotto::platform::testing {
namespace {

TEST(TexturePng, RoundTripKeepsAHalfTransparentPixelAndWritesTheTopRowFirst) {
  // Straight (255, 0, 0, 128) at the top, opaque blue at the bottom.
  const std::uint8_t rows[] = {255, 0, 0, 128, 0, 0, 255, 255};
  Bitmap source = Bitmap::from_straight_top_down(1, 2, rows);
  EXPECT_EQ(source.at(0, 1)[3], 128);  // top row is row 1 counted from the bottom
  EXPECT_EQ(source.at(0, 1)[0], 128);  // premultiplied

  std::vector<std::uint8_t> png = encode_png(source);
  ASSERT_FALSE(png.empty());
  Image file = decode_image(png);  // the file's own order: top row first, straight alpha
  ASSERT_EQ(file.width, 1);
  ASSERT_EQ(file.height, 2);
  EXPECT_EQ(file.rgba[0], 255);
  EXPECT_EQ(file.rgba[3], 128);
  EXPECT_EQ(file.rgba[6], 255);

  std::optional<Bitmap> back = decode_bitmap(png);
  ASSERT_TRUE(back);
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(back->at(0, 1)[c], source.at(0, 1)[c], 1);
}

TEST(TexturePng, DecodingRefusesWhatIsNotAPicture) {
  std::string error;
  const std::uint8_t text[] = {'h', 'e', 'l', 'l', 'o'};
  EXPECT_FALSE(decode_bitmap(text, &error));
  EXPECT_FALSE(error.empty());
}

TEST(TexturePng, FittedDecodingAveragesIntoTheLargestSizeOfTheSameShape) {
  // 4 x 2, top row first: the left half black and white, the right half red, alpha 0 once.
  const std::uint8_t rows[] = {0,   0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 255, 255, 0, 0, 255,
                               0,   0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 255, 9,   9, 9, 0};
  const std::vector<std::uint8_t> png = encode_png(Bitmap::from_straight_top_down(4, 2, rows));
  ASSERT_FALSE(png.empty());
  struct Case {
    int max_w, max_h, w, h;
  };
  for (const Case c : {Case{2, 1, 2, 1}, Case{2, 5, 2, 1}, Case{8, 8, 4, 2}, Case{3, 1, 2, 1}}) {
    SCOPED_TRACE(std::to_string(c.max_w) + "x" + std::to_string(c.max_h));
    int sw = 0, sh = 0;
    std::optional<Bitmap> small = decode_bitmap_fitted(png, c.max_w, c.max_h, &sw, &sh);
    ASSERT_TRUE(small);
    EXPECT_EQ(sw, 4);
    EXPECT_EQ(sh, 2);
    EXPECT_EQ(small->width, c.w);
    EXPECT_EQ(small->height, c.h);
  }
  std::optional<Bitmap> small = decode_bitmap_fitted(png, 2, 1, nullptr, nullptr);
  ASSERT_TRUE(small);
  // Left: the mean of two black and two white pixels; right: three opaque reds and a clear
  // pixel, premultiplied, so the clear one adds no colour.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(small->at(0, 0)[c], 128, 1);
  EXPECT_EQ(small->at(0, 0)[3], 255);
  EXPECT_NEAR(small->at(1, 0)[0], 191, 1);
  EXPECT_EQ(small->at(1, 0)[1], 0);
  EXPECT_NEAR(small->at(1, 0)[3], 191, 1);

  std::string error;
  const std::uint8_t text[] = {'h', 'e', 'l', 'l', 'o'};
  EXPECT_FALSE(decode_bitmap_fitted(text, 2, 2, nullptr, nullptr, &error));
  EXPECT_FALSE(error.empty());
}

class TextureGl : public GlTest {};

TEST_F(TextureGl, RenderTexturesAreCappedAndReadBackCopiedAndBlitted) {
  TextureRef big = Texture::render_target(4096, 100);
  EXPECT_EQ(big->width(), max_render_texture_edge);
  EXPECT_EQ(big->height(), 100);

  // A 4×4 render texture: left half red, right half green, by copying solid textures in.
  TextureRef target = Texture::render_target(4, 4);
  target->gl_framebuffer();
  copy_region(*solid_texture(4, 4, {1, 0, 0, 1}), {0, 0, 2, 4}, *target, 0, 0);
  copy_region(*solid_texture(4, 4, {0, 1, 0, 1}), {0, 0, 2, 4}, *target, 2, 0);
  Bitmap pixels = read_pixels(*target, {0, 0, 4, 4});
  EXPECT_TRUE(pixel_is(pixels, 0, 3, 255, 0, 0, 255));
  EXPECT_TRUE(pixel_is(pixels, 3, 0, 0, 255, 0, 255));

  TextureRef region = read_into_texture(*target, {2, 0, 2, 2}, true);
  ASSERT_NE(region->cpu_copy(), nullptr);
  EXPECT_EQ(region->width(), 2);
  EXPECT_TRUE(pixel_is(*region->cpu_copy(), 1, 1, 0, 255, 0, 255));

  TextureRef wide = Texture::render_target(16, 2);
  blit(*target, *wide);
  Bitmap scaled = read_pixels(*wide, {0, 0, 16, 2});
  EXPECT_TRUE(pixel_is(scaled, 1, 1, 255, 0, 0, 255));
  EXPECT_TRUE(pixel_is(scaled, 14, 0, 0, 255, 0, 255));

  target->release();
  EXPECT_EQ(target->width(), 4);
  Bitmap fresh = read_pixels(*target, {0, 0, 4, 4});  // made again, cleared
  EXPECT_TRUE(pixel_is(fresh, 0, 0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace grotto::platform::testing
