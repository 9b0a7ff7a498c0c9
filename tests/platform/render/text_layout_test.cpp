// Text: measured sizes, wrapping, alignment, rich-text tags and colours, outline rim.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/text.hpp"
#include "tests/platform/render/gl_fixture.hpp"

namespace grotto::platform::testing {
namespace {

UiText make(std::string s, int size) {
  UiText t;
  t.text = std::move(s);
  t.font_size = size;
  return t;
}

TEST(TextLayout, PreferredSizesFollowTheFontSizeAndWrapWidth) {
  // IPA Gothic's kana are one em wide.
  EXPECT_NEAR(make("あいう", 20).preferred_width(), 60, 1);
  EXPECT_NEAR(make("あいう", 40).preferred_width(), 120, 2);
  EXPECT_NEAR(make("あいう\nあ", 20).preferred_width(), 60, 1);
  EXPECT_NEAR(make("<size=40>あ</size>あ", 20).preferred_width(), 60, 2);

  float line = text_line_height(20);
  EXPECT_GE(line, 20);
  UiText kana = make("あいうえお", 20);
  EXPECT_FLOAT_EQ(kana.preferred_height(1000), line);
  EXPECT_FLOAT_EQ(kana.preferred_height(50), 3 * line);  // two per line, then one
  EXPECT_FLOAT_EQ(make("a\n\nb", 20).preferred_height(1000), 3 * line);

  UiText words = make("aaaa bbbb", 20);
  float one_line = words.preferred_width();
  EXPECT_FLOAT_EQ(words.preferred_height(one_line + 1), line);
  EXPECT_FLOAT_EQ(words.preferred_height(one_line * 0.7f), 2 * line);  // broken at the space
  words.wrap = false;
  EXPECT_FLOAT_EQ(words.preferred_height(10), line);
}

TEST(TextLayout, WrappedWordsMoveWholeAndCjkBreaksAnywhere) {
  UiText t = make("aaaa bbbb", 20);
  float word = make("aaaa", 20).preferred_width();
  TextLayout l = layout_text(t, {word + 5, 100}, {0, 0});
  ASSERT_EQ(l.glyphs.size(), 8u);
  EXPECT_NEAR(l.glyphs[4].position.x, l.glyphs[0].position.x, 1);  // "b" starts the second line
  EXPECT_LT(l.glyphs[4].position.y, l.glyphs[0].position.y);
}

TEST(TextLayout, NineAlignmentsPlaceTheBlockInsideTheRect) {
  struct Case {
    TextAnchor anchor;
    float left, top;  // expected start of the one line and top of the block, rect 200×100 centred
  };
  float w = make("■", 20).preferred_width(), h = text_line_height(20);
  const Case cases[] = {
      {TextAnchor::upper_left, -100, 50},          {TextAnchor::upper_center, -w / 2, 50},
      {TextAnchor::upper_right, 100 - w, 50},      {TextAnchor::middle_left, -100, h / 2},
      {TextAnchor::middle_center, -w / 2, h / 2},  {TextAnchor::middle_right, 100 - w, h / 2},
      {TextAnchor::lower_left, -100, -50 + h},     {TextAnchor::lower_center, -w / 2, -50 + h},
      {TextAnchor::lower_right, 100 - w, -50 + h},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    UiText t = make("■", 20);
    t.alignment = c.anchor;
    TextLayout l = layout_text(t, {200, 100}, {0.5f, 0.5f});
    ASSERT_EQ(l.glyphs.size(), 1u);
    EXPECT_NEAR(l.glyphs[0].position.x, c.left, 1);
    // The glyph bitmap spans the font height from the top of its line.
    EXPECT_NEAR(l.glyphs[0].position.y + l.glyphs[0].position.h, c.top, 1.5f);
  }
}

TEST(TextLayout, RichTextTagsAndMalformedTagsShownAsText) {
  auto runs = parse_rich_text("<color=#FF000080>a</color><b>b</b><size=30>c</size>d", 20, true);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_TRUE(runs[0].tagged);
  EXPECT_NEAR(runs[0].color.r, 1, 1e-6);
  EXPECT_NEAR(runs[0].color.a, 128 / 255.0, 1e-6);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[2].size, 30);
  EXPECT_FALSE(runs[3].tagged);
  EXPECT_EQ(runs[3].size, 20);

  for (const char* bad : {"<color=#12>x", "<size=abc>x", "</color>x", "<i>x", "<color=#GG0000>x"}) {
    SCOPED_TRACE(bad);
    auto r = parse_rich_text(bad, 20, true);
    EXPECT_EQ(r.size(), std::string_view(bad).size());  // every byte shows (all ASCII)
    EXPECT_FALSE(r.back().tagged);
  }
  EXPECT_EQ(parse_rich_text("<b>x</b>", 20, false).size(), 8u);  // rich text off
}

class TextPixels : public GlTest {
 protected:
  // Renders one text element 200×60 centred at the origin; returns the middle row of the glyphs.
  Bitmap draw(const UiText& text, const UiEffects* effects = nullptr) {
    Scene scene;
    Node canvas = scene.create("canvas");
    scene.add<Canvas>(canvas);
    Node n = scene.create("Text", canvas);
    scene.set_rect_size(n, {200, 60});
    *scene.add<UiText>(n) = text;
    if (effects) *scene.add<UiEffects>(n) = *effects;
    return render(scene, 0, 0, 200, 60);
  }
  // Colour runs along a row: the first pixel of each run of one opaque pure colour.
  static std::vector<std::array<int, 4>> runs(const Bitmap& img, int y) {
    std::vector<std::array<int, 4>> out;
    for (int x = 0; x < img.width; ++x) {
      const std::uint8_t* p = img.at(x, y);
      // Opaque pixels of pure colours only: edges blend the neighbouring colours.
      auto pure = [](int v) { return v <= 20 || v >= 235; };
      if (p[3] < 250 || !pure(p[0]) || !pure(p[1]) || !pure(p[2])) continue;
      std::array<int, 4> c{p[0], p[1], p[2], p[3]};
      if (out.empty() || std::abs(out.back()[0] - c[0]) + std::abs(out.back()[1] - c[1]) +
                                 std::abs(out.back()[2] - c[2]) >
                             30)
        out.push_back(c);
    }
    return out;
  }
  // The middle of the rows that hold opaque pixels runs through the squares.
  static int glyph_row(const Bitmap& img) {
    int low = -1, high = -1;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x)
        if (img.at(x, y)[3] > 250) {
          if (low < 0) low = y;
          high = y;
        }
    return (low + high) / 2;
  }
};

TEST_F(TextPixels, TaggedRunTakesTheTagColourWithItsAlpha) {
  UiText t = make("<color=#FF0000>■</color>■<color=#0000FF80>■</color>", 40);
  t.color = {0, 1, 0, 1};
  t.alignment = TextAnchor::middle_center;
  Bitmap img = draw(t);
  int y = glyph_row(img);
  auto r = runs(img, y);
  ASSERT_EQ(r.size(), 2u);  // the half-transparent blue square is not opaque
  EXPECT_EQ(r[0][0], 255);  // red tag
  EXPECT_EQ(r[1][1], 255);  // green text colour
  // The third square: premultiplied blue at alpha 128.
  int x = img.width - 1;
  while (x > 0 && img.at(x, y)[3] < 100) --x;
  EXPECT_NEAR(img.at(x - 5, y)[3], 128, 2);
  EXPECT_NEAR(img.at(x - 5, y)[2], 128, 2);
}

TEST_F(TextPixels, OutlineDrawsARimAroundTheGlyph) {
  UiText t = make("■", 40);
  t.color = {1, 1, 1, 1};
  t.alignment = TextAnchor::middle_center;
  UiEffects effects;
  effects.list.push_back({UiEffect::Kind::outline, {0, 0, 0, 1}, {2, 2}});
  Bitmap img = draw(t, &effects);
  auto r = runs(img, glyph_row(img));
  ASSERT_EQ(r.size(), 3u);  // rim, glyph, rim
  EXPECT_EQ(r[0][0] + r[0][1] + r[0][2], 0);
  EXPECT_EQ(r[1][0], 255);
  EXPECT_EQ(r[2][0] + r[2][1] + r[2][2], 0);

  // An outline's alpha is the effect's times the element's.
  t.color.a = 0;
  img = draw(t, &effects);
  int opaque = 0;
  for (std::size_t i = 3; i < img.pixels.size(); i += 4) opaque += img.pixels[i] > 0;
  EXPECT_EQ(opaque, 0);
}

TEST_F(TextPixels, UnderscoreAndDescendersShowBelowTheBaseline) {
  // Rows count from the bottom. "x" stands on the baseline: its lowest lit row is the first above.
  auto lowest_lit = [](const Bitmap& img) {
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x)
        if (img.at(x, y)[3] > 0) return y;
    return img.height;
  };
  for (int size : {16, 18, 20, 28}) {
    SCOPED_TRACE(size);
    UiText base = make("x", size);
    base.color = {1, 1, 1, 1};
    int baseline = lowest_lit(draw(base));
    ASSERT_LT(baseline, 60);
    for (const char* text : {"_", "g y", "20240501_10"}) {
      SCOPED_TRACE(text);
      UiText t = base;
      t.text = text;
      EXPECT_LT(lowest_lit(draw(t)), baseline);
    }
  }
}

}  // namespace
}  // namespace grotto::platform::testing
