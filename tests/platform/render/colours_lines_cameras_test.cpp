// Colours clamp only when drawn, lines with gradients, nested canvases, clear modes and aspect.
#include <gtest/gtest.h>

#include "platform/runtime/log.hpp"
#include "tests/platform/render/gl_fixture.hpp"

namespace grotto::platform::testing {
namespace {

// Draws small hand-built scenes and compares single pixels with values worked out from the
// geometry. A test adds components to nodes, sets their fields and draws, either through render,
// whose first two numbers are the world point at the middle of the picture, or with a Camera into
// a texture that is read back. Two tests need no picture: one maps pixels to world points, the
// other counts log lines.
class Components : public GlTest {};

TEST_F(Components, ColourIsKeptUnclampedAndClampedWhenDrawn) {
  struct Case {
    Color color;
    // Expected bytes are the clamped channels times 255, rounded, so 0.5 gives 128. Half alpha
    // leaves red at 255, while alpha 0 turns all four bytes to 0.
    int r, g, b, a;
  } cases[] = {
      {{1, 1, 1, -500}, 0, 0, 0, 0},         // a hidden picture's alpha slot
      {{2, -1, 0.5f, 3}, 255, 0, 128, 255},  // over and under the range
      {{1, 0, 0, 0.5f}, 255, 0, 0, 128},
  };
  for (const Case& c : cases) {
    Scene scene;
    Node n = scene.create("s");
    auto* r = scene.add<SpriteRenderer>(n);
    r->sprite = Sprite::whole(solid_texture(8, 8, {1, 1, 1, 1}));
    r->color = c.color;
    EXPECT_EQ(scene.get<SpriteRenderer>(n)->color, c.color);
    Bitmap img = render(scene, 0, 0, 16, 16);
    EXPECT_TRUE(pixel_is(img, 8, 8, c.r, c.g, c.b, c.a));
  }
}

TEST_F(Components, LineRunsBetweenItsPointsWithWidthAndColourGradient) {
  Scene scene;
  Node n = scene.create("line");
  // Puts the line at world −50 to 50, which fills the 100-pixel picture, so a pixel's x is also
  // its percentage along the line.
  scene.set_local_position(n, {-50, 0, 0});  // points are in the node's space
  auto* l = scene.add<LineRenderer>(n);
  l->start = {0, 0, 0};
  l->end = {100, 0, 0};
  l->start_width = 2;
  l->end_width = 20;
  l->start_color = {1, 0, 0, 1};
  l->end_color = {0, 0, 1, 1};
  Bitmap img = render(scene, 0, 0, 100, 40);
  EXPECT_TRUE(pixel_is(img, 2, 20, 250, 0, 5, 255));  // start: red, thin
  EXPECT_TRUE(pixel_is(img, 2, 23, 0, 0, 0, 0));
  EXPECT_TRUE(pixel_is(img, 97, 20, 5, 0, 250, 255));  // end: blue, wide
  // The width here is about 2 + 18 × 0.97 = 19.5, almost 10 rows either side of row 20, so row 28
  // is inside. Near the start it is about 2.4, which leaves row 23 empty.
  EXPECT_TRUE(pixel_is(img, 97, 28, 5, 0, 250, 255));
  EXPECT_TRUE(pixel_is(img, 50, 20, 128, 0, 128, 255));
}

TEST_F(Components, NestedCanvasDrawsAsPartOfTheOuterOneInTreeOrder) {
  Scene scene;
  Node outer = scene.create("outer");
  scene.add<Canvas>(outer)->sorting_order = 0;
  Node inner = scene.create("inner", outer);
  scene.add<Canvas>(inner)->sorting_order = 100;  // ignored: part of the outer canvas
  Node first = scene.create("first", inner);
  scene.add<UiImage>(first)->color = {1, 0, 0, 1};
  Node second = scene.create("second", outer);
  scene.add<UiImage>(second)->color = {0, 1, 0, 1};
  scene.set_rect_size(first, {20, 20});
  scene.set_rect_size(second, {20, 20});
  scene.set_local_position(second, {5, 0, 0});
  // A sprite at order 50 sits above the whole outer canvas (order 0).
  Node s = scene.create("sprite");
  scene.set_local_position(s, {-12, 0, 0});
  scene.add<SpriteRenderer>(s)->sprite = Sprite::whole(solid_texture(8, 8, {0, 0, 1, 1}));
  scene.get<SpriteRenderer>(s)->sorting_order = 50;
  Bitmap img = render(scene, 0, 0, 64, 64);
  // World x 2 lies in both squares, first from −10 to 10 and second from −5 to 15. Were the inner
  // order of 100 obeyed, red would cover green here.
  EXPECT_TRUE(pixel_is(img, 32 + 2, 32, 0, 255, 0, 255));  // later in tree order on top
  EXPECT_TRUE(pixel_is(img, 32 - 8, 32, 255, 0, 0, 255));
  EXPECT_TRUE(pixel_is(img, 32 - 12, 32, 0, 0, 255, 255));
}

TEST_F(Components, CameraClearNoneKeepsTheTargetAndTheWidthFollowsTheAspect) {
  Scene scene;
  Node n = scene.create("s");
  scene.add<SpriteRenderer>(n)->sprite = Sprite::whole(solid_texture(10, 10, {1, 1, 1, 1}));
  Node cam = scene.create("cam");
  auto* c = scene.add<Camera>(cam);
  c->orthographic_size = 10;  // view 40 × 20 on a 40 × 20 target: one unit per pixel
  c->target = Texture::render_target(40, 20);
  c->background = {0, 0, 1, 1};
  renderer().render_now(scene, cam);
  Bitmap first = read_pixels(*c->target, {0, 0, 40, 20});
  EXPECT_TRUE(pixel_is(first, 20, 10, 255, 255, 255, 255));
  // The sprite covers columns 15 to 24. A view narrower than the target's 2:1 shape would stretch
  // it over columns 14 and 26.
  EXPECT_TRUE(pixel_is(first, 14, 10, 0, 0, 255, 255));
  EXPECT_TRUE(pixel_is(first, 26, 10, 0, 0, 255, 255));

  scene.set_local_position(n, {-15, 0, 0});
  // The sprite now covers columns 0 to 9 only, so a clearing render would leave column 20 blue.
  c->clear = CameraClear::none;
  renderer().render_now(scene, cam);
  Bitmap second = read_pixels(*c->target, {0, 0, 40, 20});
  EXPECT_TRUE(pixel_is(second, 20, 10, 255, 255, 255, 255));  // left from the first render
  EXPECT_TRUE(pixel_is(second, 5, 10, 255, 255, 255, 255));
}

TEST(ScreenToWorld, MapsDrawablePixelsThroughTheMainCamera) {
  Scene scene;
  Node cam = make_main_camera(scene);
  EXPECT_EQ(screen_to_world(scene, cam, {0, 0}, 1280, 720), (Vec2{0, 0}));
  EXPECT_EQ(screen_to_world(scene, cam, {640, 360}, 1280, 720), (Vec2{640, 360}));
  EXPECT_EQ(screen_to_world(scene, cam, {1280, 1440}, 2560, 1440), (Vec2{640, 720}));
  EXPECT_EQ(screen_to_world(scene, scene.create("no camera"), {5, 5}, 1280, 720), (Vec2{}));
  scene.set_local_euler(cam, {0, 0, 90});  // the view turns with the camera
  Vec2 p = screen_to_world(scene, cam, {1280, 360}, 1280, 720);
  // The pixel is 640 right of the middle. The quarter turn makes that 640 up, added to the
  // camera's (640, 360); the turn is not exact in floats, hence EXPECT_NEAR.
  EXPECT_NEAR(p.x, 640, 1e-3);
  EXPECT_NEAR(p.y, 360 + 640, 1e-3);
}

TEST_F(Components, TurnedAndMirroredCamerasTurnAndMirrorTheView) {
  Scene scene;
  Node n = scene.create("s");
  scene.set_local_position(n, {10, 0, 0});
  scene.add<SpriteRenderer>(n)->sprite = Sprite::whole(solid_texture(6, 6, {1, 0, 0, 1}));
  Node cam = scene.create("cam");
  auto* c = scene.add<Camera>(cam);
  c->orthographic_size = 16;
  c->background = {0, 0, 0, 0};
  c->target = Texture::render_target(32, 32);
  struct Case {
    Vec3 euler;
    // One unit is one pixel and the middle is 16, so the unturned x is 16 + 10 = 26. With the
    // camera turned 90° about z, world +x points down in the view, giving y 16 − 10 = 6; 180°
    // about y flips x to 6.
    int x, y;  // where the sprite at world (10, 0) shows
  } cases[] = {{{0, 0, 0}, 26, 16}, {{0, 0, 90}, 16, 6}, {{0, 180, 0}, 6, 16}};
  for (const Case& k : cases) {
    scene.set_local_euler(cam, k.euler);
    renderer().render_now(scene, cam);
    Bitmap img = read_pixels(*c->target, {0, 0, 32, 32});
    EXPECT_TRUE(pixel_is(img, k.x, k.y, 255, 0, 0, 255)) << k.euler.y << " " << k.euler.z;
  }
}

TEST(RenderLog, UnknownTemplateAndRefusedParentingWriteALine) {
  LogCapture capture;
  Scene scene;
  scene.instantiate("text_waku9");
  EXPECT_EQ(capture.count_containing("text_waku9"), 1u);
  Node a = scene.create("a");
  Node b = scene.create("b", a);
  // b is already a child of a, so this would close a loop in the tree.
  scene.set_parent(a, b);
  EXPECT_EQ(capture.count_containing("set_parent refused"), 1u);
}

}  // namespace
}  // namespace grotto::platform::testing
