/*
 * Keeps the state of keys, mouse, touches and typing for one frame at a time, and plays an input
 * script into it. begin_frame drops what belonged to the last frame before new input arrives. The
 * parser files plain lines under their frame until the first line that depends on a box, and from
 * there on builds a list of steps. apply first replays the events filed under the frame, then runs
 * the steps that are due, and files button releases under the next frame, so it must be called for
 * each frame in turn.
 */
#include "platform/runtime/input.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/runtime/log.hpp"

namespace grotto::platform {
namespace {

std::vector<std::string> make_key_names() {
  std::vector<std::string> n = {"Backspace",   "Tab",       "Return",       "Escape",
                                "Space",       "Quote",     "Comma",        "Minus",
                                "Period",      "Slash",     "Semicolon",    "Equals",
                                "LeftBracket", "Backslash", "RightBracket", "BackQuote"};
  for (char c = '0'; c <= '9'; ++c) n.push_back(std::string("Alpha") + c);
  for (char c = 'A'; c <= 'Z'; ++c) n.emplace_back(1, c);
  n.emplace_back("Delete");
  for (char c = '0'; c <= '9'; ++c) n.push_back(std::string("Keypad") + c);
  for (const char* s : {"KeypadPeriod", "KeypadDivide", "KeypadMultiply", "KeypadMinus",
                        "KeypadPlus", "KeypadEquals", "KeypadEnter", "UpArrow", "DownArrow",
                        "RightArrow", "LeftArrow", "Insert", "Home", "End", "PageUp", "PageDown"})
    n.emplace_back(s);
  for (int i = 1; i <= 15; ++i) n.push_back("F" + std::to_string(i));
  for (const char* s : {"Numlock", "CapsLock", "ScrollLock", "RightShift", "LeftShift",
                        "RightControl", "LeftControl", "RightAlt", "LeftAlt", "Print", "Pause",
                        "Mouse0", "Mouse1", "Mouse2", "Mouse3", "Mouse4"})
    n.emplace_back(s);
  return n;
}

// The words are views into the line, so its text must outlive them; parse also relies on this to
// find where the text of a text event starts.
std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool read_frame(std::string_view w, std::uint64_t& frame) {
  auto r = std::from_chars(w.data(), w.data() + w.size(), frame);
  // Requiring the end of the word refuses "12x", and frames count from 1, so 0 is refused as well.
  return r.ec == std::errc() && r.ptr == w.data() + w.size() && frame >= 1;
}

// A number of at most a million: "nan", "inf" and numbers near the float range read as floats
// but are no position (scaled to the window they would overflow).
bool read_number(std::string_view w, float& v) {
  constexpr float limit = 1e6f;
  auto r = std::from_chars(w.data(), w.data() + w.size(), v);
  return r.ec == std::errc() && r.ptr == w.data() + w.size() && std::isfinite(v) &&
         std::fabs(v) <= limit;
}

// Unlike read_frame this takes 0, so "+0" means the same frame as the line before.
bool read_count(std::string_view w, std::uint64_t& n) {
  auto r = std::from_chars(w.data(), w.data() + w.size(), n);
  return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

// An unknown word leaves the button as it was; read_box_line depends on that to keep the default
// and then try the word as "within".
bool read_button(std::string_view w, std::string& button) {
  if (w == "left") {
    button = "Mouse0";
  } else if (w == "right") {
    button = "Mouse1";
  } else if (w == "middle") {
    button = "Mouse2";
  } else {
    return false;
  }
  return true;
}

// An optional "WORD N" at w[i] (N a whole number from 1), i moved past it; false when WORD
// stands there without such a number.
bool read_counted(const std::vector<std::string_view>& w, std::size_t& i, std::string_view word,
                  std::uint64_t& n) {
  // A missing word is no error and leaves n at its default; a word that belongs to nothing is
  // caught by the caller, which checks that i reached the end.
  if (i >= w.size() || w[i] != word) return true;
  if (i + 1 >= w.size() || !read_frame(w[i + 1], n)) return false;
  i += 2;
  return true;
}

// The actions that may open a line without a timing. Membership here does not switch parse to
// steps: a quit line before any box, tap or repeat still goes to a fixed frame.
bool is_anchored_action(std::string_view w) {
  return w == "box" || w == "tap" || w == "quit" || w == "repeat" || w == "end";
}

// A piece of the file echoed in an error line: at most shown_max characters (then "…"), control
// bytes as \t, \r or \xNN, so a hostile file can neither flood the log nor steer the terminal.
constexpr std::size_t shown_max = 200;

std::string shown(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool continuation = (byte & 0xC0) == 0x80;
    // Characters are counted at their first byte, so a UTF-8 character is never cut in half; the
    // ellipsis replaces the 201st character.
    if (!continuation && characters++ == shown_max) {
      out += "…";
      break;
    }
    if (byte == '\t') {
      out += "\\t";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      // Two hex digits, high half first: byte 0x1B is written as \x1B.
      out += "\\x";
      out += hex[byte >> 4];
      out += hex[byte & 0xF];
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

// "\"" + the piece as shown + "\"".
std::string quoted(std::string_view text) {
  return "\"" + shown(text) + "\"";
}

}  // namespace

// "FRAME" or "+N".
bool InputScript::read_timing(std::string_view w, Step& step) {
  // The plus sign is cut off because from_chars does not accept one.
  if (w.starts_with('+')) {
    step.timing = Step::Timing::relative;
    return read_count(w.substr(1), step.at);
  }
  step.timing = Step::Timing::frame;
  return read_frame(w, step.at);
}

// box NAME [left|right|middle] [within F]
std::optional<std::string> InputScript::read_box_line(const std::vector<std::string_view>& w,
                                                      Step& step) {
  const std::string usage = "expected: box NAME [left|right|middle] [within F]";
  step.kind = Step::Kind::box;
  // w[0] holds the timing, possibly empty, and w[1] the action, so the name is the third word.
  if (w.size() < 3) return usage;
  read_box_name(w[2], step);
  std::size_t i = 3;
  // The order of the options is fixed: "box A within 5 left" is refused, with "left" reported as
  // the word left over.
  if (i < w.size() && read_button(w[i], step.button)) ++i;
  if (!read_counted(w, i, "within", step.within))
    return "within needs a whole number of frames from 1";
  if (i != w.size()) return usage + ", not " + quoted(w[i]);
  return std::nullopt;
}

// tap until box NAME [every K] [at X Y]
std::optional<std::string> InputScript::read_tap_line(const std::vector<std::string_view>& w,
                                                      Step& step) {
  const std::string usage = "expected: tap until box NAME [every K] [at X Y]";
  step.kind = Step::Kind::tap;
  if (w.size() < 5 || w[2] != "until" || w[3] != "box") return usage;
  read_box_name(w[4], step);
  std::size_t i = 5;
  // A count given here is at least 1, which keeps the remainder by step.every in apply defined.
  if (!read_counted(w, i, "every", step.every))
    return "every needs a whole number of frames from 1";
  if (i < w.size() && w[i] == "at") {
    // Both numbers must be present before they are read; the error is the same for a missing and a
    // malformed one.
    if (i + 2 >= w.size() || !read_number(w[i + 1], step.x) || !read_number(w[i + 2], step.y))
      return "the tap position must be two numbers";
    i += 3;
  }
  if (i != w.size()) return usage + ", not " + quoted(w[i]);
  return std::nullopt;
}

// repeat until box NAME [within F]
std::optional<std::string> InputScript::read_repeat_line(const std::vector<std::string_view>& w,
                                                         Step& step) {
  const std::string usage = "expected: repeat until box NAME [within F]";
  step.kind = Step::Kind::repeat;
  if (w.size() < 5 || w[2] != "until" || w[3] != "box") return usage;
  read_box_name(w[4], step);
  std::size_t i = 5;
  if (!read_counted(w, i, "within", step.within))
    return "within needs a whole number of frames from 1";
  if (i != w.size()) return usage + ", not " + quoted(w[i]);
  return std::nullopt;
}

// NAME, or a prefix written NAME*.
void InputScript::read_box_name(std::string_view w, Step& step) {
  // A lone "*" is an ordinary name, since a prefix needs at least one character: "Menu*" matches
  // names starting with "Menu".
  step.prefix = w.size() > 1 && w.back() == '*';
  step.box = std::string(step.prefix ? w.substr(0, w.size() - 1) : w);
}

const std::vector<std::string>& key_names() {
  // Built once on the first call, so the returned reference stays valid.
  static const std::vector<std::string> names = make_key_names();
  return names;
}

bool is_key_name(std::string_view name) {
  const auto& n = key_names();
  return std::find(n.begin(), n.end(), name) != n.end();
}

bool InputState::contains(const std::vector<std::string>& v, std::string_view name) {
  return std::find(v.begin(), v.end(), name) != v.end();
}

// Must run before the frame's input is fed in, as it empties the lists of keys that went down or
// up. Keys pressed and released within the last frame leave the held list here, without a second
// entry in up_.
void InputState::begin_frame() {
  down_.clear();
  up_.clear();
  typing_.clear();
  for (const auto& k : release_at_next_frame_)
    if (auto it = std::find(held_.begin(), held_.end(), k); it != held_.end()) held_.erase(it);
  release_at_next_frame_.clear();
  wheel_ = 0;
  // An ended or cancelled touch stays listed for the rest of its frame so that readers can see the
  // end, and goes now. The remaining ones become stationary until they move again.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::ended || t.phase == TouchPhase::cancelled;
  });
  for (auto& t : touches_) t.phase = TouchPhase::stationary;
}

void InputState::press(std::string_view name) {
  // An entry here means the key was released earlier in this same frame, since begin_frame empties
  // the list.
  if (auto it = std::find(release_at_next_frame_.begin(), release_at_next_frame_.end(), name);
      it != release_at_next_frame_.end()) {
    // Pressed, released and pressed again in one frame: it stays held.
    release_at_next_frame_.erase(it);
    typing_.push_back({TypingEvent::Kind::key, std::string(name)});
    return;
  }
  if (contains(held_, name)) return;  // key repeat is not a new press
  held_.emplace_back(name);
  if (!contains(down_, name)) down_.emplace_back(name);
  typing_.push_back({TypingEvent::Kind::key, std::string(name)});
}

void InputState::type_text(std::string_view utf8) {
  if (!utf8.empty()) typing_.push_back({TypingEvent::Kind::text, std::string(utf8)});
}

void InputState::repeat_key(std::string_view name) {
  if (contains(held_, name)) typing_.push_back({TypingEvent::Kind::key, std::string(name)});
}

void InputState::release(std::string_view name) {
  // A key that is not held, or whose release is already pending, reports no further release.
  auto it = std::find(held_.begin(), held_.end(), name);
  if (it == held_.end() || contains(release_at_next_frame_, name)) return;
  if (!contains(up_, name)) up_.emplace_back(name);
  // Dropping the key at once would hide a quick tap from code that asks for held keys. Pressed and
  // released in frame 5, it is down, up and held in 5, and no longer held from 6.
  if (contains(down_, name)) {
    // Went down in this frame: it counts as held for this frame too.
    release_at_next_frame_.emplace_back(name);
    return;
  }
  held_.erase(it);
}

void InputState::release_all() {
  // Works on a copy because release erases from held_ while the loop runs.
  auto held = held_;
  for (const auto& k : held) release(k);
}

// Skips finished touches, so an id used again within the same frame starts a new touch. The
// pointer leads into touches_ and must not be kept across an insertion.
InputState::Touch* InputState::find_touch(std::int64_t id) {
  for (auto& t : touches_)
    if (t.id == id && t.phase != TouchPhase::ended && t.phase != TouchPhase::cancelled) return &t;
  return nullptr;
}

void InputState::touch_down(std::int64_t id, float x, float y) {
  // A second down for a live touch merely moves it; the mouse pointer and the button are left
  // alone.
  if (Touch* t = find_touch(id)) {
    t->position = {x, y};
    return;
  }
  // Asked before the new touch is added, or it would count itself. The finger that plays the mouse
  // is chosen only when no other finger is down, so a second finger does not take over after the
  // first lifts.
  bool first = std::none_of(touches_.begin(), touches_.end(), [](const Touch& t) {
    return t.phase != TouchPhase::ended && t.phase != TouchPhase::cancelled;
  });
  touches_.push_back({id, TouchPhase::began, {x, y}});
  if (first && !mouse_finger_) {
    mouse_finger_ = id;
    // The pointer moves before the press, so the button goes down at the finger's place.
    set_pointer(x, y);
    press("Mouse0");
  }
}

void InputState::touch_move(std::int64_t id, float x, float y) {
  Touch* t = find_touch(id);
  if (!t) return;
  t->position = {x, y};
  // A touch that began in this frame stays "began", so its start is not overwritten by a move in
  // the same frame.
  if (t->phase == TouchPhase::stationary) t->phase = TouchPhase::moved;
  if (mouse_finger_ == id) set_pointer(x, y);
}

void InputState::touch_up(std::int64_t id, float x, float y) {
  // The last position is stored before end_touch, because find_touch no longer returns the touch
  // once it has ended.
  if (Touch* t = find_touch(id)) t->position = {x, y};
  if (mouse_finger_ == id) set_pointer(x, y);
  end_touch(id, TouchPhase::ended);
}

void InputState::touch_cancel(std::int64_t id) {
  end_touch(id, TouchPhase::cancelled);
}

void InputState::end_touch(std::int64_t id, TouchPhase phase) {
  Touch* t = find_touch(id);
  if (!t) return;
  t->phase = phase;
  if (mouse_finger_ == id) {
    // The finger is forgotten as its button is released; a later first finger can then take the
    // mouse over. A cancelled touch releases the button too.
    mouse_finger_.reset();
    release("Mouse0");
  }
}

// Reads the script line by line and stops at the first error, which is reported as source:line:
// reason if error is given. Words are checked before the line is stored, and no partly read script
// is returned.
std::optional<InputScript> InputScript::parse(std::string_view text, std::string_view source_name,
                                              std::string* error) {
  InputScript script;
  script.source_ = std::string(source_name);
  std::size_t line_no = 0, pos = 0;
  // A byte-order mark before the first line (an editor's UTF-8 file) is no part of it.
  if (text.starts_with("\xEF\xBB\xBF")) pos = 3;
  // While every line so far acts at a frame known here, the lines go straight into frames_;
  // from the first anchored line on they become steps that act one after another.
  std::uint64_t previous_frame = 0;
  bool anchored = false;
  std::optional<std::size_t> open_repeat;  // the step index of a repeat line before its end
  auto fail = [&](const std::string& what) {
    if (error) *error = std::string(source_name) + ":" + std::to_string(line_no) + ": " + what;
    return std::nullopt;
  };
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    // A hash starts a comment anywhere in the line, inside the text of a text event too.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto w = split_words(line);
    if (w.empty()) {
      if (end == text.size()) break;
      continue;
    }
    Step step;
    step.line = line_no;
    // w[0] is the timing, w[1] the action; the anchored actions may come without a timing.
    if (is_anchored_action(w[0])) {
      // An empty word takes the place of the timing, so the checks below find the action at w[1]
      // either way.
      w.insert(w.begin(), std::string_view());
    } else if (!read_timing(w[0], step)) {
      return fail("the frame must be a whole number from 1 (or +N), not " + quoted(w[0]));
    }
    if (w.size() < 2)
      return fail(
          "expected \"key\", \"click\", \"move\", \"wheel\", \"text\", \"box\", \"tap\", "
          "\"repeat\", \"end\" or \"quit\" after the frame");
    // "now" holds what happens when the line acts, "next" what follows one frame later.
    std::vector<Event>& now = step.now;
    std::vector<Event>& next = step.next;
    if (w[1] == "key") {
      if (w.size() != 4) return fail("expected: FRAME key NAME down|up");
      if (!is_key_name(w[2])) return fail("unknown key name " + quoted(w[2]));
      Event e;
      e.name = std::string(w[2]);
      if (w[3] == "down") {
        e.kind = Event::Kind::press;
      } else if (w[3] == "up") {
        e.kind = Event::Kind::release;
      } else {
        return fail("expected \"down\" or \"up\", not " + quoted(w[3]));
      }
      now.push_back(e);
    } else if (w[1] == "click") {
      if (w.size() != 4 && w.size() != 5)
        return fail("expected: FRAME click X Y [left|right|middle]");
      float x = 0, y = 0;
      if (!read_number(w[2], x) || !read_number(w[3], y))
        return fail("the click position must be two numbers");
      std::string button = "Mouse0";
      if (w.size() == 5 && !read_button(w[4], button))
        return fail("expected \"left\", \"right\" or \"middle\", not " + quoted(w[4]));
      Event move;
      move.kind = Event::Kind::move;
      move.x = x;
      move.y = y;
      now.push_back(move);
      now.push_back(Event{Event::Kind::press, button});
      // Releasing a frame later keeps the button held across a frame boundary; the move comes
      // first so that the press lands at the position.
      next.push_back(Event{Event::Kind::release, button});
    } else if (w[1] == "move") {
      if (w.size() != 4) return fail("expected: FRAME move X Y");
      Event move;
      move.kind = Event::Kind::move;
      if (!read_number(w[2], move.x) || !read_number(w[3], move.y))
        return fail("the pointer position must be two numbers");
      now.push_back(move);
    } else if (w[1] == "wheel") {
      Event wheel;
      wheel.kind = Event::Kind::wheel;
      if (w.size() != 3 || !read_number(w[2], wheel.x))
        return fail("expected: FRAME wheel NOTCHES (a number, negative turns down)");
      now.push_back(wheel);
    } else if (w[1] == "text") {
      // The rest of the line after one separator, spaces included.
      std::size_t at = static_cast<std::size_t>(w[1].data() - line.data()) + w[1].size() + 1;
      // Counting from the end of the word "text" keeps further spaces: after "5 text" and two
      // spaces, "hi" is typed with one space in front.
      if (w.size() < 3 || at >= line.size()) return fail("expected: FRAME text TEXT");
      now.push_back(Event{Event::Kind::text, std::string(line.substr(at))});
    } else if (w[1] == "box") {
      if (auto what = read_box_line(w, step)) return fail(*what);
    } else if (w[1] == "tap") {
      if (auto what = read_tap_line(w, step)) return fail(*what);
    } else if (w[1] == "quit") {
      if (w.size() != 2) return fail("expected: quit");
      step.kind = Step::Kind::quit;
    } else if (w[1] == "repeat") {
      if (auto what = read_repeat_line(w, step)) return fail(*what);
    } else if (w[1] == "end") {
      if (w.size() != 2) return fail("expected: end");
      step.kind = Step::Kind::end;
    } else {
      return fail("unknown event " + quoted(w[1]) +
                  " (expected key, click, move, wheel, text, box, tap, repeat, end or quit)");
    }

    // These four depend on the boxes on offer or on the block around them, so their frame cannot
    // be known here. Lines after them wait for them, whatever their own kind.
    if (step.kind == Step::Kind::box || step.kind == Step::Kind::tap ||
        step.kind == Step::Kind::repeat || step.kind == Step::Kind::end)
      anchored = true;
    if (anchored) {
      // The first step counts its relative timing from the last line that had a fixed frame.
      if (script.steps_.empty()) script.last_acted_ = previous_frame;
      const std::size_t index = script.steps_.size();
      // InputScript::repeat looks at the step after the repeat line to decide whether to enter the
      // block, and time_out names it, so it must be a box. An empty block is refused by the same
      // test.
      if (open_repeat && index == *open_repeat + 1 && step.kind != Step::Kind::box)
        return fail("the first line of a repeat block must be a box line");
      if (step.kind == Step::Kind::repeat) {
        if (open_repeat)
          return fail("repeat blocks do not nest (the block of line " +
                      std::to_string(script.steps_[*open_repeat].line) + " is open)");
        open_repeat = index;
      }
      if (step.kind == Step::Kind::end) {
        if (!open_repeat) return fail("end without repeat");
        // Both ends learn each other's index: end jumps back to its repeat, and repeat jumps past
        // its end.
        step.pair = *open_repeat;
        script.steps_[*open_repeat].pair = index;
        open_repeat.reset();
      }
      script.steps_.push_back(std::move(step));
    } else {
      std::uint64_t frame = previous_frame;
      // A fixed frame may lie before the previous line's; a following "+N" then counts from the
      // earlier frame.
      if (step.timing == Step::Timing::frame) frame = step.at;
      if (step.timing == Step::Timing::relative) {
        // One frame is kept in reserve because a click files its release under frame + 1.
        if (step.at > std::numeric_limits<std::uint64_t>::max() - 1 - previous_frame)
          return fail("+" + std::to_string(step.at) + " goes beyond the last frame");
        frame = previous_frame + step.at;
      }
      // A first line without a timing, or with "+0", would otherwise land on frame 0, and frames
      // start at 1.
      frame = std::max<std::uint64_t>(frame, 1);
      for (Event& e : step.now) script.frames_[frame].push_back(std::move(e));
      for (Event& e : step.next) script.frames_[frame + 1].push_back(std::move(e));
      if (step.kind == Step::Kind::quit)
        script.quit_frame_ = std::min(script.quit_frame_.value_or(frame), frame);
      previous_frame = frame;
    }
    if (end == text.size()) break;
  }
  if (open_repeat) {
    // Puts the error on the line of the open repeat, not on the last line of the file.
    line_no = script.steps_[*open_repeat].line;
    return fail("repeat without end");
  }
  return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot open the input file";
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  return parse(s.str(), path, error);
}

const std::vector<InputScript::Event>& InputScript::events_at(std::uint64_t frame) const {
  // Gives the reference something lasting to point to for a frame without events.
  static const std::vector<Event> none;
  auto it = frames_.find(frame);
  return it == frames_.end() ? none : it->second;
}

void InputScript::apply(std::uint64_t frame, InputState& input) {
  // Runs before the steps, so a button still down from the last frame's click is released before a
  // step can press it again.
  for (const auto& e : events_at(frame)) apply_event(e, input);
  // An exit code that is already set is kept, so a failure is not turned into success.
  if (quit_frame_ == frame && !quit_) quit_ = 0;

  std::optional<std::vector<OfferedBox>> boxes;  // asked for once a frame, when a line needs them
  auto on_offer = [&]() -> const std::vector<OfferedBox>& {
    if (!boxes) boxes = boxes_ ? boxes_() : std::vector<OfferedBox>{};
    return *boxes;
  };
  // Several steps can act in one frame; the loop stops at the first that is not due or still has
  // to wait.
  while (next_step_ < steps_.size()) {
    Step& step = steps_[next_step_];
    // Worked out once, when the step's turn comes, since last_acted_ is known only then. A fixed
    // frame that has passed means now: frame 10 after a step that acted at 14 is due at 14.
    if (!step.due) {
      std::uint64_t due = last_acted_;
      if (step.timing == Step::Timing::frame) due = std::max(step.at, last_acted_);
      if (step.timing == Step::Timing::relative)
        due = step.at > std::numeric_limits<std::uint64_t>::max() - last_acted_
                  ? std::numeric_limits<std::uint64_t>::max()
                  : last_acted_ + step.at;
      step.due = std::max<std::uint64_t>(due, 1);
    }
    if (frame < *step.due) break;
    bool acted = true;
    switch (step.kind) {
      case Step::Kind::events:
        for (const Event& e : step.now) apply_event(e, input);
        for (const Event& e : step.next) frames_[frame + 1].push_back(e);
        break;
      case Step::Kind::quit:
        if (!quit_) quit_ = 0;
        break;
      case Step::Kind::box:
        if (auto box = offered(step, on_offer())) {
          // Marked before the click so that the next box line cannot match the same wait again
          // while it is still on offer.
          clicked_waits_.push_back(box->wait);
          click(frame, box->x, box->y, step.button, input);
        } else {
          acted = false;
        }
        break;
      case Step::Kind::tap:
        if (!offered(step, on_offer())) {
          acted = false;
          // Taps on the due frame and then at each interval: due at 100 with every 30, it taps at
          // 100, 130 and 160. Once the box is on offer the step is done, without a click on it.
          if ((frame - *step.due) % step.every == 0) click(frame, step.x, step.y, "Mouse0", input);
        }
        break;
      case Step::Kind::repeat:
        // repeat has already set next_step_, so the shared advance below must be skipped.
        if (repeat(frame, on_offer())) continue;
        acted = false;
        break;
      case Step::Kind::end: {
        // Back to the repeat line, whose lines count their timing afresh.
        const std::size_t head = step.pair;
        // Clears the due frames of the whole block, repeat and end lines included, or the next
        // pass would reuse those of the last. Passes within one frame come to an end because each
        // must click a wait not clicked before.
        for (std::size_t i = head; i <= next_step_; ++i) steps_[i].due.reset();
        last_acted_ = frame;
        next_step_ = head;
        continue;
      }
    }
    if (!acted) {
      // With a due frame of 100 and within 60, the box is looked for up to and including frame
      // 160, and its absence there ends the wait.
      if (frame - *step.due >= step.within) time_out(step, on_offer());
      break;
    }
    last_acted_ = frame;
    ++next_step_;
  }
}

void InputScript::apply_event(const Event& e, InputState& input) {
  switch (e.kind) {
    case Event::Kind::press:
      input.press(e.name);
      break;
    case Event::Kind::release:
      input.release(e.name);
      break;
    case Event::Kind::move:
      // Script positions are in logical units and are scaled to the current window here, so half
      // of logical_width is the middle of the window at any size.
      input.set_pointer(e.x * static_cast<float>(input.screen_width()) / logical_width,
                        e.y * static_cast<float>(input.screen_height()) / logical_height);
      break;
    case Event::Kind::wheel:
      input.add_wheel(e.x);
      break;
    case Event::Kind::text:
      input.type_text(e.name);
      break;
  }
}

// Finds the first box, in the order offered, whose picture or left-click name matches the step;
// nothing if none does.
std::optional<InputScript::OfferedBox> InputScript::offered(
    const Step& step, const std::vector<OfferedBox>& boxes) const {
  auto names = [&](const std::string& s) {
    return step.prefix ? s.starts_with(step.box) : s == step.box;
  };
  for (const OfferedBox& b : boxes) {
    // A wait that got a click from this script has its answer coming.
    if (std::find(clicked_waits_.begin(), clicked_waits_.end(), b.wait) != clicked_waits_.end())
      continue;
    if (names(b.picture) || (!b.left_click.empty() && names(b.left_click))) return b;
  }
  return std::nullopt;
}

void InputScript::click(std::uint64_t frame, float x, float y, const std::string& button,
                        InputState& input) {
  Event move;
  move.kind = Event::Kind::move;
  move.x = x;
  move.y = y;
  // Goes through apply_event for the scaling to the window, and before the press so that the
  // button goes down at the new place.
  apply_event(move, input);
  input.press(button);
  frames_[frame + 1].push_back(Event{Event::Kind::release, button});
}

bool InputScript::repeat(std::uint64_t frame, const std::vector<OfferedBox>& boxes) {
  const std::size_t head = next_step_;
  // The closing box is tested first: when it and the block's first box are both on offer, the
  // block is left. With neither on offer the step keeps waiting.
  if (offered(steps_[head], boxes)) {
    next_step_ = steps_[head].pair + 1;
  } else if (offered(steps_[head + 1], boxes)) {
    next_step_ = head + 1;
  } else {
    return false;
  }
  // The step reached next counts its timing from this frame.
  last_acted_ = frame;
  return true;
}

void InputScript::time_out(const Step& step, const std::vector<OfferedBox>& boxes) {
  auto name = [](const Step& s) { return quoted(s.box + (s.prefix ? "*" : "")); };
  std::string line = source_ + ":" + std::to_string(step.line) + ": still waiting after " +
                     std::to_string(step.within) + " frames for the box " + name(step);
  if (step.kind == Step::Kind::repeat) {
    // The index is taken from the step's address, so the argument must be an element of steps_ and
    // not a copy. The following step exists because parse demands a box line there.
    const Step& first = steps_[static_cast<std::size_t>(&step - steps_.data()) + 1];
    line += " or " + name(first);
  }
  line += "; ";
  if (boxes.empty()) {
    line += "no box on offer";
  } else {
    line += "on offer:";
    for (std::size_t i = 0; i < boxes.size(); ++i)
      line += (i ? ", " : " ") + shown(boxes[i].picture) + " (" + quoted(boxes[i].left_click) + ")";
  }
  log().error(line);
  // Replaces a 0 set earlier in the same frame, so a timed-out script ends with 1.
  quit_ = 1;
}

}  // namespace grotto::platform
