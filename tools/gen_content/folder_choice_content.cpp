// The folder choice screen's own pictures and effects:
//
// asset/pic/picture/text_waku3.png            48 x 48 description panel frame (border 12): a
//                                             deep green panel in a pale gold rim
// asset/pic/icons/type2/color00/icon-c00-027.png  32 x 32 white question mark on a dark disc
//                                             (the icon «はてな’白» of the description buttons)
// asset/sound/se/folder_band.wav              a low rising swell, 400 ms (the dark band slides in)
// asset/sound/se/folder_enter.wav             a soft falling blip, 120 ms (a pile enters)
// asset/sound/se/folder_special.wav           a bright shimmer of three high tones, 450 ms
// asset/sound/se/folder_confirm.wav           a rising major third and fifth, 300 ms

#include "tools/gen_content/folder_choice_content.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

Uint8 u8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

Rgba frame3(int x, int y) {
  const int e = std::min({x, y, 47 - x, 47 - y});
  if (e < 2) return {236, 214, 150, 255};
  if (e < 4) return {40, 60, 30, 255};
  return {18, 46, 36, 230};
}

// Distance of (px, py) from the segment (ax, ay)-(bx, by).
float segment(float px, float py, float ax, float ay, float bx, float by) {
  const float vx = bx - ax, vy = by - ay;
  const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
  return std::hypot(px - ax - t * vx, py - ay - t * vy);
}

// A question mark: an arc over a short stem and a dot, white on a dark disc.
Rgba question(int x, int y) {
  const float px = x + 0.5f, py = y + 0.5f;
  const float disc = std::clamp(15.5f - dist(x, y, 16, 16) + 0.5f, 0.0f, 1.0f);
  if (disc <= 0) return {0, 0, 0, 0};
  float d = 100;
  // The arc: the upper part of a circle of radius 6 around (16, 11).
  const float r = std::hypot(px - 16, py - 11);
  const float a = std::atan2(py - 11, px - 16);
  if (!(a > 0.6f && a < 2.6f)) d = std::min(d, std::abs(r - 6));
  d = std::min(d, segment(px, py, 20.8f, 14.6f, 16, 18));
  d = std::min(d, segment(px, py, 16, 18, 16, 21));
  d = std::min(d, std::hypot(px - 16, py - 25.5f) - 0.5f);
  const float ink = std::clamp(2.0f - d, 0.0f, 1.0f);
  const float v = 40 + ink * 215;
  return {u8(v), u8(v), u8(v), u8(255 * disc)};
}

// A tone sweeping from hz0 to hz1 with a short attack and a linear fade.
std::vector<float> tone(double sec, double hz0, double hz1, double amp) {
  const auto n = static_cast<std::size_t>(sec * kRate);
  std::vector<float> s(n);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = hz0 + (hz1 - hz0) * t / sec;
    phase += 2 * kPi * hz / kRate;
    const double env = std::min(1.0, t / 0.01) * (1 - t / sec);
    s[i] = static_cast<float>(amp * env * std::sin(phase));
  }
  return s;
}

std::vector<float> join(const std::vector<std::vector<float>>& parts) {
  std::vector<float> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace

bool write_folder_choice_content(const std::string& out) {
  if (!write_pngs(out, {{"asset/pic/picture/text_waku3.png", 48, 48, frame3},
                        {"asset/pic/icons/type2/color00/icon-c00-027.png", 32, 32, question}}))
    return false;
  return write_sounds(
      out, {{"asset/sound/se/folder_band.wav", tone(0.4, 110, 330, 0.45), 1},
            {"asset/sound/se/folder_enter.wav", tone(0.12, 1400, 700, 0.35), 1},
            {"asset/sound/se/folder_special.wav",
             join({tone(0.15, 1760, 1760, 0.3), tone(0.15, 2093, 2093, 0.3),
                   tone(0.15, 2637, 2637, 0.3)}),
             1},
            {"asset/sound/se/folder_confirm.wav",
             join({tone(0.1, 523, 523, 0.4), tone(0.1, 659, 659, 0.4), tone(0.1, 784, 784, 0.4)}),
             1}});
}

}  // namespace gen_content
