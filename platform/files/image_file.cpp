#include "platform/files/image_file.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace grotto::platform {

namespace {

constexpr std::uint8_t png_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t big_endian(std::span<const std::uint8_t> b, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = 0; i < size; ++i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

struct Header {
  const char* type;
  std::uint32_t width;
  std::uint32_t height;
};

// The chunks must lie whole inside the bytes, up to IEND. libpng trusts a chunk's length and,
// given a cut or damaged picture that claims a chunk of 2 GB, reads (and checksums) that much
// before it fails.
void check_png_chunks(std::span<const std::uint8_t> b) {
  std::size_t at = 8;
  while (at + 8 <= b.size()) {
    std::uint32_t length = big_endian(b, at, 4);
    if (length > 0x7FFFFFFFu || length + std::size_t{12} > b.size() - at) {
      throw ImageError("PNG chunk runs past the end of the picture");
    }
    if (std::memcmp(b.data() + at + 4, "IEND", 4) == 0) return;
    at += length + std::size_t{12};
  }
  throw ImageError("PNG picture without its end chunk");
}

Header png_header(std::span<const std::uint8_t> b) {
  if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
    throw ImageError("PNG picture without a header");
  }
  check_png_chunks(b);
  return {"PNG", big_endian(b, 16, 4), big_endian(b, 20, 4)};
}

// Walks the JPEG markers up to the first frame header (SOF0 to SOF15 but DHT, JPG and DAC).
Header jpeg_header(std::span<const std::uint8_t> b) {
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) break;
    std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    std::uint32_t length = big_endian(b, at + 2, 2);
    if (length < 2) break;
    bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) break;
      return {"JPG", big_endian(b, at + 7, 2), big_endian(b, at + 5, 2)};
    }
    at += 2 + length;
  }
  throw ImageError("JPEG picture without a frame header");
}

// libpng reading from memory, its errors kept as text and ended by a jump back to the reader.
struct PngRead {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0, at = 0;
  char why[160] = "";
  bool started = false;  // the size was handed on: a failure now is the picture's
  std::vector<std::uint8_t> row;
};

void png_read_bytes(png_structp png, png_bytep out, png_size_t n) {
  auto* r = static_cast<PngRead*>(png_get_io_ptr(png));
  if (n > r->size - r->at) png_error(png, "picture cut short");
  std::memcpy(out, r->data + r->at, n);
  r->at += n;
}

void png_failed(png_structp png, png_const_charp message) {
  auto* r = static_cast<PngRead*>(png_get_error_ptr(png));
  std::snprintf(r->why, sizeof r->why, "%s", message);
  png_longjmp(png, 1);
}

void png_warned(png_structp, png_const_charp) {}

// An 8-bit RGB or RGBA PNG without interlacing or a transparent colour (every picture the game
// ships) is read a row at a time straight from libpng, so no whole decoded copy is made beside
// the caller's: false, before `begin`, for any other layout, which SDL2_image decodes. The rows
// are the bytes SDL2_image gives (RGB widened with alpha 255).
bool png_rows(std::span<const std::uint8_t> bytes,
              const std::function<void(int width, int height)>& begin,
              const std::function<void(int y, const std::uint8_t* rgba)>& row) {
  PngRead r;
  r.data = bytes.data();
  r.size = bytes.size();
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, png_failed, png_warned);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // Only `r` (in memory, reached through libpng's pointers) changes between here and a jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (!r.started) return false;
    throw ImageError(std::string("cannot decode picture: ") + r.why);
  }
  png_set_read_fn(png, &r, png_read_bytes);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
  if (depth != 8 || (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGBA) ||
      interlace != PNG_INTERLACE_NONE || png_get_valid(png, info, PNG_INFO_tRNS)) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  if (colour == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  r.row.resize(static_cast<std::size_t>(w) * 4);
  r.started = true;
  begin(static_cast<int>(w), static_cast<int>(h));
  for (png_uint_32 y = 0; y < h; ++y) {
    png_read_row(png, r.row.data(), nullptr);
    row(static_cast<int>(y), r.row.data());
  }
  // As SDL2_image, nothing after the picture's data is read.
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

void decode_image_rows(std::span<const std::uint8_t> bytes,
                       const std::function<void(int width, int height)>& begin,
                       const std::function<void(int y, const std::uint8_t* rgba)>& row,
                       int max_side) {
  Header header{};
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), png_signature, 8) == 0) {
    header = png_header(bytes);
  } else if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
    header = jpeg_header(bytes);
  } else {
    throw ImageError("not a PNG or JPEG picture");
  }
  auto side = static_cast<std::uint32_t>(max_side);
  if (header.width == 0 || header.height == 0 || header.width > side || header.height > side) {
    throw ImageError(std::string(header.type) + " picture of " + std::to_string(header.width) +
                     "x" + std::to_string(header.height) + " is outside 1.." +
                     std::to_string(max_side) + " pixels a side");
  }
  if (header.type == std::string_view("PNG") && png_rows(bytes, begin, row)) return;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, header.type) : nullptr;
  if (!loaded) throw ImageError(std::string("cannot decode picture: ") + IMG_GetError());
  if (static_cast<std::uint32_t>(loaded->w) != header.width ||
      static_cast<std::uint32_t>(loaded->h) != header.height) {
    SDL_FreeSurface(loaded);
    throw ImageError("picture size differs from its header");
  }
  // RGBA rows as decoded are used in place; RGB rows are widened one at a time; any other
  // layout is converted first.
  Uint32 format = loaded->format->format;
  SDL_Surface* rgba = loaded;
  // (A colour key, as a PNG's transparent colour, needs the conversion too: it becomes alpha.)
  if ((format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_RGB24) ||
      SDL_HasColorKey(loaded)) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw ImageError(std::string("cannot convert picture: ") + SDL_GetError());
    format = SDL_PIXELFORMAT_RGBA32;
  }
  const int w = rgba->w, h = rgba->h;
  begin(w, h);
  std::vector<std::uint8_t> widened(format == SDL_PIXELFORMAT_RGB24 ? std::size_t(w) * 4 : 0);
  SDL_LockSurface(rgba);
  for (int y = 0; y < h; ++y) {
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + rgba->pitch * y;
    if (format == SDL_PIXELFORMAT_RGB24) {
      for (int x = 0; x < w; ++x) {
        widened[std::size_t(x) * 4] = src[x * 3];
        widened[std::size_t(x) * 4 + 1] = src[x * 3 + 1];
        widened[std::size_t(x) * 4 + 2] = src[x * 3 + 2];
        widened[std::size_t(x) * 4 + 3] = 255;
      }
      src = widened.data();
    }
    row(y, src);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

Image decode_image(std::span<const std::uint8_t> bytes, int max_side) {
  Image image;
  std::size_t stride = 0;
  decode_image_rows(
      bytes,
      [&](int w, int h) {
        image.width = w;
        image.height = h;
        stride = static_cast<std::size_t>(w) * 4;
        image.rgba.resize(stride * static_cast<std::size_t>(h));
      },
      [&](int y, const std::uint8_t* rgba) {
        std::memcpy(image.rgba.data() + stride * static_cast<std::size_t>(y), rgba, stride);
      },
      max_side);
  return image;
}

}  // namespace grotto::platform
