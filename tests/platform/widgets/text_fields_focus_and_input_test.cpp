// The process's fields in the frame: clicks focus, place the caret and deselect; the focused
// field takes the frame's typing before flows run; activation selects all at the late update.
#include <gtest/gtest.h>

#include "platform/runtime/task.hpp"
#include "tests/platform/widgets/field_fixture.hpp"

namespace grotto::platform::testing {
namespace {

class TextFieldsInFrames : public FieldTest {
 protected:
  TextFieldsInFrames() {
    field = text_fields().add(box);
    field->text_component = text;
  }
  TextField* field = nullptr;
};

TEST_F(TextFieldsInFrames, ActivationTakesEffectAtTheLateUpdateWithAllSelected) {
  field->set_text("初期");
  field->activate();
  EXPECT_FALSE(field->focused());
  bool before_flows = true, at_late_update = false;
  rt.scheduler.add_frame_handler([&] { before_flows = field->focused(); });
  rt.scheduler.add_late_hook([&] { at_late_update = field->focused(); });
  frame();
  EXPECT_FALSE(before_flows);
  EXPECT_TRUE(at_late_update);
  EXPECT_EQ(field->selected_text(), "初期");
  EXPECT_EQ(field->caret(), 2);
  type("新");
  EXPECT_EQ(field->text(), "新");
}

TEST_F(TextFieldsInFrames, AFlowSeesTheTextTypedInItsOwnFrame) {
  field->activate();
  frame();
  std::string seen;
  auto watcher = [](TextField* f, std::string* out) -> Task<void> {
    co_await next_frame();
    *out = f->text();
  }(field, &seen);
  type("ab");
  EXPECT_EQ(seen, "ab");
}

TEST_F(TextFieldsInFrames, TypingReachesOnlyTheFocusedFieldAndKeysRepeat) {
  Node other_box = make_box(canvas, {640, 100});
  TextField* other = text_fields().add(other_box);
  other->text_component = sc.find(other_box, "Text");
  type("lost");  // nothing focused
  EXPECT_EQ(field->text(), "");
  other->activate();
  frame();
  type("xyz");
  frame([](InputState& in) {
    in.press("Backspace");
    in.repeat_key("Backspace");
  });
  EXPECT_EQ(other->text(), "x");
  EXPECT_EQ(field->text(), "");
  field->activate();  // the focus moves: the other field is deselected
  frame([](InputState& in) { in.release("Backspace"); });
  EXPECT_TRUE(field->focused());
  EXPECT_FALSE(other->focused());
  EXPECT_EQ(text_fields().focused(), field);
}

TEST_F(TextFieldsInFrames, ClicksFocusPlaceTheCaretAndDeselect) {
  field->set_text("abcdef");
  click(640, 360);
  ASSERT_TRUE(field->focused());
  EXPECT_EQ(field->selected_text(), "abcdef");  // the first click selects all

  // The text starts at the text rect's left edge (640 - 90); size-20 Latin letters are 10 wide.
  float left = 640 - 90;
  click(left + 21, 360);  // just past the second letter's middle: after "ab"
  EXPECT_EQ(field->caret(), 2);
  EXPECT_FALSE(field->has_selection());
  click(left + 39, 360, true);  // shift: the selection runs to after "abcd"
  EXPECT_EQ(field->anchor(), 2);
  EXPECT_EQ(field->caret(), 4);

  // A press moved by a drag selects from the press point.
  frame([&](InputState& in) {
    in.set_pointer(left + 1, 360);
    in.press("Mouse0");
  });
  frame([&](InputState& in) { in.set_pointer(left + 31, 360); });
  EXPECT_EQ(field->selected_text(), "abc");
  frame([](InputState& in) { in.release("Mouse0"); });

  click(100, 100);  // outside every field
  EXPECT_FALSE(field->focused());
  type("z");
  EXPECT_EQ(field->text(), "abcdef");
}

TEST_F(TextFieldsInFrames, AFieldGoesWithItsBox) {
  auto held = text_fields().share(box);
  std::weak_ptr<TextField> watch = held;
  held.reset();
  field->activate();
  frame();
  sc.destroy(box);
  frame();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(text_fields().count(), 0u);
  EXPECT_EQ(text_fields().focused(), nullptr);
  EXPECT_EQ(text_fields().add(box), nullptr);
}

TEST_F(TextFieldsInFrames, AnInactiveBoxLosesTheFocusAndTakesNoClicks) {
  field->activate();
  frame();
  sc.set_active(box, false);
  frame();
  EXPECT_FALSE(field->focused());
  click(640, 360);
  EXPECT_FALSE(field->focused());
}

}  // namespace
}  // namespace grotto::platform::testing
