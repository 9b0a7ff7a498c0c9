// The decorated frames of the text windows, 100 x 100 RGBA PNG each, everything that must not
// stretch inside the 20-pixel border the frame templates slice them by:
//
// asset/pic/picture/text_waku20.png  title frame: deep blue panel, gold rim, a gold bead in
//                                    each corner
// asset/pic/picture/text_waku22.png  help frame: dark green panel, pale green double rim
// asset/pic/picture/text_waku23.png  pop-up frame: plum panel, silver rim with a dark inner line

#include "tools/gen_content/text_window_content.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

constexpr int kSize = 100;

// Distance from the nearest edge of a square whose corners are rounded by `radius`; negative
// outside it.
float inside(int x, int y, float radius) {
  const float px = x + 0.5f, py = y + 0.5f;
  const float qx = std::max(radius - px, px - (kSize - radius));
  const float qy = std::max(radius - py, py - (kSize - radius));
  if (qx > 0 && qy > 0) return radius - std::hypot(qx, qy);
  return std::min({px, py, kSize - px, kSize - py});
}

Uint8 coverage(float d) {
  return static_cast<Uint8>(std::lround(std::clamp(d + 0.5f, 0.0f, 1.0f) * 255));
}

// Rings of colour by distance from the edge: `rings` lists (up to this distance, colour); the
// panel fills the rest.
struct Ring {
  float until;
  Rgba colour;
};

Painter frame(Rgba panel, std::initializer_list<Ring> rings, bool beads) {
  std::vector<Ring> list(rings);
  return [panel, list, beads](int x, int y) {
    const float d = inside(x, y, 12);
    Rgba c = panel;
    for (const Ring& r : list)
      if (d < r.until) {
        c = r.colour;
        break;
      }
    if (beads) {
      for (float cx : {10.0f, kSize - 10.0f})
        for (float cy : {10.0f, kSize - 10.0f})
          if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) < 3.5f) c = {250, 220, 120, 255};
    }
    c.a = static_cast<Uint8>(c.a * coverage(d) / 255);
    return c;
  };
}

}  // namespace

bool write_text_window_content(const std::string& out) {
  return write_pngs(
      out, {{"asset/pic/picture/text_waku20.png", kSize, kSize,
             frame({25, 35, 80, 235}, {{2, {60, 40, 10, 255}}, {6, {215, 175, 70, 255}}}, true)},
            {"asset/pic/picture/text_waku22.png", kSize, kSize,
             frame({20, 60, 40, 235},
                   {{2, {10, 30, 15, 255}},
                    {4, {170, 230, 180, 255}},
                    {6, {20, 60, 40, 255}},
                    {8, {170, 230, 180, 255}}},
                   false)},
            {"asset/pic/picture/text_waku23.png", kSize, kSize,
             frame({70, 30, 70, 235},
                   {{2, {30, 10, 30, 255}}, {6, {210, 210, 225, 255}}, {7, {30, 10, 30, 255}}},
                   false)}});
}

}  // namespace gen_content
