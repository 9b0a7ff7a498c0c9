// Pictures of the placement and drawing primitives, all RGBA PNG:
//
// asset/pic/picture/carcle.png           100 x 100 white disc, its edge smoothed over a pixel
// asset/pic/picture/text_waku.png        48 x 48 frame: dark blue panel, light rim, rounded
//                                        corners, all inside the 16-pixel border the frame
//                                        templates slice it by (small, because a frame made a
//                                        mask masks at the art's own size)
// asset/pic/picture/text_waku2.png       48 x 48 frame in brown and gold, the same border
// asset/pic/picture_layout/radial.png    128 x 128 disc of hues around its centre, for the
//                                        radial fills of the demo

#include "tools/gen_content/layout_content.hpp"

#include <algorithm>
#include <cmath>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

// Coverage of a disc of radius r centred in a square of side `size` at pixel (x, y).
float disc(int x, int y, int size, float r) {
  float c = size / 2.0f;
  float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
  return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

Uint8 byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

Rgba white_disc(int x, int y) {
  return {255, 255, 255, byte(disc(x, y, 100, 49.5f))};
}

constexpr int frame_size = 48;

// Distance inside the frame's square with corners rounded by `radius` (negative outside).
float inside(int x, int y, float radius) {
  const float n = frame_size;
  float px = x + 0.5f, py = y + 0.5f;
  float qx = std::max(radius - px, px - (n - radius));
  float qy = std::max(radius - py, py - (n - radius));
  if (qx > 0 && qy > 0) return radius - std::hypot(qx, qy);
  return std::min({px, py, n - px, n - py});
}

Painter frame(Rgba panel, Rgba rim) {
  return [panel, rim](int x, int y) {
    float d = inside(x, y, 10);
    float edge = std::clamp(d + 0.5f, 0.0f, 1.0f);
    Rgba c = d >= 3 && d < 6 ? rim : panel;
    // A soft line between rim and panel.
    if (d >= 2 && d < 3)
      c = {static_cast<Uint8>((rim.r + panel.r) / 2), static_cast<Uint8>((rim.g + panel.g) / 2),
           static_cast<Uint8>((rim.b + panel.b) / 2), 255};
    c.a = byte(edge * c.a / 255.0f);
    return c;
  };
}

// Hue of the angle around the centre, on a disc.
Rgba hues(int x, int y) {
  float a = std::atan2(63.5f - y, x - 63.5f);
  float h = (a + static_cast<float>(M_PI)) / (2 * static_cast<float>(M_PI)) * 6;
  auto channel = [h](float shift) {
    float k = std::fmod(h + shift, 6.0f);
    return std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
  };
  return {byte(channel(5)), byte(channel(3)), byte(channel(1)), byte(disc(x, y, 128, 62))};
}

}  // namespace

bool write_layout_content(const std::string& out) {
  const std::vector<PngItem> items = {
      {"asset/pic/picture/carcle.png", 100, 100, white_disc},
      {"asset/pic/picture/text_waku.png", frame_size, frame_size,
       frame({22, 30, 58, 255}, {205, 215, 240, 255})},
      {"asset/pic/picture/text_waku2.png", frame_size, frame_size,
       frame({62, 40, 24, 255}, {232, 190, 90, 255})},
      {"asset/pic/picture_layout/radial.png", 128, 128, hues},
  };
  return write_pngs(out, items);
}

}  // namespace gen_content
