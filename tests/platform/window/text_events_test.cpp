// The event pump's typing: SDL text events, key auto-repeats and the input method's composition.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/window/window.hpp"

namespace grotto::platform {
namespace {

// Key, text and composition events are queued by hand and pumped once through a headless window
// into a local InputState. Typing comes out as one ordered list of text and key entries, with
// presses and the composition read separately.
class TextEvents : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WindowOptions o;
    o.headless = true;
    o.width = 64;
    o.height = 32;
    window = new Window(o);
  }
  static void TearDownTestSuite() {
    delete window;
    window = nullptr;
  }
  static void push_key(SDL_Keycode key, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // The scancode stays zero (unknown), so the key's name has to come from its key code.
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
  }
  static void push_text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and the last byte is never written, so the text stays terminated.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
  }
  static Window* window;
};
Window* TextEvents::window = nullptr;

TEST_F(TextEvents, TextRepeatsAndCompositionReachTheInputStateInOrder) {
  push_text("あa");
  push_key(SDLK_BACKSPACE, false);
  push_key(SDLK_BACKSPACE, true);  // auto-repeat: typing only, no new press
  push_text("-");
  SDL_Event e{};
  e.type = SDL_TEXTEDITING;
  std::strncpy(e.edit.text, "にほ", sizeof e.edit.text - 1);
  e.edit.start = 1;
  e.edit.length = 1;
  SDL_PushEvent(&e);

  InputState input;
  input.begin_frame();
  ASSERT_TRUE(window->pump_events(input));
  using Kind = InputState::TypingEvent::Kind;
  // Five events give four entries, since the composition is not part of the typing list.
  ASSERT_EQ(input.typing().size(), 4u);
  EXPECT_EQ(input.typing()[0].kind, Kind::text);
  EXPECT_EQ(input.typing()[0].value, "あa");
  EXPECT_EQ(input.typing()[1].value, "Backspace");
  EXPECT_EQ(input.typing()[2].kind, Kind::key);
  EXPECT_EQ(input.typing()[2].value, "Backspace");
  EXPECT_EQ(input.typing()[3].value, "-");
  // Two key-down events but one press: the repeat shows only in the typing list.
  EXPECT_EQ(input.keys_down(), std::vector<std::string>{"Backspace"});
  EXPECT_EQ(input.composition().text, "にほ");
  // Counted in characters, not bytes: 1 is after "に", which takes three bytes in UTF-8.
  EXPECT_EQ(input.composition().cursor, 1);
  EXPECT_EQ(input.composition().length, 1);
}

}  // namespace
}  // namespace grotto::platform
