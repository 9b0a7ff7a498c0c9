// A multi-line field wraps at its text rect's width: the shown lines, Up and Down, the caret's
// place at a wrap, the selection and the composition on each wrapped line, and clicks.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/text.hpp"
#include "tests/platform/widgets/field_fixture.hpp"

namespace grotto::platform::testing {
namespace {

// A 200 x 100 box whose 180-wide text (size 20: Latin letters 10 wide, kana 20) starts at the
// top-left and shows four lines.
class TextFieldWrap : public FieldTest {
 protected:
  TextFieldWrap() {
    sc.set_rect_size(box, {200, 100});
    sc.set_rect_size(text, {180, 4 * text_line_height(20) + 1});
    sc.get<UiText>(text)->alignment = TextAnchor::upper_left;
    field = text_fields().add(box);
    field->text_component = text;
    field->line_type = LineType::multi_line_newline;
  }
  // The top of the text rect, the field's x origin (the rect's left edge) and a line's height.
  float top() const { return sc.rect_size(text).y / 2; }
  float lh() const { return text_line_height(20); }
  TextField* field = nullptr;
};

TEST_F(TextFieldWrap, LongLinesWrapAtTheWidth) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"after the last space, which stays above", "aaaa bbbb cccc dddd eeee",
       "aaaa bbbb cccc \ndddd eeee"},
      {"a word longer than the line is cut where it passes", "abcdefghijklmnopqrstu",
       "abcdefghijklmnopqr\nstu"},
      {"kana may break anywhere", "あいうえおかきくけこさ", "あいうえおかきくけ\nこさ"},
      {"before a CJK character", "abcdefghijklmnopq日本", "abcdefghijklmnopq\n日本"},
      {"spaces past the width hang at the line's end", "abcdefghijklmnopq    r",
       "abcdefghijklmnopq    \nr"},
      {"line breaks and wraps together", "ab\nabcdefghijklmnopqrstu\n",
       "ab\nabcdefghijklmnopqr\nstu\n"},
      {"a line that just fits stays whole", "abcdefghijklmnopqr", "abcdefghijklmnopqr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    field->set_text(c.text);
    frame();
    EXPECT_EQ(field->shown_text(), c.shown);
  }
  // A single-line field never wraps: it scrolls.
  field->line_type = LineType::single_line;
  field->set_text("aaaa bbbb cccc dddd eeee");
  frame();
  EXPECT_EQ(field->shown_text(), "aaaa bbbb cccc ddd");
}

TEST_F(TextFieldWrap, CaretAndUpDownFollowTheWrappedLines) {
  field->set_text("aaaa bbbb cccc dddd eeee");  // "aaaa bbbb cccc " and "dddd eeee"
  field->activate();
  frame();
  struct Move {
    int from;
    const char* key;
    int want;
  };
  const Move moves[] = {
      {2, "DownArrow", 17},   // the same x on the lower line
      {17, "UpArrow", 2},     // and back
      {24, "UpArrow", 9},     // x 90 on the upper line
      {14, "DownArrow", 24},  // past the lower line's end: its end
      {15, "UpArrow", 0},     // the wrap's place shows at the lower line's start
      {20, "DownArrow", 24},  // from the last line: the text's end
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(std::string(m.key) + " from " + std::to_string(m.from));
    field->set_caret(m.from, false);
    field->press_key(m.key, false);
    EXPECT_EQ(field->caret(), m.want);
  }
  // Where the line wraps, the caret stands at the start of the lower line.
  field->set_caret(15, false);
  frame();
  EXPECT_NEAR(field->caret_point().x, -90, 0.5f);
  EXPECT_NEAR(field->caret_point().y, top() - 2 * lh(), 0.5f);
  field->set_caret(14, false);  // before the upper line's trailing space
  frame();
  EXPECT_NEAR(field->caret_point().x, -90 + 140, 0.5f);
  EXPECT_NEAR(field->caret_point().y, top() - lh(), 0.5f);
  // Shift with Down selects across the wrap.
  field->set_caret(2, false);
  field->press_key("DownArrow", true);
  EXPECT_EQ(field->selected_text(), "aa bbbb cccc dd");
}

TEST_F(TextFieldWrap, SelectionAndCompositionMarkEachWrappedLine) {
  field->set_text("aaaa bbbb cccc dddd eeee");
  field->activate();
  frame();
  field->set_caret(10, false);
  field->set_caret(20, true);  // "cccc " above, "dddd " below
  frame();
  std::vector<Node> rects;
  for (Node n : sc.children(sc.find(box, "Selection")))
    if (sc.get<UiImage>(n)->enabled) rects.push_back(n);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_NEAR(sc.local_position(rects[0]).x, -90 + 100, 0.5f);
  EXPECT_NEAR(sc.rect_size(rects[0]).x, 50, 0.5f);
  EXPECT_NEAR(sc.local_position(rects[0]).y, top() - lh(), 0.5f);
  EXPECT_NEAR(sc.local_position(rects[1]).x, -90, 0.5f);
  EXPECT_NEAR(sc.rect_size(rects[1]).x, 50, 0.5f);
  EXPECT_NEAR(sc.local_position(rects[1]).y, top() - 2 * lh(), 0.5f);

  // A composition typed at the end of the upper line wraps with it and is underlined on both.
  field->set_text("abcdefghijklmnop");
  field->move_text_end(false);
  frame([](InputState& in) { in.set_composition({"かなかな", 4, 0}); });
  EXPECT_EQ(field->shown_text(), "abcdefghijklmnopか\nなかな");
  std::vector<Node> lines;
  for (Node n : sc.children(text))
    if (sc.name(n) == "Composition" && sc.get<UiImage>(n)->enabled) lines.push_back(n);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(sc.rect_size(lines[0]).x, 20, 0.5f);
  EXPECT_NEAR(sc.rect_size(lines[1]).x, 60, 0.5f);
  EXPECT_NEAR(field->caret_point().x, -90 + 60, 0.5f);  // the composition's end, below
  EXPECT_NEAR(field->caret_point().y, top() - 2 * lh(), 0.5f);
}

TEST_F(TextFieldWrap, AClickOnAWrappedLinePlacesTheCaretThere) {
  field->set_text("aaaa bbbb cccc dddd eeee");
  click(640, 360);  // the first click focuses and selects all
  ASSERT_TRUE(field->focused());
  // Screen points of the text: its rect's top-left corner is (550, 360 + top()).
  float left = 640 - 90, y1 = 360 + top() - lh() / 2, y2 = y1 - lh();
  struct Click {
    float x, y;
    int want;
  };
  const Click clicks[] = {
      {left + 31, y2, 18},   // after the third letter of the lower line
      {left + 1, y2, 15},    // its start: where the line wrapped
      {left + 175, y1, 14},  // past the upper line's end: before its trailing space
      {left + 175, y2, 24},  // past the lower line's end: the text's end
      {left + 21, y1, 2},
  };
  for (const Click& c : clicks) {
    SCOPED_TRACE(std::to_string(c.want));
    click(c.x, c.y);
    EXPECT_EQ(field->caret(), c.want);
  }
  // A drag from the upper line to the lower one selects across the wrap.
  frame([&](InputState& in) {
    in.set_pointer(left + 101, y1);
    in.press("Mouse0");
  });
  frame([&](InputState& in) { in.set_pointer(left + 41, y2); });
  EXPECT_EQ(field->selected_text(), "cccc dddd");
  frame([](InputState& in) { in.release("Mouse0"); });
}

}  // namespace
}  // namespace grotto::platform::testing
