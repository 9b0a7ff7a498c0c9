#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grotto::platform {

// True for a name of the key-name table ("Z", "Return", "UpArrow", "Print", "F5", "Mouse0", ...).
bool is_key_name(std::string_view name);
// Every name of the table, in table order.
const std::vector<std::string>& key_names();

// The input of one frame: keys that went down, are held and went up (mouse buttons are the keys
// "Mouse0" left, "Mouse1" right, "Mouse2" middle), the pointer in screen pixels with the origin
// at the bottom-left and y growing upwards, and the wheel steps of the frame. The frame loop
// fixes it before the frame's routines run.
class InputState {
 public:
  struct Point {
    float x = 0, y = 0;
  };

  // Forgets the edges, typing and wheel of the last frame; held keys stay held.
  void begin_frame();
  void press(std::string_view name);
  void release(std::string_view name);
  void release_all();

  bool key_down(std::string_view name) const { return contains(down_, name); }
  bool key(std::string_view name) const { return contains(held_, name); }
  bool key_up(std::string_view name) const { return contains(up_, name); }
  bool any_key_down() const { return !down_.empty(); }
  // In the order they happened.
  const std::vector<std::string>& keys_down() const { return down_; }
  const std::vector<std::string>& keys_held() const { return held_; }
  const std::vector<std::string>& keys_up() const { return up_; }

  // Typing of the frame in the order it happened, for text fields: typed text (UTF-8, from the
  // platform's text events or a script's "text" lines) and key presses, new ones (press) and the
  // platform's auto-repeats of held keys (repeat_key, which are no new presses).
  struct TypingEvent {
    enum class Kind { text, key } kind = Kind::text;
    std::string value;  // the text, or the key name
  };
  void type_text(std::string_view utf8);
  void repeat_key(std::string_view name);
  const std::vector<TypingEvent>& typing() const { return typing_; }
  // The input method's text being composed (shown, not yet typed): cursor and selected length
  // in code points. It lasts until the input method changes it.
  struct Composition {
    std::string text;
    int cursor = 0, length = 0;
  };
  void set_composition(Composition composition) { composition_ = std::move(composition); }
  const Composition& composition() const { return composition_; }

  void set_pointer(float x, float y) { pointer_ = {x, y}; }
  Point pointer() const { return pointer_; }
  void add_wheel(float steps) { wheel_ += steps; }
  float wheel() const { return wheel_; }

  // Size of the drawable in pixels (the window's), for mapping logical units.
  void set_screen_size(int width, int height) {
    width_ = width;
    height_ = height;
  }
  int screen_width() const { return width_; }
  int screen_height() const { return height_; }

 private:
  static bool contains(const std::vector<std::string>& v, std::string_view name);
  std::vector<std::string> down_, held_, up_;
  std::vector<TypingEvent> typing_;
  Composition composition_;
  Point pointer_;
  float wheel_ = 0;
  int width_ = 1280, height_ = 720;
};

// Scripted input read from a text file, one event a line:
//   FRAME key NAME down|up
//   FRAME click X Y [left|right]
//   FRAME text TEXT
// Frames count from 1. X and Y are logical units (1280 x 720, y up), turned into screen pixels by
// the window's scale when applied. A click moves the pointer and presses the button in FRAME and
// releases it in FRAME+1. TEXT is typed as it stands: the rest of the line after "text" and one
// space (so it may hold spaces; it cannot hold "#"). "#" starts a comment; blank lines are
// skipped.
class InputScript {
 public:
  struct Event {
    enum class Kind { press, release, move, text } kind;
    std::string name;    // key name for press and release; the typed text
    float x = 0, y = 0;  // logical units for move
  };

  // Nothing and `error` set ("FILE:LINE: what is wrong") when a line cannot be read.
  static std::optional<InputScript> parse(std::string_view text, std::string_view source_name,
                                          std::string* error);
  static std::optional<InputScript> load(const std::string& path, std::string* error);

  const std::vector<Event>& events_at(std::uint64_t frame) const;
  std::uint64_t last_frame() const { return frames_.empty() ? 0 : frames_.rbegin()->first; }
  // Applies the frame's events to the input state (after its begin_frame).
  void apply(std::uint64_t frame, InputState& input) const;

  static constexpr float logical_width = 1280, logical_height = 720;

 private:
  std::map<std::uint64_t, std::vector<Event>> frames_;
};

}  // namespace grotto::platform
