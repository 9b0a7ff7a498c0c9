// The player's turn pictures:
//
// asset/pic/picture/GO_ボタン.png   200 x 80 orange rounded button, white rim, "GO" in white
//                                   strokes (a ring with an opening and a bar, and a ring)
// asset/pic/wakuwaku/hukidasi.png   512 x 384 white speech bubble, its tail to the right
#include "tools/gen_content/turn_pictures.hpp"

#include <algorithm>
#include <cmath>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

Uint8 u8(float v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); }

// Distance outside a rounded rectangle (negative inside).
float rounded_rect(float x, float y, float x0, float y0, float x1, float y1, float r) {
  const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
  return std::hypot(x - cx, y - cy) - r;
}

// Coverage of a ring of radius r and half-thickness t around (cx, cy).
float ring(float x, float y, float cx, float cy, float r, float t) {
  return std::clamp(t + 0.5f - std::abs(std::hypot(x - cx, y - cy) - r), 0.0f, 1.0f);
}

Rgba go_button(int px, int py) {
  const float x = px + 0.5f, y = py + 0.5f;
  const float d = rounded_rect(x, y, 2, 2, 198, 78, 22);
  if (d > 0.5f) return {0, 0, 0, 0};
  const float edge = std::clamp(0.5f - d, 0.0f, 1.0f);
  const float t = y / 80;
  float r = 250 - 30 * t, g = 150 - 70 * t, b = 30;
  // The white rim.
  const float rim = std::clamp(1.0f - std::abs(d + 3.5f) / 2.5f, 0.0f, 1.0f);
  // "G": a ring opened at its upper right, with a bar into its middle; "O": a closed ring.
  float glyph = 0;
  const float gx = 68, gy = 40, R = 22, T = 6;
  const float ang = std::atan2(gy - y, x - gx);  // y up
  if (!(ang > 0.1f && ang < 1.1f)) glyph = std::max(glyph, ring(x, y, gx, gy, R, T));
  if (x > gx - 1 && x < gx + R + T && std::abs(y - gy) < T) glyph = 1;
  glyph = std::max(glyph, ring(x, y, 132, 40, R, T));
  const float white = std::max(rim, glyph);
  r += (255 - r) * white;
  g += (255 - g) * white;
  b += (255 - b) * white;
  return {u8(r), u8(g), u8(b), u8(255 * edge)};
}

Rgba bubble(int px, int py) {
  const float x = px + 0.5f, y = py + 0.5f;
  const float ex = (x - 230) / 220, ey = (y - 192) / 170;
  const float e = std::sqrt(ex * ex + ey * ey);
  // The tail: a triangle from the body's right side to a point at the right edge.
  const bool tail = x > 380 && x < 508 && std::abs(y - 200) < (508 - x) * 0.35f;
  const float body = std::clamp((1.0f - e) * 220, 0.0f, 1.0f);
  const float a = std::max(body, tail ? 1.0f : 0.0f);
  if (a <= 0) return {0, 0, 0, 0};
  // A grey edge line inside the outline of the body.
  const float line = (e > 0.95f && e <= 1.0f && !tail) ? 1.0f : 0.0f;
  const Uint8 c = u8(255 - 120 * line);
  return {c, c, c, u8(255 * a)};
}

}  // namespace

bool write_turn_pictures(const std::string& out) {
  return write_pngs(out, {{"asset/pic/picture/GO_ボタン.png", 200, 80, go_button},
                          {"asset/pic/wakuwaku/hukidasi.png", 512, 384, bubble}});
}

}  // namespace gen_content
