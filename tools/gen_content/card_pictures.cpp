// The battle cards' pictures, all RGBA PNG:
//
// asset/pic/card_pic/{斬撃 … 必殺剣}.png        120 x 168 one face a demo card: parchment, a
//                                              panel in its attribute's colour with its emblem
// asset/pic/card_pic/gensun/{斬撃 … 必殺剣}.png 600 x 840 the same faces, five times as large
//                                              (the card list's actual-size view)
// asset/pic/card_pic/カード未選択.png           120 x 168 grey dashed outline (an empty step)
// asset/pic/card_pic/カード裏側.png             120 x 168 dark blue back with a diamond lattice
// asset/pic/card_pic/card_waku/kage_kake.png    120 x 168 translucent shade (a folder with no cards)
// asset/pic/card_pic/フォルダ禁止.png           120 x 168 a red bar sign over a dimmed card
// asset/pic/card_pic/カード破損状態.png         120 x 168 dark cracks across the card
// asset/pic/card_pic/icon/{S,L,X}.png           32 x 32 distance: near (short blade), far (arrow),
//                                              special (a cross)
// asset/pic/card_pic/icon/{赤,緑,青,黄,紫}.png  32 x 32 attribute discs
// asset/pic/card_pic/icon/{紫赤,紫緑,紫青}.png  32 x 32 the dark variants: the colour in a purple rim
// asset/pic/picture/text_waku110.png            32 x 32 the name caption's frame art (border 10)
// asset/pic/picture/text_waku11.png             48 x 48 the card list's album frame (border 12):
//                                              a brown band between gold lines, the inside
//                                              clear so that the white backing shows through
#include "tools/gen_content/card_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

constexpr int kW = 120, kH = 168;
constexpr Rgba kNone{0, 0, 0, 0};
constexpr Rgba kParchment{236, 226, 196, 255};
constexpr Rgba kEdge{120, 90, 50, 255};
constexpr Rgba kInk{50, 40, 30, 255};

Rgba colour_of(char kind) {
  switch (kind) {
    case 'r': return {200, 50, 45, 255};
    case 'g': return {50, 150, 60, 255};
    case 'b': return {50, 90, 200, 255};
    case 'y': return {220, 180, 40, 255};
    default: return {120, 40, 150, 255};  // dark
  }
}

// Distance of a point from the segment (ax, ay)-(bx, by).
float seg(float x, float y, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// The emblems, drawn in the panel (12..108 x 20..116), as coverage tests.
enum class Emblem { slash, thrust, orb, shield, dark_slash, dark_orb, spear, shadow, sweep, eye, charge, finisher };

bool emblem(Emblem e, float x, float y) {
  switch (e) {
    case Emblem::slash: return seg(x, y, 30, 100, 90, 36) < 5;
    case Emblem::thrust: return seg(x, y, 60, 104, 60, 40) < 4 || (y > 30 && y < 48 && std::abs(x - 60) < (y - 30) * 0.7f);
    case Emblem::orb: return std::hypot(x - 60, y - 68) < 24;
    case Emblem::shield: return y > 36 && y < 104 && std::abs(x - 60) < 30 - std::max(0.0f, y - 74) * 0.9f;
    case Emblem::dark_slash: return seg(x, y, 30, 100, 90, 36) < 6 || seg(x, y, 30, 36, 90, 100) < 3;
    case Emblem::dark_orb: { const float d = std::hypot(x - 60, y - 68); return d < 26 && d > 14; }
    case Emblem::spear: return seg(x, y, 60, 104, 60, 34) < 3 || seg(x, y, 44, 54, 60, 34) < 3 || seg(x, y, 76, 54, 60, 34) < 3;
    case Emblem::shadow: return std::hypot((x - 60) / 1.6f, y - 84) < 14 || seg(x, y, 60, 84, 60, 40) < 3;
    case Emblem::sweep: return std::abs(std::hypot(x - 60, y - 40) - 46) < 4 && y > 60;
    case Emblem::eye: return std::hypot((x - 60) / 1.8f, y - 68) < 14 && !(std::hypot(x - 60, y - 68) < 7 && std::hypot(x - 60, y - 68) > 4);
    case Emblem::charge: return std::abs(std::hypot(x - 60, y - 68) - 26) < 3 || std::hypot(x - 60, y - 68) < 8;
    case Emblem::finisher: return seg(x, y, 30, 100, 90, 36) < 5 || seg(x, y, 30, 36, 90, 100) < 5 || std::abs(std::hypot(x - 60, y - 68) - 34) < 2;
  }
  return false;
}

// A card face: parchment with a dark edge, the attribute panel with the emblem, a name bar.
Rgba face(char kind, Emblem e, int x, int y) {
  if (x < 3 || y < 3 || x >= kW - 3 || y >= kH - 3) return kEdge;
  const float fx = x + 0.5f, fy = y + 0.5f;
  if (x >= 12 && x < 108 && y >= 20 && y < 116) {
    const Rgba c = colour_of(kind);
    if (emblem(e, fx, fy)) return {245, 240, 225, 255};
    const float shade = 0.75f + 0.25f * (1 - (fy - 20) / 96);
    return {static_cast<Uint8>(c.r * shade), static_cast<Uint8>(c.g * shade),
            static_cast<Uint8>(c.b * shade), 255};
  }
  if (y >= 128 && y < 134 && x >= 16 && x < 104) return kInk;
  if (y >= 142 && y < 146 && x >= 28 && x < 92) return kInk;
  return kParchment;
}

Rgba unchosen(int x, int y) {
  const bool edge = x < 4 || y < 4 || x >= kW - 4 || y >= kH - 4;
  if (edge) return ((x + y) / 8) % 2 ? Rgba{200, 200, 200, 230} : kNone;
  return {90, 90, 100, 120};
}

Rgba back(int x, int y) {
  if (x < 4 || y < 4 || x >= kW - 4 || y >= kH - 4) return {200, 170, 80, 255};
  const int u = (x + y) % 24, v = (x - y + 240) % 24;
  if (u < 2 || v < 2) return {90, 110, 190, 255};
  return {25, 35, 90, 255};
}

Rgba shade(int, int) { return {0, 0, 0, 150}; }

Rgba barred(int x, int y) {
  const float d = std::hypot(x + 0.5f - 60, y + 0.5f - 84);
  if (std::abs(d - 40) < 6) return {220, 30, 30, 255};
  if (d < 40 && seg(x + 0.5f, y + 0.5f, 32, 56, 88, 112) < 6) return {220, 30, 30, 255};
  return {0, 0, 0, 110};
}

Rgba broken(int x, int y) {
  const float fx = x + 0.5f, fy = y + 0.5f;
  const bool crack = seg(fx, fy, 10, 20, 50, 70) < 2.5f || seg(fx, fy, 50, 70, 40, 110) < 2.5f ||
                     seg(fx, fy, 40, 110, 80, 160) < 2.5f || seg(fx, fy, 50, 70, 110, 60) < 2.5f ||
                     seg(fx, fy, 80, 64, 100, 20) < 2 || seg(fx, fy, 40, 110, 8, 130) < 2;
  if (crack) return {20, 15, 10, 255};
  return {60, 50, 40, 60};
}

// A 32 x 32 icon disc with a light rim.
Rgba disc(Rgba c, Rgba rim, int x, int y) {
  const float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16);
  if (d > 15) return kNone;
  if (d > 12.5f) return rim;
  const float hl = std::max(0.0f, 1 - std::hypot(x + 0.5f - 12, y + 0.5f - 11) / 9) * 70;
  return {static_cast<Uint8>(std::min(255.0f, c.r + hl)), static_cast<Uint8>(std::min(255.0f, c.g + hl)),
          static_cast<Uint8>(std::min(255.0f, c.b + hl)), 255};
}

Rgba distance_icon(char kind, int x, int y) {
  const float fx = x + 0.5f, fy = y + 0.5f;
  bool mark = false;
  if (kind == 'S') mark = seg(fx, fy, 10, 22, 22, 10) < 2.2f || seg(fx, fy, 9, 17, 15, 23) < 1.8f;
  if (kind == 'L') mark = seg(fx, fy, 7, 16, 25, 16) < 1.8f || seg(fx, fy, 19, 10, 25, 16) < 1.8f || seg(fx, fy, 19, 22, 25, 16) < 1.8f;
  if (kind == 'X') mark = seg(fx, fy, 10, 10, 22, 22) < 2.2f || seg(fx, fy, 22, 10, 10, 22) < 2.2f;
  if (mark) return {255, 255, 255, 255};
  return disc({40, 40, 50, 255}, {220, 220, 220, 255}, x, y);
}

Rgba caption_frame(int x, int y) {
  const int e = std::min({x, y, 31 - x, 31 - y});
  if (e < 2) return {235, 235, 245, 255};
  if (e < 3) return {40, 40, 60, 255};
  return {10, 12, 30, 210};
}

Rgba album_frame(int x, int y) {
  const int e = std::min({x, y, 47 - x, 47 - y});
  if (e < 1) return {30, 20, 10, 255};
  if (e < 3) return {225, 185, 90, 255};
  if (e < 7) return {110, 70, 35, 255};
  if (e < 8) return {225, 185, 90, 255};
  if (e < 9) return {30, 20, 10, 200};
  return {255, 248, 230, 30};
}

}  // namespace

bool write_card_pictures(const std::string& out) {
  struct Card {
    const char* name;
    char kind;
    Emblem emblem;
  };
  const Card cards[] = {{"斬撃", 'r', Emblem::slash},        {"突き", 'g', Emblem::thrust},
                        {"魔弾", 'b', Emblem::orb},          {"守り", 'y', Emblem::shield},
                        {"闇斬撃", 'k', Emblem::dark_slash}, {"闇魔弾", 'k', Emblem::dark_orb},
                        {"雷槍", 'y', Emblem::spear},        {"影縫い", 'g', Emblem::shadow},
                        {"足払い", 'g', Emblem::sweep},      {"見切り", 'b', Emblem::eye},
                        {"溜め", 'r', Emblem::charge},       {"必殺剣", 'r', Emblem::finisher}};
  std::vector<std::string> paths;
  std::vector<PngItem> items;
  paths.reserve(80);
  auto add = [&](const std::string& path, int w, int h, Painter p) {
    paths.push_back(path);
    items.push_back({paths.back().c_str(), w, h, std::move(p)});
  };
  for (const Card& c : cards) {
    add(std::string("asset/pic/card_pic/") + c.name + ".png", kW, kH,
        [c](int x, int y) { return face(c.kind, c.emblem, x, y); });
  }
  // The full pictures of the card list's actual-size view: each face five times as large.
  for (const Card& c : cards) {
    add(std::string("asset/pic/card_pic/gensun/") + c.name + ".png", kW * 5, kH * 5,
        [c](int x, int y) { return face(c.kind, c.emblem, x / 5, y / 5); });
  }
  add("asset/pic/card_pic/カード未選択.png", kW, kH, unchosen);
  add("asset/pic/card_pic/カード裏側.png", kW, kH, back);
  add("asset/pic/card_pic/card_waku/kage_kake.png", kW, kH, shade);
  add("asset/pic/card_pic/フォルダ禁止.png", kW, kH, barred);
  add("asset/pic/card_pic/カード破損状態.png", kW, kH, broken);
  for (char k : {'S', 'L', 'X'}) {
    add(std::string("asset/pic/card_pic/icon/") + k + ".png", 32, 32,
        [k](int x, int y) { return distance_icon(k, x, y); });
  }
  const Rgba rim{240, 240, 240, 255}, purple{150, 40, 180, 255};
  const struct {
    const char* name;
    char kind;
    Rgba rim;
  } icons[] = {{"赤", 'r', rim},      {"緑", 'g', rim},      {"青", 'b', rim},
               {"黄", 'y', rim},      {"紫", 'k', rim},      {"紫赤", 'r', purple},
               {"紫緑", 'g', purple}, {"紫青", 'b', purple}};
  for (const auto& i : icons) {
    const Rgba c = colour_of(i.kind), r = i.rim;
    add(std::string("asset/pic/card_pic/icon/") + i.name + ".png", 32, 32,
        [c, r](int x, int y) { return disc(c, r, x, y); });
  }
  add("asset/pic/picture/text_waku110.png", 32, 32, caption_frame);
  add("asset/pic/picture/text_waku11.png", 48, 48, album_frame);
  return write_pngs(out, items);
}

}  // namespace gen_content
