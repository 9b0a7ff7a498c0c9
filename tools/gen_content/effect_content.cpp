// Pictures of the screen effects and of the special text, all RGBA PNG:
//
// asset/pic/picture/spped.png          1600 x 720 speed lines: solid black, both ends broken
//                                      into horizontal streaks of varying length (80-319 px)
// asset/pic/picture/koukasen.png       240 x 120 white streaks on transparent
// asset/pic/picture/baria_wansyou.png  128 x 128 barrier crest: a cyan ring around a diamond
// asset/pic/icon/zokusei_{hi,mizu,kaze}.png
//                                      32 x 32 attribute icons: a red disc with a flame, a blue
//                                      disc with a drop, a green disc with two arcs
// asset/pic/suti/HP_{0-9,p,m,c}.png    15 x 22 glyphs 0-9, "+", "-", "." of IPA Gothic, pale
//                                      yellow; UI_*.png the same in white, 18 x 22
//
// The glyphs share one scale per style: the digits' common height fills 20 of the 22 rows, and
// each glyph is centred, narrowed where it would not fit.

#include "tools/gen_content/effect_content.hpp"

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

// The font of the game's text layer.
constexpr const char* kFontPath = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// A fixed scramble of a small number (no random generator: the same bytes every run).
unsigned mix(unsigned v) {
  v *= 2654435761u;
  v ^= v >> 15;
  v *= 2246822519u;
  v ^= v >> 13;
  return v;
}

Rgba speed_strip(int x, int y) {
  constexpr int width = 1600;
  const int band = y / 6;
  const int streak = 80 + static_cast<int>(mix(static_cast<unsigned>(band)) % 240);
  const int from_edge = std::min(x, width - 1 - x);
  if (from_edge >= streak) return {0, 0, 0, 255};
  const float t = static_cast<float>(from_edge) / static_cast<float>(streak);
  const bool line = y % 6 < 4;
  const float a = line ? t : t * t * t;
  return {0, 0, 0, static_cast<Uint8>(std::lround(255 * a))};
}

Rgba streaks(int x, int y) {
  const int band = y / 5;
  if (y % 5 >= 2) return {0, 0, 0, 0};
  const unsigned h = mix(static_cast<unsigned>(band) + 7);
  const int start = static_cast<int>(h % 120);
  const int length = 60 + static_cast<int>((h >> 8) % 120);
  if (x < start || x >= start + length) return {0, 0, 0, 0};
  const float t = static_cast<float>(x - start) / static_cast<float>(length);
  return {255, 255, 255, static_cast<Uint8>(std::lround(255 * t))};
}

Rgba crest(int x, int y) {
  const float dx = static_cast<float>(x) + 0.5f - 64;
  const float dy = static_cast<float>(y) + 0.5f - 64;
  const float r = std::sqrt(dx * dx + dy * dy);
  if (r >= 52 && r <= 62) return {90, 230, 255, 255};
  if (std::fabs(dx) + std::fabs(dy) <= 36) return {200, 250, 255, 220};
  return {0, 0, 0, 0};
}

// A 32 x 32 icon: a disc of `fill` with the symbol where `symbol` says so.
Painter icon(Rgba fill, bool (*symbol)(float dx, float dy)) {
  return [fill, symbol](int x, int y) -> Rgba {
    const float dx = static_cast<float>(x) + 0.5f - 16;
    const float dy = static_cast<float>(y) + 0.5f - 16;
    if (dx * dx + dy * dy > 15 * 15) return {0, 0, 0, 0};
    if (dx * dx + dy * dy > 13.5f * 13.5f) return {30, 30, 40, 255};
    return symbol(dx, dy) ? Rgba{255, 245, 200, 255} : fill;
  };
}

bool flame(float dx, float dy) {
  // A round base, a tall middle tongue and two short side tongues.
  if (dx * dx + (dy - 4) * (dy - 4) < 30) return true;
  if (dy > -12 && dy < 4 && std::fabs(dx) < 5 * (dy + 12) / 16) return true;
  for (float side : {-5.5f, 5.5f})
    if (dy > -6 && dy < 3 && std::fabs(dx - side) < 2.5f * (dy + 6) / 9) return true;
  return false;
}

bool drop(float dx, float dy) {
  if (dy > 1) return dx * dx + (dy - 3) * (dy - 3) < 30;
  return dy > -9 && std::fabs(dx) < 5.5f * (1 + (dy - 1) / 10);
}

bool gust(float dx, float dy) {
  const float r1 = std::sqrt(dx * dx + (dy + 3) * (dy + 3));
  const float r2 = std::sqrt(dx * dx + (dy - 5) * (dy - 5));
  return (dy < -3 && r1 > 6 && r1 < 9) || (dy < 5 && r2 > 4 && r2 < 7 && dx > -4);
}

// One glyph surface in RGBA32 (nullptr on failure).
SDL_Surface* render(TTF_Font* font, const char* text) {
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
  if (!rendered) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  return rgba;
}

Uint8 alpha_at(const SDL_Surface* s, int x, int y) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3];
}

struct Span {
  int lo = 1 << 30, hi = -1;
  bool empty() const { return hi < lo; }
};

Span rows_of(const SDL_Surface* s) {
  Span span;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (alpha_at(s, x, y) > 0) {
        span.lo = std::min(span.lo, y);
        span.hi = std::max(span.hi, y);
      }
  return span;
}

Span columns_of(const SDL_Surface* s) {
  Span span;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (alpha_at(s, x, y) > 0) {
        span.lo = std::min(span.lo, x);
        span.hi = std::max(span.hi, x);
      }
  return span;
}

// Bilinear alpha of the glyph at a real position.
float sample(const SDL_Surface* s, float x, float y) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const float a = alpha_at(s, x0, y0) * (1 - fx) + alpha_at(s, x0 + 1, y0) * fx;
  const float b = alpha_at(s, x0, y0 + 1) * (1 - fx) + alpha_at(s, x0 + 1, y0 + 1) * fx;
  return a * (1 - fy) + b * fy;
}

bool write_digits(const std::string& out, TTF_Font* font, const std::string& prefix, int width,
                  Rgba ink) {
  constexpr int height = 22;
  struct Glyph {
    const char* text;
    const char* name;
  };
  std::vector<Glyph> glyphs;
  static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (const char* d : digits) glyphs.push_back({d, d});
  glyphs.push_back({"+", "p"});
  glyphs.push_back({"-", "m"});
  glyphs.push_back({".", "c"});

  std::vector<SDL_Surface*> surfaces;
  Span digit_rows;
  bool ok = true;
  for (const Glyph& g : glyphs) {
    SDL_Surface* s = render(font, g.text);
    if (!s) {
      ok = false;
      break;
    }
    surfaces.push_back(s);
    if (g.name[0] >= '0' && g.name[0] <= '9') {
      Span r = rows_of(s);
      digit_rows.lo = std::min(digit_rows.lo, r.lo);
      digit_rows.hi = std::max(digit_rows.hi, r.hi);
    }
  }
  if (ok && !digit_rows.empty()) {
    // Source rows digit_rows map onto target rows 1..20.
    const float scale = 20.0f / static_cast<float>(digit_rows.hi - digit_rows.lo + 1);
    for (std::size_t i = 0; i < glyphs.size() && ok; ++i) {
      const SDL_Surface* s = surfaces[i];
      const Span cols = columns_of(s);
      if (cols.empty()) continue;
      const float glyph_w = static_cast<float>(cols.hi - cols.lo + 1);
      const float sx = std::min(scale, static_cast<float>(width - 2) / glyph_w);
      const float left = (static_cast<float>(width) - glyph_w * sx) / 2;
      Painter paint = [&](int x, int y) -> Rgba {
        const float src_x =
            (static_cast<float>(x) + 0.5f - left) / sx + static_cast<float>(cols.lo);
        const float src_y =
            (static_cast<float>(y) + 0.5f - 1) / scale + static_cast<float>(digit_rows.lo);
        const float a = sample(s, src_x - 0.5f, src_y - 0.5f) / 255;
        return {ink.r, ink.g, ink.b,
                static_cast<Uint8>(std::lround(ink.a * std::clamp(a, 0.0f, 1.0f)))};
      };
      const std::string path = out + "/asset/pic/suti/" + prefix + glyphs[i].name + ".png";
      if (!write_png(path, width, height, paint)) {
        std::fprintf(stderr, "gen_content: cannot write %s: %s\n", path.c_str(), SDL_GetError());
        ok = false;
      }
    }
  }
  for (SDL_Surface* s : surfaces) SDL_FreeSurface(s);
  return ok;
}

}  // namespace

bool write_effect_content(const std::string& out) {
  struct Item {
    const char* path;
    int w, h;
    Painter paint;
  };
  const Item items[] = {
      {"asset/pic/picture/spped.png", 1600, 720, speed_strip},
      {"asset/pic/picture/koukasen.png", 240, 120, streaks},
      {"asset/pic/picture/baria_wansyou.png", 128, 128, crest},
      {"asset/pic/icon/zokusei_hi.png", 32, 32, icon({210, 60, 40, 255}, flame)},
      {"asset/pic/icon/zokusei_mizu.png", 32, 32, icon({40, 100, 210, 255}, drop)},
      {"asset/pic/icon/zokusei_kaze.png", 32, 32, icon({50, 160, 80, 255}, gust)},
  };
  for (const Item& item : items) {
    std::string path = out + "/" + item.path;
    if (!write_png(path, item.w, item.h, item.paint)) {
      std::fprintf(stderr, "gen_content: cannot write %s: %s\n", path.c_str(), SDL_GetError());
      return false;
    }
  }
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "gen_content: cannot start SDL_ttf: %s\n", TTF_GetError());
    return false;
  }
  TTF_Font* font = TTF_OpenFont(kFontPath, 28);
  if (!font) {
    std::fprintf(stderr, "gen_content: cannot open %s: %s\n", kFontPath, TTF_GetError());
    TTF_Quit();
    return false;
  }
  TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  bool ok = write_digits(out, font, "HP_", 15, {255, 240, 170, 255}) &&
            write_digits(out, font, "UI_", 18, {255, 255, 255, 255});
  TTF_CloseFont(font);
  TTF_Quit();
  return ok;
}

}  // namespace gen_content
