// One field: its text as code points, the caret and selection, and the editing of typed text and
// keys.

#include "platform/widgets/text_field.hpp"

#include <algorithm>

#include "platform/text/utf8.hpp"
#include "platform/widgets/text_field_detail.hpp"

namespace grotto::platform {

namespace text_field_detail {

// Each decode before the end moves `pos` by at least one byte, so the loop ends on any input. An
// ill-formed byte becomes U+FFFD, so encoding the result again need not give back the same bytes.
std::u32string decode_all(std::string_view utf8) {
  std::u32string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) out.push_back(utf8::decode(utf8, pos));
  return out;
}

// `to` past the end is cut to the size, and `from` at or past `to` gives an empty string.
std::string encode_all(const std::u32string& chars, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t k = from; k < to && k < chars.size(); ++k) utf8::append(out, chars[k]);
  return out;
}

}  // namespace text_field_detail

namespace {

using text_field_detail::decode_all;
using text_field_detail::encode_all;

bool is_ascii_digit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

bool is_ascii_letter(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// CR LF and a lone CR become LF.
std::u32string line_breaks(const std::u32string& in) {
  std::u32string out;
  for (std::size_t k = 0; k < in.size(); ++k) {
    if (in[k] != U'\r') {
      out.push_back(in[k]);
    } else if (k + 1 == in.size() || in[k + 1] != U'\n') {
      // A CR followed by LF pushes nothing, because the LF is copied on the next pass: "a\r\nb\rc"
      // becomes "a\nb\nc".
      out.push_back(U'\n');
    }
  }
  return out;
}

}  // namespace

TextField::TextField(Node box) : box_(box) {}

// The view nodes live in the scene, not in the field, so they have to be destroyed here or they
// would stay on screen.
TextField::~TextField() {
  destroy_view();
}

// `chars_` is what gets edited and `text_` is its UTF-8 copy, so this has to run after each
// lasting change to `chars_`.
void TextField::sync_text() {
  text_ = encode_all(chars_, 0, chars_.size());
}

// A count of 0 puts a focused caret in the shown half of its blink.
void TextField::edited() {
  blink_ = 0;
}

bool TextField::accepts(char32_t c, std::size_t at) const {
  // `chars_` here is the text the character would join (selection already taken out).
  if (c == 0 || c == 0x7f) return false;
  // Decided before the content type is looked at, so a multi-line field takes both whatever its
  // type.
  if (c == U'\n' || c == U'\t') return multi_line();
  if (c < 0x20) return false;
  switch (content_type) {
    case ContentType::standard:
      return true;
    case ContentType::integer_number: {
      bool has_sign = !chars_.empty() && chars_[0] == U'-';
      // With "-5", a digit at 0 is refused and a digit at 1 is taken.
      if (is_ascii_digit(c)) return !(at == 0 && has_sign);  // nothing before the sign
      return c == U'-' && at == 0 && !has_sign;
    }
    case ContentType::alphanumeric:
      return is_ascii_digit(c) || is_ascii_letter(c);
  }
  return false;
}

void TextField::set_text(std::string_view text) {
  std::u32string in = line_breaks(decode_all(text));
  chars_.clear();
  for (char32_t c : in) {
    if (character_limit > 0 && static_cast<int>(chars_.size()) >= character_limit) break;
    // Refused characters use up none of the limit: "1a2b34" in an integer field with a limit of 3
    // gives "123".
    if (accepts(c, chars_.size())) chars_.push_back(c);
  }
  sync_text();
  int n = static_cast<int>(chars_.size());
  // The editing methods index `chars_` by these two unchecked, so they must stay within 0..n when
  // the text gets shorter.
  caret_ = std::clamp(caret_, 0, n);
  anchor_ = std::clamp(anchor_, 0, n);
  if (scene().alive(text_component)) refresh_view();
}

void TextField::activate() {
  if (scene().alive(box_)) activation_pending_ = true;
}

void TextField::deactivate() {
  focused_ = false;
  // Without this, a request still waiting would focus the field again at the next late update.
  activation_pending_ = false;
  composition_.clear();
  composition_chars_.clear();
  composition_cursor_ = 0;
}

std::string TextField::selected_text() const {
  auto [from, to] = std::minmax(caret_, anchor_);
  return encode_all(chars_, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
}

void TextField::set_caret(int position, bool shift) {
  caret_ = std::clamp(position, 0, static_cast<int>(chars_.size()));
  if (!shift) anchor_ = caret_;
  edited();
}

void TextField::move_text_end(bool shift) {
  set_caret(static_cast<int>(chars_.size()), shift);
}

// Needs `from` <= `to` and `from` within the text: the difference is unsigned, and the string's
// erase throws when `from` is past the end.
void TextField::erase(std::size_t from, std::size_t to) {
  chars_.erase(from, to - from);
  caret_ = anchor_ = static_cast<int>(from);
  sync_text();
  edited();
}

void TextField::delete_selection() {
  if (!has_selection()) return;
  auto [from, to] = std::minmax(caret_, anchor_);
  erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
}

void TextField::insert(char32_t c) {
  // std::minmax returns references, so `from` and `to` are `caret_` and `anchor_` themselves and
  // change once delete_selection moves those.
  auto [from, to] = std::minmax(caret_, anchor_);
  // Checked against the text as it will be once the selection is replaced.
  std::u32string kept = chars_;
  // The selection is taken out just for the check: with all of "-5" selected, a typed "-" is
  // accepted because the old sign no longer counts.
  chars_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  bool ok = accepts(c, static_cast<std::size_t>(from));
  // Put back first, so a refused character leaves both text and selection as they were.
  chars_ = std::move(kept);
  if (!ok) return;
  delete_selection();
  // Tested after the deletion, so a full field still takes a character over a selection.
  if (character_limit > 0 && static_cast<int>(chars_.size()) >= character_limit) return;
  chars_.insert(chars_.begin() + caret_, c);
  // Moving both ends past the character leaves no selection, so the next one typed follows it
  // instead of replacing it.
  anchor_ = ++caret_;
  sync_text();
  edited();
}

void TextField::type(std::string_view utf8) {
  for (char32_t c : line_breaks(decode_all(utf8))) insert(c);
}

void TextField::press_key(std::string_view key, bool shift) {
  auto [from, to] = std::minmax(caret_, anchor_);
  if (key == "Backspace") {
    if (has_selection())
      delete_selection();
    else if (caret_ > 0)
      erase(static_cast<std::size_t>(caret_ - 1), static_cast<std::size_t>(caret_));
  } else if (key == "Delete") {
    if (has_selection())
      delete_selection();
    else if (caret_ < static_cast<int>(chars_.size()))
      erase(static_cast<std::size_t>(caret_), static_cast<std::size_t>(caret_ + 1));
  } else if (key == "LeftArrow") {
    // Without Shift a selection collapses to its near end instead of stepping: for 2..5, Left goes
    // to 2 and Right to 5. At the text's ends set_caret clamps the step.
    set_caret(has_selection() && !shift ? from : caret_ - 1, shift);
  } else if (key == "RightArrow") {
    set_caret(has_selection() && !shift ? to : caret_ + 1, shift);
  } else if (key == "Home") {
    move_text_start(shift);
  } else if (key == "End") {
    move_text_end(shift);
  } else if (key == "UpArrow") {
    move_line(-1, shift);
  } else if (key == "DownArrow") {
    move_line(1, shift);
  } else if (key == "Return" || key == "KeypadEnter") {
    if (line_type == LineType::multi_line_newline) insert(U'\n');
  }
}

void TextField::move_line(int step, bool shift) {
  if (!multi_line()) {
    step < 0 ? move_text_start(shift) : move_text_end(shift);
    return;
  }
  // By the lines as shown (wrapped), keeping the caret's x.
  std::vector<Line> lines = lines_of(chars_);
  // lines_of returns at least one line even for empty text, so the index is valid.
  int line = line_index(lines, caret_);
  int target = line + step;
  if (target < 0) return move_text_start(shift);
  if (target >= static_cast<int>(lines.size())) return move_text_end(shift);
  // The x is taken afresh from the caret on each move, so after passing through a short line the
  // caret goes on from that line's end, not from its earlier column.
  float x = x_on_line(chars_, lines[static_cast<std::size_t>(line)], caret_);
  set_caret(nearest_on_line(chars_, lines[static_cast<std::size_t>(target)], x), shift);
}

void TextField::set_composition(std::string_view utf8, int cursor) {
  // An unchanged composition must not reach edited(), or repeated calls would keep restarting the
  // blink.
  if (utf8 == composition_ && cursor == composition_cursor_) return;
  composition_ = std::string(utf8);
  // `chars_` is left alone; layout() splices these characters in for display while the field is
  // focused.
  composition_chars_ = decode_all(utf8);
  composition_cursor_ = std::clamp(cursor, 0, static_cast<int>(composition_chars_.size()));
  edited();
}

void TextField::late_update() {
  if (!activation_pending_) return;
  // Cleared before the checks, so a request on a field that already has the focus is used up
  // without touching its caret or selection.
  activation_pending_ = false;
  if (focused_ || !scene().alive(box_)) return;
  focused_ = true;
  anchor_ = 0;
  caret_ = static_cast<int>(chars_.size());
  draw_start_ = 0;
  edited();
  text_fields().took_focus(this);
}

void TextField::on_deselect() {
  deactivate();
}

void TextField::on_pointer_down(Vec2 point, bool shift) {
  // The press that asks for focus ignores `point`, since late_update will select the whole text.
  if (!focused_)
    activate();
  else
    set_caret(position_at(point), shift);
}

void TextField::on_pointer_click() {
  // A focused field keeps the caret and selection its press and drag gave it.
  if (!focused_) activate();
}

void TextField::on_drag(Vec2 point) {
  // Passing true for `shift` keeps the anchor where the press put it, so the selection runs from
  // there to the pointer.
  if (focused_) set_caret(position_at(point), true);
}

}  // namespace grotto::platform
