// The key-name table's order, edges that latch within one frame, fingers (the first one is the
// mouse), and the pointer, wheel and middle-click lines of input scripts.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/runtime/input.hpp"

namespace grotto::platform {
namespace {

// Reads a key-name list by position and feeds events to InputState, first directly and then from a
// parsed script. begin_frame() separates the frames: it drops the edges, the wheel amount and the
// touches that have ended, while held keys and the pointer carry over. Events therefore go in
// after one begin_frame() and are checked before the next. The lookup helper gives the list's size
// for a name that is not in it.
std::ptrdiff_t place(const std::string& name) {
  const auto& n = key_names();
  return std::find(n.begin(), n.end(), name) - n.begin();
}

TEST(KeyNames, FollowTheOneFixedOrder) {
  const auto& n = key_names();
  EXPECT_EQ(n.front(), "Backspace");
  EXPECT_EQ(n.back(), "Mouse4");
  const char* in_order[] = {"Backspace",   "Tab",       "Return",     "Escape",     "Space",
                            "Comma",       "Alpha0",    "Alpha9",     "A",          "Z",
                            "Delete",      "Keypad0",   "Keypad9",    "KeypadPlus", "KeypadEnter",
                            "UpArrow",     "DownArrow", "RightArrow", "LeftArrow",  "Insert",
                            "Home",        "End",       "PageUp",     "PageDown",   "F1",
                            "F15",         "CapsLock",  "RightShift", "LeftShift",  "RightControl",
                            "LeftControl", "RightAlt",  "LeftAlt",    "Print",      "Mouse0",
                            "Mouse1",      "Mouse2",    "Mouse3",     "Mouse4"};
  // Checking neighbours is enough, as the order is transitive. A missing name gets the largest
  // position, so it fails as the left side of the next pair; the last name has no next pair and is
  // covered by the back() check.
  for (std::size_t i = 1; i < std::size(in_order); ++i)
    EXPECT_LT(place(in_order[i - 1]), place(in_order[i])) << in_order[i - 1] << " " << in_order[i];
  // place() finds just the first match, so a duplicate further on would go unnoticed by the order
  // checks.
  for (const auto& name : n) EXPECT_EQ(std::count(n.begin(), n.end(), name), 1) << name;
}

TEST(InputState, PressAndReleaseInOneFrameLatchUntilTheNextFrame) {
  InputState input;
  input.press("Mouse0");
  input.release("Mouse0");
  input.press("Z");
  input.release("Z");
  for (const char* k : {"Mouse0", "Z"}) {
    EXPECT_TRUE(input.key_down(k)) << k;
    EXPECT_TRUE(input.key(k)) << k;  // held for this one frame
    EXPECT_TRUE(input.key_up(k)) << k;
  }
  // The release that came in the same frame as the press takes effect on the held state here,
  // without a second key_up edge.
  input.begin_frame();
  EXPECT_FALSE(input.key("Mouse0"));
  EXPECT_FALSE(input.key_up("Mouse0"));
  EXPECT_TRUE(input.keys_held().empty());

  // Held, released and pressed again within one frame: up, down and still held.
  input.press("X");
  // X now starts a frame already held, with its press edge gone, so the release below is a real
  // one.
  input.begin_frame();
  input.release("X");
  input.press("X");
  EXPECT_TRUE(input.key_up("X"));
  EXPECT_TRUE(input.key_down("X"));
  input.begin_frame();
  EXPECT_TRUE(input.key("X"));

  // Pressed, released and pressed again within one frame: it stays held afterwards.
  input.press("C");
  input.release("C");
  // This press has to cancel the release still pending from the line before, or begin_frame()
  // would drop C.
  input.press("C");
  input.begin_frame();
  EXPECT_TRUE(input.key("C"));
}

TEST(InputState, FingersHavePhasesAndTheFirstOneIsTheMouse) {
  InputState input;
  input.touch_down(7, 100, 200);
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::began);
  EXPECT_TRUE(input.key_down("Mouse0"));
  EXPECT_FLOAT_EQ(input.pointer().x, 100);

  input.begin_frame();
  // No event came for the finger; the new frame alone turns began into stationary.
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::stationary);
  input.touch_down(8, 500, 500);  // a second finger is not the mouse
  input.touch_move(7, 110, 210);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::moved);
  EXPECT_EQ(input.touches()[1].phase, TouchPhase::began);
  EXPECT_FLOAT_EQ(input.pointer().x, 110);
  // Finger 7's press edge ended with its frame, and neither its move nor the second finger makes a
  // new one.
  EXPECT_FALSE(input.key_down("Mouse0"));

  input.begin_frame();
  // A lift carries its own position, so the pointer goes from y 210 to 220 without a move.
  input.touch_up(7, 120, 220);
  EXPECT_EQ(input.touches().size(), 2u);  // listed as ended in the frame of the lift
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::ended);
  EXPECT_TRUE(input.key_up("Mouse0"));
  EXPECT_FLOAT_EQ(input.pointer().y, 220);

  input.begin_frame();
  ASSERT_EQ(input.touches().size(), 1u);
  // With the ended finger dropped, finger 8 shifts from index 1 to 0; fingers must be told apart
  // by id, not index.
  EXPECT_EQ(input.touches()[0].id, 8);
  input.touch_move(8, 600, 600);
  EXPECT_FLOAT_EQ(input.pointer().x, 120);  // the remaining finger does not become the mouse
  input.touch_cancel(8);
  input.begin_frame();
  EXPECT_TRUE(input.touches().empty());
  EXPECT_FALSE(input.key("Mouse0"));
}

TEST(InputScript, MovesTheWheelAndTheMiddleButton) {
  std::string error;
  auto script = InputScript::parse(
      "2 move 320 180\n"
      "3 wheel 1\n"
      "4 wheel -2\n"
      "5 click 10 20 middle\n",
      "more.txt", &error);
  ASSERT_TRUE(script) << error;
  InputState input;
  // Script positions are scaled to the screen, here by two: move 320 180 lands at 640 360 and
  // click 10 20 at 20 40. No script line names frame 6, where the click's release comes by itself.
  input.set_screen_size(2560, 1440);
  const struct {
    std::uint64_t frame;
    float x, y, wheel;
    bool middle_down, middle_up;
  } rows[] = {{2, 640, 360, 0, false, false},
              {3, 640, 360, 1, false, false},
              {4, 640, 360, -2, false, false},
              {5, 20, 40, 0, true, false},
              {6, 20, 40, 0, false, true}};
  for (const auto& r : rows) {
    input.begin_frame();
    script->apply(r.frame, input);
    EXPECT_FLOAT_EQ(input.pointer().x, r.x) << r.frame;
    EXPECT_FLOAT_EQ(input.pointer().y, r.y) << r.frame;
    EXPECT_FLOAT_EQ(input.wheel(), r.wheel) << r.frame;
    EXPECT_EQ(input.key_down("Mouse2"), r.middle_down) << r.frame;
    EXPECT_EQ(input.key_up("Mouse2"), r.middle_up) << r.frame;
  }
  EXPECT_FLOAT_EQ(input.wheel_scroll(), 0);
  input.add_wheel(-2);
  // Two notches down scroll by -0.2, a tenth per notch, while wheel() reports whole notches.
  EXPECT_FLOAT_EQ(input.wheel_scroll(), -0.2f);
}

}  // namespace
}  // namespace grotto::platform
