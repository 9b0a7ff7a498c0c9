// Editing in one field: typed text against the selection, content type and code-point limit;
// Backspace, Delete, arrows, Home/End and Shift; set_text's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/utf8.hpp"
#include "tests/platform/widgets/field_fixture.hpp"

namespace grotto::platform::testing {
namespace {

// Drives a TextField directly and checks its text, anchor and caret after each scenario. A table
// row sets the field's rules, starting text and selection, then plays Steps that go to type() or
// press_key(), with no frames, pointer or focus involved. Positions count code points throughout.
// The second test covers set_text, which applies the same kind of rules to a whole string and
// keeps the caret inside the result.
struct Step {
  enum Kind { type, key, shift_key } kind;
  std::string value;
};
Step typed(std::string s) {
  return {Step::type, std::move(s)};
}
Step pressed(std::string s) {
  return {Step::key, std::move(s)};
}
Step shift(std::string s) {
  return {Step::shift_key, std::move(s)};
}

// One row of the table. The anchor is the fixed end of the selection and the caret the moving one,
// so a caret below the anchor is a selection made backwards. The wanted positions are compared as
// they stand, without the -1 shorthand. The last three members have defaults so that most rows can
// leave them out; a row that sets limit must also spell out content and lines, as the values are
// filled in order.
struct Case {
  const char* name;
  std::string text;
  int anchor, caret;  // -1: the end of the text
  std::vector<Step> steps;
  std::string want;
  int want_anchor, want_caret;
  ContentType content = ContentType::standard;
  LineType lines = LineType::single_line;
  // 0 means no limit.
  int limit = 0;
};

class TextFieldEditing : public FieldTest {};

TEST_F(TextFieldEditing, TableOfEdits) {
  // Typed text is filtered character by character, not refused whole: "-12a-3.5" loses the letter,
  // the second minus and the dot, and leaves "-1235". The limit counts what remains after the
  // selection is removed: "あいうえお" with 1 to 3 selected keeps three characters, so a limit of 5
  // lets in two of "かきく" and the caret ends at 3. For "down keeps the column", position 2 is
  // column 2 of the first line, the second line starts at 4, and the caret lands on 6.
  const Case cases[] = {
      {"typing replaces the selection", "hello", 1, 4, {typed("X")}, "hXo", 2, 2},
      {"a rejected character keeps the selection",
       "12345",
       1,
       3,
       {typed("a")},
       "12345",
       1,
       3,
       ContentType::integer_number},
      {"backspace deletes the selection", "hello", 4, 1, {pressed("Backspace")}, "ho", 1, 1},
      {"backspace deletes the character before",
       "日本語",
       2,
       2,
       {pressed("Backspace")},
       "日語",
       1,
       1},
      {"backspace at the start does nothing", "ab", 0, 0, {pressed("Backspace")}, "ab", 0, 0},
      {"delete deletes the character after", "日本語", 1, 1, {pressed("Delete")}, "日語", 1, 1},
      {"delete at the end does nothing", "ab", -1, -1, {pressed("Delete")}, "ab", 2, 2},
      {"delete deletes the selection", "abcd", 0, 2, {pressed("Delete")}, "cd", 0, 0},
      {"home and end", "abc", 1, 1, {pressed("End")}, "abc", 3, 3},
      {"home", "abc", 2, 2, {pressed("Home"), typed(">")}, ">abc", 1, 1},
      {"shift home selects to the start", "abcd", 3, 3, {shift("Home")}, "abcd", 3, 0},
      {"shift end then typing", "abcd", 1, 1, {shift("End"), typed("Z")}, "aZ", 2, 2},
      {"shift arrows grow and shrink the selection",
       "abcd",
       2,
       2,
       {shift("LeftArrow"), shift("LeftArrow"), shift("RightArrow")},
       "abcd",
       2,
       1},
      {"an arrow collapses the selection to its side",
       "abcd",
       3,
       1,
       {pressed("LeftArrow")},
       "abcd",
       1,
       1},
      {"right arrow collapses to the end", "abcd", 1, 3, {pressed("RightArrow")}, "abcd", 3, 3},
      {"arrows stop at the ends", "ab", 0, 0, {pressed("LeftArrow")}, "ab", 0, 0},
      {"limit counts code points",
       "日本語",
       -1,
       -1,
       {typed("テキスト")},
       "日本語テキ",
       5,
       5,
       ContentType::standard,
       LineType::single_line,
       5},
      {"a full field still replaces its selection",
       "あいうえお",
       1,
       3,
       {typed("かきく")},
       "あかきえお",
       3,
       3,
       ContentType::standard,
       LineType::single_line,
       5},
      {"integers take digits and one leading minus",
       "",
       0,
       0,
       {typed("-12a-3.5")},
       "-1235",
       5,
       5,
       ContentType::integer_number},
      {"no digit before the minus",
       "-5",
       0,
       0,
       {typed("7-")},
       "-5",
       0,
       0,
       ContentType::integer_number},
      {"alphanumeric takes ASCII letters and digits",
       "",
       0,
       0,
       {typed("ab-c d9あ")},
       "abcd9",
       5,
       5,
       ContentType::alphanumeric},
      {"one line drops tabs and line breaks",
       "",
       0,
       0,
       {typed("a\tb\nc"), pressed("Return")},
       "abc",
       3,
       3},
      {"return breaks a line where it may",
       "ab",
       1,
       1,
       {pressed("Return")},
       "a\nb",
       2,
       2,
       ContentType::standard,
       LineType::multi_line_newline},
      {"return submits where lines are not broken",
       "ab",
       1,
       1,
       {pressed("KeypadEnter")},
       "ab",
       1,
       1,
       ContentType::standard,
       LineType::multi_line_submit},
      {"down keeps the column",
       "abc\nxyz",
       2,
       2,
       {pressed("DownArrow")},
       "abc\nxyz",
       6,
       6,
       ContentType::standard,
       LineType::multi_line_newline},
      {"up from the first line goes to the start",
       "abc\nxyz",
       2,
       2,
       {pressed("UpArrow")},
       "abc\nxyz",
       0,
       0,
       ContentType::standard,
       LineType::multi_line_newline},
      {"down from the last line goes to the end",
       "abc\nxy",
       5,
       5,
       {shift("DownArrow")},
       "abc\nxy",
       5,
       6,
       ContentType::standard,
       LineType::multi_line_newline},
      {"up and down of one line are home and end",
       "abc",
       1,
       1,
       {pressed("DownArrow")},
       "abc",
       3,
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new field for each row, so no selection or rule carries over.
    TextField f(box);
    f.text_component = text;
    f.content_type = c.content;
    f.line_type = c.lines;
    f.character_limit = c.limit;
    // The rules must be set before the text, because set_text applies them. The assertion after it
    // makes sure the starting text came through whole; otherwise the row's positions would refer
    // to another string.
    f.set_text(c.text);
    ASSERT_EQ(f.text(), c.text);
    int end = static_cast<int>(utf8::length(c.text));
    // The first call puts anchor and caret together, and the second, with true, moves only the
    // caret. For "hello" with 1 and 4 this selects "ell".
    f.set_caret(c.anchor < 0 ? end : c.anchor, false);
    f.set_caret(c.caret < 0 ? end : c.caret, true);
    for (const Step& s : c.steps) {
      if (s.kind == Step::type)
        f.type(s.value);
      else
        f.press_key(s.value, s.kind == Step::shift_key);
    }
    EXPECT_EQ(f.text(), c.want);
    EXPECT_EQ(f.anchor(), c.want_anchor);
    EXPECT_EQ(f.caret(), c.want_caret);
  }
}

TEST_F(TextFieldEditing, SetTextAppliesTheFieldsRulesAndClampsTheCaret) {
  TextField f(box);
  f.text_component = text;
  f.set_text("abcdef");
  f.set_caret(6, false);
  // Eight characters shrink to five, so the caret at 6 is pulled back to 5.
  f.set_text("ab\tc\nd\re");  // one line: tabs and breaks go
  EXPECT_EQ(f.text(), "abcde");
  EXPECT_EQ(f.caret(), 5);
  f.character_limit = 3;
  f.set_text("日本語テキスト");
  EXPECT_EQ(f.text(), "日本語");
  EXPECT_EQ(f.caret(), 3);
  // Anchor and caret have both come back to 3. Extending to 1 then selects the last two
  // characters, which shows that the anchor did not stay at 5.
  EXPECT_EQ(f.selected_text(), "");
  f.set_caret(1, true);
  EXPECT_EQ(f.selected_text(), "本語");
  // The explicit length keeps the NUL and the "b" after it in the string; set_text drops the NUL.
  std::string with_nul("a\0b", 3);
  f.set_text(with_nul);
  EXPECT_EQ(f.text(), "ab");
  f.content_type = ContentType::integer_number;
  // A minus is accepted only at the start, so this one goes.
  f.set_text("1-2");
  EXPECT_EQ(f.text(), "12");
  f.line_type = LineType::multi_line_newline;
  f.content_type = ContentType::standard;
  // The earlier limit of 3 would cut the seven characters expected next.
  f.character_limit = 0;
  // A CR LF pair becomes one line feed, not two, and a lone CR becomes one as well. The tab stays,
  // since only the single-line type drops it.
  f.set_text("a\r\nb\tc\rd");
  EXPECT_EQ(f.text(), "a\nb\tc\nd");
}

}  // namespace
}  // namespace grotto::platform::testing
