// Sheets of the animation table's effects, all RGBA PNG, cells counted left to right, top row
// first:
//
// asset/pic/anime_pic/click/クリックA.png        512 x 256, 4 x 2 cells of 128: a warm ring that
//                                              expands from radius 14 to 62 and fades
// asset/pic/anime_pic/click/クリック_andoro.png  256 x 64, 4 cells of 64: a small pale-blue ripple
// asset/pic/anime_pic/demo/デモ_ヒット.png       480 x 96, 5 cells of 96: a red-orange burst, a
//                                              dot per cell number
// asset/pic/anime_pic/demo/デモ_ループ.png       384 x 96, 4 cells of 96: a white spinner bar an
//                                              eighth of a turn further each cell
// asset/pic/anime_pic/battle/斬撃_閃.png         512 x 128, 4 cells of 128: a pale-blue crescent
//                                              slash that sweeps down and thins
// asset/pic/anime_pic/battle/破片.png            128 x 32, 4 cells of 32: a yellow shard a
//                                              quarter turn further each cell
// asset/pic/anime_pic/battle/闇_渦.png           512 x 256, 4 x 2 cells of 128: a violet swirl
//                                              that grows and fades
// asset/sound/se/anime_slash.wav                 a falling noise swish, 180 ms (the slash set)
// asset/sound/se/anime_dark.wav                  a low wavering hum, 500 ms (the dark set)

#include "tools/gen_content/anime_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

// The colour of a pixel of cell `cell` at (x, y) from the cell's top-left corner.
using CellPainter = std::function<Rgba(int cell, float x, float y)>;

// A sheet of columns x rows cells of cell_size pixels, painted cell by cell.
bool write_sheet(const std::string& path, int columns, int rows, int cell_size,
                 const CellPainter& paint) {
  return write_png(path, columns * cell_size, rows * cell_size, [&](int x, int y) {
    int cell = (y / cell_size) * columns + x / cell_size;
    return paint(cell, x % cell_size + 0.5f, y % cell_size + 0.5f);
  });
}

Uint8 byte(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 255.0f));
}

// A ring about the cell centre between inner and outer radius; transparent elsewhere.
Rgba ring(float x, float y, float centre, float inner, float outer, Rgba c) {
  float d = std::hypot(x - centre, y - centre);
  return d >= inner && d <= outer ? c : Rgba{0, 0, 0, 0};
}

Rgba click_ring(int cell, float x, float y) {
  float outer = 14 + 48.0f * cell / 7;
  Rgba c{255, byte(230 - 12.0f * cell), byte(140 - 14.0f * cell), byte(255 - 20.0f * cell)};
  return ring(x, y, 64, outer - 6, outer, c);
}

Rgba ripple(int cell, float x, float y) {
  float outer = 8 + 7.0f * cell;
  return ring(x, y, 32, outer - 3, outer, Rgba{170, 220, 255, byte(230 - 40.0f * cell)});
}

Rgba burst(int cell, float x, float y) {
  const float c = 48;
  float dx = x - c, dy = y - c;
  float d = std::hypot(dx, dy);
  // Dots along the bottom edge name the cell (1 to 5).
  for (int i = 0; i <= cell; ++i)
    if (std::hypot(x - (12 + 14.0f * i), y - 88) <= 4) return Rgba{255, 255, 255, 255};
  float radius = 10 + 8.0f * cell;
  // Eight spikes: points near the radius, or along one of the eight directions.
  float angle = std::atan2(dy, dx) * 4 / 3.14159265f;
  bool spike = std::abs(angle - std::round(angle)) < 0.12f && d < radius + 10;
  if (d <= radius * 0.6f || spike) return Rgba{255, byte(200 - 30.0f * cell), 60, 255};
  return Rgba{0, 0, 0, 0};
}

Rgba spinner(int cell, float x, float y) {
  const float c = 48;
  float dx = x - c, dy = y - c;
  float a = 3.14159265f / 4 * static_cast<float>(cell);  // the bar repeats after half a turn
  float along = dx * std::cos(a) + dy * std::sin(a);
  float across = -dx * std::sin(a) + dy * std::cos(a);
  if (std::abs(along) <= 40 && std::abs(across) <= 7) return Rgba{255, 255, 255, 255};
  if (std::hypot(dx, dy) <= 12) return Rgba{120, 120, 255, 255};
  return Rgba{0, 0, 0, 0};
}

Rgba slash(int cell, float x, float y) {
  // A crescent between two circles; the inner one moves out as the slash passes.
  const float d1 = std::hypot(x - 40, y - 40);
  const float d2 = std::hypot(x - 40 + 6 + 6.0f * cell, y - 40 - 10 - 4.0f * cell);
  const float sweep = std::atan2(y - 40, x - 40);  // -pi .. pi; the drawn part grows with cell
  if (d1 > 80 || d2 < 78 || sweep < -0.6f || sweep > 0.4f + 0.5f * cell) return Rgba{0, 0, 0, 0};
  return Rgba{200, 230, 255, byte(255 - 45.0f * cell)};
}

Rgba shard(int cell, float x, float y) {
  const float a = 3.14159265f / 2 * static_cast<float>(cell) + 0.3f;
  const float dx = x - 16, dy = y - 16;
  const float along = dx * std::cos(a) + dy * std::sin(a);
  const float across = -dx * std::sin(a) + dy * std::cos(a);
  // A thin kite: wide at a third of its length, pointed at both ends.
  const float half = along < -4 ? (along + 13) / 9 * 5 : (13 - along) / 17 * 5;
  if (along < -13 || along > 13 || std::abs(across) > half) return Rgba{0, 0, 0, 0};
  return Rgba{255, 230, 90, 255};
}

Rgba swirl(int cell, float x, float y) {
  const float dx = x - 64, dy = y - 64;
  const float d = std::hypot(dx, dy);
  const float radius = 20 + 5.5f * static_cast<float>(cell);
  if (d > radius) return Rgba{0, 0, 0, 0};
  // Three arms that turn with the cell.
  const float arm = std::sin(3 * std::atan2(dy, dx) + d / 9 - 0.6f * static_cast<float>(cell));
  if (arm < 0.1f && d > 10) return Rgba{0, 0, 0, 0};
  return Rgba{byte(150 - 6.0f * cell), 60, byte(220 - 4.0f * cell), byte(235 - 22.0f * cell)};
}

// Repeatable noise in -1 .. 1.
float noise(int i) {
  std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xffff) / 32767.5f - 1;
}

std::vector<float> slash_sound() {
  const int n = kRate * 18 / 100;
  std::vector<float> s(static_cast<std::size_t>(n));
  float low = 0;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Noise through a one-pole filter that closes as the swish falls.
    const float k = 0.6f - 2.8f * t;
    low += (k > 0.05f ? k : 0.05f) * (noise(i) - low);
    s[static_cast<std::size_t>(i)] = 0.5f * low * std::exp(-t * 14) * std::min(1.0f, t / 0.01f);
  }
  return s;
}

std::vector<float> dark_sound() {
  const int n = kRate / 2;
  std::vector<float> s(static_cast<std::size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += 2 * 3.14159265358979 * (90 + 12 * std::sin(t * 18)) / kRate;
    const double env = std::min(1.0, t / 0.05) * std::exp(-t * 4);
    s[static_cast<std::size_t>(i)] =
        static_cast<float>(0.4 * env * (std::sin(phase) + 0.4 * std::sin(3 * phase)));
  }
  return s;
}

}  // namespace

bool write_anime_pictures(const std::string& out) {
  struct Item {
    const char* path;
    int columns, rows, cell;
    CellPainter paint;
  };
  const Item items[] = {
      {"asset/pic/anime_pic/click/クリックA.png", 4, 2, 128, click_ring},
      {"asset/pic/anime_pic/click/クリック_andoro.png", 4, 1, 64, ripple},
      {"asset/pic/anime_pic/demo/デモ_ヒット.png", 5, 1, 96, burst},
      {"asset/pic/anime_pic/demo/デモ_ループ.png", 4, 1, 96, spinner},
      {"asset/pic/anime_pic/battle/斬撃_閃.png", 4, 1, 128, slash},
      {"asset/pic/anime_pic/battle/破片.png", 4, 1, 32, shard},
      {"asset/pic/anime_pic/battle/闇_渦.png", 4, 2, 128, swirl},
  };
  for (const Item& item : items) {
    std::string path = out + "/" + item.path;
    if (!write_sheet(path, item.columns, item.rows, item.cell, item.paint)) {
      std::fprintf(stderr, "gen_content: cannot write %s: %s\n", path.c_str(), SDL_GetError());
      return false;
    }
  }
  return write_sounds(out, {{"asset/sound/se/anime_slash.wav", slash_sound(), 1},
                            {"asset/sound/se/anime_dark.wav", dark_sound(), 1}});
}

}  // namespace gen_content
