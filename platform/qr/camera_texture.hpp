#pragma once

// A camera shown as a texture: a CameraSource started at a requested size and the texture that
// shows its newest frame (a raw image picture draws it). update() copies a new frame into the
// texture; the pixels of that frame are read on the CPU side, never back from the GPU.

#include <cstdint>
#include <memory>

#include "platform/qr/camera_source.hpp"
#include "platform/render/texture.hpp"

namespace grotto::platform {

class CameraTexture {
 public:
  CameraTexture(std::unique_ptr<CameraSource> source, int width, int height);

  // Starts the source (throws CameraError when there is no camera) and shows its first frame.
  void play();
  void stop();
  bool is_playing() const { return source_ && source_->is_playing(); }
  // Copies the source's newest frame into the texture when it changed.
  void update();

  int width() const { return width_; }
  int height() const { return height_; }
  const TextureRef& texture() const { return texture_; }
  // The frame the texture shows (empty while stopped).
  const Image& pixels() const { return pixels_; }

 private:
  std::unique_ptr<CameraSource> source_;
  int width_, height_;
  TextureRef texture_;
  Image pixels_;
  std::uint64_t serial_ = 0;
};

}  // namespace grotto::platform
