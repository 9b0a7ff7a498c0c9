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
  const std::uint8_t rows[] = {0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 255, 255, 0, 0, 255,
                               0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 255, 9,   9, 9, 0};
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

// Decoded straight into the GL texture a band of rows at a time: the texels and opacity of the
// bitmap decoded whole, for a picture of several bands and a last part band, opaque or not.
TEST_F(TextureGl, DecodingIntoTheTextureGivesTheTexelsOfTheDecodedBitmap) {
  struct Case {
    const char* what;
    int w, h;
    bool clear_pixel;
  };
  for (const Case& c : {Case{"several bands and a part", 7, 75, true}, Case{"one row", 3, 1, false},
                        Case{"opaque", 5, 64, false}}) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(c.w) * c.h * 4);
    for (std::size_t i = 0; i < rows.size(); ++i)
      rows[i] = i % 4 == 3 ? static_cast<std::uint8_t>(255 - (c.clear_pixel ? i % 7 * 40 : 0))
                           : static_cast<std::uint8_t>(i * 29 + 3);
    const std::vector<std::uint8_t> png =
        encode_png(Bitmap::from_straight_top_down(c.w, c.h, rows));
    std::optional<Bitmap> whole = decode_bitmap(png);
    ASSERT_TRUE(whole);
    TextureRef banded = Texture::decode_uploaded(png);
    ASSERT_NE(banded, nullptr);
    EXPECT_EQ(banded->width(), c.w);
    EXPECT_EQ(banded->height(), c.h);
    TextureRef reference = Texture::from_bitmap(*whole);
    EXPECT_EQ(banded->opaque(), reference->opaque());
    EXPECT_EQ(banded->opaque(), !c.clear_pixel);
    TextureRef a = Texture::render_target(c.w, c.h), b = Texture::render_target(c.w, c.h);
    copy_region(*banded, {0, 0, c.w, c.h}, *a, 0, 0);
    copy_region(*reference, {0, 0, c.w, c.h}, *b, 0, 0);
    EXPECT_EQ(read_pixels(*a, {0, 0, c.w, c.h}).pixels, read_pixels(*b, {0, 0, c.w, c.h}).pixels);
  }
  std::string error;
  const std::uint8_t text[] = {'h', 'e', 'l', 'l', 'o'};
  EXPECT_EQ(Texture::decode_uploaded(text, &error), nullptr);
  EXPECT_FALSE(error.empty());
}

// A texture about to go lends its storage to a new picture of its size, which shows its own
// texels; one of another size lends nothing.
TEST_F(TextureGl, DecodingTakesOverTheStorageOfASpareOfItsSize) {
  auto png_of = [](int w, int h, std::uint8_t shade) {
    Bitmap b(w, h);
    for (std::size_t i = 0; i < b.pixels.size(); ++i)
      b.pixels[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : shade + i);
    return encode_png(b);
  };
  const std::vector<std::uint8_t> old_png = png_of(6, 40, 10), new_png = png_of(6, 40, 90);
  std::vector<TextureRef> spares = {Texture::decode_uploaded(png_of(5, 40, 0)),
                                    Texture::decode_uploaded(old_png)};
  const unsigned lent = spares[1]->gl_texture();
  TextureRef picture = Texture::decode_uploaded(new_png, nullptr, spares);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->gl_texture(), lent);
  EXPECT_NE(spares[0]->gl_texture(), lent);
  spares.clear();  // the lender goes; the storage stays with the new picture
  TextureRef target = Texture::render_target(6, 40);
  copy_region(*picture, {0, 0, 6, 40}, *target, 0, 0);
  TextureRef reference = Texture::from_bitmap(*decode_bitmap(new_png));
  TextureRef expected = Texture::render_target(6, 40);
  copy_region(*reference, {0, 0, 6, 40}, *expected, 0, 0);
  EXPECT_EQ(read_pixels(*target, {0, 0, 6, 40}).pixels,
            read_pixels(*expected, {0, 0, 6, 40}).pixels);
}

}  // namespace
}  // namespace grotto::platform::testing
