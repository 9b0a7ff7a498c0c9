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
        // Counts the axes on which the pixel lies in a border: (4, 4) gives 2 and is red, (15, 4)
        // gives 1 and is green, (15, 15) gives 0 and is blue.
        int edges = (x < 10 || x >= 20) + (y < 10 || y >= 20);
        std::uint8_t* p = b.at(x, y);
        p[0] = edges == 2 ? 255 : 0, p[1] = edges == 1 ? 255 : 0, p[2] = edges == 0 ? 255 : 0;
        p[3] = 255;
      }
    Sprite s = Sprite::whole(Texture::from_bitmap(std::move(b)));
    // The borders must equal the painted 10-pixel bands, or the colours would no longer tell which
    // slice a pixel came from.
    s.border_left = s.border_right = s.border_bottom = s.border_top = 10;
    return s;
  }
};

TEST_F(ImagesFills, SlicedSpriteKeepsCornersUnscaledAndShrinksThemBelowTheBorderSum) {
  Scene scene;
  Node n = scene.create("frame");
  auto* r = scene.add<SpriteRenderer>(n);
  r->sprite = framed();
  // With the pivot at the bottom-left corner the sprite spans 0..300 by 0..100, just what the
  // camera at (150, 50) sees, so probe coordinates are also sprite coordinates.
  r->sprite.pivot = {0, 0};
  r->draw_mode = SpriteDrawMode::sliced;
  r->size = {300, 100};
  Bitmap img = render(scene, 150, 50, 300, 100);
  // Several probes tell slicing from plain stretching. Stretched, (60, 30) would sample texel (6,
  // 9), a red corner; sliced, it lies past both 10-pixel borders and is blue.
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
  // The left corner now covers x 0..5 and the right one 5..10, so x 2 and x 7 are both red at the
  // bottom.
  img = render(scene, 5, 50, 10, 100);
  EXPECT_TRUE(pixel_is(img, 2, 2, 255, 0, 0, 255));
  EXPECT_TRUE(pixel_is(img, 7, 2, 255, 0, 0, 255));
  // The two side borders use up the whole width, so green shows here at mid-height and no blue
  // centre is left.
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
  // The native size comes from the sprite's 30×30 pixels.
  EXPECT_EQ(scene.rect_size(n), (Vec2{30, 30}));
  image->type = UiImageType::sliced;
  scene.set_rect_size(n, {200, 60});
  // The image keeps its default pivot and is centred on the origin, so a camera at (0, 0) frames
  // it exactly and pixel (3, 3) lies in its bottom-left corner.
  Bitmap img = render(scene, 0, 0, 200, 60);
  EXPECT_TRUE(pixel_is(img, 3, 3, 255, 0, 0, 255));
  EXPECT_TRUE(pixel_is(img, 100, 3, 0, 255, 0, 255));
  EXPECT_TRUE(pixel_is(img, 100, 30, 0, 0, 255, 255));
}

// One fill setting with a point that must be opaque white and one that must be clear. A negative x
// means there is no such point, as for the filled point at amount 0.
struct FillCase {
  const char* name;
  FillMethod method;
  // The meaning depends on the method. Radial 90 counts corners from the bottom-left: top-left,
  // top-right, bottom-right. Radial 180 goes bottom, left, top, right, but radial 360 goes bottom,
  // right, top, left, so 1 and 3 change places between them.
  int origin;
  bool clockwise;
  // A fraction of the method's full range: 0.3 from the bottom fills y 0..30, so y 20 is white and
  // y 40 clear. Radial 360 from the right, clockwise at 0.75, passes the bottom, left and top,
  // leaving the upper right quarter clear.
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
    // No size is set, so the rect has its default 100×100; this pivot puts it at 0..100 on both
    // axes, and the table's points serve directly as pixel coordinates.
    scene.set_pivot(n, {0, 0});
    auto* image = scene.add<UiImage>(n);
    image->type = UiImageType::filled;
    image->fill_method = c.method;
    image->fill_origin = c.origin;
    image->fill_clockwise = c.clockwise;
    image->fill_amount = c.amount;
    Bitmap img = render(scene, 50, 50, 100, 100);
    if (c.filled.x >= 0) {
      // The image has neither sprite nor colour set, so its filled part is plain white.
      EXPECT_TRUE(pixel_is(img, int(c.filled.x), int(c.filled.y), 255, 255, 255, 255));
    }
    if (c.empty.x >= 0) {
      EXPECT_TRUE(pixel_is(img, int(c.empty.x), int(c.empty.y), 0, 0, 0, 0));
    }
  }
}

// Untextured images drawn alone use the shader of the colour alone; the pixels are those of the
// same images drawn from a white texel of their own (the textured shader), over a varied
// background, with colours and alphas of every kind, overlapping, and beside small ones that
// share draw calls (and keep the textured shader).
TEST_F(ImagesFills, UntexturedImagesDrawnAloneGiveThePixelsOfAWhiteTexelTimesTheirColour) {
  Scene scene;
  Bitmap bg(200, 120);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) {
      std::uint8_t* p = bg.at(x, y);
      p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(2 * y);
      // The three channels vary differently across the picture, so a blending difference would not
      // hide behind a flat colour. At (100, 40) this one is 820 % 256 = 52.
      p[2] = static_cast<std::uint8_t>((x * 7 + y * 3) % 256), p[3] = 255;
    }
  Node background = scene.create("background");
  scene.set_local_position(background, {100, 60, 0});
  scene.add<SpriteRenderer>(background)->sprite = Sprite::whole(Texture::from_bitmap(bg));
  Node canvas = scene.create("canvas");
  scene.set_local_position(canvas, {0, 0, -10});
  scene.add<Canvas>(canvas);
  struct Case {
    Vec2 at, size;
    Color colour;
  };
  const Case cases[] = {
      {{100, 40}, {180, 60}, {0.05f, 0.05f, 0.15f, 0.8f}},  // a message window
      {{50, 80}, {70, 30}, {0.2f, 0.2f, 0.4f, 0.9f}},       // a plate over it: small
      {{150, 70}, {90, 90}, {1, 0.5f, 0.25f, 0.33f}},
      {{120, 100}, {100, 20}, {0.7f, 1, 0.1f, 1}},         // opaque
      {{20, 20}, {30, 30}, {0.3f, 0.6f, 0.9f, 0.5f}},      // small: shares its draw call
      {{90, 60}, {160, 100}, {0.4f, 0.4f, 0.4f, 0.004f}},  // nearly clear
  };
  // These pointers are kept while more nodes and components are added, so the test relies on a
  // component keeping its address as the scene grows.
  std::vector<UiImage*> images;
  for (const Case& c : cases) {
    Node n = scene.create("image", canvas);
    scene.set_local_position(n, {c.at.x, c.at.y, 0});
    scene.set_rect_size(n, c.size);
    UiImage* image = scene.add<UiImage>(n);
    image->color = c.colour;
    images.push_back(image);
  }
  // Which draw calls use the colour alone.
  auto untextured_calls = [&] {
    // Same centre, half height and size as the render calls below, so the draw calls counted are
    // those of the frames compared.
    Node cam = scene.create("camera");
    scene.set_local_position(cam, {100, 60, -10});
    scene.add<Camera>(cam)->orthographic_size = 60;
    DrawList list;
    list.build(scene, View::of_camera(scene, cam, 200, 120));
    scene.destroy(cam);
    int n = 0;
    for (const DrawCommand& c : list.commands()) n += c.state.untextured;
    return n;
  };
  // Without this check the comparison could pass by setting the textured shader against itself.
  EXPECT_GE(untextured_calls(), 3);  // the three large translucent ones at least
  Bitmap colour_alone = render(scene, 100, 60, 200, 120);

  TextureRef white = solid_texture(1, 1, {1, 1, 1, 1});
  // Only the sprite changes; colours, sizes and positions stay, and white times a colour is that
  // colour.
  for (UiImage* image : images) image->sprite = Sprite::whole(white);
  EXPECT_EQ(untextured_calls(), 0);
  Bitmap textured = render(scene, 100, 60, 200, 120);
  // Byte for byte, without the tolerance of pixel_is: the two shaders must round alike.
  EXPECT_EQ(colour_alone.pixels, textured.pixels);
}

}  // namespace
}  // namespace grotto::platform::testing
