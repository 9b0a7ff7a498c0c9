// Checked decoding of outside pictures: signatures, header sizes, truncation.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/files/file_system.hpp"
#include "platform/files/image_file.hpp"

namespace grotto::platform {
namespace {

Bytes fixture(const std::string& name) {
  const char* root = std::getenv("GROTTO_SOURCE_DIR");
  return read_file(std::string(root ? root : ".") + "/tests/platform/files/fixtures/" + name);
}

TEST(DecodeImage, PngPixelsTopRowFirstStraightAlpha) {
  Image image = decode_image(fixture("two_pixels.png"));
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 1);
  EXPECT_EQ(image.rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
}

TEST(DecodeImage, JpegIsAccepted) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 255));
  Bytes jpeg(65536);
  SDL_RWops* rw = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
  ASSERT_EQ(IMG_SaveJPG_RW(surface, rw, 0, 90), 0) << IMG_GetError();
  jpeg.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);

  Image image = decode_image(jpeg);
  EXPECT_EQ(image.width, 8);
  EXPECT_EQ(image.height, 4);
  EXPECT_NEAR(image.rgba[0], 200, 8);
}

Bytes with_png_size(Bytes png, std::uint32_t width, std::uint32_t height) {
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  return png;
}

TEST(DecodeImage, RejectsWhatIsNotAWholeSmallPicture) {
  Bytes png = fixture("two_pixels.png");
  Bytes truncated(png.begin(), png.end() - 20);
  // A JPEG whose frame header claims 5000 x 16 pixels.
  Bytes huge_jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00,
                     0x0B, 0x08, 0x00, 0x10, 0x13, 0x88, 0x01, 0x01, 0x11, 0x00};
  struct Case {
    const char* what;
    Bytes bytes;
  };
  for (const Case& c :
       {Case{"text", Bytes{'h', 'e', 'l', 'l', 'o'}}, Case{"empty", Bytes{}},
        Case{"truncated", truncated}, Case{"huge header", with_png_size(png, 100000, 100000)},
        Case{"one side too long", with_png_size(png, 4097, 1)},
        Case{"zero size", with_png_size(png, 0, 1)},
        Case{"header differs from data", with_png_size(png, 3, 1)}, Case{"huge jpeg", huge_jpeg},
        Case{"signature only", Bytes(png.begin(), png.begin() + 8)}}) {
    EXPECT_THROW(decode_image(c.bytes), ImageError) << c.what;
  }
}

// The chunks are checked before decoding: libpng would read and checksum the 2 GB that a damaged
// length claims before failing.
TEST(DecodeImage, RefusesChunksThatRunPastTheEndBeforeDecoding) {
  Bytes png = fixture("two_pixels.png");
  ASSERT_EQ(std::string(png.begin() + 37, png.begin() + 41), "IDAT");
  Bytes long_chunk = png;
  long_chunk[33] = 0x7E;  // the IDAT length becomes about 2 GB
  struct Case {
    const char* what;
    Bytes bytes;
    const char* message;
  };
  for (const Case& c :
       {Case{"long chunk", long_chunk, "PNG chunk runs past the end"},
        Case{"cut inside IEND", Bytes(png.begin(), png.end() - 4), "PNG chunk runs past the end"},
        Case{"no IEND", Bytes(png.begin(), png.end() - 12), "PNG picture without its end chunk"}}) {
    try {
      decode_image(c.bytes);
      ADD_FAILURE() << c.what << ": decoded";
    } catch (const ImageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.what << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace grotto::platform
