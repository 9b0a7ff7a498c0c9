/*
 * Plays a folder of PNG files as if it were a camera. start decodes the pictures up front and
 * notes the clock; from then on nothing runs by itself, and the picture to show is worked out from
 * the clock when a caller asks for it. The fitted frame is cached and rebuilt only when the index
 * changes, which also moves the serial on. stop drops the cached frame but keeps the decoded
 * pictures until the next start reads the folder again.
 */
#include "platform/qr/camera_source.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/files/file_system.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::platform {
namespace {

// A frame file larger than this is not read.
constexpr std::size_t kMaxFrameFile = 16u << 20;

bool is_png_name(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  // Setting bit 0x20 turns ASCII capitals into small letters and leaves the dot as it is, so
  // "A.PNG" is accepted too.
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(c | 0x20); });
  return tail == ".png";
}

}  // namespace

void request_permission(std::string_view /*name*/) {}

bool has_permission(std::string_view /*name*/) {
  return true;
}

std::unique_ptr<CameraSource> open_camera() {
  return std::make_unique<PngFolderCamera>(camera_frames_folder);
}

PngFolderCamera::PngFolderCamera(std::string folder, std::function<std::uint64_t()> frame_clock)
    : folder_(std::move(folder)), frame_clock_(std::move(frame_clock)) {
  if (!frame_clock_) frame_clock_ = [] { return runtime().frame(); };
}

void PngFolderCamera::start(int width, int height) {
  // Stopping first means that a start which throws leaves the camera stopped, with no frame of the
  // earlier run.
  stop();
  if (width <= 0 || height <= 0 || width > max_image_side || height > max_image_side)
    throw CameraError("camera size " + std::to_string(width) + " x " + std::to_string(height) +
                      " out of range");
  if (folder_.empty()) throw CameraError("no camera (run with --camera-frames DIR)");
  if (!is_folder(folder_)) throw CameraError("no camera frame folder " + folder_);
  files_.clear();
  pictures_.clear();
  for (const std::string& name : list_files(folder_)) {
    if (!is_png_name(name)) continue;
    const std::string path = folder_ + "/" + name;
    try {
      Bytes bytes = read_file(path);
      if (bytes.size() > kMaxFrameFile) throw ImageError("larger than 16 MB");
      // Decoding throws before either list grows, so pictures_ and files_ keep matching indices
      // when a file is skipped.
      pictures_.push_back(decode_image(bytes));
      files_.push_back(path);
    } catch (const std::exception& e) {
      log().error("camera frame skipped: " + path + ": " + e.what());
    }
  }
  if (pictures_.empty()) throw CameraError("no PNG camera frames in " + folder_);
  width_ = width;
  height_ = height;
  // The present clock value counts as frame zero, so play begins with the first picture.
  start_frame_ = frame_clock_();
  shown_.reset();
  playing_ = true;
}

void PngFolderCamera::stop() {
  playing_ = false;
  shown_.reset();
  frame_ = Image{};
}

std::size_t PngFolderCamera::current_index() {
  // Needs at least one picture, which start ensures before playing_ is set. With 3 pictures, a
  // start at 3 and a clock at 10, 7 % 3 gives index 1.
  return static_cast<std::size_t>((frame_clock_() - start_frame_) % pictures_.size());
}

const Image& PngFolderCamera::latest_frame() {
  if (!playing_) return frame_;
  std::size_t index = current_index();
  // shown_ is empty after start, which differs from every index, so the first call builds a frame.
  if (shown_ != index) {
    frame_ = fit_picture(pictures_[index], width_, height_);
    shown_ = index;
    // Neither start nor stop resets the serial, so the first frame after a restart has a new
    // number as well.
    ++serial_;
  }
  return frame_;
}

std::uint64_t PngFolderCamera::frame_serial() {
  // Brings the frame up to date first, so that the number belongs to the picture due now.
  latest_frame();
  return serial_;
}

Image fit_picture(const Image& picture, int width, int height) {
  Image out;
  out.width = width;
  out.height = height;
  out.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  if (picture.width <= 0 || picture.height <= 0) return out;
  // A whole factor when the picture fits, so its pixels (a code's modules) stay even squares;
  // a larger picture is shrunk to fit.
  double scale = std::min(static_cast<double>(width) / picture.width,
                          static_cast<double>(height) / picture.height);
  // A 177 x 177 picture in 640 x 480 has a scale of about 2.71, which becomes 2: it is drawn 354
  // pixels square, 143 from the left and 63 from the top.
  if (scale >= 1) scale = std::floor(scale);
  const int w = std::max(1, static_cast<int>(picture.width * scale));
  const int h = std::max(1, static_cast<int>(picture.height * scale));
  const int left = (width - w) / 2, top = (height - h) / 2;
  std::vector<int> column(w);
  // The source column of each output column is worked out once and reused for the rows; the min
  // keeps rounding from stepping past the last pixel.
  for (int x = 0; x < w; ++x) column[x] = std::min(picture.width - 1, static_cast<int>(x / scale));
  for (int y = 0; y < h; ++y) {
    const int sy = std::min(picture.height - 1, static_cast<int>(y / scale));
    const std::uint8_t* src = &picture.rgba[static_cast<std::size_t>(sy) * picture.width * 4];
    std::uint8_t* dst = &out.rgba[(static_cast<std::size_t>(top + y) * width + left) * 4];
    for (int x = 0; x < w; ++x) std::memcpy(dst + x * 4, src + column[x] * 4, 4);
  }
  return out;
}

}  // namespace grotto::platform
