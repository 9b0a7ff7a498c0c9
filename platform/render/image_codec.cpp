// PNG encoding over SDL2_image and decoding through the checked decoder of platform/files.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/render/scene.hpp"
#include "platform/render/texture.hpp"
#include "platform/runtime/log.hpp"

namespace grotto::platform {

Bitmap Bitmap::from_decoded(const Image& image) {
  return from_straight_top_down(image.width, image.height, image.rgba);
}

// Returns true only if every pixel in the row had alpha 255; a zero width also gives true. The
// alpha byte itself passes through unchanged.
bool premultiply_row(const std::uint8_t* src, std::uint8_t* dst, int width) {
  bool opaque = true;
  for (int x = 0; x < width; ++x, src += 4, dst += 4) {
    unsigned a = src[3];
    // Multiplying by 255/255 changes nothing, so an opaque pixel can be copied whole.
    if (a == 255) {
      std::memcpy(dst, src, 4);
      continue;
    }
    opaque = false;
    // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha 0
    // turns any colour into 0.
    for (int c = 0; c < 3; ++c) dst[c] = static_cast<std::uint8_t>((src[c] * a + 127) / 255);
    dst[3] = static_cast<std::uint8_t>(a);
  }
  return opaque;
}

std::optional<Bitmap> decode_bitmap(std::span<const std::uint8_t> bytes, std::string* error) {
  try {
    // Each decoded row goes straight into its place in the premultiplied, bottom-up bitmap.
    Bitmap out;
    // The size callback has to run before the first row, because the row callback finds its
    // destination from out's dimensions.
    decode_image_rows(
        bytes,
        [&](int w, int h) {
          out.width = w;
          out.height = h;
          out.pixels.resize(static_cast<std::size_t>(w) * h * 4);
        },
        [&](int y, const std::uint8_t* src) {
          premultiply_row(src, out.at(0, out.height - 1 - y), out.width);
        });
    return out;
  } catch (const ImageError& e) {
    // Only ImageError becomes a nullopt; other exceptions, such as a failed allocation, reach the
    // caller.
    if (error) *error = e.what();
    return std::nullopt;
  }
}

// Shrinks while decoding by averaging the block of source pixels behind each output pixel, so the
// full-size picture is never stored here. It never enlarges, and bounds below 1 count as 1.
// source_w and source_h are written only on success.
std::optional<Bitmap> decode_bitmap_fitted(std::span<const std::uint8_t> bytes, int max_w,
                                           int max_h, int* source_w, int* source_h,
                                           std::string* error) {
  try {
    Bitmap out;
    int src_w = 0, src_h = 0;
    // Sums of premultiplied channels and pixel counts of the output row being gathered.
    std::vector<std::uint32_t> sums;
    std::vector<std::uint32_t> counts;
    std::vector<int> column;  // output column of each source column
    int gathering = -1;       // output row the sums belong to
    auto flush = [&] {
      // The first row also triggers a flush, before anything has been gathered.
      if (gathering < 0) return;
      std::uint8_t* dst = out.at(0, out.height - 1 - gathering);
      for (int x = 0; x < out.width; ++x) {
        const std::uint32_t n = std::max<std::uint32_t>(counts[static_cast<std::size_t>(x)], 1);
        for (int c = 0; c < 4; ++c)
          dst[x * 4 + c] =
              static_cast<std::uint8_t>((sums[static_cast<std::size_t>(x) * 4 + c] + n / 2) / n);
      }
      std::fill(sums.begin(), sums.end(), 0);
      std::fill(counts.begin(), counts.end(), 0);
    };
    decode_image_rows(
        bytes,
        [&](int w, int h) {
          src_w = w;
          src_h = h;
          // The picture's shape kept: the limiting side fills its bound.
          const double scale = std::min({1.0, static_cast<double>(std::max(max_w, 1)) / w,
                                         static_cast<double>(std::max(max_h, 1)) / h});
          // A very thin picture would otherwise round to zero: height 1 at scale 0.1 gives 0.6,
          // cut to 0.
          out = Bitmap(std::max(1, static_cast<int>(w * scale + 0.5)),
                       std::max(1, static_cast<int>(h * scale + 0.5)));
          sums.assign(static_cast<std::size_t>(out.width) * 4, 0);
          counts.assign(static_cast<std::size_t>(out.width), 0);
          column.resize(static_cast<std::size_t>(w));
          for (int x = 0; x < w; ++x)
            column[static_cast<std::size_t>(x)] =
                static_cast<int>(static_cast<long long>(x) * out.width / w);
        },
        [&](int y, const std::uint8_t* src) {
          // With 300 rows going to 75, rows 0 to 3 map to output row 0. Rows must arrive in order,
          // since a change of oy closes the previous output row for good.
          const int oy = static_cast<int>(static_cast<long long>(y) * out.height / src_h);
          if (oy != gathering) {
            flush();
            gathering = oy;
          }
          for (int x = 0; x < src_w; ++x, src += 4) {
            const std::size_t ox = static_cast<std::size_t>(column[static_cast<std::size_t>(x)]);
            const unsigned a = src[3];
            std::uint32_t* s = &sums[ox * 4];
            if (a == 255) {
              s[0] += src[0];
              s[1] += src[1];
              s[2] += src[2];
            } else {
              // Weighting by alpha before summing keeps hidden colours out of the average: opaque
              // red beside a fully transparent green pixel gives red 128, green 0, alpha 128.
              for (int c = 0; c < 3; ++c) s[c] += (src[c] * a + 127) / 255;
            }
            s[3] += a;
            ++counts[ox];
          }
        });
    // No later row arrives to push out the last output row.
    flush();
    if (source_w) *source_w = src_w;
    if (source_h) *source_h = src_h;
    return out;
  } catch (const ImageError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

namespace {

// SDL_RWops that appends everything written to a byte vector.
size_t vector_write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
  const auto* p = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), p, p + size * count);
  return count;
}
Sint64 vector_size(SDL_RWops* rw) {
  return static_cast<Sint64>(
      static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
}
// Offset and whence are ignored: writes only append, so the position reported is always the end.
Sint64 vector_seek(SDL_RWops* rw, Sint64, int) {
  return vector_size(rw);
}
// Frees only the SDL_RWops; the vector belongs to encode_png.
int vector_close(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

// Returns an empty vector on failure as well as for an empty image.
std::vector<std::uint8_t> encode_png(const Bitmap& image) {
  std::vector<std::uint8_t> out;
  if (image.empty()) return out;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return out;
  for (int y = 0; y < image.height; ++y) {
    // Rows are stepped by pitch, which may be larger than width * 4.
    auto* dst = static_cast<std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    const std::uint8_t* src = image.at(0, image.height - 1 - y);
    for (int x = 0; x < image.width; ++x, src += 4, dst += 4) {
      unsigned a = src[3];
      // Undoes the premultiplication with rounding, so low bits can be lost: 100 at alpha 128
      // gives (25500 + 64) / 128 = 199. Alpha 0 would divide by zero and is written as black; the
      // min caps a colour larger than its alpha.
      for (int c = 0; c < 3; ++c)
        dst[c] = a ? static_cast<std::uint8_t>(std::min(255u, (src[c] * 255u + a / 2) / a)) : 0;
      dst[3] = static_cast<std::uint8_t>(a);
    }
  }
  SDL_RWops* rw = SDL_AllocRW();
  if (rw) {
    rw->size = vector_size;
    rw->seek = vector_seek;
    rw->read = nullptr;
    rw->write = vector_write;
    rw->close = vector_close;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    // The final 1 makes SDL_image close rw, which runs vector_close, so rw must not be touched or
    // freed afterwards.
    if (IMG_SavePNG_RW(s, rw, 1) != 0) {
      log().error(std::string("PNG encode failed: ") + IMG_GetError());
      // Drops bytes written before the failure, so callers never receive a truncated PNG.
      out.clear();
    }
  }
  SDL_FreeSurface(s);
  return out;
}

}  // namespace grotto::platform
