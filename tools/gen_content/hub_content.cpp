// The cave hub's pictures and the tutorial pages, all RGBA PNG:
//
// asset/pic/adv_c_pic/haikei/doukutu_map.png        2560 x 1440 the main cave (shown at 50 %):
//                                                   dark rock, the rooms of the four turns on
//                                                   both sides and in the middle, their paths,
//                                                   and the gate at the top
// asset/pic/adv_c_pic/haikei/doukutu_part_01.png    2560 x 1440 the tutorial cave at turn 1-4:
//   … doukutu_part_04.png                           the middle rooms up to that turn, the gate
//                                                   only on the fourth
// asset/pic/adv_c_pic/haikei/saisyono_map_kurokake.png  1280 x 720 black shade with a soft
//                                                   hole over the first room (turn 1)
// asset/pic/adv_c_pic/map_kao_icon/剣士通常.png …    72 x 72 faces: the swordsman (blue), the mage
//                                                   (violet), the boy (brown); the _01-_03 faces
//                                                   of the heroines darken with a red glow
// asset/pic/tyuto/<row>/NN.png                      960 x 540 tutorial pages: a slate card with
//                                                   the page's title and number in large text
#include "tools/gen_content/hub_content.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

constexpr const char* kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
constexpr int kMapW = 2560, kMapH = 1440;

// A room point of the screen (1280 x 720, y up) in map pixels (y down, 50 % scale).
struct Room {
  float x, y;
};
Room map_px(float sx, float sy) {
  return {sx * 2, (720 - sy) * 2};
}

// The rooms of each turn: middle, left, right (screen units), and the gate.
constexpr float kRooms[4][3][2] = {{{640, 85}, {390, 100}, {950, 110}},
                                   {{650, 230}, {270, 220}, {920, 240}},
                                   {{650, 390}, {420, 300}, {850, 330}},
                                   {{650, 390}, {440, 430}, {850, 440}}};
constexpr float kGate[2] = {670, 520};

float seg_dist(float px, float py, Room a, Room b) {
  const float vx = b.x - a.x, vy = b.y - a.y;
  const float len2 = vx * vx + vy * vy;
  const float t = len2 > 0 ? std::clamp(((px - a.x) * vx + (py - a.y) * vy) / len2, 0.0f, 1.0f) : 0;
  return std::hypot(px - (a.x + t * vx), py - (a.y + t * vy));
}

// The cave: `turns` rooms per column (both sides when `sides`), the gate when `gate`.
Painter cave(int turns, bool sides, bool gate) {
  std::vector<Room> rooms;
  std::vector<std::pair<Room, Room>> paths;
  for (int t = 0; t < turns; ++t)
    for (int c = 0; c < (sides ? 3 : 1); ++c) {
      const Room r = map_px(kRooms[t][c][0], kRooms[t][c][1]);
      rooms.push_back(r);
      if (t > 0) paths.push_back({map_px(kRooms[t - 1][c][0], kRooms[t - 1][c][1]), r});
      if (c > 0) paths.push_back({map_px(kRooms[t][0][0], kRooms[t][0][1]), r});
    }
  const Room g = map_px(kGate[0], kGate[1]);
  if (gate) paths.push_back({map_px(kRooms[3][0][0], kRooms[3][0][1]), g});
  return [rooms, paths, g, gate](int x, int y) -> Rgba {
    const float px = x + 0.5f, py = y + 0.5f;
    // Rock with soft bands.
    const float band = 0.5f + 0.5f * std::sin(px * 0.004f + std::sin(py * 0.006f) * 2);
    Rgba c{static_cast<Uint8>(40 + 14 * band), static_cast<Uint8>(32 + 10 * band),
           static_cast<Uint8>(28 + 8 * band), 255};
    float floor = 1e9f;
    for (const auto& [a, b] : paths) floor = std::min(floor, seg_dist(px, py, a, b) - 36);
    for (const Room& r : rooms) floor = std::min(floor, std::hypot(px - r.x, py - r.y) - 130);
    if (floor < 0)
      c = {118, 98, 76, 255};
    else if (floor < 14)
      c = {70, 58, 46, 255};
    if (gate) {
      const float gx = std::abs(px - g.x), gy = g.y - py;
      if (gx < 150 && gy > -40 && gy < 260) c = {60, 60, 72, 255};
      if (gx < 110 && gy > -40 && gy < 220 && (gy < 160 || std::hypot(gx, gy - 160) < 110))
        c = {20, 16, 30, 255};
    }
    return c;
  };
}

Rgba shade(int x, int y) {
  const float d = dist(x, y, 640, 720 - 85);
  const float a = std::clamp((d - 140) / 120, 0.0f, 1.0f);
  return {0, 0, 0, static_cast<Uint8>(std::lround(235 * a))};
}

// A face: hair colour, skin, and a darkening level 0-3.
Painter face(Rgba hair, int dark) {
  return [hair, dark](int x, int y) -> Rgba {
    const float d = dist(x, y, 36, 38);
    if (d > 34) return {0, 0, 0, 0};
    if (d > 31) return {30, 24, 20, 255};
    Rgba c{250, 222, 196, 255};
    if (y < 26 || (d > 24 && y < 44)) c = hair;
    if ((std::abs(x + 0.5f - 25) < 3 || std::abs(x + 0.5f - 47) < 3) && std::abs(y + 0.5f - 38) < 3)
      c = dark > 0 ? Rgba{210, 30, 60, 255} : Rgba{40, 40, 60, 255};
    if (dark > 0) {
      const float k = 0.18f * static_cast<float>(dark);
      c = {static_cast<Uint8>(c.r * (1 - k) + 120 * k), static_cast<Uint8>(c.g * (1 - k)),
           static_cast<Uint8>(c.b * (1 - k) + 90 * k), 255};
    }
    return c;
  };
}

// A tutorial page: a slate card with its title and "n / N".
bool page(const std::string& out, const std::string& row, int n, int count) {
  constexpr int w = 960, h = 540;
  std::vector<Rgba> px(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool edge = x < 8 || y < 8 || x >= w - 8 || y >= h - 8;
      const Uint8 v = static_cast<Uint8>(52 + 30 * y / h);
      px[static_cast<std::size_t>(y * w + x)] =
          edge ? Rgba{214, 170, 72, 255} : Rgba{v, 64, 84, 255};
    }
  const std::string number = std::to_string(n) + " / " + std::to_string(count);
  const std::string lines[] = {"チュートリアル", row, number};
  const int sizes[] = {40, 72, 48};
  const int rows[] = {110, 270, 420};
  for (int i = 0; i < 3; ++i) {
    TTF_Font* font = TTF_OpenFont(kFont, sizes[i]);
    if (!font) return false;
    SDL_Surface* raw =
        TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (!raw) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return false;
    const int left = (w - s->w) / 2, top = rows[i] - s->h / 2;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        const int X = left + x, Y = top + y;
        if (X < 0 || Y < 0 || X >= w || Y >= h) continue;
        const float a = static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3] / 255.0f;
        Rgba& p = px[static_cast<std::size_t>(Y * w + X)];
        p = {static_cast<Uint8>(p.r + (245 - p.r) * a), static_cast<Uint8>(p.g + (236 - p.g) * a),
             static_cast<Uint8>(p.b + (214 - p.b) * a), 255};
      }
    SDL_FreeSurface(s);
  }
  char name[16];
  std::snprintf(name, sizeof name, "%02d", n);
  const std::string path = out + "/asset/pic/tyuto/" + row + "/" + name + ".png";
  return write_png(path, w, h,
                   [&px](int x, int y) { return px[static_cast<std::size_t>(y * w + x)]; });
}

}  // namespace

bool write_hub_content(const std::string& out) {
  std::vector<PngItem> items = {
      {"asset/pic/adv_c_pic/haikei/doukutu_map.png", kMapW, kMapH, cave(4, true, true)},
      {"asset/pic/adv_c_pic/haikei/doukutu_part_01.png", kMapW, kMapH, cave(1, false, false)},
      {"asset/pic/adv_c_pic/haikei/doukutu_part_02.png", kMapW, kMapH, cave(2, false, false)},
      {"asset/pic/adv_c_pic/haikei/doukutu_part_03.png", kMapW, kMapH, cave(3, false, false)},
      {"asset/pic/adv_c_pic/haikei/doukutu_part_04.png", kMapW, kMapH, cave(4, false, true)},
      {"asset/pic/adv_c_pic/haikei/saisyono_map_kurokake.png", 1280, 720, shade},
      {"asset/pic/adv_c_pic/map_kao_icon/剣士通常.png", 72, 72, face({60, 90, 170, 255}, 0)},
      {"asset/pic/adv_c_pic/map_kao_icon/魔導士通常.png", 72, 72, face({130, 70, 170, 255}, 0)},
      {"asset/pic/adv_c_pic/map_kao_icon/ショタ通常.png", 72, 72, face({120, 80, 40, 255}, 0)},
      {"asset/pic/adv_c_pic/map_kao_icon/01剣士_01.png", 72, 72, face({60, 90, 170, 255}, 1)},
      {"asset/pic/adv_c_pic/map_kao_icon/01剣士_02.png", 72, 72, face({60, 90, 170, 255}, 2)},
      {"asset/pic/adv_c_pic/map_kao_icon/01剣士_03.png", 72, 72, face({60, 90, 170, 255}, 3)},
      {"asset/pic/adv_c_pic/map_kao_icon/02魔導士_01.png", 72, 72, face({130, 70, 170, 255}, 1)},
      {"asset/pic/adv_c_pic/map_kao_icon/02魔導士_02.png", 72, 72, face({130, 70, 170, 255}, 2)},
      {"asset/pic/adv_c_pic/map_kao_icon/02魔導士_03.png", 72, 72, face({130, 70, 170, 255}, 3)},
  };
  if (!write_pngs(out, items)) return false;
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "gen_content: cannot start SDL_ttf: %s\n", TTF_GetError());
    return false;
  }
  struct pages {
    const char* row;
    int count;
  };
  bool ok = true;
  for (const pages& p :
       {pages{"00カード選択", 1}, pages{"02カード", 3}, pages{"03SP", 2}, pages{"04リチャージ", 2}})
    for (int n = 1; ok && n <= p.count; ++n) {
      ok = page(out, p.row, n, p.count);
      if (!ok) std::fprintf(stderr, "gen_content: cannot draw the tutorial page %s %d\n", p.row, n);
    }
  TTF_Quit();
  return ok;
}

}  // namespace gen_content
