// The title screen's pictures, RGBA PNG:
//
// asset/pic/title/タイトル.png   1280 x 720 title art: a night sky over a cave mouth whose back
//                               glows warm, icicle-like rocks along the arch, the name "Grotto"
//                               in gold with a dark outline and the line "洞窟とカードの物語"
//                               under it; the lowest 100 rows lie under the title's menu band
// asset/pic/andoro.png          256 x 256 tap icon: a white pointing hand with a grey outline
//                               and two ripples above the fingertip, on transparent
#include "tools/gen_content/title_content.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/gen_content/content_writers.hpp"

namespace gen_content {

namespace {

constexpr const char* kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
constexpr int kArtW = 1280, kArtH = 720;

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

float mix(float a, float b, float t) {
  return a + (b - a) * t;
}

// A fixed hash of a cell, 0..1 (no random generator: the same bytes every run).
float hash01(int x, int y) {
  unsigned v = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
  v ^= v >> 13;
  v *= 0x5bd1e995u;
  v ^= v >> 15;
  return static_cast<float>(v & 0xffff) / 65535.0f;
}

// Smooth value noise over cells of `cell` pixels.
float noise(float x, float y, float cell) {
  const float fx = x / cell, fy = y / cell;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float a = mix(hash01(x0, y0), hash01(x0 + 1, y0), sx);
  const float b = mix(hash01(x0, y0 + 1), hash01(x0 + 1, y0 + 1), sx);
  return mix(a, b, sy);
}

// A line of text as an alpha mask, rendered once by SDL_ttf.
struct TextMask {
  SDL_Surface* fill = nullptr;     // the glyphs
  SDL_Surface* outline = nullptr;  // the glyphs grown by the outline width
  int outline_px = 0;
  int left = 0, top = 0;  // where the outline surface's corner lies on the picture

  ~TextMask() {
    if (fill) SDL_FreeSurface(fill);
    if (outline) SDL_FreeSurface(outline);
  }
  static SDL_Surface* rgba(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return out;
  }
  bool make(const char* text, int size, int outline_width, int centre_x, int centre_y) {
    TTF_Font* font = TTF_OpenFont(kFont, size);
    if (!font) return false;
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fill = rgba(TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255}));
    TTF_SetFontOutline(font, outline_width);
    outline = rgba(TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255}));
    TTF_CloseFont(font);
    outline_px = outline_width;
    if (!fill || !outline) return false;
    left = centre_x - outline->w / 2;
    top = centre_y - outline->h / 2;
    return true;
  }
  static float at(const SDL_Surface* s, int x, int y) {
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3] / 255.0f;
  }
  // Coverage of the outline and of the fill at a picture pixel.
  float outline_at(int x, int y) const { return at(outline, x - left, y - top); }
  float fill_at(int x, int y) const {
    return at(fill, x - left - outline_px, y - top - outline_px);
  }
};

struct Colour {
  float r, g, b;
};

Colour over(Colour base, Colour top, float a) {
  return {mix(base.r, top.r, a), mix(base.g, top.g, a), mix(base.b, top.b, a)};
}

Rgba opaque(Colour c) {
  auto u = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
  return {u(c.r), u(c.g), u(c.b), 255};
}

// The cave: an arch centred at x 640 whose top lies at row 340 and whose sides reach the rows
// of the menu band; inside, darkness with a warm glow at the back.
constexpr float kArchX = 640, kArchBase = 700, kArchRx = 380, kArchRy = 360;

// < 1 inside the arch's ellipse.
float arch(float x, float y) {
  const float dx = (x - kArchX) / kArchRx, dy = (y - kArchBase) / kArchRy;
  return std::sqrt(dx * dx + dy * dy);
}

Colour sky(int x, int y) {
  const float t = static_cast<float>(y) / kArtH;
  Colour c{mix(18, 58, t), mix(22, 40, t), mix(52, 60, t)};
  // A few stars, fixed by the hash, only high in the sky.
  if (y < 300 && hash01(x, y) > 0.9993f) {
    const float twinkle = 0.5f + 0.5f * hash01(y, x);
    c = over(c, {235, 235, 255}, twinkle);
  }
  return c;
}

Colour rock(int x, int y) {
  const float n = 0.6f * noise(static_cast<float>(x), static_cast<float>(y), 24) +
                  0.4f * noise(static_cast<float>(x), static_cast<float>(y), 7);
  const float shade = mix(50, 105, n);
  return {shade * 0.95f, shade * 0.85f, shade * 0.75f};
}

// Rocks hanging from the arch's roof: narrow pointed teeth below its edge, of varying length,
// only where the roof runs nearly level.
bool tooth(float x, float y) {
  const float ux = (x - kArchX) / kArchRx;
  if (std::abs(ux) > 0.8f) return false;
  const float edge = kArchBase - kArchRy * std::sqrt(1 - ux * ux);
  const int slot = static_cast<int>(std::floor(x / 40));
  const float centre = static_cast<float>(slot) * 40 + 20;
  const float width = 1 - std::abs(x - centre) / 9;
  const float length = (18 + 42 * hash01(slot, 3)) * (1 - ux * ux);
  return width > 0 && y >= edge && y < edge + length * width;
}

Rgba title_art(int x, int y, const TextMask& name, const TextMask& line) {
  const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
  const float d = arch(fx, fy);
  Colour c;
  // The hill the cave is cut into, its ridge falling towards the sides; its rock darkens
  // downwards and towards the cave's mouth.
  const float ridge = 300 + 70 * (1 - std::cos((fx - kArchX) / 320)) + 25 * noise(fx, 0, 90) -
                      12 * noise(fx, 5, 23);
  if (d > 1 && fy <= ridge && d > 1.05f) {
    c = sky(x, y);
  } else if (d > 1 || tooth(fx, fy)) {
    const float depth = clamp01((fy - ridge) / 400) * 0.4f;
    const float mouth = clamp01(1 - (d - 1) / 0.1f) * 0.45f;
    c = over(rock(x, y), {20, 18, 22}, std::max(depth, mouth));
  } else {
    // Inside: dark, with the glow of a fire at the back of the cave.
    const float gx = (fx - kArchX) / 260, gy = (fy - 560) / 170;
    const float glow = std::exp(-(gx * gx + gy * gy));
    c = over(Colour{10, 9, 14}, Colour{230, 130, 50}, glow * 0.75f);
  }
  // The name in gold over a dark outline, the line under it in pale stone.
  const float edge = name.outline_at(x, y);
  if (edge > 0) c = over(c, {25, 16, 10}, edge);
  const float gold = name.fill_at(x, y);
  if (gold > 0) {
    const float t =
        clamp01((fy - static_cast<float>(name.top)) / static_cast<float>(name.outline->h));
    c = over(c, Colour{mix(255, 205, t), mix(228, 140, t), mix(140, 40, t)}, gold);
  }
  const float line_edge = line.outline_at(x, y);
  if (line_edge > 0) c = over(c, {20, 16, 14}, line_edge);
  const float line_fill = line.fill_at(x, y);
  if (line_fill > 0) c = over(c, {235, 225, 205}, line_fill);
  return opaque(c);
}

// The tap icon: distance tests in a 256 x 256 picture, y downwards.
float capsule(float x, float y, float x0, float y0, float y1, float r) {
  const float cy = std::clamp(y, y0, y1);
  return std::sqrt((x - x0) * (x - x0) + (y - cy) * (y - cy)) - r;
}

float rounded_box(float x, float y, float l, float t, float r, float b, float radius) {
  const float cx = std::clamp(x, l + radius, r - radius);
  const float cy = std::clamp(y, t + radius, b - radius);
  return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - radius;
}

Rgba tap_icon(int x, int y) {
  const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
  // The hand: a raised finger over a palm with three folded fingers.
  float hand = capsule(fx, fy, 118, 92, 190, 22);
  hand = std::min(hand, rounded_box(fx, fy, 92, 160, 206, 252, 30));
  for (int i = 0; i < 3; ++i)
    hand = std::min(hand, capsule(fx, fy, 150 + 22.0f * static_cast<float>(i), 150, 175, 14));
  const float fill = clamp01(0.5f - hand);
  const float outline = clamp01(0.5f - std::abs(hand) + 3.5f) * clamp01(hand + 4.5f);
  // Ripples above the fingertip, the upper halves of two rings.
  const float r = std::sqrt((fx - 118) * (fx - 118) + (fy - 88) * (fy - 88));
  float ripple = 0;
  if (fy < 100) {
    ripple = std::max(clamp01(4 - std::abs(r - 46)), clamp01(4 - std::abs(r - 72)) * 0.7f);
  }
  Colour c{255, 255, 255};
  float a = fill;
  if (outline > 0) {
    c = over(c, {70, 70, 80}, outline);
    a = std::max(a, outline);
  }
  if (ripple > a) {
    c = {255, 255, 255};
    a = ripple;
  }
  return {static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b),
          static_cast<Uint8>(std::lround(255 * a))};
}

}  // namespace

bool write_title_content(const std::string& out) {
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "gen_content: cannot start SDL_ttf: %s\n", TTF_GetError());
    return false;
  }
  bool ok = true;
  {
    TextMask name, line;
    if (!name.make("Grotto", 150, 6, 640, 140) ||
        !line.make("洞窟とカードの物語", 36, 3, 640, 255)) {
      std::fprintf(stderr, "gen_content: cannot draw the title's text with %s: %s\n", kFont,
                   TTF_GetError());
      ok = false;
    } else {
      ok = write_pngs(out, {{"asset/pic/title/タイトル.png", kArtW, kArtH,
                             [&](int x, int y) { return title_art(x, y, name, line); }},
                            {"asset/pic/andoro.png", 256, 256, tap_icon}});
    }
  }
  TTF_Quit();
  return ok;
}

}  // namespace gen_content
