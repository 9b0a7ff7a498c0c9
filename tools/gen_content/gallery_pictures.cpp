// The illustrations of the gallery's demo tables "閲覧室インデックス" and "閲覧室データ":
//
// asset/pic/cg/night_town.png     640 x 480 a town at night: stars, a moon, lit windows
// asset/pic/cg/pair_sky.png       640 x 480 a meadow under a day sky (the back layer of a pair)
// asset/pic/cg/pair_figures.png   640 x 480 two figures on transparency (its front layer)
// asset/pic/cg/hill_morning.png   640 x 480 a hill at dawn, at noon and at dusk: the three
// asset/pic/cg/hill_noon.png                pictures one entry steps through
// asset/pic/cg/hill_evening.png
// asset/pic/cg/sea.png            800 x 300 a wide sea under a low sun
// asset/pic/cg/mountains.png      800 x 300 a wide range of snow-capped peaks
// asset/pic/cg/secret.png         640 x 480 a keyhole on a violet pattern (never unlocked)
#include "tools/gen_content/gallery_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/gen_content/picture_content.hpp"

namespace gen_content {
namespace {

Uint8 mix(int a, int b, double t) {
  return static_cast<Uint8>(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)));
}

Rgba blend(Rgba a, Rgba b, double t) {
  return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

// A fixed hash of a pixel, 0-255, for stars and grain.
int grain(int x, int y) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h & 0xff);
}

// Coverage of a disc at (cx, cy) with radius r, with a one-pixel soft edge.
double disc(int x, int y, double cx, double cy, double r) {
  double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
  return std::clamp(r - d + 0.5, 0.0, 1.0);
}

Rgba night_town(int x, int y) {
  Rgba c = blend({10, 14, 48, 255}, {44, 40, 92, 255}, y / 480.0);
  if (y < 300 && grain(x, y) == 7) c = {230, 230, 210, 255};
  c = blend(c, {250, 240, 190, 255}, disc(x, y, 500, 90, 38));
  const int block = x / 70;
  const int top = 250 + (block * 67) % 120;
  if (y > top) {
    c = {28, 26, 44, 255};
    const int wx = x % 70, wy = (y - top) % 36;
    if (wx > 14 && wx < 56 && wy > 10 && wy < 24 && (block + (y - top) / 36) % 3 != 0 &&
        (wx < 31 || wx > 39))
      c = {250, 210, 110, 255};
  }
  return c;
}

Rgba pair_sky(int x, int y) {
  if (y < 300) {
    Rgba c = blend({110, 170, 240, 255}, {225, 240, 250, 255}, y / 300.0);
    return blend(c, {255, 250, 220, 255}, disc(x, y, 120, 80, 34));
  }
  double wave = 6 * std::sin(x / 40.0);
  Rgba grass = blend({120, 190, 90, 255}, {60, 130, 50, 255}, (y - 300) / 180.0);
  if (y < 300 + wave + 4) grass = {150, 205, 110, 255};
  return grass;
}

Rgba pair_figures(int x, int y) {
  struct figure {
    double cx;
    Rgba body;
  };
  for (figure f : {figure{250, {205, 80, 80, 255}}, figure{390, {70, 100, 200, 255}}}) {
    double head = disc(x, y, f.cx, 250, 34);
    if (head > 0) return {245, 220, 190, static_cast<Uint8>(std::lround(255 * head))};
    // A rounded body from the shoulders down to the grass.
    double dx = std::abs(x + 0.5 - f.cx);
    double half = 30 + (y - 290) * 0.25;
    if (y >= 290 && y < 430 && dx < half) {
      double edge = std::clamp(half - dx, 0.0, 1.0);
      return {f.body.r, f.body.g, f.body.b, static_cast<Uint8>(std::lround(255 * edge))};
    }
  }
  return {0, 0, 0, 0};
}

// A hill under the sky of one time of day.
Rgba hill(int x, int y, Rgba sky_top, Rgba sky_low, Rgba sun, double sun_x, double sun_y,
          Rgba grass) {
  double ridge = 330 - 70 * std::sin(x / 640.0 * 3.14159) + 8 * std::sin(x / 23.0);
  if (y > ridge) return blend(grass, {0, 0, 0, 255}, (y - ridge) / 500.0);
  Rgba c = blend(sky_top, sky_low, y / ridge);
  return blend(c, sun, disc(x, y, sun_x, sun_y, 30));
}

Rgba hill_morning(int x, int y) {
  return hill(x, y, {170, 200, 240, 255}, {255, 205, 160, 255}, {255, 240, 200, 255}, 110, 250,
              {110, 160, 90, 255});
}
Rgba hill_noon(int x, int y) {
  return hill(x, y, {70, 140, 235, 255}, {200, 230, 255, 255}, {255, 255, 235, 255}, 320, 70,
              {90, 190, 80, 255});
}
Rgba hill_evening(int x, int y) {
  return hill(x, y, {40, 30, 90, 255}, {240, 120, 60, 255}, {255, 190, 110, 255}, 540, 240,
              {70, 80, 60, 255});
}

Rgba sea(int x, int y) {
  if (y < 150) {
    Rgba c = blend({120, 150, 210, 255}, {250, 200, 150, 255}, y / 150.0);
    return blend(c, {255, 230, 170, 255}, disc(x, y, 560, 140, 30));
  }
  Rgba c = blend({40, 90, 150, 255}, {15, 40, 90, 255}, (y - 150) / 150.0);
  bool crest = (static_cast<int>(x + 12 * std::sin(y / 5.0)) + y * 7) % 90 < 6;
  if (crest) c = blend(c, {220, 230, 240, 255}, 0.5);
  if (std::abs(x - 560) < 40 - (y - 150) * 0.1 && (y / 4) % 2 == 0)
    c = blend(c, {255, 220, 150, 255}, 0.6);  // the sun's path on the water
  return c;
}

Rgba mountains(int x, int y) {
  const double peaks[][2] = {{90, 80}, {260, 40}, {420, 100}, {580, 30}, {730, 90}};
  double ridge = 300;  // the highest slope above x
  for (const auto& p : peaks) ridge = std::min(ridge, p[1] + std::abs(x - p[0]) * 1.1);
  if (y > 262) return blend({60, 100, 60, 255}, {40, 70, 45, 255}, (y - 262) / 38.0);
  if (y < ridge) return blend({90, 140, 210, 255}, {210, 225, 240, 255}, y / 300.0);
  if (y < ridge + 22 && ridge < 170) return {245, 245, 250, 255};  // snow on the high slopes
  return blend({130, 120, 140, 255}, {70, 75, 90, 255}, (y - ridge) / 180.0);
}

Rgba secret(int x, int y) {
  Rgba c = ((x / 40) + (y / 40)) % 2 ? Rgba{90, 50, 120, 255} : Rgba{70, 40, 100, 255};
  double hole =
      std::max(disc(x, y, 320, 200, 60),
               (std::abs(x + 0.5 - 320) < 25 + (y - 200) * 0.12 && y > 200 && y < 360) ? 1.0 : 0.0);
  return blend(c, {20, 10, 30, 255}, hole);
}

}  // namespace

bool write_gallery_pictures(const std::string& out) {
  return write_pngs(out, {
                             {"asset/pic/cg/night_town.png", 640, 480, night_town},
                             {"asset/pic/cg/pair_sky.png", 640, 480, pair_sky},
                             {"asset/pic/cg/pair_figures.png", 640, 480, pair_figures},
                             {"asset/pic/cg/hill_morning.png", 640, 480, hill_morning},
                             {"asset/pic/cg/hill_noon.png", 640, 480, hill_noon},
                             {"asset/pic/cg/hill_evening.png", 640, 480, hill_evening},
                             {"asset/pic/cg/sea.png", 800, 300, sea},
                             {"asset/pic/cg/mountains.png", 800, 300, mountains},
                             {"asset/pic/cg/secret.png", 640, 480, secret},
                         });
}

}  // namespace gen_content
