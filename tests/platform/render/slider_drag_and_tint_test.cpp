// Slider controls: value and layout of the parts, dragging by the pointer through the main
// camera, the front slider taking a press, and the state tint of the knob.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/render/renderer.hpp"
#include "platform/render/slider.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::platform {
namespace {

class SliderTest : public ::testing::Test {
 protected:
  SliderTest() {
    install_sliders(rt.get());
    camera = make_main_camera(sc);
  }
  ~SliderTest() override {
    while (!sc.roots().empty()) sc.destroy(sc.roots().front());
    sliders().clear();
  }

  // A canvas at `at` (its z orders canvases) holding a slider of `size` with pivot `pivot`.
  Node make(Vec3 at, Vec2 size, Vec2 pivot = {0.5f, 0.5f}, int sorting_order = 0) {
    Node root = sc.create("bar");
    sc.add<Canvas>(root)->sorting_order = sorting_order;
    sc.set_local_position(root, at);
    Node s = sc.create("Slider", root);
    sc.set_rect_size(s, size);
    sc.set_pivot(s, pivot);
    sc.add<UiImage>(sc.create("Background", s));
    sc.add<UiImage>(sc.create("Fill", sc.create("Fill Area", s)));
    sc.add<UiImage>(sc.create("Handle", sc.create("Handle Slide Area", s)))->color = {1, 0, 0, 1};
    add_slider(s)->layout();
    return s;
  }

  // One frame with the pointer at (x, y) in screen pixels and the left button as given.
  void frame(float x, float y, bool held) {
    InputState& in = rt.get().input;
    in.begin_frame();
    in.set_pointer(x, y);
    if (held && !in.key("Mouse0")) in.press("Mouse0");
    if (!held && in.key("Mouse0")) in.release("Mouse0");
    rt.get().step();
  }

  Vec2 knob(Node s) const {
    return {sc.local_position(sc.find(s, "Handle Slide Area/Handle")).x,
            sc.rect_size(sc.find(s, "Fill Area/Fill")).x};
  }

  ScopedRuntime rt;
  Scene& sc = scene();
  Node camera;
};

TEST_F(SliderTest, ValueIsClampedAndLaysOutFillAndKnob) {
  Node s = make({200, 100, 0}, {300, 24});
  struct Case {
    float set, value, knob_x, fill_w;
  } cases[] = {
      // The knob travels 276 (300 less its 24), from 12 inside the left end; the fill ends at it.
      {0.25f, 0.25f, -69, 81},
      {-1, 0, -138, 12},
      {2, 1, 138, 288},
      {0.5f, 0.5f, 0, 150},
      {std::numeric_limits<float>::quiet_NaN(), 0, -138, 12},
  };
  for (const Case& c : cases) {
    set_slider_value(s, c.set);
    EXPECT_FLOAT_EQ(get_slider(s)->value(), c.value) << c.set;
    EXPECT_FLOAT_EQ(knob(s).x, c.knob_x) << c.set;
    EXPECT_FLOAT_EQ(knob(s).y, c.fill_w) << c.set;
  }
  EXPECT_EQ(sc.rect_size(sc.find(s, "Handle Slide Area/Handle")), (Vec2{24, 24}));
  EXPECT_EQ(sc.rect_size(sc.find(s, "Background")), (Vec2{300, 24}));

  // A top-left pivot lays the parts inside the same rect, shifted.
  Node tl = make({0, 0, 0}, {100, 20}, {0, 1});
  set_slider_value(tl, 0.5f);
  EXPECT_EQ(sc.local_position(sc.find(tl, "Background")), (Vec3{50, -10, 0}));
  EXPECT_FLOAT_EQ(get_slider(tl)->value_at({30, -10}), 0.25f);  // (30 - 10) / 80
  EXPECT_EQ(get_slider(Node{}), nullptr);
}

TEST_F(SliderTest, PressBesideTheKnobJumpsThenTheHeldButtonDragsUntilReleased) {
  Node s = make({640, 360, 0}, {200, 20});  // rect 540-740; the knob centre runs 550-730
  Slider* slider = get_slider(s);
  frame(595, 360, true);  // a quarter along
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  EXPECT_TRUE(slider->dragging());
  frame(685, 500, true);  // y does not matter while dragging
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  frame(900, 360, true);  // beyond the end: clamped
  EXPECT_FLOAT_EQ(slider->value(), 1);
  frame(900, 360, false);
  EXPECT_FALSE(slider->dragging());
  frame(540, 360, false);  // moving without the button changes nothing
  EXPECT_FLOAT_EQ(slider->value(), 1);
  // A press outside the rect takes nothing.
  frame(640, 380, true);
  EXPECT_FALSE(slider->dragging());
  EXPECT_FLOAT_EQ(slider->value(), 1);
}

TEST_F(SliderTest, PressOnTheKnobKeepsItsOffset) {
  Node s = make({640, 360, 0}, {200, 20});
  Slider* slider = get_slider(s);
  slider->set_value(0.5f);  // knob centre at x 640, 20 wide
  frame(646, 360, true);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  frame(664, 360, true);  // (664 - 6 - 550) / 180
  EXPECT_FLOAT_EQ(slider->value(), 0.6f);
}

TEST_F(SliderTest, PointerIsMappedThroughTheMainCameraAndTheSlidersTransform) {
  // A window of half the logical size: pixel (x, y) shows the scene at (2x, 2y).
  rt.get().input.set_screen_size(640, 360);
  Node s = make({640, 360, 0}, {100, 20});
  // The canvas doubled: the rect runs 540-740 on screen, the knob centre 560-720.
  sc.set_local_scale(sc.parent(s), {2, 2, 1});
  frame(300, 180, true);  // scene x 600
  EXPECT_FLOAT_EQ(get_slider(s)->value(), 0.25f);
  // The camera moved right by 100: the same pixel now shows scene x 700.
  frame(300, 180, false);
  sc.set_local_position(camera, {740, 360, -10});
  frame(300, 180, true);
  EXPECT_FLOAT_EQ(get_slider(s)->value(), 0.875f);
}

TEST_F(SliderTest, TheSliderDrawnInFrontTakesThePress) {
  Node back = make({640, 360, -5}, {200, 20});
  Node front = make({640, 360, -10}, {200, 20});                // nearer: drawn later
  Node over = make({640, 360, 0}, {200, 20}, {0.5f, 0.5f}, 1);  // higher sorting order
  frame(595, 360, true);
  EXPECT_TRUE(get_slider(over)->dragging());
  EXPECT_FALSE(get_slider(front)->dragging());
  frame(595, 360, false);
  sc.set_active(sc.parent(over), false);  // hidden sliders take nothing
  frame(595, 360, true);
  EXPECT_TRUE(get_slider(front)->dragging());
  EXPECT_FLOAT_EQ(get_slider(front)->value(), 0.25f);
  EXPECT_FALSE(get_slider(back)->dragging());
  EXPECT_FLOAT_EQ(get_slider(back)->value(), 0);
}

TEST_F(SliderTest, KnobTintFollowsTheStateAndANonInteractableSliderIgnoresThePointer) {
  Node s = make({640, 360, 0}, {200, 20});
  Slider* slider = get_slider(s);
  const UiImage* knob_image = sc.get<UiImage>(sc.find(s, "Handle Slide Area/Handle"));
  SliderColors c;
  EXPECT_EQ(knob_image->tint, c.normal);
  frame(600, 360, false);
  EXPECT_TRUE(slider->hovered());
  EXPECT_EQ(knob_image->tint, c.highlighted);
  frame(600, 360, true);
  EXPECT_EQ(knob_image->tint, c.pressed);

  // Made non-interactable while dragged: the drag ends and the pointer is ignored.
  slider->set_interactable(false);
  EXPECT_FALSE(slider->dragging());
  EXPECT_EQ(knob_image->tint, c.disabled);
  float before = slider->value();
  frame(700, 360, true);
  frame(700, 360, false);
  frame(720, 360, true);
  EXPECT_FLOAT_EQ(slider->value(), before);
  EXPECT_FALSE(slider->hovered());

  // A white disabled tint keeps the knob's own colour; the draw list multiplies the tint in.
  c.disabled = {1, 1, 1, 0.5f};
  slider->set_colors(c);
  EXPECT_EQ(knob_image->tint, (Color{1, 1, 1, 0.5f}));
  DrawList list;
  list.build(sc, View::of_camera(sc, camera, 1280, 720));
  bool found = false;
  for (const Vertex& v : list.vertices())
    if (v.r == 128 && v.g == 0 && v.b == 0 && v.a == 128) found = true;  // red at half alpha
  EXPECT_TRUE(found);
}

TEST_F(SliderTest, ControlsOfDestroyedNodesGo) {
  Node a = make({0, 0, 0}, {10, 10});
  make({0, 0, 0}, {10, 10});
  EXPECT_EQ(sliders().count(), 2u);
  sc.destroy(sc.parent(a));
  EXPECT_EQ(get_slider(a), nullptr);
  frame(0, 0, false);
  EXPECT_EQ(sliders().count(), 1u);
}

}  // namespace
}  // namespace grotto::platform
