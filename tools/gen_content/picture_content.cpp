// Stock pictures of the picture layer and the pictures of its demo, all RGBA PNG:
//
// asset/pic/picture/blanck.png               100 x 100 transparent (shown for a missing file)
// asset/pic/picture/click_square.png         100 x 100 white
// asset/pic/picture/click_square_blanck.png  100 x 100 transparent
// asset/pic/picture/betanuri.png             100 x 100 solid white (tinted by its users)
// asset/pic/picture/yazirusi.png             48 x 48 white arrow pointing right
// asset/pic/picture_core/sheet.png           256 x 128 sheet of 4 x 2 cells in distinct colours,
//                                            each with a dark frame and a white bar per cell
//                                            number (1-8, counted left to right, top row first)
// asset/pic/picture_core/red.png, green.png, blue.png
//                                            160 x 120 sprites with a lighter 6-pixel rim

#include "tools/gen_content/picture_content.hpp"

#include <algorithm>
#include <array>
#include <functional>

namespace gen_content {

namespace {

Rgba transparent(int, int) {
  return {0, 0, 0, 0};
}
Rgba white(int, int) {
  return {255, 255, 255, 255};
}

// A right-pointing arrow: a shaft over the left half, a head over the right half.
Rgba arrow(int x, int y) {
  constexpr int size = 48;
  int dy = y < size / 2 ? size / 2 - 1 - y : y - size / 2;  // distance from the middle line
  bool shaft = x >= 4 && x < 26 && dy < 6;
  bool head = x >= 24 && x < 46 && dy < 46 - x;
  return shaft || head ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
}

Rgba sheet_cell(int x, int y) {
  static constexpr std::array<Rgba, 8> colours = {{{230, 60, 60, 255},
                                                   {240, 150, 40, 255},
                                                   {230, 220, 50, 255},
                                                   {80, 200, 80, 255},
                                                   {60, 190, 210, 255},
                                                   {70, 100, 230, 255},
                                                   {160, 80, 220, 255},
                                                   {230, 90, 180, 255}}};
  constexpr int cell = 64;
  int column = x / cell, row = y / cell;
  int number = row * 4 + column + 1;
  int cx = x % cell, cy = y % cell;
  if (cx < 3 || cy < 3 || cx >= cell - 3 || cy >= cell - 3) return {30, 30, 40, 255};
  // One short white bar per cell number, stacked from the top of the cell.
  for (int bar = 0; bar < number; ++bar) {
    int top = 8 + bar * 6;
    if (cy >= top && cy < top + 3 && cx >= 16 && cx < 48) return {255, 255, 255, 255};
  }
  return colours[number - 1];
}

Painter rimmed(Rgba fill, Rgba rim) {
  return [fill, rim](int x, int y) {
    bool edge = x < 6 || y < 6 || x >= 160 - 6 || y >= 120 - 6;
    return edge ? rim : fill;
  };
}

}  // namespace

bool write_picture_content(const std::string& out) {
  const std::vector<PngItem> items = {
      {"asset/pic/picture/blanck.png", 100, 100, transparent},
      {"asset/pic/picture/click_square.png", 100, 100, white},
      {"asset/pic/picture/click_square_blanck.png", 100, 100, transparent},
      {"asset/pic/picture/betanuri.png", 100, 100, white},
      {"asset/pic/picture/yazirusi.png", 48, 48, arrow},
      {"asset/pic/picture_core/sheet.png", 256, 128, sheet_cell},
      {"asset/pic/picture_core/red.png", 160, 120,
       rimmed({200, 50, 50, 255}, {255, 150, 150, 255})},
      {"asset/pic/picture_core/green.png", 160, 120,
       rimmed({50, 170, 70, 255}, {150, 240, 160, 255})},
      {"asset/pic/picture_core/blue.png", 160, 120,
       rimmed({50, 80, 200, 255}, {150, 180, 255, 255})},
  };
  return write_pngs(out, items);
}

}  // namespace gen_content
