// The system's input field in an input-box picture: activation and a click after losing the
// focus put the caret at the end; a click in the focused field puts it there; typing reaches it
// through the process's fields.
#include <gtest/gtest.h>

#include "picture/str_input_InputFieldCustom.hpp"
#include "tests/picture/picture_fixture.hpp"

namespace grotto::testing {
namespace {

class InputFieldCustomTest : public PictureFixture {
 protected:
  InputFieldCustomTest() {
    platform::install_text_fields(rt);
    platform::make_main_camera(platform::scene());
    picture::print_nyuryoku("in", 3, 10, {300, 40}, 0);
    field = str_input::InputFieldCustom::get(picture::pic_cach_list.find("in")->pic_obj_childe);
  }
  ~InputFieldCustomTest() override { platform::text_fields().clear(); }
  void frame(const std::function<void(platform::InputState&)>& setup = {}) {
    rt.input.begin_frame();
    if (setup) setup(rt.input);
    rt.step();
  }
  // A click at the box's centre (the input box is drawn at the origin).
  void click(float x, float y) {
    frame([&](platform::InputState& in) {
      in.set_pointer(x, y);
      in.press("Mouse0");
    });
    frame([](platform::InputState& in) { in.release("Mouse0"); });
  }
  str_input::InputFieldCustom* field = nullptr;
};

TEST_F(InputFieldCustomTest, ActivationPutsTheCaretAtTheEndOnTheNextLateUpdate) {
  ASSERT_NE(field, nullptr);
  field->set_text("あいう");
  field->set_caret(1, false);
  field->ActivateInputField();
  EXPECT_TRUE(field->Focused);
  frame();
  EXPECT_TRUE(field->focused());
  EXPECT_FALSE(field->Focused);
  EXPECT_EQ(field->caret(), 3);
  EXPECT_EQ(field->selected_text(), "あいう");  // selected on focus, extended to the end

  // Asked again while focused: the selection grows from where it starts to the end.
  field->set_caret(1, false);
  field->ActivateInputField();
  frame();
  EXPECT_EQ(field->anchor(), 1);
  EXPECT_EQ(field->caret(), 3);
  frame([](platform::InputState& in) { in.type_text("え"); });
  EXPECT_EQ(field->text(), "あえ");
}

TEST_F(InputFieldCustomTest, AClickAfterLosingTheFocusPutsTheCaretAtTheEnd) {
  field->set_text("abc");
  field->ActivateInputField();
  frame();
  field->set_caret(1, false);
  click(1000, 600);  // elsewhere: deselected
  EXPECT_FALSE(field->focused());
  EXPECT_TRUE(field->Deactivated);
  click(0, 0);  // on the box again
  EXPECT_FALSE(field->Deactivated);
  EXPECT_TRUE(field->focused());
  EXPECT_EQ(field->caret(), 3);
  EXPECT_EQ(field->selected_text(), "abc");
}

TEST_F(InputFieldCustomTest, AClickInTheFocusedFieldPutsTheCaretWhereItIs) {
  field->set_text("abcdef");
  field->ActivateInputField();
  frame();
  // The box (300 wide at the origin) starts its text at its left edge; letters are 10 wide.
  click(-150 + 21, 0);  // after "ab"
  EXPECT_EQ(field->caret(), 2);
  EXPECT_FALSE(field->has_selection());
  frame([](platform::InputState& in) { in.type_text("X"); });
  EXPECT_EQ(field->text(), "abXcdef");
}

}  // namespace
}  // namespace grotto::testing
