// Scripted input ("--input" files) and the per-frame input state.
#include <gtest/gtest.h>

#include "platform/runtime/input.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::platform {
namespace {

// Parses script text, applies it to an InputState at chosen frames and compares the resulting keys
// and pointer, or the exact error when the text is refused. The later tests drive InputState
// without a script and check the key order of OrderedMap. parse() gives either a script or an
// error text; apply() acts on the frame number it is handed and does not start a frame itself, so
// begin_frame() comes first wherever old edges must be gone.
TEST(InputScript, KeysAndClicksLandOnTheirFrames) {
  std::string error;
  // The whole-line comment, the trailing comment, the blank line and the CRLF ending must all
  // leave the events unchanged.
  auto script = InputScript::parse(
      "# reset in a debug run\n"
      "30 key F5 down\n"
      "31 key F5 up   # released\n"
      "\n"
      "40 click 640 360\n"
      "50 click 1280 0 right\r\n",
      "reset.txt", &error);
  ASSERT_TRUE(script) << error;
  InputState input;
  input.set_screen_size(2560, 1440);  // twice the logical size

  input.begin_frame();
  script->apply(30, input);
  EXPECT_TRUE(input.key_down("F5"));
  EXPECT_TRUE(input.key("F5"));
  input.begin_frame();
  script->apply(31, input);
  EXPECT_FALSE(input.key("F5"));
  EXPECT_TRUE(input.key_up("F5"));

  input.begin_frame();
  script->apply(40, input);
  EXPECT_TRUE(input.key_down("Mouse0"));
  EXPECT_FLOAT_EQ(input.pointer().x, 1280);
  EXPECT_FLOAT_EQ(input.pointer().y, 720);
  input.begin_frame();
  // No line names frame 41: a click at frame 40 presses there and releases one frame later.
  script->apply(41, input);
  EXPECT_TRUE(input.key_up("Mouse0"));

  input.begin_frame();
  script->apply(50, input);
  EXPECT_TRUE(input.key_down("Mouse1"));
  EXPECT_FLOAT_EQ(input.pointer().x, 2560);
  // The last line says 50, but its click is released in 51, and that release counts as the
  // script's end.
  EXPECT_EQ(script->last_frame(), 51u);
}

TEST(InputScript, ErrorsNameTheFileAndLine) {
  struct Row {
    const char* text;
    const char* error;
  };
  const Row rows[] = {
      {"0 key Z down", "in.txt:1: the frame must be a whole number from 1"},
      {"\n2 key Zed down", "in.txt:2: unknown key name \"Zed\""},
      {"3 key Z sideways", "in.txt:1: expected \"down\" or \"up\""},
      {"3 key Z", "in.txt:1: expected: FRAME key NAME down|up"},
      {"4 click 1 two", "in.txt:1: the click position must be two numbers"},
      {"4 click 1 2 up", "in.txt:1: expected \"left\", \"right\" or \"middle\""},
      {"# ok\n5 tip 1 2", "in.txt:2: unknown event \"tip\""},
      {"# ok\n5 tap 1 2", "in.txt:2: expected: tap until box NAME"},
      {"6 move 1", "in.txt:1: expected: FRAME move X Y"},
      {"6 move 1 y", "in.txt:1: the pointer position must be two numbers"},
      {"4 click nan 2", "in.txt:1: the click position must be two numbers"},
      {"4 click 1 inf", "in.txt:1: the click position must be two numbers"},
      {"6 move -infinity 1", "in.txt:1: the pointer position must be two numbers"},
      {"6 move 1 NAN", "in.txt:1: the pointer position must be two numbers"},
      {"4 click 640333333333333333333333333333333333 2",
       "in.txt:1: the click position must be two numbers"},
      {"6 move 1 -1000001", "in.txt:1: the pointer position must be two numbers"},
      {"7 wheel inf", "in.txt:1: expected: FRAME wheel NOTCHES"},
      {"# tap at\n8 tap until box b at nan 1", "in.txt:2: the tap position must be two numbers"},
      {"7 wheel", "in.txt:1: expected: FRAME wheel NOTCHES"},
      {"7 wheel up", "in.txt:1: expected: FRAME wheel NOTCHES"},
      {"x key Z down", "in.txt:1: the frame must be a whole number from 1"},
  };
  for (const auto& r : rows) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(r.text, "in.txt", &error)) << r.text;
    // rfind(text, 0) can match at position 0 alone, so this tests for a prefix and a row may leave
    // out the end of the message.
    EXPECT_EQ(error.rfind(r.error, 0), 0u) << error;
  }
}

TEST(InputScript, AByteOrderMarkOpensTheFileAndEchoedWordsAreCutAndEscaped) {
  std::string error;
  // The literal is split because a hex escape takes in every hex digit that follows; joined, \xBF
  // would swallow the 30.
  auto marked = InputScript::parse(
      "\xEF\xBB\xBF"
      "30 key F5 down\n",
      "bom.txt", &error);
  ASSERT_TRUE(marked) << error;
  InputState input;
  input.begin_frame();
  marked->apply(30, input);
  EXPECT_TRUE(input.key_down("F5"));

  // Each of these characters takes three bytes in UTF-8. The echo keeps 200 whole characters, 600
  // bytes, out of 300,000 and never cuts inside one.
  std::string long_word;
  for (int i = 0; i < 100000; ++i) long_word += "あ";
  std::string shown_word;
  for (int i = 0; i < 200; ++i) shown_word += "あ";
  // Control bytes are echoed as visible \xNN or \r. In "up\r\r\n" one \r belongs to the line
  // ending and the other stays in the word. The explicit length 3 keeps the NUL byte, at which a
  // plain literal would end.
  const struct {
    std::string text;
    std::string error;  // the whole line
  } rows[] = {
      {"1 key Z\x1b[31m down", "in.txt:1: unknown key name \"Z\\x1B[31m\""},
      {"1 key A down\x07", "in.txt:1: expected \"down\" or \"up\", not \"down\\x07\""},
      {"1 key A up\r\r\n", "in.txt:1: expected \"down\" or \"up\", not \"up\\r\""},
      {std::string("\x01\x7F\0", 3) + " key A down",
       "in.txt:1: the frame must be a whole number from 1 (or +N), not \"\\x01\\x7F\\x00\""},
      {"1 " + long_word,
       "in.txt:1: unknown event \"" + shown_word +
           "…\" (expected key, click, move, wheel, text, box, tap, repeat, end or quit)"},
      {"box X " + long_word,
       "in.txt:1: expected: box NAME [left|right|middle] [within F], not \"" + shown_word + "…\""},
  };
  for (const auto& r : rows) {
    EXPECT_FALSE(InputScript::parse(r.text, "in.txt", &error));
    EXPECT_EQ(error, r.error);
  }

  // The name of a box that never comes, in the line of the time-out.
  LogCapture log;
  auto waiting =
      InputScript::parse("box \x1b]0;title\x07" + long_word + " within 1\n", "in.txt", &error);
  ASSERT_TRUE(waiting) << error;
  // The box line falls due in frame 1 and, with "within 1", gives up in frame 2. No box lister is
  // set, so nothing is on offer.
  for (std::uint64_t frame = 1; frame <= 2; ++frame) waiting->apply(frame, input);
  ASSERT_EQ(log.error_count(), 1u);
  const std::string& line = log.lines()[0].text;
  EXPECT_EQ(
      line.rfind("in.txt:1: still waiting after 1 frames for the box \"\\x1B]0;title\\x07", 0), 0u)
      << line;
  EXPECT_NE(line.find("…\"; no box on offer"), std::string::npos);
  // The cut name takes about 600 bytes, which leaves room for the fixed text; an uncut one would
  // be far over the bound.
  EXPECT_LT(line.size(), 800u);
}

TEST(InputState, EdgesLastOneFrameAndRepeatsAreNotPresses) {
  InputState input;
  input.press("Z");
  input.press("Z");
  EXPECT_EQ(input.keys_down().size(), 1u);
  input.begin_frame();
  EXPECT_FALSE(input.key_down("Z"));
  EXPECT_TRUE(input.key("Z"));
  // Z is still held from the earlier frame, so this press is a key repeat and must not look like a
  // new one.
  input.press("Z");
  EXPECT_FALSE(input.key_down("Z"));
  input.release("Z");
  // The key is already up, so this adds no second entry to keys_up().
  input.release("Z");
  EXPECT_TRUE(input.key_up("Z"));
  EXPECT_EQ(input.keys_up().size(), 1u);
  input.add_wheel(1);
  input.add_wheel(2);
  // Wheel amounts within a frame add up, 1 + 2 = 3; the last one does not replace the others.
  EXPECT_FLOAT_EQ(input.wheel(), 3);
  input.begin_frame();
  EXPECT_FLOAT_EQ(input.wheel(), 0);
  EXPECT_FALSE(input.key_up("Z"));
}

TEST(OrderedMap, KeepsInsertionOrderThroughReplaceAndErase) {
  OrderedMap<std::string, int> m;
  m["c"] = 1;
  m["a"] = 2;
  m["b"] = 3;
  // Assigning to an existing key changes its value in place: "a" now holds 4 and stays second.
  m["a"] = 4;
  EXPECT_EQ(m.keys(), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_TRUE(m.erase("c"));
  EXPECT_FALSE(m.erase("c"));
  // Erasing forgets the position, so "c" comes back at the end and not at the front.
  m["c"] = 5;
  EXPECT_EQ(m.keys(), (std::vector<std::string>{"a", "b", "c"}));
  // Removing the front entry must not upset lookups of those behind it. The assertion stops the
  // test before a null pointer is dereferenced.
  ASSERT_NE(m.find("b"), nullptr);
  EXPECT_EQ(*m.find("b"), 3);
  EXPECT_EQ(*m.find("a"), 4);
  // find() returns null for a missing key, whereas operator[] would insert one.
  EXPECT_EQ(m.find("z"), nullptr);
}

}  // namespace
}  // namespace grotto::platform
