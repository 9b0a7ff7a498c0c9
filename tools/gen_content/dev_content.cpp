// The developer tools' picture, RGBA PNG:
//
// asset/c_pic/キャラ画像/髪f/髪後_09.png   160 x 200 back hair: a dark chestnut mass, round on
//                                        top and widening to a cut fringe at the bottom, with a
//                                        lighter sheen band, on transparent
#include "tools/gen_content/dev_content.hpp"

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

Rgba back_hair(int x, int y) {
  constexpr float cx = 80, top = 70, r = 68;
  const bool crown = dist(x, y, cx, top) <= r;
  // Below the crown the hair falls straight, its edge a little wavy at the bottom.
  const float wave = 6.0f * std::sin(static_cast<float>(x) * 0.25f);
  const bool fall = y >= top && y < 188 + wave && x >= 14 && x < 146;
  if (!crown && !fall) return {0, 0, 0, 0};
  const bool sheen = dist(x, y, 62, 48) < 30 && dist(x, y, 62, 48) > 20;
  if (sheen) return {150, 96, 62, 255};
  const Uint8 shade = static_cast<Uint8>(70 + (y * 30) / 200);
  return {shade, static_cast<Uint8>(shade / 2 + 8), static_cast<Uint8>(shade / 3), 255};
}

}  // namespace

bool write_dev_content(const std::string& out) {
  return write_pngs(out, {{"asset/c_pic/キャラ画像/髪f/髪後_09.png", 160, 200, back_hair}});
}

}  // namespace gen_content
