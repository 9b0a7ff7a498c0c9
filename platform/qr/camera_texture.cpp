/*
 * Keeps a texture and a CPU copy of the frame in step with a camera source: play starts the source
 * and pulls its first frame, update pulls later ones, and stop drops the copy but leaves the
 * texture's pixels alone.
 */
#include "platform/qr/camera_texture.hpp"

namespace grotto::platform {

CameraTexture::CameraTexture(std::unique_ptr<CameraSource> source, int width, int height)
    : source_(std::move(source)), width_(width), height_(height) {
  texture_ = Texture::from_bitmap(Bitmap(width_, height_));
}

void CameraTexture::play() {
  if (!source_) throw CameraError("no camera");
  source_->start(width_, height_);
  serial_ = 0;
  update();
}

void CameraTexture::stop() {
  if (source_) source_->stop();
  pixels_ = Image{};
}

void CameraTexture::update() {
  if (!is_playing()) return;
  std::uint64_t serial = source_->frame_serial();
  // The empty check forces a copy after a stop, even if the serials happen to match.
  if (serial == serial_ && !pixels_.rgba.empty()) return;
  pixels_ = source_->latest_frame();
  serial_ = serial;
  if (pixels_.width == texture_->width() && pixels_.height == texture_->height())
    texture_->update(Bitmap::from_decoded(pixels_));
}

}  // namespace grotto::platform
