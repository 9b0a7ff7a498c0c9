// Sliced sprites and UI images, and the fill methods of UI images.
#include <gtest/gtest.h>

#include "tests/platform/render/gl_fixture.hpp"

namespace grotto::platform::testing {
namespace {

class ImagesFills : public GlTest {
 protected:
  // A 30×30 sprite with 10-pixel borders: corners red, edges green, centre blue.
  static Sprite framed() {
    Bitmap b(30, 30);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) {
        int edges = (x < 10 || x >= 20) + (y < 10 || y >= 20);
        std::uint8_t* p = b.at(x, y);
        p[0] = edges == 2 ? 255 : 0, p[1] = edges == 1 ? 255 : 0, p[2] = edges == 0 ? 255 : 0;
        p[3] = 255;
      }
    Sprite s = Sprite::whole(Texture::from_bitmap(std::move(b)));
    s.border_left = s.border_right = s.border_bottom = s.border_top = 10;
    return s;
  }
};

TEST_F(ImagesFills, SlicedSpriteKeepsCornersUnscaledAndShrinksThemBelowTheBorderSum) {
  Scene scene;
  Node n = scene.create("frame");
  auto* r = scene.add<SpriteRenderer>(n);
  r->sprite = framed();
  r->sprite.pivot = {0, 0};
  r->draw_mode = SpriteDrawMode::sliced;
  r->size = {300, 100};
  Bitmap img = render(scene, 150, 50, 300, 100);
  struct Probe {
    int x, y, r, g, b;
  } probes[] = {
      {4, 4, 255, 0, 0},  {295, 95, 255, 0, 0}, {4, 95, 255, 0, 0},    // corners stay 10 wide
      {40, 4, 0, 255, 0}, {150, 96, 0, 255, 0}, {295, 50, 0, 255, 0},  // stretched edges
      {5, 50, 0, 255, 0}, {150, 50, 0, 0, 255}, {60, 30, 0, 0, 255},   // left edge, centre
  };
  for (const Probe& p : probes) EXPECT_TRUE(pixel_is(img, p.x, p.y, p.r, p.g, p.b, 255));

  // 10 wide: the 10 + 10 border sum shrinks to 5 + 5.
  r->size = {10, 100};
  img = render(scene, 5, 50, 10, 100);
  EXPECT_TRUE(pixel_is(img, 2, 2, 255, 0, 0, 255));
  EXPECT_TRUE(pixel_is(img, 7, 2, 255, 0, 0, 255));
  EXPECT_TRUE(pixel_is(img, 2, 50, 0, 255, 0, 255));
}

TEST_F(ImagesFills, SlicedUiImageAndNativeSize) {
  Scene scene;
  Node canvas = scene.create("canvas");
  scene.add<Canvas>(canvas);
  Node n = scene.create("image", canvas);
  auto* image = scene.add<UiImage>(n);
  image->sprite = framed();
  scene.set_native_size(n);
  EXPECT_EQ(scene.rect_size(n), (Vec2{30, 30}));
  image->type = UiImageType::sliced;
  scene.set_rect_size(n, {200, 60});
  Bitmap img = render(scene, 0, 0, 200, 60);
  EXPECT_TRUE(pixel_is(img, 3, 3, 255, 0, 0, 255));
  EXPECT_TRUE(pixel_is(img, 100, 3, 0, 255, 0, 255));
  EXPECT_TRUE(pixel_is(img, 100, 30, 0, 0, 255, 255));
}

struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  Vec2 filled, empty;  // points of the 100×100 image, from its bottom-left corner
};

TEST_F(ImagesFills, FillMethodsOriginsAndDirections) {
  const FillCase cases[] = {
      {"vertical from the bottom", FillMethod::vertical, 0, true, 0.3f, {50, 20}, {50, 40}},
      {"vertical from the top", FillMethod::vertical, 1, true, 0.3f, {50, 80}, {50, 60}},
      {"horizontal from the left", FillMethod::horizontal, 0, true, 0.3f, {20, 50}, {40, 50}},
      {"horizontal from the right", FillMethod::horizontal, 1, true, 0.3f, {80, 50}, {60, 50}},
      {"radial 90 bottom-left clockwise", FillMethod::radial90, 0, true, 0.25f, {10, 80}, {80, 10}},
      {"radial 90 bottom-left counter", FillMethod::radial90, 0, false, 0.25f, {80, 10}, {10, 80}},
      {"radial 90 top-left clockwise", FillMethod::radial90, 1, true, 0.25f, {80, 90}, {10, 20}},
      {"radial 90 top-right clockwise", FillMethod::radial90, 2, true, 0.25f, {95, 20}, {20, 95}},
      {"radial 90 bottom-right clockwise",
       FillMethod::radial90,
       3,
       true,
       0.25f,
       {20, 10},
       {90, 80}},
      {"radial 180 bottom clockwise", FillMethod::radial180, 0, true, 0.25f, {10, 10}, {90, 10}},
      {"radial 180 left clockwise", FillMethod::radial180, 1, true, 0.25f, {10, 90}, {10, 10}},
      {"radial 180 top clockwise", FillMethod::radial180, 2, true, 0.25f, {90, 90}, {10, 90}},
      {"radial 180 right clockwise", FillMethod::radial180, 3, true, 0.25f, {90, 10}, {90, 90}},
      {"radial 360 bottom clockwise", FillMethod::radial360, 0, true, 0.25f, {20, 20}, {80, 20}},
      {"radial 360 right clockwise", FillMethod::radial360, 1, true, 0.75f, {20, 80}, {80, 80}},
      {"radial 360 top counter", FillMethod::radial360, 2, false, 0.5f, {20, 50}, {80, 50}},
      {"radial 360 left clockwise", FillMethod::radial360, 3, true, 0.25f, {20, 80}, {20, 20}},
      {"amount 0 shows nothing", FillMethod::vertical, 0, true, 0, {-1, -1}, {50, 50}},
      {"amount 1 shows all", FillMethod::radial360, 0, true, 1, {80, 20}, {-1, -1}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    Node canvas = scene.create("canvas");
    scene.add<Canvas>(canvas);
    Node n = scene.create("image", canvas);
    scene.set_pivot(n, {0, 0});
    auto* image = scene.add<UiImage>(n);
    image->type = UiImageType::filled;
    image->fill_method = c.method;
    image->fill_origin = c.origin;
    image->fill_clockwise = c.clockwise;
    image->fill_amount = c.amount;
    Bitmap img = render(scene, 50, 50, 100, 100);
    if (c.filled.x >= 0) {
      EXPECT_TRUE(pixel_is(img, int(c.filled.x), int(c.filled.y), 255, 255, 255, 255));
    }
    if (c.empty.x >= 0) {
      EXPECT_TRUE(pixel_is(img, int(c.empty.x), int(c.empty.y), 0, 0, 0, 0));
    }
  }
}

}  // namespace
}  // namespace grotto::platform::testing
