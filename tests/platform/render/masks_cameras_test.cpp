// Sprite masks (inside/outside, range, cut-off), nested UI masks, culling masks and render_now.
#include <gtest/gtest.h>

#include "tests/platform/render/gl_fixture.hpp"

namespace grotto::platform::testing {
namespace {

// The gradient mask ties a cut-off to a position in x, and the coloured sprite exactly fills a
// 100×10 view, so a pixel's alpha tells whether the mask let the sprite through there.
class MasksCameras : public GlTest {
 protected:
  // 100×10 mask sprite whose alpha rises from 0 at the left to 1 at the right.
  static Sprite gradient() {
    Bitmap b(100, 10);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 100; ++x) {
        // Column 25 gets 64 and column 75 gets 193. A cut-off of 0.5 (127.5) passes only the right
        // one, while 0.1 (25.5) passes both.
        auto a = static_cast<std::uint8_t>(x * 255 / 99);
        std::uint8_t* p = b.at(x, y);
        // Colour equal to alpha is white in premultiplied form.
        p[0] = p[1] = p[2] = p[3] = a;
      }
    return Sprite::whole(Texture::from_bitmap(std::move(b)));
  }
  static Node sprite(Scene& scene, Color c, int order, MaskInteraction m) {
    Node n = scene.create("sprite");
    auto* r = scene.add<SpriteRenderer>(n);
    r->sprite = Sprite::whole(solid_texture(100, 10, c));
    r->sorting_order = order;
    r->mask_interaction = m;
    return n;
  }
};

// One mask setting and whether the sprite shows at each of two columns. Order 3 lies inside the
// custom range and order 10 outside it, which leaves the sprite with no mask that affects it.
struct MaskCase {
  const char* name;
  MaskInteraction interaction;
  int order;
  bool custom_range;  // range (0, 5]
  float cutoff;
  bool left_shown, right_shown;  // x 25 and x 75 of the 100-wide sprite
};

TEST_F(MasksCameras, SpriteMaskInsideOutsideRangeAndCutoff) {
  using MI = MaskInteraction;
  const MaskCase cases[] = {
      {"inside shows where alpha passes the cut-off", MI::visible_inside, 3, false, 0.5f, false,
       true},
      {"outside shows where it does not", MI::visible_outside, 3, false, 0.5f, true, false},
      {"a low cut-off covers more", MI::visible_inside, 3, false, 0.1f, true, true},
      {"in range the mask applies", MI::visible_inside, 3, true, 0.5f, false, true},
      {"inside with no affecting mask shows nowhere", MI::visible_inside, 10, true, 0.5f, false,
       false},
      {"outside with no affecting mask shows everywhere", MI::visible_outside, 10, true, 0.5f, true,
       true},
      {"no interaction ignores masks", MI::none, 3, false, 0.5f, true, true},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    Node mask = scene.create("mask");
    auto* m = scene.add<SpriteMask>(mask);
    m->sprite = gradient();
    m->alpha_cutoff = c.cutoff;
    m->custom_range = c.custom_range;
    m->back_order = 0;
    m->front_order = 5;
    sprite(scene, {1, 0, 0, 1}, c.order, c.interaction);
    Bitmap img = render(scene, 0, 0, 100, 10);
    // The background is clear and the sprite opaque, so alpha alone decides. The view spans x
    // -50..50, which makes pixel 25 the sprite's column 25.
    bool left = img.at(25, 5)[3] > 128, right = img.at(75, 5)[3] > 128;
    EXPECT_EQ(left, c.left_shown);
    EXPECT_EQ(right, c.right_shown);
  }
}

TEST_F(MasksCameras, MaskedRunsOfDifferentMaskSetsEachGetTheirOwnStencil) {
  Scene scene;
  // Mask A covers the left half (through its own position), mask B the right half; ranges pick
  // which renderer each affects.
  auto half = solid_texture(50, 10, {1, 1, 1, 1});
  Node a = scene.create("mask a");
  scene.set_local_position(a, {-25, 0, 0});
  auto* ma = scene.add<SpriteMask>(a);
  ma->sprite = Sprite::whole(half);
  // The back order is exclusive and the front one inclusive, so this range holds only order 1, the
  // red sprite, and mask B's range holds only order 2, the blue one.
  ma->custom_range = true, ma->back_order = 0, ma->front_order = 1;
  Node b = scene.create("mask b");
  scene.set_local_position(b, {25, 0, 0});
  auto* mb = scene.add<SpriteMask>(b);
  mb->sprite = Sprite::whole(half);
  mb->custom_range = true, mb->back_order = 1, mb->front_order = 2;
  Node red = sprite(scene, {1, 0, 0, 1}, 1, MaskInteraction::visible_inside);
  Node blue = sprite(scene, {0, 0, 1, 1}, 2, MaskInteraction::visible_inside);
  scene.set_local_position(red, {0, 0, 0});
  scene.set_local_position(blue, {0, 0, 0});
  Bitmap img = render(scene, 0, 0, 100, 10);
  // Both sprites span the full width and blue has the higher order. With one stencil shared by
  // both masks, blue would cover red here.
  EXPECT_TRUE(pixel_is(img, 25, 5, 255, 0, 0, 255));
  EXPECT_TRUE(pixel_is(img, 75, 5, 0, 0, 255, 255));
}

TEST_F(MasksCameras, NestedUiMasksClipToTheirOverlap) {
  // Clipping must be the same whether or not the masks draw their own graphics; only the pixel
  // covered by the outer graphic alone differs.
  for (bool show : {false, true}) {
    SCOPED_TRACE(show ? "mask graphics shown" : "mask graphics hidden");
    Scene scene;
    Node canvas = scene.create("canvas");
    scene.add<Canvas>(canvas);
    auto rect = [&](Node parent, float x0, float w, Color c) {
      Node n = scene.create("rect", parent);
      // With pivots at the bottom-left, a rect's canvas position is the plain sum of the x0 values
      // up its parents.
      scene.set_pivot(n, {0, 0});
      scene.set_rect_size(n, {w, 100});
      scene.set_local_position(n, {x0, 0, 0});
      scene.add<UiImage>(n)->color = c;
      return n;
    };
    Node outer = rect(canvas, 0, 60, {0, 1, 0, 1});  // x 0..60
    scene.add<UiMask>(outer)->show_graphic = show;
    // Together with the outer mask this leaves x 40..60 for what lies under both.
    Node inner = rect(outer, 40, 60, {0, 0, 1, 1});  // x 40..100 in canvas space
    scene.add<UiMask>(inner)->show_graphic = show;
    // The -40 cancels the parent's offset of 40, so the fill starts at canvas x 0 and only the
    // masks can limit it.
    Node fill = rect(inner, -40, 100, {1, 0, 0, 1});  // the whole 0..100
    (void)fill;
    Node sibling = rect(outer, 0, 100, {1, 1, 0, 1});  // under the outer mask only
    scene.set_local_position(sibling, {0, 0, 0});
    // Keeps the yellow strip in y 0..20, away from the probes at y 50.
    scene.set_rect_size(sibling, {100, 20});

    Bitmap img = render(scene, 50, 50, 100, 100);
    EXPECT_TRUE(pixel_is(img, 50, 50, 255, 0, 0, 255));  // inside both masks
    if (show) {
      EXPECT_TRUE(pixel_is(img, 20, 50, 0, 255, 0, 255));  // outer graphic only
    } else {
      EXPECT_TRUE(pixel_is(img, 20, 50, 0, 0, 0, 0));
    }
    EXPECT_TRUE(pixel_is(img, 80, 50, 0, 0, 0, 0));        // outside the outer mask
    // x 30 is left of the inner mask, so yellow here shows that the inner mask no longer applies
    // once its own subtree is done.
    EXPECT_TRUE(pixel_is(img, 30, 10, 255, 255, 0, 255));  // sibling inside the outer mask
    EXPECT_TRUE(pixel_is(img, 80, 10, 0, 0, 0, 0));        // sibling clipped at x 60
  }
}

TEST_F(MasksCameras, CullingMaskAndRenderNowFillATextureTheMainFrameLacks) {
  Scene scene;
  Node main = make_main_camera(scene);
  // Opaque black lets the probe tell a drawn frame without the captured sprite from a clear
  // target.
  scene.get<Camera>(main)->background = {0, 0, 0, 1};
  Node captured = scene.create("captured");
  scene.set_layer(captured, capture_layer);
  scene.set_local_position(captured, {640, 360, 0});
  scene.add<SpriteRenderer>(captured)->sprite = Sprite::whole(solid_texture(40, 40, {1, 0, 0, 1}));
  Node plain = scene.create("plain");
  scene.set_local_position(plain, {700, 360, 0});
  scene.add<SpriteRenderer>(plain)->sprite = Sprite::whole(solid_texture(40, 40, {0, 1, 0, 1}));

  Node capture = scene.create("capture camera");
  scene.set_local_position(capture, {640, 360, -10});
  auto* cam = scene.add<Camera>(capture);
  // Each layer has one bit, so this camera sees the capture layer and nothing else.
  cam->culling_mask = 1u << capture_layer;
  // 100 units onto 100 pixels, centred on x 640, shows x 590..690. The plain sprite spans 680..720
  // and would reach pixels 90..99, which is why the probe at 95 proves the culling.
  cam->orthographic_size = 50;
  cam->clear = CameraClear::color;
  cam->background = {0, 0, 0, 0};
  cam->target = Texture::render_target(100, 100);
  cam->enabled = false;  // only rendered on request

  renderer().draw_frame(scene, 1280, 720);
  Bitmap frame = read_pixels(*renderer().frame_target(), {0, 0, 1280, 720});
  EXPECT_TRUE(pixel_is(frame, 640, 360, 0, 0, 0, 255));  // the capture layer is not shown
  EXPECT_TRUE(pixel_is(frame, 700, 360, 0, 255, 0, 255));

  // A camera passed here is drawn even though it is disabled.
  renderer().render_now(scene, capture);
  Bitmap shot = read_pixels(*cam->target, {0, 0, 100, 100});
  EXPECT_TRUE(pixel_is(shot, 50, 50, 255, 0, 0, 255));
  EXPECT_TRUE(pixel_is(shot, 95, 50, 0, 0, 0, 0));  // the plain sprite is culled
}

}  // namespace
}  // namespace grotto::platform::testing
