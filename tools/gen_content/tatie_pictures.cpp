// Further part pictures of the standing pictures of "ADV立ち絵" and of the bodies that the demo
// character switches to, all RGBA PNG:
//
// asset/pic/adv_c_pic/girl/face_smile.png     240 x 480 face layer: closed smiling eyes, wide mouth
// asset/pic/adv_c_pic/girl/ribbon.png         60 x 40 bow, light so that tints show; placed by
//                                             its part's offset on the head
// asset/pic/adv_c_pic/boy/face_surprised.png  240 x 480 face layer: round eyes, open mouth
// asset/pic/chara/doll/head_hat.png           128 x 256 the doll's head with a hat
// asset/pic/chara/doll/body_red.png           128 x 256 the doll's body in red

#include "tools/gen_content/tatie_pictures.hpp"

#include <cmath>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

constexpr Rgba kNone{0, 0, 0, 0};
constexpr Rgba kInk{60, 50, 40, 255};
constexpr Rgba kLips{190, 80, 80, 255};
constexpr Rgba kSkin{246, 214, 186, 255};
constexpr Rgba kBow{250, 215, 230, 255};
constexpr Rgba kHat{90, 60, 40, 255};

// The face layers share the eyes' places of the body pictures: (98, 115) and (142, 115).
Rgba girl_smile(int x, int y) {
  for (float cx : {98.0f, 142.0f}) {
    float d = dist(x, y, cx, 119);
    if (y + 0.5f < 117 && d >= 5 && d <= 7.5f) return Rgba{70, 110, 60, 255};
  }
  float m = dist(x, y, 120, 138);
  if (y + 0.5f > 142 && m >= 10 && m <= 13) return kLips;
  return kNone;
}

Rgba boy_surprised(int x, int y) {
  for (float cx : {98.0f, 142.0f}) {
    float d = dist(x, y, cx, 115);
    if (d <= 9 && d >= 5) return Rgba{60, 60, 120, 255};
  }
  float m = dist(x, y, 120, 150);
  if (m <= 7 && m >= 4) return kLips;
  return kNone;
}

// Two loops and a knot.
Rgba ribbon(int x, int y) {
  if (dist(x, y, 30, 20) <= 7) return Rgba{230, 160, 190, 255};
  float lx = (x + 0.5f - 15) / 15, ly = (y + 0.5f - 20) / 12;
  float rx = (x + 0.5f - 45) / 15, ry = (y + 0.5f - 20) / 12;
  if (lx * lx + ly * ly <= 1 || rx * rx + ry * ry <= 1) return kBow;
  return kNone;
}

Rgba doll_head_hat(int x, int y) {
  if (in_rect(x, y, 44, 14, 40, 26)) return kHat;  // crown
  if (in_rect(x, y, 26, 38, 76, 6)) return kHat;   // brim
  return dist(x, y, 64, 80) <= 40 ? kSkin : kNone;
}

Rgba doll_body_red(int x, int y) {
  return in_rect(x, y, 34, 110, 60, 130) ? Rgba{190, 60, 60, 255} : kNone;
}

}  // namespace

bool write_tatie_pictures(const std::string& out) {
  return write_pngs(out,
                    {
                        {"asset/pic/adv_c_pic/girl/face_smile.png", 240, 480, girl_smile},
                        {"asset/pic/adv_c_pic/girl/ribbon.png", 60, 40, ribbon},
                        {"asset/pic/adv_c_pic/boy/face_surprised.png", 240, 480, boy_surprised},
                        {"asset/pic/chara/doll/head_hat.png", 128, 256, doll_head_hat},
                        {"asset/pic/chara/doll/body_red.png", 128, 256, doll_body_red},
                    });
}

}  // namespace gen_content
