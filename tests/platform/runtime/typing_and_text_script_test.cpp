// Typing events of the input state (text, new presses and repeats in order) and the scripted
// "text" line.
#include <gtest/gtest.h>

#include "platform/runtime/input.hpp"

namespace grotto::platform {
namespace {

using Kind = InputState::TypingEvent::Kind;

std::vector<std::pair<Kind, std::string>> typing_of(const InputState& input) {
  std::vector<std::pair<Kind, std::string>> out;
  for (const auto& e : input.typing()) out.emplace_back(e.kind, e.value);
  return out;
}

TEST(InputTyping, TextAndKeyPressesKeepTheirOrderForOneFrame) {
  InputState input;
  input.type_text("あ");
  input.press("Backspace");
  input.repeat_key("Backspace");  // the platform's auto-repeat of a held key
  input.press("Backspace");       // held: no new press, no typing
  input.repeat_key("Delete");     // not held: ignored
  input.type_text("");            // nothing typed
  input.type_text("b c");
  EXPECT_EQ(typing_of(input), (std::vector<std::pair<Kind, std::string>>{
                                  {Kind::text, "あ"},
                                  {Kind::key, "Backspace"},
                                  {Kind::key, "Backspace"},
                                  {Kind::text, "b c"},
                              }));
  EXPECT_EQ(input.keys_down().size(), 1u);  // a repeat is no new press

  input.set_composition({"にほん", 2, 1});
  input.begin_frame();
  EXPECT_TRUE(input.typing().empty());
  EXPECT_EQ(input.composition().text, "にほん");  // the input method ends it, not the frame
  EXPECT_EQ(input.composition().cursor, 2);
}

TEST(InputScript, TextLinesTypeTheRestOfTheLineAsItStands) {
  std::string error;
  auto script = InputScript::parse(
      "3 text ab-c d\n"
      "3 key Return down\n"
      "4 text   two spaces before  # comment\n"
      "5 text 日本語\r\n",
      "typing.txt", &error);
  ASSERT_TRUE(script) << error;
  InputState input;
  input.begin_frame();
  script->apply(3, input);
  EXPECT_EQ(typing_of(input), (std::vector<std::pair<Kind, std::string>>{{Kind::text, "ab-c d"},
                                                                         {Kind::key, "Return"}}));
  input.begin_frame();
  script->apply(4, input);
  ASSERT_EQ(input.typing().size(), 1u);
  EXPECT_EQ(input.typing()[0].value, "  two spaces before  ");
  input.begin_frame();
  script->apply(5, input);
  ASSERT_EQ(input.typing().size(), 1u);
  EXPECT_EQ(input.typing()[0].value, "日本語");

  for (const char* bad : {"6 text", "6 text ", "6 text # only a comment"}) {
    EXPECT_FALSE(InputScript::parse(bad, "typing.txt", &error)) << bad;
    EXPECT_EQ(error, "typing.txt:1: expected: FRAME text TEXT") << bad;
  }
}

}  // namespace
}  // namespace grotto::platform
