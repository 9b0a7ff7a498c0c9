// The title menu's background, RGBA PNG:
//
// asset/pic/picture/menu_haikei.png   1280 x 720: a deep blue to violet dusk, a band of soft
//                                     light across the middle where the menu's list lies, and
//                                     rows of faint lanterns along the bottom
#include "tools/gen_content/menu_pictures.hpp"

#include <algorithm>
#include <cmath>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

Uint8 byte(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 255.0f));
}

Rgba menu_back(int x, int y) {
  const float t = static_cast<float>(y) / 719.0f;  // 0 at the top
  float r = 20 + 60 * t, g = 24 + 20 * t, b = 70 + 50 * t;
  // The light band behind the list.
  const float band = std::exp(-std::pow((static_cast<float>(y) - 330) / 150, 2.0f));
  r += 40 * band;
  g += 36 * band;
  b += 50 * band;
  // Lanterns: warm discs every 160 pixels along the bottom.
  const float lantern = dist(x, y, static_cast<float>((x / 160) * 160 + 80), 650);
  if (lantern < 18) {
    const float glow = 1 - lantern / 18;
    r += 180 * glow;
    g += 120 * glow;
    b += 30 * glow;
  }
  return {byte(r), byte(g), byte(b), 255};
}

}  // namespace

bool write_menu_pictures(const std::string& out) {
  return write_pngs(out, {{"asset/pic/picture/menu_haikei.png", 1280, 720, menu_back}});
}

}  // namespace gen_content
