// Outlines and shadows compound: each effect copies everything made before it. The copies that
// coincide are drawn once for all of them; the picture equals every copy drawn one over the
// other, in order, within the rounding of the many blends; and the copies drawn stay few.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/platform/render/gl_fixture.hpp"

namespace grotto::platform::testing {
namespace {

class Effects : public GlTest {};

// A soft disc: alpha falls off over its edge, as a glyph's does.
TextureRef soft_disc(int size) {
  Bitmap b(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
      float a = std::clamp(size / 2.0f - 1.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f) * 0.5f +
                std::clamp(size / 2.0f - 4 - std::sqrt(dx * dx + dy * dy), 0.0f, 0.5f);
      auto v = static_cast<std::uint8_t>(std::lround(a * 255));
      std::uint8_t* p = b.at(x, y);
      p[0] = p[1] = v, p[2] = static_cast<std::uint8_t>(v / 2), p[3] = v;
    }
  return Texture::from_bitmap(std::move(b));
}

struct Layer {
  Vec2 offset;
  Color color;
};

// Every copy the effects make, in drawing order, as drawing them one by one would: an effect
// copies the element and all copies before it in its colour at each of its offsets, beneath them.
std::vector<Layer> every_copy(const std::vector<UiEffect>& effects, Color own) {
  std::vector<Layer> layers{{{0, 0}, own}};
  for (const UiEffect& e : effects) {
    std::vector<Vec2> offsets;
    if (e.kind == UiEffect::Kind::shadow)
      offsets = {e.distance};
    else
      offsets = {{e.distance.x, e.distance.y},
                 {e.distance.x, -e.distance.y},
                 {-e.distance.x, e.distance.y},
                 {-e.distance.x, -e.distance.y}};
    std::vector<Layer> next;
    for (Vec2 o : offsets)
      for (const Layer& l : layers)
        next.push_back({{l.offset.x + o.x, l.offset.y + o.y},
                        {e.color.r, e.color.g, e.color.b, e.color.a * l.color.a}});
    next.insert(next.end(), layers.begin(), layers.end());
    layers = std::move(next);
  }
  return layers;
}

TEST_F(Effects, CompoundedCopiesDrawnOnceLookAsEveryCopyDrawn) {
  const Color black{0, 0, 0, 1};
  struct Case {
    const char* name;
    bool text;  // a text, else an image of a soft disc
    std::vector<UiEffect> effects;
    Color own;
  };
  const UiEffect::Kind outline = UiEffect::Kind::outline, shadow = UiEffect::Kind::shadow;
  const std::vector<Case> cases = {
      {"five outlines of a quarter pixel (the card counts)",
       true,
       std::vector<UiEffect>(5, UiEffect{outline, black, {0.25f, -0.25f}}),
       {1, 1, 1, 1}},
      {"three outlines (the lower-left panel)",
       true,
       std::vector<UiEffect>(3, UiEffect{outline, black, {0.25f, -0.25f}}),
       {1, 0.9f, 0.2f, 1}},
      {"translucent outlines of two colours and a shadow",
       false,
       {{outline, {1, 0, 0, 0.5f}, {1, -1}},
        {outline, {1, 0, 0, 0.5f}, {0.5f, 0.5f}},
        {shadow, {0, 0, 1, 0.6f}, {3, -2}},
        {outline, {0, 1, 0, 1}, {1.5f, 1.5f}}},
       {1, 1, 1, 0.8f}},
  };
  TextureRef disc = soft_disc(24);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto draw = [&](bool reference) {
      Scene scene;
      Node canvas = scene.create("canvas");
      scene.add<Canvas>(canvas);
      Node back = scene.create("back", canvas);
      scene.set_rect_size(back, {160, 80});
      scene.add<UiImage>(back)->color = {0.55f, 0.7f, 0.85f, 1};
      auto element = [&](Vec2 at, Color color) {
        Node n = scene.create("element", canvas);
        scene.set_local_position(n, {at.x, at.y, 0});
        scene.set_rect_size(n, {120, 40});
        if (c.text) {
          auto* t = scene.add<UiText>(n);
          t->text = "残り 12";
          t->font_size = 26;
          t->color = color;
          t->alignment = TextAnchor::middle_center;
        } else {
          scene.set_rect_size(n, {24, 24});
          auto* img = scene.add<UiImage>(n);
          img->sprite = Sprite::whole(disc);
          img->color = color;
        }
        return n;
      };
      if (reference) {
        for (const Layer& l : every_copy(c.effects, c.own)) element(l.offset, l.color);
      } else {
        Node n = element({0, 0}, c.own);
        scene.add<UiEffects>(n)->list = c.effects;
      }
      return render(scene, 0, 0, 160, 80);
    };
    Bitmap every = draw(true), merged = draw(false);
    ASSERT_EQ(every.pixels.size(), merged.pixels.size());
    std::size_t off = 0, touched = 0;
    double sum = 0;
    for (std::size_t i = 0; i < every.pixels.size(); ++i) {
      int d = std::abs(every.pixels[i] - merged.pixels[i]);
      sum += d;
      if (d > 8) ++off;
      if (every.pixels[i] != 0) ++touched;
    }
    EXPECT_GT(touched, every.pixels.size() / 2);  // the background and the element were drawn
    // Drawn once, the copies' blend is rounded once instead of at each of up to a hundred
    // blends; where many faint copies of a glyph's edge meet, blending them one by one stalls
    // (each faint blend rounds back to the value it started from), so a few of those pixels
    // come out darker, as the copies' alphas ask.
    EXPECT_LE(off, every.pixels.size() / 500);
    EXPECT_LE(sum / static_cast<double>(every.pixels.size()), 0.1);
  }
}

TEST_F(Effects, FiveOutlinesDrawAFewDozenCopiesNotThousands) {
  Scene scene;
  make_main_camera(scene);
  Node canvas = scene.create("canvas");
  scene.add<Canvas>(canvas);
  Node n = scene.create("count", canvas);
  scene.set_local_position(n, {640, 360, 0});
  scene.set_rect_size(n, {40, 40});
  scene.add<UiImage>(n)->color = {1, 1, 1, 0.9f};
  scene.add<UiEffects>(n)->list =
      std::vector<UiEffect>(5, UiEffect{UiEffect::Kind::outline, {0, 0, 0, 1}, {0.25f, -0.25f}});
  DrawList list;
  list.build(scene, View::of_camera(scene, scene.find_root("Main Camera"), 1280, 720));
  // Offsets of five quarter steps (6 x 6) and of four (5 x 5) in black, then the image.
  EXPECT_EQ(list.prims().size(), 36u + 25u + 1u);
}

}  // namespace
}  // namespace grotto::platform::testing
