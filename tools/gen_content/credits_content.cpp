// The credits pictures of the title's other menu and the weapon of the credits roll's cast, all
// RGBA PNG:
//
// asset/pic/kurezito/01hidari.png      560 x 640 left credits card: a night-blue card with a gold
//                                      edge, "STAFF" and the staff lines in cream text
// asset/pic/kurezito/02migi.png        560 x 640 right credits card: a dark red card with a gold
//                                      edge, the cast and thanks lines and "Thank you for playing!"
// asset/pic/chara/doll/arm_sword.png   128 x 256 the doll's right arm holding a sword pointed
//                                      down (the body "C武器" of the roll's characters)
#include "tools/gen_content/credits_content.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

constexpr const char* kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
constexpr int kCardW = 560, kCardH = 640;

// One line of text on a card: its text, point size, centre row and colour.
struct Line {
  const char* text;
  int size;
  int centre_y;
  Rgba colour;
};

// A card: a rounded plate with a gold edge and its lines, rendered once into a pixel buffer.
class Card {
 public:
  Card(Rgba top, Rgba bottom) : pixels_(static_cast<std::size_t>(kCardW * kCardH)) {
    for (int y = 0; y < kCardH; ++y)
      for (int x = 0; x < kCardW; ++x) pixels_[index(x, y)] = plate(x, y, top, bottom);
  }
  // Draws the line centred on the card; false when the font cannot draw it.
  bool line(const Line& l) {
    TTF_Font* font = TTF_OpenFont(kFont, l.size);
    if (!font) return false;
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, l.text, SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (!raw) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return false;
    const int left = (kCardW - s->w) / 2, top = l.centre_y - s->h / 2;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        const int px = left + x, py = top + y;
        if (px < 0 || py < 0 || px >= kCardW || py >= kCardH) continue;
        const float a = static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3] / 255.0f;
        Rgba& p = pixels_[index(px, py)];
        auto mixc = [a](Uint8 from, Uint8 to) {
          return static_cast<Uint8>(std::lround(from + (to - from) * a));
        };
        p = {mixc(p.r, l.colour.r), mixc(p.g, l.colour.g), mixc(p.b, l.colour.b), p.a};
      }
    SDL_FreeSurface(s);
    return true;
  }
  Rgba at(int x, int y) const { return pixels_[index(x, y)]; }

 private:
  static std::size_t index(int x, int y) { return static_cast<std::size_t>(y * kCardW + x); }
  // Inside a rounded rectangle inset by `inset` with corner radius r: the distance past its edge.
  static float outside(int x, int y, float inset, float r) {
    const float fx = x + 0.5f, fy = y + 0.5f;
    const float cx = std::clamp(fx, inset + r, kCardW - inset - r);
    const float cy = std::clamp(fy, inset + r, kCardH - inset - r);
    return std::hypot(fx - cx, fy - cy) - r;
  }
  static Rgba plate(int x, int y, Rgba top, Rgba bottom) {
    const float edge = outside(x, y, 0, 28);
    if (edge > 0.5f) return {0, 0, 0, 0};
    const float alpha = std::clamp(0.5f - edge, 0.0f, 1.0f);
    const float t = static_cast<float>(y) / kCardH;
    auto mixc = [t](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); };
    Rgba c{mixc(top.r, bottom.r), mixc(top.g, bottom.g), mixc(top.b, bottom.b), 255};
    // A gold band 6 px wide, 10 px inside the outline.
    const float band = outside(x, y, 10, 18);
    if (band > -6 && band <= 0) c = {214, 170, 72, 255};
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(255 * alpha))};
  }

  std::vector<Rgba> pixels_;
};

constexpr Rgba kGold{240, 200, 100, 255};
constexpr Rgba kCream{245, 236, 214, 255};

bool draw(Card& card, const std::vector<Line>& lines) {
  for (const Line& l : lines)
    if (!card.line(l)) {
      std::fprintf(stderr, "gen_content: cannot draw \"%s\" with %s: %s\n", l.text, kFont,
                   TTF_GetError());
      return false;
    }
  return true;
}

// The doll's right arm (as asset/pic/chara/doll/arm.png) with a sword in its hand.
Rgba arm_sword(int x, int y) {
  if (in_rect(x, y, 90, 120, 14, 70)) return {90, 120, 180, 255};  // sleeve
  if (in_rect(x, y, 93, 188, 8, 10)) return {110, 70, 40, 255};    // grip
  if (in_rect(x, y, 84, 198, 26, 5)) return {200, 160, 60, 255};   // guard
  if (in_rect(x, y, 95, 203, 4, 44)) return {215, 220, 230, 255};  // blade
  if (y >= 247 && y < 253 && std::abs(x + 0.5f - 97) <= (253 - y) / 3.0f)
    return {215, 220, 230, 255};  // point
  return {0, 0, 0, 0};
}

}  // namespace

bool write_credits_content(const std::string& out) {
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "gen_content: cannot start SDL_ttf: %s\n", TTF_GetError());
    return false;
  }
  bool ok = true;
  {
    Card left({24, 36, 78, 255}, {10, 14, 34, 255});
    Card right({92, 26, 34, 255}, {34, 10, 16, 255});
    ok = draw(left, {{"STAFF", 56, 80, kGold},
                     {"企画・プログラム", 26, 180, kGold},
                     {"Grotto 開発チーム", 30, 225, kCream},
                     {"イラスト・グラフィック", 26, 310, kGold},
                     {"自作の生成画像", 30, 355, kCream},
                     {"音楽・効果音", 26, 440, kGold},
                     {"自作の生成音源", 30, 485, kCream},
                     {"Grotto", 40, 575, kGold}}) &&
         draw(right, {{"CAST", 56, 80, kGold},
                      {"合成音声 一号・二号・三号", 26, 170, kCream},
                      {"SPECIAL THANKS", 36, 270, kGold},
                      {"テストプレイヤーの皆さま", 26, 335, kCream},
                      {"多数の名無し様", 26, 380, kCream},
                      {"Thank you", 44, 480, kGold},
                      {"for playing!", 44, 540, kGold}});
    if (ok)
      ok = write_pngs(out, {{"asset/pic/kurezito/01hidari.png", kCardW, kCardH,
                             [&](int x, int y) { return left.at(x, y); }},
                            {"asset/pic/kurezito/02migi.png", kCardW, kCardH,
                             [&](int x, int y) { return right.at(x, y); }},
                            {"asset/pic/chara/doll/arm_sword.png", 128, 256, arm_sword}});
  }
  TTF_Quit();
  return ok;
}

}  // namespace gen_content
