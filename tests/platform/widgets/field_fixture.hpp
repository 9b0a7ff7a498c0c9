#pragma once

// A canvas with one input box (200 x 40 at the screen's centre) and its text (180 x 30, size 20,
// middle-left), the main camera, and a fresh runtime with the fields hooked in.

#include <gtest/gtest.h>

#include <functional>

#include "platform/render/scene.hpp"
#include "platform/widgets/text_field.hpp"

namespace grotto::platform::testing {

class FieldTest : public ::testing::Test {
 protected:
  FieldTest() {
    install_text_fields(rt);
    camera = make_main_camera(sc);
    canvas = sc.create("Canvas");
    sc.add<Canvas>(canvas);
    box = make_box(canvas, {640, 360});
    text = sc.find(box, "Text");
  }
  ~FieldTest() override {
    text_fields().clear();
    sc.destroy(canvas);
    sc.destroy(camera);
  }

  Node make_box(Node parent, Vec2 at) {
    Node b = sc.create("Box", parent);
    sc.set_local_position(b, {at.x, at.y, 0});
    sc.set_rect_size(b, {200, 40});
    sc.add<UiImage>(b)->color = {1, 1, 1, 1};
    Node t = sc.create("Text", b);
    sc.set_rect_size(t, {180, 30});
    auto* ui = sc.add<UiText>(t);
    ui->font_size = 20;
    ui->color = {0, 0, 0, 1};
    ui->alignment = TextAnchor::middle_left;
    return b;
  }

  // One frame with the input that `setup` adds.
  void frame(const std::function<void(InputState&)>& setup = {}) {
    rt.input.begin_frame();
    if (setup) setup(rt.input);
    rt.step();
  }
  // Left button down at a point of the screen (logical units, y up) in one frame, up in the next.
  void click(float x, float y, bool shift = false) {
    frame([&](InputState& in) {
      if (shift) in.press("LeftShift");
      in.set_pointer(x, y);
      in.press("Mouse0");
    });
    frame([&](InputState& in) {
      in.release("Mouse0");
      if (shift) in.release("LeftShift");
    });
  }
  void type(const std::string& utf8) {
    frame([&](InputState& in) { in.type_text(utf8); });
  }
  void key(const std::string& name) {
    frame([&](InputState& in) { in.press(name); });
    frame([&](InputState& in) { in.release(name); });
  }

  ScopedRuntime scoped;
  Runtime& rt = scoped.get();
  Scene& sc = scene();
  Node camera, canvas, box, text;
};

}  // namespace grotto::platform::testing
