#pragma once

// Bitmap, Texture and Sprite; the PNG/JPEG codec, read-back and blits.
//
// Texture (texture.cpp): RGBA8 premultiplied, bilinear, clamped; plain textures upload on first
// draw and free their CPU copy then unless asked to keep it, render textures (stencil 8, no
// depth) make their framebuffer on first use; edges are capped by max_render_texture_edge
// (2048). version() changes with the contents, revision() too except for edit_unused (a glyph
// written into a free part of an atlas page), opaque() when every alpha is 1. Bitmap is the CPU
// form (premultiplied, rows from the bottom). image_codec.cpp: PNG encode (straight alpha, top
// row first) and decode_bitmap, which premultiplies each row of the checked decoder of
// platform/files into place.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/files/image_file.hpp"
#include "platform/render/math.hpp"

namespace grotto::platform {

// A CPU picture of the renderer: RGBA8, premultiplied alpha, rows from the bottom (row 0 is the
// lowest), the order of GL textures and framebuffers. (Decoded files are `Image`s: straight
// alpha, top row first; `Bitmap::from_decoded` converts.)
struct Bitmap {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4

  Bitmap() = default;
  Bitmap(int w, int h);
  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
  const std::uint8_t* at(int x, int y) const {
    return &pixels[(static_cast<size_t>(y) * width + x) * 4];
  }
  // Builds a bitmap from straight-alpha RGBA rows given top row first (the order of files).
  static Bitmap from_straight_top_down(int w, int h, std::span<const std::uint8_t> rgba);
  static Bitmap from_decoded(const Image& image);
};

// Premultiplies one row of `width` straight-alpha RGBA pixels into `out` (alpha 255 copied as
// is, else each colour rounded to c * a / 255); true when every alpha is 255.
bool premultiply_row(const std::uint8_t* straight, std::uint8_t* out, int width);

// Decodes PNG or JPEG bytes through the checked decoder of platform/files (signature checked,
// size capped before decoding); nullopt with the reason in `error` for anything else.
std::optional<Bitmap> decode_bitmap(std::span<const std::uint8_t> bytes,
                                    std::string* error = nullptr);

// The same decoding, shrunk while it decodes to the largest size of the picture's shape that
// fits `max_w` x `max_h` (never enlarged): each output pixel is the mean of the source pixels
// that fall on it, so no full-size copy is ever made. `source_w` / `source_h` get the file's own
// size.
std::optional<Bitmap> decode_bitmap_fitted(std::span<const std::uint8_t> bytes, int max_w,
                                           int max_h, int* source_w, int* source_h,
                                           std::string* error = nullptr);

// PNG bytes of an image: alpha un-premultiplied, top row first. Empty on failure.
std::vector<std::uint8_t> encode_png(const Bitmap& image);

// Edge cap of render textures; a larger request is made at the cap while cameras keep their view.
inline int max_render_texture_edge = 2048;

// A GL ES texture: RGBA8 premultiplied, bilinear, clamped to the edge. Plain textures are made
// from an Bitmap and uploaded when first drawn (so they can be made without a GL context), and
// the CPU copy is freed once uploaded unless kept; render textures add a stencil 8 buffer (the
// masks drawn into them; nothing uses depth) and are made on first use, and again after release.
class Texture {
 public:
  static std::shared_ptr<Texture> from_bitmap(Bitmap image, bool keep_cpu_copy = false);
  static std::shared_ptr<Texture> render_target(int width, int height);
  // A plain texture decoded from PNG or JPEG bytes (the checked decoder, as decode_bitmap)
  // straight into its GL storage, a band of rows at a time, so no decoded copy of the whole
  // picture is ever made (a large picture's copy used to lie beside its upload): the same texels
  // and opaque() as from_bitmap(decode_bitmap(bytes)) once drawn. Needs a current GL context.
  // nullptr with the reason in `error` for anything decode_bitmap refuses. `spares` are plain
  // textures about to be destroyed: the GL storage of one of the picture's size is taken over
  // (and its own texture left empty) instead of made anew, since the driver frees a deleted
  // texture only once no draw state refers to it, which would hold both for a frame.
  static std::shared_ptr<Texture> decode_uploaded(
      std::span<const std::uint8_t> bytes, std::string* error = nullptr,
      std::span<const std::shared_ptr<Texture>> spares = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool is_render_target() const { return render_target_; }
  // Kept CPU copy (only when asked for at creation), else nullptr.
  const Bitmap* cpu_copy() const { return keep_cpu_ ? &cpu_ : nullptr; }
  // Replaces the pixels of a plain texture (same size); uploaded again before the next draw.
  void update(const Bitmap& image);
  // In-place access to the kept CPU copy of a plain texture; uploaded again before the next draw.
  Bitmap& edit();
  // The same for writes inside `region` only, into texels that nothing drawn samples yet (a glyph
  // placed on a free part of an atlas page): only the region is uploaded, and quads already drawn
  // from the texture stay as they were, so `revision()` stays.
  Bitmap& edit_unused(IntRect region);
  // Frees the GL objects of a render texture; the next use makes them again (contents lost).
  void release();

  // Changes whenever the contents change (made, updated, edited, drawn into, copied into,
  // released); never repeats across textures, so a copy of the contents can be checked for
  // staleness. Uploading the same pixels is no change.
  std::uint64_t version() const { return version_; }
  // Changes with `version()` except for `edit_unused`: what a quad drawn from the texture shows
  // can only differ when this differs (the frame's change detection compares it).
  std::uint64_t revision() const { return revision_; }
  // Every pixel has alpha 1 (known for plain textures from their pixels; never for render
  // targets), so a quad of it at full opacity hides what lies under it.
  bool opaque() const { return opaque_; }
  // Records that the GL contents were changed from outside (a render target drawn into): whole,
  // or only inside `region` (pixels, origin bottom-left).
  void touch();
  void touch(IntRect region);
  // The part of the texture changed since it had `revision`: an empty rectangle when nothing
  // changed, nullopt when that is not known (another texture's revision, one older than the
  // last few partial changes, or a whole change since). Lets a picture drawn from a render
  // target be drawn again only where the target changed.
  std::optional<IntRect> changed_since(std::uint64_t revision) const;

  // GL side, valid only with a current context.
  unsigned gl_texture();
  unsigned gl_framebuffer();  // render textures only; 0 otherwise

  Texture() = default;

 private:
  int width_ = 0, height_ = 0;
  bool render_target_ = false;
  bool keep_cpu_ = false;
  bool dirty_ = false;
  bool opaque_ = false;
  IntRect dirty_region_;  // the part to upload; the whole texture when empty
  Bitmap cpu_;
  unsigned texture_ = 0, framebuffer_ = 0, stencil_ = 0;
  std::uint64_t version_ = 0, revision_ = 0;
  // Partial touches since the revision `history_base_`: the revision each made, and its region.
  std::uint64_t history_base_ = 0;
  std::vector<std::pair<std::uint64_t, IntRect>> history_;

  // Makes the GL texture of the size, filtered and clamped, its contents undefined.
  void make_storage();
};

using TextureRef = std::shared_ptr<Texture>;

// A part of a texture shown as a picture: the rectangle in pixels from the bottom-left, the pivot
// (0–1 of the rectangle, default the centre) and 9-slice borders in pixels. One pixel is one
// scene unit.
struct Sprite {
  TextureRef texture;
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  float border_left = 0, border_bottom = 0, border_right = 0, border_top = 0;

  bool valid() const { return texture != nullptr; }
  Vec2 size() const { return {rect.w, rect.h}; }
  bool has_border() const {
    return border_left > 0 || border_bottom > 0 || border_right > 0 || border_top > 0;
  }
  // A sprite over the whole texture with its pivot at the centre.
  static Sprite whole(TextureRef texture);
};

// GL helpers over textures (need a current context).
// Reads a region of a texture into a CPU image (rows from the bottom).
Bitmap read_pixels(Texture& source, IntRect region);
// Reads a region of a texture into a new plain texture of the region's size.
TextureRef read_into_texture(Texture& source, IntRect region, bool keep_cpu_copy = false);
// Copies a region of one texture into another at (x, y); the destination keeps its size.
void copy_region(Texture& source, IntRect region, Texture& destination, int x, int y);
// Draws the whole source scaled to the whole destination render texture (bilinear).
void blit(Texture& source, Texture& destination);

}  // namespace grotto::platform
