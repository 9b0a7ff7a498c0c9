#pragma once

// The camera: permission, start at a requested size, stop, and the newest RGBA frame.
//
// This build has one source, PngFolderCamera: a stand-in camera that plays the PNG files of a
// folder (the executable's --camera-frames DIR) in name order, one a frame, looping, each fitted
// into the started size (fit_picture). Without a folder there is no camera and start fails. No
// device camera is driven.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/image_file.hpp"

namespace grotto::platform {

class CameraError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Run-time permissions (the phone build's "android.permission.CAMERA"). The desktop has no
// permission model: every permission is granted.
void request_permission(std::string_view name);
bool has_permission(std::string_view name);

class CameraSource {
 public:
  virtual ~CameraSource() = default;
  // Starts delivering frames of width x height. Throws CameraError when there is no camera.
  virtual void start(int width, int height) = 0;
  virtual void stop() = 0;
  virtual bool is_playing() const = 0;
  // The newest frame: RGBA, straight alpha, top row first, of the started size; an empty image
  // while not playing.
  virtual const Image& latest_frame() = 0;
  // Changes whenever latest_frame shows another picture.
  virtual std::uint64_t frame_serial() = 0;
};

// The folder of PNG frames of the stand-in camera; "" is no camera. Set from --camera-frames.
inline std::string camera_frames_folder;

// The camera of this build: a PngFolderCamera over camera_frames_folder.
std::unique_ptr<CameraSource> open_camera();

class PngFolderCamera : public CameraSource {
 public:
  // frame_clock numbers the frames (default: the runtime's frame counter).
  explicit PngFolderCamera(std::string folder, std::function<std::uint64_t()> frame_clock = {});

  // Reads every ".png" of the folder through the checked decoder; a file that is no picture is
  // skipped with a log line. Throws CameraError for no folder or no picture in it.
  void start(int width, int height) override;
  void stop() override;
  bool is_playing() const override { return playing_; }
  const Image& latest_frame() override;
  std::uint64_t frame_serial() override;

  // The picture file of each frame, in play order (after start).
  const std::vector<std::string>& frame_files() const { return files_; }

 private:
  std::size_t current_index();

  std::string folder_;
  std::function<std::uint64_t()> frame_clock_;
  std::vector<std::string> files_;
  std::vector<Image> pictures_;  // as decoded
  int width_ = 0, height_ = 0;
  bool playing_ = false;
  std::uint64_t start_frame_ = 0;
  std::optional<std::size_t> shown_;  // index of the picture in frame_
  std::uint64_t serial_ = 0;
  Image frame_;
};

// Fits a picture into width x height, centred on black: enlarged by the largest whole factor
// (so a code's modules stay even squares), or shrunk to fit (nearest pixel, aspect kept).
Image fit_picture(const Image& picture, int width, int height);

}  // namespace grotto::platform
