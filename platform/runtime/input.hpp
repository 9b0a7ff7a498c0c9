#pragma once

// The input of a frame: InputState (keys down / held / up by name, edges latched within a frame,
// the pointer in pixels with y up, wheel notches and wheel_scroll at 0.1 a notch, fingers with
// phases, the first one also the mouse, the frame's typing: text and key presses with
// auto-repeats in order, the input method's composition), InputScript (--input files), and the
// key-name table in the one order the game lists keys.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grotto::platform {

// True for a name of the key-name table ("Z", "Return", "UpArrow", "Print", "F5", "Mouse0", ...).
bool is_key_name(std::string_view name);
// Every name of the table, in table order: the one order in which keys are listed to the game
// (Backspace, Tab, Return, Escape, Space, punctuation, Alpha0-9, A-Z, Delete, the keypad, the
// arrows, the editing keys, F1-F15, the locks, the modifiers, Print, Pause, Mouse0-4).
const std::vector<std::string>& key_names();

// Phase of one finger in this frame.
enum class TouchPhase { began, moved, stationary, ended, cancelled };

// The input of one frame: keys that went down, are held and went up (mouse buttons are the keys
// "Mouse0" left, "Mouse1" right, "Mouse2" middle, "Mouse3" and "Mouse4" the side buttons), the
// pointer in screen pixels with the origin at the bottom-left and y growing upwards, the wheel
// notches of the frame and the fingers on the screen. The frame loop fixes it before the frame's
// routines run.
//
// Edges latch until the next frame: a key pressed and released within one frame is down, held
// and up in that frame (and no longer held in the next), so no press is lost between two frames.
// The first finger on an empty screen is also the mouse: its touch presses "Mouse0", its lift
// releases it, and the pointer follows it.
class InputState {
 public:
  struct Point {
    float x = 0, y = 0;
  };
  struct Touch {
    std::int64_t id = 0;
    TouchPhase phase = TouchPhase::began;
    Point position;  // screen pixels, y up
  };

  // Forgets the edges, typing, wheel and lifted fingers of the last frame; held keys stay held
  // and the remaining fingers become stationary.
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
  // Wheel notches (positive away from the player, up); fractions come from smooth wheels.
  void add_wheel(float steps) { wheel_ += steps; }
  float wheel() const { return wheel_; }
  // The wheel as the game reads it: 0.1 per notch.
  float wheel_scroll() const { return wheel_ * wheel_scroll_per_notch; }
  static constexpr float wheel_scroll_per_notch = 0.1f;

  // Fingers, by the platform's id, positions in screen pixels with y up. A finger lifted (or
  // cancelled) in this frame is still listed with that phase until the next begin_frame.
  void touch_down(std::int64_t id, float x, float y);
  void touch_move(std::int64_t id, float x, float y);
  void touch_up(std::int64_t id, float x, float y);
  void touch_cancel(std::int64_t id);
  // In the order they touched down; empty when no finger touches.
  const std::vector<Touch>& touches() const { return touches_; }

  // Size of the drawable in pixels (the window's), for mapping logical units.
  void set_screen_size(int width, int height) {
    width_ = width;
    height_ = height;
  }
  int screen_width() const { return width_; }
  int screen_height() const { return height_; }

 private:
  static bool contains(const std::vector<std::string>& v, std::string_view name);
  Touch* find_touch(std::int64_t id);
  void end_touch(std::int64_t id, TouchPhase phase);
  std::vector<std::string> down_, held_, up_;
  std::vector<TypingEvent> typing_;
  Composition composition_;
  std::vector<std::string> release_at_next_frame_;  // released in the frame they went down
  Point pointer_;
  float wheel_ = 0;
  std::vector<Touch> touches_;
  std::optional<std::int64_t> mouse_finger_;  // the finger that acts as the mouse
  int width_ = 1280, height_ = 720;
};

// Scripted input read from a text file, one line an action, acting in file order:
//   FRAME key NAME down|up
//   FRAME click X Y [left|right|middle]
//   FRAME move X Y
//   FRAME wheel N
//   FRAME text TEXT
//   +N ...                                    any line, N frames after the previous line acted
//   box NAME [left|right|middle] [within F]   a click at the centre of a box a wait offers
//   tap until box NAME [every K] [at X Y]     left clicks every K frames until the box is offered
//   repeat until box NAME [within F]          the lines up to "end" again and again, until the
//   end                                       box NAME is offered
//   quit                                      the run ends after this frame
// Frames count from 1. X and Y are logical units (1280 x 720, y up), turned into screen pixels by
// the window's scale when applied; they and N are finite numbers of at most 1000000 in size
// ("nan", "inf" and larger numbers are refused as not numbers). A click moves the pointer and
// presses the button in FRAME and releases it in FRAME+1. "move" only moves the pointer. "wheel"
// turns the wheel by N notches (negative towards the player, down). TEXT is typed as it stands: the
// rest of the line after "text" and one space (so it may hold spaces; it cannot hold "#"). "#"
// starts a comment; blank lines are skipped; a UTF-8 byte-order mark before the first line is
// skipped. A word of the file that an error line echoes is cut at 200 characters (then "…"), its
// control bytes shown as \t, \r or \xNN.
//
// Anchored lines. "box" waits until a running input wait offers a box whose picture or
// left-click result is NAME (a trailing "*" matches a prefix) and clicks at the picture's centre
// in the next frame (the frame in which the script sees it). "tap until box" clicks at (X, Y)
// (default 640 360) every K frames (default 30), the first at once, until such a box is offered.
// A "box", "tap" or "quit" line without FRAME or +N acts as soon as the line before it has acted;
// FRAME on a line after an anchored one acts at FRAME, or at once when FRAME has passed. A line
// still waiting after F frames (default 9000) ends the run with status 1 and an engine-log line
// naming the file, the line and the boxes on offer. Files of FRAME lines alone act at their
// frames whatever their order.
//
// A repeat block plays a part of unknown length (a battle's turns): its first line must be a box
// line. "repeat until box NAME" waits until either the box NAME or the box of the block's first
// line is offered (NAME first): NAME goes on after the block's "end" without a click, the other
// runs the block's lines, and "end" comes back to the "repeat" line. It is an anchored line (the
// timing rules above apply to it and to the lines after it); blocks do not nest; a "repeat" still
// waiting after F frames (default 9000) ends the run as a "box" line does, naming both boxes.
class InputScript {
 public:
  struct Event {
    enum class Kind { press, release, move, wheel, text } kind;
    std::string name;    // key name for press and release; the typed text
    float x = 0, y = 0;  // logical units for move; x is the notches of a wheel
  };
  // A click box on offer in a running input wait: its picture, its left-click result and the
  // pointer position (logical units, y up) that hits the picture's centre.
  struct OfferedBox {
    std::string picture;
    std::string left_click;
    float x = 0, y = 0;
    std::uint64_t wait = 0;  // the wait that offers it: a box line clicks each wait once
  };
  using BoxLister = std::function<std::vector<OfferedBox>()>;

  // Nothing and `error` set ("FILE:LINE: what is wrong") when a line cannot be read.
  static std::optional<InputScript> parse(std::string_view text, std::string_view source_name,
                                          std::string* error);
  static std::optional<InputScript> load(const std::string& path, std::string* error);

  // The boxes on offer, asked for by the anchored lines at the start of each frame; without a
  // lister no box is ever offered.
  void set_box_lister(BoxLister lister) { boxes_ = std::move(lister); }

  // The events at fixed frames (the FRAME lines before the first anchored line, and what the
  // anchored lines have emitted so far).
  const std::vector<Event>& events_at(std::uint64_t frame) const;
  std::uint64_t last_frame() const { return frames_.empty() ? 0 : frames_.rbegin()->first; }
  // Applies the frame's events to the input state (after its begin_frame), frames in rising
  // order: the anchored lines move on as they act.
  void apply(std::uint64_t frame, InputState& input);
  // Set once a "quit" line acted (0) or a line waited too long (1): the run should end after the
  // frame just applied with this status.
  std::optional<int> quit_request() const { return quit_; }
  // True once every line has acted and no event lies after `frame`: the script gives no more
  // input.
  bool spent(std::uint64_t frame) const {
    return next_step_ == steps_.size() && last_frame() <= frame;
  }

  static constexpr float logical_width = 1280, logical_height = 720;
  static constexpr std::uint64_t default_within = 9000;
  static constexpr std::uint64_t default_tap_every = 30;

 private:
  // A line that acts once the line before it has acted.
  struct Step {
    enum class Timing { after_previous, frame, relative } timing = Timing::after_previous;
    std::uint64_t at = 0;  // the frame, or the frames after the previous line
    enum class Kind { events, box, tap, quit, repeat, end } kind = Kind::events;
    std::vector<Event> now, next;  // events: those of the acting frame and of the one after
    std::string box;               // box and tap: the name (prefix when `prefix`)
    bool prefix = false;
    std::string button = "Mouse0";  // box: the button clicked
    std::uint64_t within = default_within;
    std::uint64_t every = default_tap_every;
    float x = 640, y = 360;  // tap: where
    std::size_t pair = 0;    // repeat: the index of its "end"; end: the index of its "repeat"
    std::size_t line = 0;
    std::optional<std::uint64_t> due;  // set when the line before has acted
  };
  static bool read_timing(std::string_view w, Step& step);
  // Nothing, or what is wrong with the line.
  static std::optional<std::string> read_box_line(const std::vector<std::string_view>& w,
                                                  Step& step);
  static std::optional<std::string> read_tap_line(const std::vector<std::string_view>& w,
                                                  Step& step);
  static std::optional<std::string> read_repeat_line(const std::vector<std::string_view>& w,
                                                     Step& step);
  static void read_box_name(std::string_view w, Step& step);
  static void apply_event(const Event& e, InputState& input);
  // The first box on offer that `step` names.
  std::optional<OfferedBox> offered(const Step& step, const std::vector<OfferedBox>& boxes) const;
  void click(std::uint64_t frame, float x, float y, const std::string& button, InputState& input);
  void time_out(const Step& step, const std::vector<OfferedBox>& boxes);
  // A repeat line: past its block when its box is offered, into it when the block's first box
  // is; false while neither.
  bool repeat(std::uint64_t frame, const std::vector<OfferedBox>& boxes);

  std::map<std::uint64_t, std::vector<Event>> frames_;
  std::optional<std::uint64_t> quit_frame_;  // a "quit" among the fixed lines
  std::vector<Step> steps_;
  std::size_t next_step_ = 0;
  std::uint64_t last_acted_ = 0;  // frame in which the line before steps_[next_step_] acted
  std::vector<std::uint64_t> clicked_waits_;  // waits a box line has clicked
  std::string source_;
  BoxLister boxes_;
  std::optional<int> quit_;
};

}  // namespace grotto::platform
