#pragma once

// A fresh runtime with the input globals reset and the key map built; frames are stepped with
// input set on the runtime's input state, the one source the samplers read.

#include <functional>
#include <string>

#include "input_ui/key_get.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "picture/dorrow.hpp"
#include "picture/picture.hpp"
#include "tests/core/core_fixture.hpp"

namespace grotto::testing {

class InputFixture : public CoreFixture {
 protected:
  InputFixture() {
    key_get_st::key_fle_list = key_get_st::empty_ring();
    key_get_st::key_fle_index = 0;
    key_pad::nyuryoku_log = std::vector<key_pad::pad_naiyou>(key_pad::roop_list);
    key_pad::now_iti = 0;
    key_get_groval::key_type_string.clear();
    key_get_groval::move_key.clear();
    clear_pictures();
    key_get_groval::key_set();
  }
  ~InputFixture() override { clear_pictures(); }

  static void clear_pictures() {
    picture::pic_cach_list.clear();
    platform::Scene& sc = platform::scene();
    while (!sc.roots().empty()) sc.destroy(sc.roots().front());
  }
  // A box picture over the rectangle (game coordinates, bottom-left corner first).
  static void picture_box(const std::string& name, float left, float bottom, float width,
                          float height) {
    dorrow::dorrow_set box;
    box.x = left;
    box.y = bottom;
    box.size_x = width;
    box.size_y = height;
    box.pivot = 4;
    dorrow::pic_box(name, box, 1, 10);
  }

  // The samplers in the order of the start-up chain (touch first).
  void start_samplers() {
    key_pad::start();
    key_get_st::start();
  }

  // One frame with the input that `set` gives it.
  void frame(const std::function<void(platform::InputState&)>& set = {}) {
    rt.input.begin_frame();
    if (set) set(rt.input);
    rt.step();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Frames until the task is done (0 when it was done already), at most `limit`.
  int frames_until_done(const platform::Task<void>& t, int limit = 200) {
    int n = 0;
    while (!t.done() && n < limit) {
      frame();
      ++n;
    }
    return n;
  }

  // Puts the pointer where sub::mouse_zahyou reads game point (x, y): the screen is 1280 x 720
  // unless a test changes it, and the desktop build lowers y by 5.
  void point(platform::InputState& in, float x, float y) {
    float sx = static_cast<float>(in.screen_width()) / 1280;
    float sy = static_cast<float>(in.screen_height()) / 720;
    in.set_pointer(x * sx, (y + (d::andoro_flag > 0 ? 0 : 5)) * sy);
  }
  // A left, right or middle click at a game point: down in this frame, up in the next.
  void click(float x, float y, const char* button = "Mouse0") {
    frame([&](platform::InputState& in) {
      point(in, x, y);
      in.press(button);
    });
    frame([&](platform::InputState& in) { in.release(button); });
  }

  // A click box over a box picture.
  static sub::click_box box(const std::string& picture, const std::string& priority,
                            const std::string& hover, const std::string& left,
                            const std::string& right = "") {
    sub::click_box b = key_get::click_box_list_ko();
    (*b)["配列NO"] = picture;
    (*b)["優先順位"] = priority;
    (*b)["マウス重ね"] = hover;
    (*b)["左クリック"] = left;
    (*b)["右クリック"] = right;
    return b;
  }
};

}  // namespace grotto::testing
