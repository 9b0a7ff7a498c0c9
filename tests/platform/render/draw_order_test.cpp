// Draw order: sorting order beats depth, depth beats tree order, groups draw as one unit;
// mirroring.
#include <gtest/gtest.h>

#include "tests/platform/render/gl_fixture.hpp"

namespace grotto::platform::testing {
namespace {

class DrawOrder : public GlTest {
 protected:
  // A 20×20 sprite of one colour at (x, y, z).
  Node square(Scene& scene, Node parent, Color color, Vec3 at, int order, Vec2 size = {20, 20}) {
    Node n = scene.create("square", parent);
    scene.set_local_position(n, at);
    auto* r = scene.add<SpriteRenderer>(n);
    r->sprite =
        Sprite::whole(solid_texture(static_cast<int>(size.x), static_cast<int>(size.y), color));
    r->sorting_order = order;
    return n;
  }
};

constexpr Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};

struct OrderCase {
  const char* name;
  int red_order;
  float red_z;
  int blue_order;
  float blue_z;
  bool red_first_in_tree;
  bool red_on_top;
};

TEST_F(DrawOrder, SortingOrderThenDepthThenTreeOrder) {
  const OrderCase cases[] = {
      {"higher order beats nearer depth", 1, 0, 0, -5, true, true},
      {"lower order loses to farther depth", 0, -5, 1, 0, true, false},
      {"equal order: nearer (more negative z) draws later", 0, -2, 0, -1, true, true},
      {"equal order: farther draws first", 0, -1, 0, -2, false, false},
      {"equal order and depth: later in the tree draws later", 0, -1, 0, -1, false, true},
      {"equal order and depth: earlier in the tree draws first", 0, -1, 0, -1, true, false},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    if (c.red_first_in_tree) {
      square(scene, {}, red, {0, 0, c.red_z}, c.red_order);
      square(scene, {}, blue, {5, 0, c.blue_z}, c.blue_order);
    } else {
      square(scene, {}, blue, {5, 0, c.blue_z}, c.blue_order);
      square(scene, {}, red, {0, 0, c.red_z}, c.red_order);
    }
    Bitmap img = render(scene, 0, 0, 64, 64);
    // Overlap at world (2, 0) = pixel (34, 32); red alone at (-8, 0), blue alone at (12, 0).
    EXPECT_TRUE(pixel_is(img, 24, 32, 255, 0, 0, 255));
    EXPECT_TRUE(pixel_is(img, 44, 32, 0, 0, 255, 255));
    if (c.red_on_top)
      EXPECT_TRUE(pixel_is(img, 34, 32, 255, 0, 0, 255));
    else
      EXPECT_TRUE(pixel_is(img, 34, 32, 0, 0, 255, 255));
  }
}

TEST_F(DrawOrder, SortingGroupIsNotInterleavedWithAnOutsideSprite) {
  for (bool grouped : {false, true}) {
    SCOPED_TRACE(grouped ? "grouped" : "not grouped");
    Scene scene;
    Node group = scene.create("group");
    if (grouped) scene.add<SortingGroup>(group)->sorting_order = 0;
    // Members at orders 0 and 10; the outside sprite at order 5 sits between them.
    square(scene, group, red, {-6, 0, 0}, 0);
    square(scene, group, blue, {6, 0, 0}, 10);
    square(scene, {}, green, {0, 0, 0}, 5, {8, 8});
    Bitmap img = render(scene, 0, 0, 64, 64);
    // The members overlap between x -4 and 4; the green square covers -4..4 × -4..4.
    EXPECT_TRUE(pixel_is(img, 32, 32 + 7, 0, 0, 255, 255));  // blue above red inside the group
    if (grouped)
      EXPECT_TRUE(pixel_is(img, 32, 32, 0, 255, 0, 255));  // the whole group drew before green
    else
      EXPECT_TRUE(pixel_is(img, 32, 32, 0, 0, 255, 255));  // blue (10) over green (5)
  }
}

TEST_F(DrawOrder, HalfTurnMirrorsPicturesAndNegativeZScaleKeepsLayerOrder) {
  // A 20×10 sprite: red on its left half, blue on its right.
  Bitmap two(20, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) {
      std::uint8_t* p = two.at(x, y);
      p[0] = x < 10 ? 255 : 0, p[2] = x < 10 ? 0 : 255, p[3] = 255;
    }
  auto two_colours = Texture::from_bitmap(std::move(two));
  for (bool negative_z : {false, true}) {
    SCOPED_TRACE(negative_z ? "negative z scale" : "plain half turn");
    Scene scene;
    Node parent = scene.create("mirrored");
    scene.set_local_euler(parent, {0, 180, 0});
    if (negative_z) scene.set_local_scale(parent, {1, 1, -1});
    Node pic = scene.create("pic", parent);
    scene.set_local_position(pic, {0, 15, 0});
    scene.add<SpriteRenderer>(pic)->sprite = Sprite::whole(two_colours);
    // Layers 1 (green) and 2 (red): layer 2 is nearer (z −2) and normally on top.
    square(scene, parent, green, {0, -10, -1}, 0);
    square(scene, parent, red, {0, -10, -2}, 0);
    Bitmap img = render(scene, 0, 0, 64, 64);
    EXPECT_TRUE(pixel_is(img, 32 - 5, 32 + 15, 0, 0, 255, 255));  // right half now on the left
    EXPECT_TRUE(pixel_is(img, 32 + 5, 32 + 15, 255, 0, 0, 255));
    if (negative_z)
      EXPECT_TRUE(pixel_is(img, 32, 22, 255, 0, 0, 255));
    else
      EXPECT_TRUE(pixel_is(img, 32, 22, 0, 255, 0, 255));
  }
}

TEST_F(DrawOrder, TwoThousandSpritesOfEightTexturesShareOneDrawCall) {
  Scene scene;
  std::vector<TextureRef> textures;
  for (int i = 0; i < 8; ++i) textures.push_back(solid_texture(8, 8, {i / 8.0f, 1, 0, 1}));
  for (int i = 0; i < 2000; ++i) {
    Node n = scene.create("s");
    scene.set_local_position(
        n, {static_cast<float>(i % 50), static_cast<float>(i / 50), -static_cast<float>(i % 7)});
    auto* r = scene.add<SpriteRenderer>(n);
    r->sprite = Sprite::whole(textures[(i * 5) % 8]);
    r->color = {1, 1, 1, (i % 10) / 10.0f};
  }
  renderer().reset_stats();
  render(scene, 25, 20, 64, 64);
  EXPECT_EQ(renderer().stats().draw_calls, 1);
}

TEST_F(DrawOrder, EachSpriteOfABatchShowsItsOwnTexture) {
  // Same-size textures (sampled from one texture array) and mixed sizes (sampler branches).
  for (bool same_size : {true, false}) {
    SCOPED_TRACE(same_size ? "one size" : "mixed sizes");
    Scene scene;
    std::vector<Color> colors;
    for (int i = 0; i < 8; ++i) {
      Color c{(i & 1) ? 1.0f : 0.0f, (i & 2) ? 1.0f : 0.0f, (i & 4) ? 1.0f : 0.5f, 1};
      colors.push_back(c);
      int edge = same_size ? 8 : 8 + i;
      Node n = scene.create("s");
      scene.set_local_position(n, {-28.0f + i * 8, 0, 0});
      auto* r = scene.add<SpriteRenderer>(n);
      r->sprite = Sprite::whole(solid_texture(edge, edge, c));
      r->sprite.rect = {0, 0, 6, 6};  // the same drawn size whatever the texture's
    }
    renderer().reset_stats();
    Bitmap img = render(scene, 0, 0, 64, 16);
    EXPECT_EQ(renderer().stats().draw_calls, 1);
    for (int i = 0; i < 8; ++i) {
      const Color& c = colors[i];
      EXPECT_TRUE(pixel_is(img, 32 - 28 + i * 8, 8, int(c.r * 255), int(c.g * 255),
                           int(c.b * 255 + 0.5f), 255))
          << "sprite " << i;
    }
  }
}

}  // namespace
}  // namespace grotto::platform::testing
