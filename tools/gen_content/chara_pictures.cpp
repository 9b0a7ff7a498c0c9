// Part pictures of the demo character "人形", all RGBA PNG in the doll's 128 x 256 body space
// (the head's disc centred at (64, 80), y downwards) unless noted:
//
// asset/pic/chara/demo/eyes.png       512 x 256 sheet of 4 cells: open, half shut, shut, half
//                                     open
// asset/pic/chara/demo/mouth.png      a small straight mouth
// asset/pic/chara/demo/face.png       the standing expression overlay: level brows
// asset/pic/chara/demo/smile.png      the smiling overlay: raised brows, pink cheeks, a wide smile
// asset/pic/chara/demo/left_arm.png   14 x 140, the arm in the lower half, so that the centre of
//                                     the picture is the shoulder it turns about

#include "tools/gen_content/chara_pictures.hpp"

#include <cmath>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

constexpr Rgba kNone{0, 0, 0, 0};
constexpr Rgba kInk{60, 50, 40, 255};
constexpr Rgba kLips{190, 70, 70, 255};
constexpr Rgba kCheek{255, 110, 160, 255};
constexpr Rgba kSleeve{70, 100, 160, 255};

// Eyes of one cell at (50, 76) and (78, 76): open discs, then lids of decreasing opening.
Rgba eye(int x, int y, int cell) {
  for (float cx : {50.0f, 78.0f}) {
    float dx = x + 0.5f - cx, dy = y + 0.5f - 76;
    float open = cell == 0 ? 5.0f : cell == 2 ? 1.0f : cell == 1 ? 2.0f : 3.0f;
    if (std::abs(dx) <= 5 && std::abs(dy) <= open && dx * dx / 25 + dy * dy / (open * open) <= 1)
      return kInk;
  }
  return kNone;
}

Rgba eyes(int x, int y) {
  return eye(x % 128, y, x / 128);
}

Rgba mouth(int x, int y) {
  return in_rect(x, y, 57, 98, 14, 2) ? kLips : kNone;
}

Rgba brows(int x, int y, int lift) {
  if (in_rect(x, y, 44, 65 - lift, 12, 2) || in_rect(x, y, 72, 65 - lift, 12, 2)) return kInk;
  return kNone;
}

Rgba face(int x, int y) {
  return brows(x, y, 0);
}

Rgba smile(int x, int y) {
  Rgba b = brows(x, y, 3);
  if (b.a) return b;
  if (dist(x, y, 44, 90) <= 6 || dist(x, y, 84, 90) <= 6) return kCheek;
  float d = dist(x, y, 64, 92);
  if (y + 0.5f > 94 && d >= 8 && d <= 11) return kLips;
  return kNone;
}

Rgba left_arm(int /*x*/, int y) {
  return y >= 70 ? kSleeve : kNone;
}

}  // namespace

bool write_chara_pictures(const std::string& out) {
  return write_pngs(out, {
                             {"asset/pic/chara/demo/eyes.png", 512, 256, eyes},
                             {"asset/pic/chara/demo/mouth.png", 128, 256, mouth},
                             {"asset/pic/chara/demo/face.png", 128, 256, face},
                             {"asset/pic/chara/demo/smile.png", 128, 256, smile},
                             {"asset/pic/chara/demo/left_arm.png", 14, 140, left_arm},
                         });
}

}  // namespace gen_content
