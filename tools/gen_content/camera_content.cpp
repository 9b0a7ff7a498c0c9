// The camera mask of the framed battle view:
//
// asset/pic/camera_mask/1280720.png   1280 x 720 white, its corners rounded (radius 96) and its
//                                     edges fading out over the outer 48 pixels
#include "tools/gen_content/camera_content.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kRadius = 96, kFade = 48;

// Distance inside the rounded rectangle (negative outside).
float inside(int x, int y) {
  float px = x + 0.5f, py = y + 0.5f;
  float dx = std::max(kRadius - std::min(px, kWidth - px), 0.0f);
  float dy = std::max(kRadius - std::min(py, kHeight - py), 0.0f);
  if (dx > 0 && dy > 0) return kRadius - std::sqrt(dx * dx + dy * dy);
  return std::min(std::min(px, kWidth - px), std::min(py, kHeight - py));
}

Rgba mask(int x, int y) {
  float t = std::clamp(inside(x, y) / kFade, 0.0f, 1.0f);
  float a = t * t * (3 - 2 * t);  // smooth at both ends of the fade
  return {255, 255, 255, static_cast<Uint8>(std::lround(255 * a))};
}

}  // namespace

bool write_camera_content(const std::string& out) {
  const std::string path = out + "/asset/pic/camera_mask/1280720.png";
  if (!write_png(path, kWidth, kHeight, mask)) {
    std::fprintf(stderr, "gen_content: cannot write %s: %s\n", path.c_str(), SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace gen_content
