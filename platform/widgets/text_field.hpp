#pragma once

// Text-input fields of the user-interface canvas: a field edits the text shown by a UiText node
// inside a rect node (its box) and draws its caret, selection and the input method's composition
// over it with ordinary UI images. The fields of the process live in `text_fields()`, which takes
// the frame's pointer and typing in the frame-handler phase (before flows run, so a flow sees the
// typed text in the same frame) and settles focus, caret and view in the late update.
//
// Positions are code points: the caret, the selection anchor and the character limit count
// characters through the one UTF-8 helper, never bytes.
//
// A field is no scene component: it belongs to its box, edits the UiText node inside it
// (text_component, laid out by whoever builds the box) and draws with plain UI images, so the
// renderer needs nothing new. The selection rects sit under a "Selection" node placed before the
// text among its siblings (UI draws in tree order); the caret ("Caret") and the composition's
// underline ("Composition") are children of the text node, drawn over it.
//
// Text: read and written as UTF-8; set_text applies the same rules as typing (NUL dropped; line
// breaks and tabs dropped on one line; CR LF and lone CR become LF; content type standard,
// integer_number (digits, one leading "-"), alphanumeric (ASCII letters and digits); cut to the
// limit) and clamps the caret.
//
// Editing: a typed character replaces the selection when the type takes it and the limit leaves
// room; Backspace, Delete, Left/Right, Home/End (text start and end), Up/Down (the shown line
// above or below; start or end on one line), Return/KeypadEnter (a line break in
// multi_line_newline), Shift extends the selection. The text component shows the part that fits:
// one line scrolls sideways to keep the caret in view; a multi-line field wraps a line that would
// pass the text rect's width (after its last space, else at a CJK character, else before the
// character that passes it) and shows the lines around the caret. Caret, selection, clicks and
// Up/Down follow the lines as wrapped; a position where a line was wrapped shows at the start of
// the lower one. The field breaks the shown lines itself, so rich text and wrapping are turned off
// on the text component.
//
// Focus: activate() takes effect at the next late update (not focused before: all text selected,
// caret at the end); one field is focused at a time (on_deselect on the others). A press on a box
// focuses it; a press on the focused one places the caret (Shift extends; a drag selects); a
// press elsewhere deselects; down and up on one box is on_pointer_click. Clicks are mapped through
// the root "Main Camera" (or text_fields().camera). late_update, on_deselect, on_pointer_down and
// on_pointer_click are virtual so a field type of the game can extend them.
//
// Frame: install_text_fields(runtime) (called by app/main.cpp, and by tests for their runtime)
// adds a frame handler (pointer and the focused field's typing and composition) and a late hook
// (activation, then the view, then the input method's candidate window at the focused caret:
// SDL_SetTextInputRect with the caret's screen rect, given again only when it moves). Typed keys
// stay in the input state, so key samplers see them too. The caret blinks by frames (16 on, 16
// off), shown again after every change.
//
// Lifetime: a field lives until removed or its box is destroyed (noticed at the next frame or
// add); share(box) gives a shared_ptr for holders that must see it go.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/render/scene.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::platform {

// What a field accepts: anything, whole numbers (digits, one leading "-"), or ASCII letters
// and digits.
enum class ContentType { standard, integer_number, alphanumeric };
// One line; several lines where Return submits (no line break); several lines where Return
// breaks the line.
enum class LineType { single_line, multi_line_submit, multi_line_newline };

class TextField {
 public:
  explicit TextField(Node box);
  virtual ~TextField();
  TextField(const TextField&) = delete;
  TextField& operator=(const TextField&) = delete;

  // The rect node that takes clicks.
  Node box() const { return box_; }
  // The node whose UiText shows the text, set by the field's owner (a descendant of the box).
  // The field writes its text (rich text and wrapping off) and hangs its caret under it.
  Node text_component;

  ContentType content_type = ContentType::standard;
  LineType line_type = LineType::single_line;
  bool multi_line() const { return line_type != LineType::single_line; }
  // Most characters the text may hold; 0 or less: no limit.
  int character_limit = 0;
  Color caret_color{0.2f, 0.2f, 0.2f, 1};
  Color selection_color{0.66f, 0.81f, 1, 0.75f};
  float caret_width = 2;

  const std::string& text() const { return text_; }
  // Replaces the text as the field would take it: NUL removed, line feeds, returns and tabs
  // removed from a single-line field, each character checked against the content type, then cut
  // to the limit. Caret and anchor keep their places, clamped to the new text. The text component
  // shows it at once.
  void set_text(std::string_view text);

  bool focused() const { return focused_; }
  // Asks for the focus: a field without it takes it at the next late update with all its text
  // selected (caret at the end); a focused field stays as it is.
  virtual void activate();
  // Gives the focus up at once (no caret, no selection drawn, the composition dropped).
  void deactivate();

  // The caret and the other end of the selection, as code-point positions 0..length.
  int caret() const { return caret_; }
  int anchor() const { return anchor_; }
  bool has_selection() const { return caret_ != anchor_; }
  std::string selected_text() const;
  // Moves the caret; with `shift` the anchor stays (the selection grows or shrinks), else it
  // follows.
  void set_caret(int position, bool shift);
  void move_text_start(bool shift) { set_caret(0, shift); }
  void move_text_end(bool shift);

  // Editing as the focused field applies the frame's typing: each typed character replaces the
  // selection when the content type takes it and the limit leaves room. Keys: Backspace, Delete,
  // Left/Right arrows, Home/End (start and end of the text), Up/Down (the shown line above or
  // below, as wrapped; start or end in a single-line field), Return and KeypadEnter (a line break
  // in a multi_line_newline field); Shift extends the selection.
  void type(std::string_view utf8);
  void press_key(std::string_view key, bool shift);
  // The input method's text being composed, shown at the caret in place of the selection.
  void set_composition(std::string_view utf8, int cursor);
  const std::string& composition() const { return composition_; }

  // Events of the field system; a field type may extend them (calling these keeps the
  // standard handling).
  // Late update: a pending activation takes effect.
  virtual void late_update();
  // The focus moved to something else (another field or a press outside every field).
  virtual void on_deselect();
  // The pointer went down on the box at `point` (the text component's space): a field without
  // the focus asks for it; a focused one puts the caret there (Shift: extends the selection).
  virtual void on_pointer_down(Vec2 point, bool shift);
  // The pointer went down and up on the box: a field without the focus asks for it.
  virtual void on_pointer_click();
  // The pointer moved while held after going down on the focused field.
  void on_drag(Vec2 point);

  // The code-point position nearest to a point of the text component's space.
  int position_at(Vec2 point) const;
  // Draws the field: the shown text (the part that fits, the caret kept in view), caret,
  // selection and composition. The field system calls it after late_update.
  void refresh_view();

  // The part of the text shown by the text component (with the composition; the lines of a
  // multi-line field as wrapped, one a line), the caret's bottom point and its rect in the text
  // component's space, and whether the caret's line is shown: what refresh_view drew last.
  const std::string& shown_text() const { return shown_; }
  Vec2 caret_point() const { return caret_point_; }
  Rect caret_rect() const;
  bool caret_in_view() const { return caret_in_view_; }
  bool caret_shown() const;

 private:
  friend class TextFields;
  // A line as shown: positions [from, to) without its line break; a wrapped (soft) line goes on
  // at `to` on the next line. `x` is the left of `from`, `top` the top of its box (shown lines).
  struct Line {
    int from = 0, to = 0;
    bool soft = false;
    float x = 0, top = 0;
  };
  struct Geometry;
  Geometry layout() const;
  std::vector<Line> lines_of(const std::u32string& chars) const;
  static int line_index(const std::vector<Line>& lines, int position);
  int nearest_on_line(const std::u32string& chars, const Line& line, float x) const;
  float x_on_line(const std::u32string& chars, const Line& line, int position) const;
  float line_left(float line_width) const;
  int text_position(const Geometry& g, int display) const;
  float advance(char32_t c) const;
  float width_of(const std::u32string& chars, std::size_t from, std::size_t to) const;
  bool accepts(char32_t c, std::size_t at) const;
  void erase(std::size_t from, std::size_t to);
  void delete_selection();
  void insert(char32_t c);
  void move_line(int step, bool shift);
  void edited();
  void sync_text();
  void bind_view();
  void destroy_view();

  Node box_;
  std::u32string chars_;
  std::string text_;
  int caret_ = 0, anchor_ = 0;
  bool focused_ = false, activation_pending_ = false;
  std::string composition_;
  std::u32string composition_chars_;
  int composition_cursor_ = 0;
  int draw_start_ = 0;  // first shown character (one line) or first shown line (several)
  int blink_ = 0;       // late updates since the caret last moved
  std::string shown_;
  Vec2 caret_point_;
  float caret_height_ = 0;
  bool caret_in_view_ = false;
  Node bound_text_;               // the text component the view nodes belong to
  Node selection_root_;           // under the box, before the text: the selection rects
  std::vector<Node> selection_;   // one rect per shown line of the selection
  Node caret_node_;               // under the text component, drawn over it
  std::vector<Node> underlines_;  // the same: one per shown line of the composition
  mutable std::unordered_map<char32_t, float> advances_;
  mutable int advances_size_ = 0;
};

// The fields of the process, by their box.
class TextFields {
 public:
  TextFields() = default;
  TextFields(const TextFields&) = delete;
  TextFields& operator=(const TextFields&) = delete;

  // Makes a field of type T (TextField or a type derived from it) on the box, replacing any
  // field it had; nullptr for a dead node. The field lives until it is removed or its box is
  // destroyed (noticed at the next frame or the next add).
  template <class T = TextField>
  T* add(Node box);
  // The field of a box; nullptr when it has none (or the box is gone).
  TextField* find(Node box) const;
  // The same, shared, for holders that must notice when the field goes.
  std::shared_ptr<TextField> share(Node box) const;
  void remove(Node box);
  void clear();
  std::size_t count() const { return fields_.size(); }
  // The field that has the focus, or nullptr.
  TextField* focused() const;

  // The camera through which pointer positions are mapped; the root "Main Camera" when empty.
  Node camera;

  // The frame-handler phase: pointer presses focus fields, place the caret and deselect; the
  // focused field applies the composition and the frame's typing.
  void process_input(const InputState& input);
  // The late update of every field, then its view; then the input method's candidate window is
  // put at the focused field's caret when that moved on the screen.
  void late_update();
  // The focused field's caret on the screen, through the camera: drawable pixels, y down from
  // the top (as SDL counts); false without a focused field whose caret line is shown, or
  // before the first frame gave the screen's size.
  bool caret_on_screen(IntRect& out) const;

 private:
  friend class TextField;
  void prune();
  void took_focus(TextField* field);
  TextField* field_at(Vec2 world) const;

  std::vector<std::shared_ptr<TextField>> fields_;
  Node pressed_;  // box the pointer went down on
  Vec2 press_pixel_, press_point_;
  bool dragging_ = false;
  int screen_width_ = 0, screen_height_ = 0;  // of the last frame's input
  bool input_rect_given_ = false;
  IntRect input_rect_;  // given last, while a field keeps the focus
};

// Receives the rectangle for the input method's candidate window instead of SDL (which gets it
// through SDL_SetTextInputRect, in the window's points); set by tests only.
inline std::function<void(IntRect)> input_method_rect_for_tests;

TextFields& text_fields();

// Hooks the process's fields into a runtime: process_input as a frame handler, late_update as a
// late hook. The frame loop owner (app/) calls it once per runtime, tests for theirs.
void install_text_fields(Runtime& runtime);

template <class T>
T* TextFields::add(Node box) {
  static_assert(std::is_base_of_v<TextField, T>);
  if (!scene().alive(box)) return nullptr;
  prune();
  remove(box);
  auto field = std::make_shared<T>(box);
  T* raw = field.get();
  fields_.push_back(std::move(field));
  return raw;
}

}  // namespace grotto::platform
