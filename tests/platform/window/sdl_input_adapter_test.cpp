// SDL events into the input state: keys by their place (scancode), every mouse button, the
// wheel's direction and fingers in drawable pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/window/window.hpp"

namespace grotto::platform {
namespace {

// Synthetic SDL events are pushed onto SDL's queue, and one pump on a small headless window turns
// them into an InputState that the tests then read. The window is shared by the suite, while each
// test starts with a fresh input state. Within a test the order is push, begin_frame, pump_events,
// then the checks.
class SdlInput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WindowOptions o;
    o.headless = true;
    o.width = 200;
    o.height = 100;
    window = new Window(o);
  }
  static void TearDownTestSuite() {
    delete window;
    window = nullptr;
  }
  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  static void key(Uint32 type, SDL_Scancode sc, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = sym;
    push(e);
  }
  static void button(Uint32 type, Uint8 b) {
    SDL_Event e{};
    e.type = type;
    e.button.button = b;
    e.button.x = 50;
    e.button.y = 25;
    push(e);
  }
  static Window* window;
  InputState input;
};
Window* SdlInput::window = nullptr;

TEST_F(SdlInput, ScancodesNameTheKeysAsOnAUsLayout) {
  const struct {
    SDL_Scancode sc;
    const char* name;
  } rows[] = {{SDL_SCANCODE_Z, "Z"},
              {SDL_SCANCODE_0, "Alpha0"},
              {SDL_SCANCODE_9, "Alpha9"},
              {SDL_SCANCODE_KP_0, "Keypad0"},
              {SDL_SCANCODE_KP_8, "Keypad8"},
              {SDL_SCANCODE_KP_ENTER, "KeypadEnter"},
              {SDL_SCANCODE_GRAVE, "BackQuote"},
              {SDL_SCANCODE_APOSTROPHE, "Quote"},
              {SDL_SCANCODE_RCTRL, "RightControl"},
              {SDL_SCANCODE_NUMLOCKCLEAR, "Numlock"},
              {SDL_SCANCODE_SCROLLLOCK, "ScrollLock"},
              {SDL_SCANCODE_F15, "F15"},
              {SDL_SCANCODE_LEFT, "LeftArrow"},
              {SDL_SCANCODE_PRINTSCREEN, "Print"}};
  for (const auto& r : rows) {
    // Checking both functions keeps them in step: a name the scancode lookup returns must also be
    // one is_key_name accepts.
    EXPECT_EQ(key_name_for_scancode(r.sc), r.name);
    EXPECT_TRUE(is_key_name(r.name)) << r.name;
  }
  // A key without a name gives an empty string.
  EXPECT_EQ(key_name_for_scancode(SDL_SCANCODE_APPLICATION), "");

  // The place decides, not the key code a layout gives it ("Z" where a German layout has Y).
  key(SDL_KEYDOWN, SDL_SCANCODE_Z, SDLK_y);
  input.begin_frame();
  window->pump_events(input);
  EXPECT_TRUE(input.key_down("Z"));
  EXPECT_FALSE(input.key("Y"));
}

TEST_F(SdlInput, EveryMouseButtonAndPressAndReleaseInOneFrame) {
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X2);
  input.begin_frame();
  window->pump_events(input);
  // Names follow the order of the presses. SDL counts middle before right, but here right is
  // Mouse1 and middle Mouse2.
  EXPECT_EQ(input.keys_down(),
            (std::vector<std::string>{"Mouse0", "Mouse2", "Mouse1", "Mouse3", "Mouse4"}));
  EXPECT_TRUE(input.key_up("Mouse0"));  // the click within one frame is not lost
  // The release came in the same pump, yet the button still counts as held for this frame; the
  // next frame drops it.
  EXPECT_TRUE(input.key("Mouse0"));
  // SDL counts y from the top, the input state from the bottom: 100 - 25 = 75.
  EXPECT_FLOAT_EQ(input.pointer().y, 75);
  input.begin_frame();
  window->pump_events(input);
  EXPECT_FALSE(input.key("Mouse0"));
  EXPECT_TRUE(input.key("Mouse2"));
}

TEST_F(SdlInput, WheelNotchesFollowTheFlippedFlagAndFingersArePixels) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = 1;
  e.wheel.preciseY = 1;
  push(e);
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  // Only preciseY changes and y stays 1, so the total below also shows which of the two is read.
  e.wheel.preciseY = 3;  // a flipped (natural) wheel reports the opposite sign
  push(e);
  // The event is a union, so the wheel's values must be cleared before the finger's fields are
  // set.
  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 3;
  e.tfinger.x = 0.25f;
  e.tfinger.y = 0.2f;  // near the top
  push(e);
  input.begin_frame();
  window->pump_events(input);
  // 1 for the plain notch and -3 for the flipped one; reading y instead would give 0.
  EXPECT_FLOAT_EQ(input.wheel(), -2);
  EXPECT_FLOAT_EQ(input.wheel_scroll(), -0.2f);
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_FLOAT_EQ(input.touches()[0].position.x, 50);
  // Finger positions are fractions of the window: 0.2 * 100 is 20 from the top, so 80 from the
  // bottom.
  EXPECT_FLOAT_EQ(input.touches()[0].position.y, 80);
  EXPECT_TRUE(input.key_down("Mouse0"));
  EXPECT_FLOAT_EQ(input.pointer().y, 80);
}

}  // namespace
}  // namespace grotto::platform
