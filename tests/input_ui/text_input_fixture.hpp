#pragma once

// The picture fixture with the text fields hooked into its runtime, the main camera, the input
// samplers and key map the dialog's wait reads, and frames with typed text, keys and clicks.

#include <functional>
#include <string>

#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "input_ui/str_input.hpp"
#include "platform/widgets/text_field.hpp"
#include "tests/picture/picture_fixture.hpp"

namespace grotto::testing {

class TextInputFixture : public PictureFixture {
 protected:
  TextInputFixture() {
    key_get_st::key_fle_list = key_get_st::empty_ring();
    key_get_st::key_fle_index = 0;
    key_pad::nyuryoku_log = std::vector<key_pad::pad_naiyou>(key_pad::roop_list);
    key_pad::now_iti = 0;
    key_get_groval::key_type_string.clear();
    key_get_groval::move_key.clear();
    key_get_groval::key_set();
    key_pad::start();
    key_get_st::start();
    platform::install_text_fields(rt);
    platform::make_main_camera(platform::scene());
    k = std::make_shared<str_input::nyuryoku_kanri_cls>();
  }
  ~TextInputFixture() override {
    platform::runtime().scheduler.shutdown();
    platform::text_fields().clear();
  }

  void frame(const std::function<void(platform::InputState&)>& setup = {}) {
    rt.input.begin_frame();
    if (setup) setup(rt.input);
    rt.step();
  }
  void type(const std::string& utf8) {
    frame([&](platform::InputState& in) { in.type_text(utf8); });
  }
  // Down in one frame, up in the next.
  void key(const std::string& name) {
    frame([&](platform::InputState& in) { in.press(name); });
    frame([&](platform::InputState& in) { in.release(name); });
  }
  void click(float x, float y) {
    frame([&](platform::InputState& in) {
      in.set_pointer(x, y);
      in.press("Mouse0");
    });
    frame([](platform::InputState& in) { in.release("Mouse0"); });
  }

  std::shared_ptr<str_input::nyuryoku_kanri_cls> k;
};

}  // namespace grotto::testing
