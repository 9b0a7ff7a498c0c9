// Text: rich-text parsing, line breaking and glyph atlases over SDL2_ttf.
#include "platform/render/text.hpp"

#include "platform/runtime/log.hpp"
#include "platform/text/utf8.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <unordered_map>

namespace grotto::platform {

namespace {

// Six digits leave alpha at 255, eight set it: "ff8000" parses to 255, 128, 0, 255 and gives 1,
// 0.502, 0, 1. Each pair must be consumed whole, so a stray character such as "g" fails, and `out`
// is then left untouched.
bool hex_color(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (std::size_t k = 0; k < hex.size() / 2; ++k) {
    auto r = std::from_chars(hex.data() + 2 * k, hex.data() + 2 * k + 2, v[k], 16);
    if (r.ec != std::errc{} || r.ptr != hex.data() + 2 * k + 2) return false;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

// Upper bound for both sources of a size, handled differently: a base size beyond it is clamped, a
// size tag beyond it is rejected and stays in the text.
constexpr int max_font_size = 300;

}  // namespace

// Open colours and sizes are stacks and bold is a counter, so tags of different kinds may overlap
// without nesting properly. A closing tag ends the latest opening of its own kind.
std::vector<TextRun> parse_rich_text(std::string_view text, int base_size, bool rich) {
  std::vector<TextRun> out;
  std::vector<Color> colors;
  std::vector<int> sizes;
  int bold = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (rich && text[i] == '<') {
      std::size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool ok = false;
        if (tag.starts_with("color=#")) {
          Color c;
          if (hex_color(tag.substr(7), c)) colors.push_back(c), ok = true;
        } else if (tag == "/color") {
          // A closing tag with nothing open leaves `ok` false, so it is shown as text, and the
          // stack is never popped while empty.
          if (!colors.empty()) colors.pop_back(), ok = true;
        } else if (tag.starts_with("size=")) {
          int n = 0;
          std::string_view num = tag.substr(5);
          auto r = std::from_chars(num.data(), num.data() + num.size(), n);
          // The number must fill the rest of the tag: "size=20" is taken, while "size=20px",
          // "size=0" and "size=301" stay visible.
          if (r.ec == std::errc{} && r.ptr == num.data() + num.size() && n > 0 &&
              n <= max_font_size)
            sizes.push_back(n), ok = true;
        } else if (tag == "/size") {
          if (!sizes.empty()) sizes.pop_back(), ok = true;
        } else if (tag == "b") {
          ++bold, ok = true;
        } else if (tag == "/b") {
          if (bold > 0) --bold, ok = true;
        }
        if (ok) {
          i = close + 1;
          continue;
        }
      }
    }
    // Ordinary characters arrive here, and so does the "<" of a rejected tag. Only that one
    // character is emitted; the rest of the tag follows in later rounds. The decode call is what
    // moves `i` on in this path.
    TextRun run;
    run.code = utf8::decode(text, i);
    run.size = sizes.empty() ? std::clamp(base_size, 1, max_font_size) : sizes.back();
    run.bold = bold > 0;
    run.tagged = !colors.empty();
    if (run.tagged) run.color = colors.back();
    out.push_back(run);
  }
  return out;
}

namespace {

// A glyph without a bitmap keeps a null texture but still carries its advance, so it takes up room
// on the line without being drawn.
struct Glyph {
  Texture* texture = nullptr;
  Rect uv;
  float width = 0, height = 0;  // quad size in units
  float advance = 0;
  float top = 0;  // height of the bitmap's top row above the baseline
};

// One font size (and weight) with its glyph atlas pages.
class FontFace {
 public:
  // When the font cannot be opened, the face stays usable with zero metrics: advances come out as
  // 0 and glyphs have no texture.
  FontFace(int size, bool bold) : size_(size) {
    font_ = TTF_OpenFont(font_path.c_str(), size);
    if (!font_) {
      log().error("cannot open font " + font_path + ": " + TTF_GetError());
      return;
    }
    if (bold) TTF_SetFontStyle(font_, TTF_STYLE_BOLD);
    ascent_ = static_cast<float>(TTF_FontAscent(font_));
    line_skip_ = static_cast<float>(TTF_FontLineSkip(font_));
  }
  ~FontFace() {
    if (font_) TTF_CloseFont(font_);
    if (light_) TTF_CloseFont(light_);
  }
  float ascent() const { return ascent_; }
  float line_skip() const { return line_skip_; }

  float advance(char32_t code) {
    if (auto it = advances_.find(code); it != advances_.end()) return it->second;
    int minx, maxx, miny, maxy, adv = 0;
    if (!font_ || TTF_GlyphMetrics32(font_, code, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
    return advances_[code] = static_cast<float>(adv);
  }

  // The result is cached even when rendering failed, so a missing glyph is not tried again.
  // References into the map stay valid when later glyphs are added.
  const Glyph& glyph(char32_t code) {
    if (auto it = glyphs_.find(code); it != glyphs_.end()) return it->second;
    Glyph g;
    g.advance = advance(code);
    // Remembers which font drew the bitmap, because the top computed below has to come from the
    // same hinting. If the light rendering fails, the first bitmap and this font stay in use.
    TTF_Font* from = font_;
    SDL_Surface* rgba = render(font_, code);
    // The full hinter snaps a thin horizontal stroke ("_", "‾", "￣" at many sizes) to nothing;
    // such a glyph is drawn light-hinted instead (its advance stays the font's).
    if (rgba && !lit(rgba) && !is_blank(code)) {
      if (SDL_Surface* again = render(light(), code)) {
        SDL_FreeSurface(rgba);
        rgba = again;
        from = light_;
      }
    }
    if (rgba) {
      // SDL_ttf's bitmap starts at the ascent line, or at the glyph's top where that rises above.
      int minx, maxx, miny, maxy, adv;
      // With an ascent of 20, a glyph whose highest row is at 18 gets top 20, while one reaching
      // 23 gets top 23. The quad then starts where the bitmap really starts.
      g.top = ascent_;
      if (TTF_GlyphMetrics32(from, code, &minx, &maxx, &miny, &maxy, &adv) == 0)
        g.top = std::max(ascent_, static_cast<float>(maxy));
      place(g, rgba);
      SDL_FreeSurface(rgba);
    }
    return glyphs_[code] = g;
  }

 private:
  static constexpr int page_edge = 512;

  // The glyph as premultiplied-ready RGBA (SDL_ttf's blended bitmap), or nullptr.
  static SDL_Surface* render(TTF_Font* font, char32_t code) {
    SDL_Surface* s =
        font ? TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!s) return nullptr;
    // On a little-endian machine this format stores the bytes as R, G, B, A, so alpha is byte 3 of
    // each pixel, the byte that lit() and place() read.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    return rgba;
  }
  static bool lit(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
      const auto* row =
          static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
      for (int x = 0; x < s->w; ++x)
        if (row[x * 4 + 3] != 0) return true;
    }
    return false;
  }
  // These characters are expected to have no pixels, so they are spared the second, light-hinted
  // rendering.
  static bool is_blank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xa0 || (c >= 0x2000 && c <= 0x200b);
  }
  // The same size and weight, light-hinted; opened on first need.
  TTF_Font* light() {
    if (!light_ && font_) {
      light_ = TTF_OpenFont(font_path.c_str(), size_);
      if (light_) {
        TTF_SetFontStyle(light_, TTF_GetFontStyle(font_));
        TTF_SetFontHinting(light_, TTF_HINTING_LIGHT);
      }
    }
    return light_;
  }

  // Shelf packing into atlas pages; glyph pixels become premultiplied white.
  void place(Glyph& g, SDL_Surface* s) {
    int w = s->w, h = s->h;
    // The glyph needs a free texel on both sides within one page. One that is empty or too large
    // returns with a null texture and keeps only its advance.
    if (w <= 0 || h <= 0 || w + 2 > page_edge || h + 2 > page_edge) return;
    // Starts a new shelf when the row is full: at x 500 a glyph 12 wide needs 500 + 12 + 1 = 513,
    // more than 512. The next shelf begins one texel above the tallest glyph of this one.
    if (pages_.empty() || shelf_x_ + w + 1 > page_edge) {
      shelf_x_ = 1;
      shelf_y_ += shelf_h_ + 1;
      shelf_h_ = 0;
    }
    if (pages_.empty() || shelf_y_ + h + 1 > page_edge) {
      // The page must keep its CPU copy, since later glyphs are written into the same bitmap after
      // it has been uploaded. Earlier pages stay in `pages_` because cached glyphs point at them.
      pages_.push_back(Texture::from_bitmap(Bitmap(page_edge, page_edge), true));
      shelf_x_ = shelf_y_ = 1;
      shelf_h_ = 0;
    }
    Texture& page = *pages_.back();
    // The rectangle has not been used by any glyph yet, so the page counts as unchanged for quads
    // already drawn from it.
    Bitmap& image = page.edit_unused({shelf_x_, shelf_y_, w, h});
    for (int y = 0; y < h; ++y) {
      const auto* src =
          static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
      std::uint8_t* dst = image.at(shelf_x_, shelf_y_ + (h - 1 - y));  // rows from the bottom
      for (int x = 0; x < w; ++x) {
        std::uint8_t a = src[x * 4 + 3];
        // Coverage goes into all four channels, which is white premultiplied by alpha. The text's
        // colour is not baked in, so one bitmap serves every colour.
        dst[x * 4] = dst[x * 4 + 1] = dst[x * 4 + 2] = dst[x * 4 + 3] = a;
      }
    }
    g.texture = &page;
    g.uv = {static_cast<float>(shelf_x_) / page_edge, static_cast<float>(shelf_y_) / page_edge,
            static_cast<float>(w) / page_edge, static_cast<float>(h) / page_edge};
    g.width = static_cast<float>(w);
    g.height = static_cast<float>(h);
    // The free texel between neighbours keeps linear filtering at a glyph's edge from picking up
    // the next glyph.
    shelf_x_ += w + 1;
    shelf_h_ = std::max(shelf_h_, h);
  }

  TTF_Font* font_ = nullptr;
  TTF_Font* light_ = nullptr;
  int size_ = 0;
  float ascent_ = 0, line_skip_ = 0;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<TextureRef> pages_;
  int shelf_x_ = 1, shelf_y_ = 1, shelf_h_ = 0;
};

// Faces are held by pointer, so a reference from face() survives the adding of other sizes. A face
// whose font failed to open is kept too, which limits the error to once per size and weight.
class FontCache {
 public:
  static FontCache& get() {
    static FontCache cache;
    return cache;
  }
  FontFace& face(int size, bool bold) {
    auto& slot = faces_[{size, bold}];
    if (!slot) slot = std::make_unique<FontFace>(size, bold);
    return *slot;
  }

 private:
  FontCache() {
    if (!TTF_WasInit() && TTF_Init() != 0)
      log().error(std::string("SDL_ttf start-up failed: ") + TTF_GetError());
  }
  std::map<std::pair<int, bool>, std::unique_ptr<FontFace>> faces_;
};

struct Line {
  std::size_t begin = 0, end = 0;  // runs [begin, end), the break character excluded
  float width = 0;
  float height = 0;  // line skip of the largest size
  float ascent = 0;
};

// Decides by code point alone; everything from this value up may be parted from its neighbours
// without a space.
bool breaks_anywhere(char32_t c) {
  return c >= 0x2e80;
}  // CJK and full-width forms

// Breaks runs into lines at line feeds and, when `max_width` > 0, where a line would pass it:
// after the last space, else before a CJK character, else before the character that overflows.
std::vector<Line> break_lines(const std::vector<TextRun>& runs, float max_width, int base_size) {
  FontCache& cache = FontCache::get();
  std::vector<Line> lines;
  Line line;
  std::size_t last_break = 0;  // run index where the line may be cut (0: none)
  float width_at_break = 0;
  auto finish = [&](std::size_t end) {
    line.end = end;
    float skip = 0, ascent = 0;
    int largest = 0;
    // The largest run sets the height of the whole line, measured on the regular weight. A line
    // without runs falls back to the base size, so blank lines still take up height.
    for (std::size_t k = line.begin; k < end; ++k) largest = std::max(largest, runs[k].size);
    FontFace& f = cache.face(largest ? largest : std::clamp(base_size, 1, max_font_size), false);
    skip = f.line_skip();
    ascent = f.ascent();
    line.height = skip;
    line.ascent = ascent;
    lines.push_back(line);
  };
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const TextRun& r = runs[k];
    if (r.code == U'\n') {
      finish(k);
      line = Line{k + 1, k + 1, 0};
      last_break = 0;
      continue;
    }
    float adv = cache.face(r.size, r.bold).advance(r.code);
    // The test on `line.begin` lets a line hold at least one character, however narrow the width.
    // A space never triggers a break; it hangs over the edge instead.
    if (max_width > 0 && line.width + adv > max_width && k > line.begin && r.code != U' ') {
      // Without an earlier break the cut falls at `k`. With characters 10 wide and a limit of 50,
      // "abcdef" is cut before "f": the first line keeps 50, nothing is carried over, and "f"
      // starts the next line.
      std::size_t cut = last_break > line.begin ? last_break : k;
      float kept = last_break > line.begin ? width_at_break : line.width;
      float rest = line.width - kept;
      // Spaces at the cut count on neither line.
      std::size_t next = cut;
      line.width = kept;
      finish(cut);
      while (next < k && runs[next].code == U' ') {
        rest -= cache.face(runs[next].size, runs[next].bold).advance(U' ');
        ++next;
      }
      line = Line{next, next, std::max(rest, 0.0f)};
      last_break = 0;
    }
    line.width += adv;
    if (r.code == U' ') {
      last_break = k + 1;
      // A cut is allowed after a wide character and also between a narrow one and a following wide
      // one. No space is dropped here, so the width includes this character.
      width_at_break = line.width - adv;
    } else if (breaks_anywhere(r.code) ||
               (k + 1 < runs.size() && breaks_anywhere(runs[k + 1].code))) {
      last_break = k + 1;
      width_at_break = line.width;
    }
  }
  // The last line is emitted unconditionally: empty text yields one line, and a text ending in a
  // line feed yields an extra empty one.
  finish(runs.size());
  return lines;
}

}  // namespace

float text_line_height(int size) {
  return FontCache::get().face(std::clamp(size, 1, max_font_size), false).line_skip();
}

// A limit of 0 turns wrapping off, so only line feeds end lines here.
float UiText::preferred_width() const {
  auto runs = parse_rich_text(text, font_size, rich_text);
  float widest = 0;
  for (const Line& l : break_lines(runs, 0, font_size)) widest = std::max(widest, l.width);
  return widest;
}

float UiText::preferred_height(float width) const {
  auto runs = parse_rich_text(text, font_size, rich_text);
  float total = 0;
  // break_lines reads 0 as "no wrapping", so a rect of zero width is passed as 0.001 to keep
  // wrapping on.
  for (const Line& l : break_lines(runs, wrap ? std::max(width, 0.001f) : 0, font_size))
    total += l.height;
  return total;
}

TextLayout layout_text(const UiText& text, Vec2 size, Vec2 pivot) {
  TextLayout out;
  auto runs = parse_rich_text(text.text, text.font_size, text.rich_text);
  auto lines = break_lines(runs, text.wrap ? std::max(size.x, 0.001f) : 0, text.font_size);
  float total = 0;
  for (const Line& l : lines) {
    total += l.height;
    out.width = std::max(out.width, l.width);
  }
  out.height = total;
  // The alignment is read as a 3 by 3 grid, row by row: 5 gives column 2 and row 1, that is right
  // and middle.
  int a = static_cast<int>(text.alignment);
  int column = a % 3, row = a / 3;  // column 0 left, 1 centre, 2 right; row 0 upper
  // The origin lies at the pivot: a 200 x 100 rect with pivot 0.5, 0.5 runs from -100 to 100 and
  // from -50 to 50.
  float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  float top = bottom + size.y;
  float y = row == 0 ? top : row == 1 ? bottom + (size.y + total) / 2 : bottom + total;
  FontCache& cache = FontCache::get();
  for (const Line& l : lines) {
    float x = column == 0   ? left
              : column == 1 ? left + (size.x - l.width) / 2
                            : left + size.x - l.width;
    float baseline = y - l.ascent;
    for (std::size_t k = l.begin; k < l.end; ++k) {
      const TextRun& r = runs[k];
      FontFace& face = cache.face(r.size, r.bold);
      const Glyph& g = face.glyph(r.code);
      if (g.texture && r.code != U' ') {
        // A bitmap spans the font's ascent-to-descent box and whatever of the glyph passes it.
        GlyphQuad q;
        q.texture = g.texture;
        // `g.top` is measured up from the baseline and a rect starts at its lower edge, hence the
        // subtraction of the height.
        q.position = {x, baseline + g.top - g.height, g.width, g.height};
        q.uv = g.uv;
        q.color = r.tagged ? r.color : text.color;
        out.glyphs.push_back(q);
      }
      // Uses the same cached advance that break_lines summed, so glyphs and measured widths agree.
      x += g.advance;
    }
    y -= l.height;
  }
  return out;
}

}  // namespace grotto::platform
