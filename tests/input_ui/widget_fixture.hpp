#pragma once

// The input fixture with what the widgets add: the slider controls hooked into the runtime, the
// samplers running, an empty global record and no sound players; helpers that drag sliders and
// read pictures.

#include <string>

#include "data/save.hpp"
#include "input_ui/help_window.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/render/slider.hpp"
#include "sound/sound.hpp"
#include "tests/input_ui/input_fixture.hpp"

namespace grotto::testing {

class WidgetFixture : public InputFixture {
 protected:
  WidgetFixture() {
    platform::sliders().clear();
    platform::install_sliders(rt);
    save::g = save_g();
    sound::sound_cach_list.clear();
    help_window::help_list.clear();
    help_window::help_window_list.clear();
    start_samplers();
  }
  ~WidgetFixture() override {
    g::tsk_con.cancel();
    frame();
    platform::sliders().clear();
  }

  // The pointer at a scene point as the sliders read it (no camera: logical units).
  static void at(platform::InputState& in, float x, float y) {
    in.set_pointer(x * in.screen_width() / 1280, y * in.screen_height() / 720);
  }
  // Presses the left button at (x0, y), moves to x1 over a few frames and lets go.
  void drag(float x0, float x1, float y) {
    frame([&](platform::InputState& in) {
      at(in, x0, y);
      in.press("Mouse0");
    });
    for (int i = 1; i <= 3; ++i)
      frame([&](platform::InputState& in) { at(in, x0 + (x1 - x0) * i / 3, y); });
    frame([&](platform::InputState& in) { in.release("Mouse0"); });
  }
  // A key down in one frame and up in the next.
  void key(const char* name) {
    frame([&](platform::InputState& in) { in.press(name); });
    frame([&](platform::InputState& in) { in.release(name); });
  }

  static platform::Slider* slider_of(const std::string& pic_name) {
    const picture::pic_cach* e = picture::pic_cach_list.find(pic_name);
    return e ? platform::get_slider(e->pic_obj_childe) : nullptr;
  }
  static std::string text_of(const std::string& pic_name) {
    const picture::pic_cach* e = picture::pic_cach_list.find(pic_name);
    const auto* t = e ? platform::scene().get<platform::UiText>(e->pic_obj_childe) : nullptr;
    return t ? t->text : "<none>";
  }
  static bool exists(const std::string& pic_name) {
    return picture::pic_cach_list.contains(pic_name);
  }
  static platform::Vec3 point(const std::string& pic_name, int pivot) {
    return pic_get().zahyou(pic_name, pivot, 0, 0, 0, 1);
  }
  using InputFixture::point;
};

}  // namespace grotto::testing
