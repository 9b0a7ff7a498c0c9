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

#include "tools/gen_content/anime_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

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
  };
  for (const Item& item : items) {
    std::string path = out + "/" + item.path;
    if (!write_sheet(path, item.columns, item.rows, item.cell, item.paint)) {
      std::fprintf(stderr, "gen_content: cannot write %s: %s\n", path.c_str(), SDL_GetError());
      return false;
    }
  }
  return true;
}

}  // namespace gen_content
