// Checked decoding of outside pictures: signatures, header sizes, truncation.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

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

// A 5 x 3 picture of varied colours and alphas in one of libpng's simplified formats.
Bytes png_of(png_uint_32 format) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 5;
  image.height = 3;
  image.format = format;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<std::uint8_t>(i * 37 + 11);
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr));
  Bytes png(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr));
  png.resize(size);
  return png;
}

// The rows SDL2_image makes of a picture, as RGBA.
std::vector<std::uint8_t> sdl_rows(const Bytes& png) {
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "PNG");
  if (!loaded) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  std::vector<std::uint8_t> out;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + rgba->pitch * y;
    out.insert(out.end(), row, row + rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  return out;
}

// 8-bit RGB and RGBA are read a row at a time from libpng, the other layouts by SDL2_image: every
// layout gives the pixels SDL2_image gives.
TEST(DecodeImage, EveryPngLayoutGivesThePixelsOfSdlImage) {
  struct Case {
    const char* what;
    png_uint_32 format;
  };
  for (const Case& c :
       {Case{"RGBA", PNG_FORMAT_RGBA}, Case{"RGB", PNG_FORMAT_RGB}, Case{"grey", PNG_FORMAT_GRAY},
        Case{"grey and alpha", PNG_FORMAT_GA}, Case{"16 bits", PNG_FORMAT_LINEAR_RGB_ALPHA}}) {
    Bytes png = png_of(c.format);
    Image image = decode_image(png);
    EXPECT_EQ(image.width, 5) << c.what;
    EXPECT_EQ(image.height, 3) << c.what;
    EXPECT_EQ(image.rgba, sdl_rows(png)) << c.what;
  }
  // A paletted picture with a transparent entry (the colour map of libpng's own reader).
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Bytes rgba = png_of(PNG_FORMAT_RGBA);
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, rgba.data(), rgba.size()));
  image.format = PNG_FORMAT_RGBA_COLORMAP;
  std::vector<std::uint8_t> indices(PNG_IMAGE_SIZE(image)), map(PNG_IMAGE_COLORMAP_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, indices.data(), 0, map.data()));
  png_alloc_size_t size = 0;
  ASSERT_TRUE(png_image_write_get_memory_size(image, size, 0, indices.data(), 0, map.data()));
  Bytes paletted(size);
  ASSERT_TRUE(
      png_image_write_to_memory(&image, paletted.data(), &size, 0, indices.data(), 0, map.data()));
  paletted.resize(size);
  EXPECT_EQ(decode_image(paletted).rgba, sdl_rows(paletted));
}

// Damage inside the picture's data, found only once rows are being read, is an error too.
TEST(DecodeImage, DamagedRowDataIsAnError) {
  Bytes png = png_of(PNG_FORMAT_RGBA);
  std::size_t idat = 8;
  while (std::string(png.begin() + idat + 4, png.begin() + idat + 8) != "IDAT")
    idat += 12 + ((png[idat] << 24) | (png[idat + 1] << 16) | (png[idat + 2] << 8) | png[idat + 3]);
  png[idat + 10] ^= 0x5A;  // inside the compressed rows; the chunk's checksum no longer holds
  try {
    decode_image(png);
    ADD_FAILURE() << "decoded";
  } catch (const ImageError& e) {
    EXPECT_NE(std::string(e.what()).find("cannot decode picture"), std::string::npos) << e.what();
  }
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
