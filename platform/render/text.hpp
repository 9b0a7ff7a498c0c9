#pragma once

// Rich text, layout and glyph atlases (text.cpp): SDL2_ttf with IPA Gothic, glyph atlas pages of
// 512x512 per size and weight, rich-text tags, wrapping at the rect width (after spaces, around CJK
// characters), nine alignments. Glyphs are drawn fully hinted, except one that the hinter leaves
// without a pixel (the thin bar of "_", "‾" or "￣" at many sizes), which is drawn light-hinted;
// each bitmap spans the font's ascent-to-descent box and whatever of the glyph passes it, placed
// on its line's baseline, so descenders and low lines are never cut.

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/scene.hpp"

namespace grotto::platform {

// Font file of every text (IPA Gothic from fonts-ipafont-gothic).
inline std::string font_path = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// One character of a text after rich-text parsing.
struct TextRun {
  char32_t code = 0;
  int size = 14;
  bool bold = false;
  bool tagged = false;  // inside a colour tag: `color` replaces the text's colour
  Color color;
};

// Splits a text into characters with their size, weight and tag colour. Tags that are not
// well-formed stay in the text as characters.
std::vector<TextRun> parse_rich_text(std::string_view text, int base_size, bool rich);

// One glyph placed in the local space of the text's rect.
struct GlyphQuad {
  Texture* texture = nullptr;
  Rect position;  // local units, y up
  Rect uv;        // 0–1
  Color color;
};

struct TextLayout {
  std::vector<GlyphQuad> glyphs;
  float width = 0, height = 0;  // extent of the laid-out lines
};

// Lays the text out inside a rect of `size` whose pivot is `pivot` (0–1).
TextLayout layout_text(const UiText& text, Vec2 size, Vec2 pivot);

// Line height of a font size, in units (the font's line skip).
float text_line_height(int size);

}  // namespace grotto::platform
