// The icons of the play-record slot screen and of the special choice, RGBA PNG:
//
// asset/pic/adv_c_pic/map_kao_icon/ショタ_セーブ.png   96 x 96 the tutorial boy's face: a round
//                                   face under brown hair, two dark eyes and a small smile in a
//                                   light ring, on transparent
// asset/pic/adv_c_pic/sentaku_cara_icon/剣士.png    40 x 40 a blue disc with a white sword
// asset/pic/adv_c_pic/sentaku_cara_icon/魔導士.png  40 x 40 a violet disc with a gold star
// asset/pic/adv_c_pic/sentaku_cara_icon/精霊.png    40 x 40 a green disc with a glowing core
#include "tools/gen_content/save_screen_icons.hpp"

#include <algorithm>
#include <cmath>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

constexpr Rgba clear{0, 0, 0, 0};

Uint8 byte(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 255.0f));
}

// Alpha of a disc edge one pixel wide.
float edge(float d, float r) {
  return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

Rgba boy_face(int x, int y) {
  const float d = dist(x, y, 48, 48);
  if (d > 46) return clear;
  if (d > 42) return {230, 230, 240, byte(255 * edge(d, 46))};  // the ring
  const float fy = static_cast<float>(y);
  // Hair over the upper part of the face and around its sides.
  const float face = dist(x, y, 48, 54);
  if (fy < 40 || face > 30) return {120, 78, 40, 255};
  const bool eye = dist(x, y, 38, 52) < 4 || dist(x, y, 58, 52) < 4;
  if (eye) return {40, 30, 30, 255};
  const float mouth = dist(x, y, 48, 62);
  if (mouth > 7 && mouth < 9 && fy > 64) return {170, 70, 60, 255};
  return {250, 214, 180, 255};
}

Painter disc(Rgba back, const std::function<bool(float, float)>& mark, Rgba ink) {
  return [back, mark, ink](int x, int y) -> Rgba {
    const float d = dist(x, y, 20, 20);
    if (d > 19.5f) return clear;
    const Uint8 a = byte(255 * edge(d, 19.5f));
    const float px = static_cast<float>(x) + 0.5f - 20, py = static_cast<float>(y) + 0.5f - 20;
    if (mark(px, py)) return {ink.r, ink.g, ink.b, a};
    return {back.r, back.g, back.b, a};
  };
}

bool sword(float x, float y) {
  const bool blade = std::abs(x) <= 2 && y > -14 && y < 6;
  const bool guard = std::abs(x) <= 8 && y >= 6 && y <= 9;
  const bool grip = std::abs(x) <= 1.5f && y > 9 && y < 15;
  return blade || guard || grip;
}

bool star(float x, float y) {
  const float r = std::hypot(x, y);
  const float a = std::atan2(y, x);
  const float limit = 6 + 7 * std::pow(std::abs(std::cos(2.5f * a)), 3.0f);
  return r < limit;
}

bool core(float x, float y) {
  const float r = std::hypot(x, y);
  return r < 7 || (r > 10 && r < 12);
}

}  // namespace

bool write_save_screen_icons(const std::string& out) {
  return write_pngs(out, {{"asset/pic/adv_c_pic/map_kao_icon/ショタ_セーブ.png", 96, 96, boy_face},
                          {"asset/pic/adv_c_pic/sentaku_cara_icon/剣士.png", 40, 40,
                           disc({50, 90, 170, 255}, sword, {240, 240, 250, 255})},
                          {"asset/pic/adv_c_pic/sentaku_cara_icon/魔導士.png", 40, 40,
                           disc({110, 60, 150, 255}, star, {240, 200, 80, 255})},
                          {"asset/pic/adv_c_pic/sentaku_cara_icon/精霊.png", 40, 40,
                           disc({40, 130, 80, 255}, core, {200, 255, 210, 255})}});
}

}  // namespace gen_content
