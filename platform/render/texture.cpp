/*
 * Keeps premultiplied images with the lowest row first, turns them into OpenGL ES textures and
 * render targets, and copies pixels between them. A texture built from a bitmap makes no GL object
 * until gl_texture() is called; edits only mark it dirty, and the next such call uploads them.
 * decode_uploaded() instead streams an image straight into GL. Changes take their numbers from one
 * shared counter, by which changed_since() tells a reader what to redraw. Whatever reaches GL,
 * including the destruction of an uploaded texture, needs the context to be current.
 */
#include "platform/render/texture.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/render/scene.hpp"
#include "platform/runtime/log.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::platform {

namespace {
// Shared by all textures, so no number is handed out twice, not even to two different textures. It
// is a plain integer: changes must not run on several threads at once.
std::uint64_t next_version = 1;
}  // namespace

// For changes of unknown or full extent. Emptying the history and moving its base to the new
// revision makes changed_since() answer "unknown" for every older revision.
void Texture::touch() {
  revision_ = version_ = next_version++;
  history_base_ = revision_;
  history_.clear();
}

namespace {

IntRect unite(IntRect a, IntRect b);

}  // namespace

void Texture::touch(IntRect region) {
  revision_ = version_ = next_version++;
  // A few partial changes are enough: a reader compares with the revision it drew last frame.
  constexpr std::size_t kept = 8;
  // The dropped entry's revision becomes the new base. With base 10 and entries 11 to 18, adding
  // 19 moves the base to 11: a reader at 11 still gets the union of 12 to 19, a reader at 10 gets
  // no answer.
  if (history_.size() == kept) {
    history_base_ = history_.front().first;
    history_.erase(history_.begin());
  }
  history_.emplace_back(revision_, region);
}

// An empty rect means nothing changed; no value means the revision is not in the history, and the
// reader has to assume that everything did.
std::optional<IntRect> Texture::changed_since(std::uint64_t revision) const {
  if (revision == revision_) return IntRect{};
  std::size_t from = 0;
  if (revision != history_base_) {
    auto it = std::find_if(history_.begin(), history_.end(),
                           [&](const auto& h) { return h.first == revision; });
    if (it == history_.end()) return std::nullopt;
    // The reader has already seen the entry it names, so the union starts with the one after it.
    from = static_cast<std::size_t>(it - history_.begin()) + 1;
  }
  IntRect all{};
  for (std::size_t i = from; i < history_.size(); ++i) all = unite(all, history_[i].second);
  return all;
}

namespace {

bool all_opaque(const Bitmap& image) {
  if (image.empty()) return false;
  for (std::size_t i = 3; i < image.pixels.size(); i += 4)
    if (image.pixels[i] != 255) return false;
  return true;
}

// An empty `a` is the neutral start for a running union. {0, 0, 4, 4} and {10, 2, 2, 2} give {0,
// 0, 12, 4}, so the gap between them is covered too.
IntRect unite(IntRect a, IntRect b) {
  if (a.w <= 0 || a.h <= 0) return b;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Bitmap::Bitmap(int w, int h)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixels(static_cast<size_t>(width) * height * 4, 0) {}

// Flips the rows and multiplies colour by alpha. Too few bytes give an empty bitmap; surplus bytes
// are ignored.
Bitmap Bitmap::from_straight_top_down(int w, int h, std::span<const std::uint8_t> rgba) {
  Bitmap out(w, h);
  if (rgba.size() < out.pixels.size()) return Bitmap{};
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* src = &rgba[(static_cast<size_t>(h - 1 - y) * w) * 4];
    std::uint8_t* dst = out.at(0, y);
    for (int x = 0; x < w; ++x, src += 4, dst += 4) {
      unsigned a = src[3];
      // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100, and alpha
      // 255 leaves a value as it is.
      for (int c = 0; c < 3; ++c) dst[c] = static_cast<std::uint8_t>((src[c] * a + 127) / 255);
      dst[3] = static_cast<std::uint8_t>(a);
    }
  }
  return out;
}

// Makes no GL call, so it works without a context. Without `keep_cpu_copy` the pixels are freed
// after the first upload.
std::shared_ptr<Texture> Texture::from_bitmap(Bitmap image, bool keep_cpu_copy) {
  auto t = std::make_shared<Texture>();
  t->width_ = image.width;
  t->height_ = image.height;
  t->keep_cpu_ = keep_cpu_copy;
  t->opaque_ = all_opaque(image);
  t->cpu_ = std::move(image);
  t->dirty_ = true;
  t->touch();
  return t;
}

std::shared_ptr<Texture> Texture::render_target(int width, int height) {
  auto t = std::make_shared<Texture>();
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  int w = std::clamp(width, 1, std::max(max_render_texture_edge, 1));
  int h = std::clamp(height, 1, std::max(max_render_texture_edge, 1));
  if (w != width || h != height)
    log().error("render texture " + number_text(width) + "x" + number_text(height) + " capped to " +
                number_text(w) + "x" + number_text(h));
  t->width_ = w;
  t->height_ = h;
  t->render_target_ = true;
  t->touch();
  return t;
}

Texture::~Texture() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (stencil_) glDeleteRenderbuffers(1, &stencil_);
  if (texture_) glDeleteTextures(1, &texture_);
}

// Never resizes: a bitmap of another size, or a render target, is silently ignored.
void Texture::update(const Bitmap& image) {
  if (render_target_ || image.width != width_ || image.height != height_) return;
  cpu_ = image;
  opaque_ = all_opaque(cpu_);
  dirty_ = true;
  // An empty region on a dirty texture stands for the whole image, so this widens any pending
  // partial upload.
  dirty_region_ = {};
  touch();
}

// The change is recorded before the caller writes, so the writing has to be finished before the
// next gl_texture() call. After an upload the bitmap still holds pixels only if the CPU copy was
// kept.
Bitmap& Texture::edit() {
  dirty_ = true;
  dirty_region_ = {};
  opaque_ = false;  // known again at the upload
  touch();
  return cpu_;
}

// Moves only the version, not the revision, so changed_since() reports nothing. That holds only
// while nothing has drawn from the region yet.
Bitmap& Texture::edit_unused(IntRect region) {
  // A clean texture starts with this region and a pending partial upload grows to include it. A
  // dirty texture with an empty region already awaits a full upload and stays that way.
  if (!dirty_) dirty_region_ = region;
  else if (dirty_region_.w > 0) dirty_region_ = unite(dirty_region_, region);
  dirty_ = true;
  opaque_ = false;
  version_ = next_version++;
  return cpu_;
}

// Gives up the GL objects and the picture but keeps the size. The next gl_framebuffer() call
// builds them again, cleared.
void Texture::release() {
  if (!render_target_) return;
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (stencil_) glDeleteRenderbuffers(1, &stencil_);
  if (texture_) glDeleteTextures(1, &texture_);
  framebuffer_ = stencil_ = texture_ = 0;
  touch();
}

void Texture::make_storage() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // A single texel reads the same either way; nearest is the cheaper filter.
  GLint filter = width_ == 1 && height_ == 1 ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The null pointer only reserves memory; its contents are undefined until the caller fills or
  // clears them. The texture is left bound, which decode_uploaded() relies on.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

std::shared_ptr<Texture> Texture::decode_uploaded(
    std::span<const std::uint8_t> bytes, std::string* error,
    std::span<const std::shared_ptr<Texture>> spares) {
  // No CPU copy of the whole image is made; at most one band is in memory at a time.
  auto t = std::make_shared<Texture>();
  // Rows arrive top row first; the texture's row 0 is the lowest. A band holds the next
  // `band_rows` file rows in the texture's order (the last file row of the band first) and goes
  // up whole.
  constexpr int band_rows = 32;
  std::vector<std::uint8_t> band;
  int band_top = 0;  // the file row the band starts at
  bool opaque = true;
  auto rows_in_band = [&] { return std::min(band_rows, t->height_ - band_top); };
  auto send_band = [&] {
    const int n = rows_in_band();
    // With height 70 the bands hold 32, 32 and 6 rows. The first goes to y = 70 - 0 - 32 = 38, the
    // last to 70 - 64 - 6 = 0.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, t->height_ - band_top - n, t->width_, n, GL_RGBA,
                    GL_UNSIGNED_BYTE, band.data());
    band_top += n;
  };
  try {
    decode_image_rows(
        bytes,
        [&](int w, int h) {
          t->width_ = w;
          t->height_ = h;
          for (const std::shared_ptr<Texture>& spare : spares) {
            if (!spare || spare->render_target_ || !spare->texture_ || spare->width_ != w ||
                spare->height_ != h)
              continue;
            // The new texture had no GL name yet, so the spare is left with none, and it stays so
            // even when decoding fails later.
            std::swap(t->texture_, spare->texture_);  // same size, format and filter
            glBindTexture(GL_TEXTURE_2D, t->texture_);
            break;
          }
          if (!t->texture_) t->make_storage();
          glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
          band.resize(static_cast<std::size_t>(w) * 4 * std::min(band_rows, h));
        },
        [&](int y, const std::uint8_t* src) {
          const int n = rows_in_band();
          std::uint8_t* dst =
              band.data() + static_cast<std::size_t>(band_top + n - 1 - y) * t->width_ * 4;
          if (!premultiply_row(src, dst, t->width_)) opaque = false;
          // The band goes up when its last row arrives, which relies on rows coming in order. The
          // height is a multiple of nothing in particular, so rows_in_band() also ends the shorter
          // last band.
          if (y == band_top + n - 1) send_band();
        });
  } catch (const ImageError& e) {
    if (error) *error = e.what();
    return nullptr;  // its GL texture, if made, goes with it
  }
  t->opaque_ = opaque;
  t->touch();
  return t;
}

unsigned Texture::gl_texture() {
  if (width_ <= 0 || height_ <= 0) return 0;
  if (!texture_) {
    make_storage();
    // Fresh storage needs all pixels, whatever partial edit was pending. A render target has no
    // CPU pixels to send.
    dirty_ = !render_target_;
    dirty_region_ = {};
  }
  // The size test skips the upload when there is no CPU copy, as with render targets and textures
  // filled by decode_uploaded().
  if (dirty_ && cpu_.pixels.size() == static_cast<std::size_t>(width_) * height_ * 4) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    IntRect r = dirty_region_;
    if (r.w > 0 && r.h > 0) {
      // Only the edited part: rows of the whole bitmap, starting inside it.
      glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
      glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.w, r.h, GL_RGBA, GL_UNSIGNED_BYTE,
                      cpu_.at(r.x, r.y));
      // Back to the default, since other uploads here pass tightly packed rows narrower than this
      // texture.
      glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE,
                      cpu_.pixels.data());
      // Only a full upload finds the opacity again; after a partial one the texture keeps counting
      // as not opaque, which spares a scan of the whole page.
      opaque_ = all_opaque(cpu_);
    }
    dirty_region_ = {};
    if (!keep_cpu_) cpu_ = Bitmap{};
  }
  dirty_ = false;
  return texture_;
}

// On first use the new framebuffer is left bound, so callers have to save the previous binding
// before calling.
unsigned Texture::gl_framebuffer() {
  if (!render_target_) return 0;
  if (!framebuffer_) {
    unsigned tex = gl_texture();
    // Stencil only: masks use it; nothing draws with a depth test.
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      log().error("render texture framebuffer incomplete");
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    glStencilMask(0xff);
    // A scissor left on by the caller would confine the clear to its box and leave undefined
    // pixels outside, so it is switched off and then restored.
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (scissor) glEnable(GL_SCISSOR_TEST);
  }
  return framebuffer_;
}

Sprite Sprite::whole(TextureRef texture) {
  Sprite s;
  if (texture)
    s.rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  // The move comes last because the size above is still read through the pointer. A null texture
  // leaves the rect at its default.
  s.texture = std::move(texture);
  return s;
}

namespace {

// Binds a framebuffer that reads the texture: its own for render textures, else a temporary one
// (returned so the caller deletes it).
unsigned bind_read_framebuffer(Texture& source, GLenum target) {
  if (source.is_render_target()) {
    glBindFramebuffer(target, source.gl_framebuffer());
    return 0;
  }
  unsigned tex = source.gl_texture();
  unsigned fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(target, fbo);
  glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  return fbo;
}

// Both edges are clamped, not the size: {-5, 0, 20, 10} in a 100 x 50 image becomes {0, 0, 15,
// 10}. A region wholly outside gets zero size.
IntRect clip(IntRect r, int w, int h) {
  int x0 = std::clamp(r.x, 0, w), y0 = std::clamp(r.y, 0, h);
  int x1 = std::clamp(r.x + r.w, 0, w), y1 = std::clamp(r.y + r.h, 0, h);
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

// The result has the clipped size, which may be smaller than asked for or empty. glReadPixels
// delivers the lowest row first, as Bitmap stores it, so no flip is needed.
Bitmap read_pixels(Texture& source, IntRect region) {
  IntRect r = clip(region, source.width(), source.height());
  Bitmap out(r.w, r.h);
  if (out.empty()) return out;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  unsigned temp = bind_read_framebuffer(source, GL_FRAMEBUFFER);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(r.x, r.y, r.w, r.h, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
  if (temp) glDeleteFramebuffers(1, &temp);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  return out;
}

TextureRef read_into_texture(Texture& source, IntRect region, bool keep_cpu_copy) {
  return Texture::from_bitmap(read_pixels(source, region), keep_cpu_copy);
}

void copy_region(Texture& source, IntRect region, Texture& destination, int x, int y) {
  IntRect r = clip(region, source.width(), source.height());
  r.w = std::min(r.w, destination.width() - x);
  r.h = std::min(r.h, destination.height() - y);
  if (r.w <= 0 || r.h <= 0 || x < 0 || y < 0) return;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  // Fetched before the copy so that storage exists and pending CPU edits are uploaded first;
  // otherwise a later upload would overwrite the copied pixels.
  unsigned dst = destination.gl_texture();
  unsigned temp = bind_read_framebuffer(source, GL_FRAMEBUFFER);
  // Preparing the source may have bound its own texture, so the destination is bound again right
  // before the copy.
  glBindTexture(GL_TEXTURE_2D, dst);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, r.x, r.y, r.w, r.h);
  destination.touch();
  if (temp) glDeleteFramebuffers(1, &temp);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

// Stretches the whole source over the whole destination with linear filtering. Only colour is
// copied; a destination that is not a render target is left alone.
void blit(Texture& source, Texture& destination) {
  if (!destination.is_render_target()) return;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  unsigned draw = destination.gl_framebuffer();  // made first: making it rebinds framebuffers
  unsigned temp = bind_read_framebuffer(source, GL_READ_FRAMEBUFFER);
  // Bound after the source, because making a render target's framebuffer on first use binds it for
  // drawing as well.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
  glBlitFramebuffer(0, 0, source.width(), source.height(), 0, 0, destination.width(),
                    destination.height(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
  destination.touch();
  if (temp) glDeleteFramebuffers(1, &temp);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

}  // namespace grotto::platform
