// The process's fields in the frame: clicks focus, place the caret and deselect; the focused
// field takes the frame's typing before flows run; activation selects all at the late update;
// the input method's candidate window is put at the focused caret.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/text.hpp"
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

// A field type that does more when asked for the focus, as the game's own does.
struct AskingField : TextField {
  using TextField::TextField;
  int asked = 0;
  void activate() override {
    ++asked;
    TextField::activate();
  }
};

TEST_F(TextFieldsInFrames, AClickOnTheFocusedFieldDoesNotAskForTheFocusAgain) {
  auto* f = text_fields().add<AskingField>(box);
  f->text_component = text;
  f->set_text("abcdef");
  click(640, 360);
  ASSERT_TRUE(f->focused());
  int asked = f->asked;
  EXPECT_GE(asked, 1);
  click(640 - 90 + 21, 360);  // after "ab"
  EXPECT_EQ(f->asked, asked);
  EXPECT_EQ(f->caret(), 2);
  EXPECT_FALSE(f->has_selection());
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

TEST_F(TextFieldsInFrames, TheInputMethodWindowStandsAtTheFocusedCaret) {
  std::vector<IntRect> given;
  struct Unset {
    ~Unset() { input_method_rect_for_tests = nullptr; }
  } unset;
  input_method_rect_for_tests = [&](IntRect r) { given.push_back(r); };
  field->set_text("abc");
  frame();
  EXPECT_TRUE(given.empty());  // nothing focused
  field->activate();
  frame();
  // The caret after "abc" spans x 579 to 581 (the text starts at 640 - 90; letters are 10 wide);
  // its line box is centred on the box (y 360), counted from the screen's top.
  float lh = text_line_height(20);
  ASSERT_EQ(given.size(), 1u);
  EXPECT_EQ(given[0].x, 579);
  EXPECT_EQ(given[0].w, 2);
  EXPECT_NEAR(given[0].y + given[0].h / 2.0, 360, 1);
  EXPECT_NEAR(given[0].h, lh, 1.01);
  frame();
  EXPECT_EQ(given.size(), 1u);  // given again only when it moves
  type("d");                    // replaces the selected "abc"
  ASSERT_EQ(given.size(), 2u);
  EXPECT_EQ(given[1].x, 559);

  // Twice the pixels for the same view: the rect follows the camera's mapping.
  frame([](InputState& in) { in.set_screen_size(2560, 1440); });
  ASSERT_EQ(given.size(), 3u);
  EXPECT_EQ(given[2].x, 1118);
  EXPECT_EQ(given[2].w, 4);
  EXPECT_NEAR(given[2].y + given[2].h / 2.0, 720, 1);
  EXPECT_NEAR(given[2].h, 2 * lh, 2.01);

  // Focused again after losing the focus, the field gives its rect again.
  click(100, 100);
  EXPECT_FALSE(field->focused());
  field->activate();
  frame();
  EXPECT_EQ(given.size(), 4u);
  EXPECT_EQ(given[3], given[2]);
}

}  // namespace
}  // namespace grotto::platform::testing
