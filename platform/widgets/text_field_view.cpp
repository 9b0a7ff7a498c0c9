// What a field shows: the part of its text that fits (scrolled to keep the caret in view), the
// caret, the selection and the composition, drawn as UI images beside its text component.

#include <algorithm>
#include <cmath>

#include "platform/render/text.hpp"
#include "platform/widgets/text_field.hpp"
#include "platform/widgets/text_field_detail.hpp"

namespace grotto::platform {

using text_field_detail::encode_all;

// The field's text as shown: the display text (the text with the composition in place of the
// selection), the shown lines in the text component's space and the display positions of caret,
// selection and composition.
struct TextField::Geometry {
  std::u32string display;
  int caret = 0;
  int sel_from = 0, sel_to = 0;
  int comp_from = 0, comp_to = 0;
  int draw_start = 0;
  float line_height = 0;
  std::vector<Line> lines;  // the shown lines, their tops set
  std::string shown;
};

namespace {

const UiText* text_of(Node node) {
  return scene().get<UiText>(node);
}

// A UI image rect at (x, bottom) of its parent's space.
void place_rect(Node node, float x, float bottom, float w, float h, Color color, bool on) {
  Scene& sc = scene();
  sc.set_pivot(node, {0, 0});
  sc.set_local_position(node, {x, bottom, 0});
  sc.set_rect_size(node, {std::max(w, 0.0f), h});
  if (auto* image = sc.get<UiImage>(node)) {
    image->color = color;
    image->enabled = on;
  }
}

Node make_rect(const char* name, Node parent, int layer) {
  Scene& sc = scene();
  Node n = sc.create(name, parent);
  sc.add<UiImage>(n);
  sc.set_layer(n, layer);
  return n;
}

}  // namespace

float TextField::advance(char32_t c) const {
  const UiText* t = text_of(text_component);
  int size = t ? t->font_size : 14;
  if (size != advances_size_) {
    advances_.clear();
    advances_size_ = size;
  }
  if (auto it = advances_.find(c); it != advances_.end()) return it->second;
  UiText one;
  one.font_size = size;
  one.rich_text = false;
  one.wrap = false;
  one.text = encode_all(std::u32string(1, c), 0, 1);
  return advances_[c] = one.preferred_width();
}

float TextField::width_of(const std::u32string& chars, std::size_t from, std::size_t to) const {
  float w = 0;
  for (std::size_t k = from; k < to && k < chars.size(); ++k) w += advance(chars[k]);
  return w;
}

float TextField::line_left(float line_width) const {
  Scene& sc = scene();
  const UiText* t = text_of(text_component);
  int column = static_cast<int>(t ? t->alignment : TextAnchor::upper_left) % 3;
  Vec2 rect = sc.rect_size(text_component), pivot = sc.pivot(text_component);
  float left = -pivot.x * rect.x;
  return column == 0   ? left
         : column == 1 ? left + (rect.x - line_width) / 2
                       : left + rect.x - line_width;
}

std::vector<TextField::Line> TextField::lines_of(const std::u32string& d) const {
  // A multi-line field breaks a line that would pass the text rect's width after its last
  // space (the spaces stay at the end of the upper line), else before or after a CJK character,
  // else before the character that passes it; a line keeps at least one character.
  float max = multi_line() ? scene().rect_size(text_component).x : 0;
  std::vector<Line> lines;
  auto finish = [&](int from, int to, bool soft) {
    Line line;
    line.from = from;
    line.to = to;
    line.soft = soft;
    line.x = line_left(width_of(d, static_cast<std::size_t>(from), static_cast<std::size_t>(to)));
    lines.push_back(line);
  };
  auto wide = [](char32_t c) { return c >= 0x2e80; };  // CJK and full-width forms
  int n = static_cast<int>(d.size());
  int from = 0, cut_at = -1;  // cut_at: the last place after `from` where the line may break
  float width = 0;
  for (int k = 0; k < n; ++k) {
    char32_t c = d[static_cast<std::size_t>(k)];
    if (c == U'\n') {
      finish(from, k, false);
      from = k + 1;
      width = 0;
      cut_at = -1;
      continue;
    }
    float a = advance(c);
    while (max > 0 && width + a > max && k > from && c != U' ') {
      int cut = cut_at > from ? cut_at : k;
      finish(from, cut, true);
      width = width_of(d, static_cast<std::size_t>(cut), static_cast<std::size_t>(k));
      from = cut;
      cut_at = -1;
    }
    width += a;
    if (c == U' ' || wide(c) || (k + 1 < n && wide(d[static_cast<std::size_t>(k) + 1])))
      cut_at = k + 1;
  }
  finish(from, n, false);
  return lines;
}

int TextField::line_index(const std::vector<Line>& lines, int position) {
  // A position where a line was wrapped shows at the start of the lower line.
  int i = 0;
  for (int k = 0; k < static_cast<int>(lines.size()); ++k)
    if (lines[static_cast<std::size_t>(k)].from <= position) i = k;
  return i;
}

int TextField::nearest_on_line(const std::u32string& d, const Line& line, float x) const {
  // The end of a wrapped line is the start of the next, so the last place on it is before its
  // last character.
  int last = line.soft ? line.to - 1 : line.to;
  float at = line.x;
  int pos = line.from;
  while (pos < last) {
    float a = advance(d[static_cast<std::size_t>(pos)]);
    if (at + a / 2 > x) break;
    at += a;
    ++pos;
  }
  return pos;
}

float TextField::x_on_line(const std::u32string& d, const Line& line, int position) const {
  return line.x +
         width_of(d, static_cast<std::size_t>(line.from), static_cast<std::size_t>(position));
}

TextField::Geometry TextField::layout() const {
  Geometry g;
  auto [from, to] = std::minmax(caret_, anchor_);
  if (focused_ && !composition_chars_.empty()) {
    g.display = chars_.substr(0, static_cast<std::size_t>(from)) + composition_chars_ +
                chars_.substr(static_cast<std::size_t>(to));
    g.comp_from = from;
    g.comp_to = from + static_cast<int>(composition_chars_.size());
    g.caret = from + composition_cursor_;
  } else {
    g.display = chars_;
    g.caret = caret_;
    g.sel_from = from;
    g.sel_to = to;
  }
  Scene& sc = scene();
  const UiText* t = text_of(text_component);
  int size = t ? t->font_size : 14;
  TextAnchor alignment = t ? t->alignment : TextAnchor::upper_left;
  Vec2 rect = sc.rect_size(text_component), pivot = sc.pivot(text_component);
  g.line_height = text_line_height(size);
  const std::u32string& d = g.display;
  int n = static_cast<int>(d.size());

  // The lines of the display text (wrapped in a multi-line field), then the window of them that
  // is shown.
  std::vector<Line> all = lines_of(d);
  std::vector<Line> shown;
  if (!multi_line()) {
    // One line: the characters from the first shown one that fit the width, moved on so that the
    // caret stays in view, and back when the end leaves room.
    auto w = [&](int a, int b) {
      return width_of(d, static_cast<std::size_t>(a), static_cast<std::size_t>(b));
    };
    int ws = focused_ ? std::clamp(draw_start_, 0, g.caret) : 0;
    if (focused_)
      while (ws < g.caret && w(ws, g.caret) > rect.x) ++ws;
    while (ws > 0 && w(ws - 1, n) <= rect.x) --ws;
    int we = ws;
    while (we < n && w(ws, we + 1) <= rect.x) ++we;
    if (focused_) we = std::max(we, g.caret);
    g.draw_start = ws;
    Line line;
    line.from = ws;
    line.to = we;
    line.x = line_left(w(ws, we));
    shown.push_back(line);
  } else {
    int visible = std::max(1, static_cast<int>(std::floor(rect.y / g.line_height + 0.001f)));
    int count = static_cast<int>(all.size());
    int caret_line = line_index(all, g.caret);
    int first = focused_ ? std::clamp(draw_start_, 0, caret_line) : 0;
    if (caret_line >= first + visible) first = caret_line - visible + 1;
    first = std::max(0, std::min(first, count - visible));
    g.draw_start = first;
    for (int i = first; i < std::min(count, first + visible); ++i)
      shown.push_back(all[static_cast<std::size_t>(i)]);
  }

  // Placed as the text component lays out its lines (its alignment inside its rect).
  int row = static_cast<int>(alignment) / 3;
  float bottom = -pivot.y * rect.y, top = bottom + rect.y;
  float total = g.line_height * static_cast<float>(shown.size());
  float y = row == 0 ? top : row == 1 ? bottom + (rect.y + total) / 2 : bottom + total;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    Line& line = shown[i];
    line.top = y - g.line_height * static_cast<float>(i);
    if (i > 0) g.shown += '\n';
    g.shown +=
        encode_all(d, static_cast<std::size_t>(line.from), static_cast<std::size_t>(line.to));
  }
  g.lines = std::move(shown);
  return g;
}

int TextField::text_position(const Geometry& g, int display) const {
  if (g.comp_to == g.comp_from) return display;
  if (display <= g.comp_from) return display;
  if (display <= g.comp_to) return g.comp_from;
  auto [from, to] = std::minmax(caret_, anchor_);
  return display - (g.comp_to - g.comp_from) + (to - from);
}

int TextField::position_at(Vec2 point) const {
  Geometry g = layout();
  if (g.lines.empty()) return 0;
  int i = static_cast<int>(std::floor((g.lines.front().top - point.y) / g.line_height));
  i = std::clamp(i, 0, static_cast<int>(g.lines.size()) - 1);
  return text_position(g,
                       nearest_on_line(g.display, g.lines[static_cast<std::size_t>(i)], point.x));
}

Rect TextField::caret_rect() const {
  return {caret_point_.x - caret_width / 2, caret_point_.y, caret_width, caret_height_};
}

bool TextField::caret_shown() const {
  // About 0.53 s on and 0.53 s off at 30 frames a second, on again after every change.
  return focused_ && (blink_ / 16) % 2 == 0;
}

void TextField::destroy_view() {
  Scene& sc = scene();
  for (Node n : {selection_root_, caret_node_})
    if (sc.alive(n)) sc.destroy(n);
  for (Node n : underlines_)
    if (sc.alive(n)) sc.destroy(n);
  selection_root_ = caret_node_ = bound_text_ = {};
  selection_.clear();
  underlines_.clear();
}

void TextField::bind_view() {
  Scene& sc = scene();
  if (text_component == bound_text_ && sc.alive(bound_text_) && sc.alive(caret_node_)) return;
  destroy_view();
  if (!sc.alive(text_component)) return;
  Node t = text_component;
  Node parent = sc.parent(t);
  int layer = sc.layer(t);
  // The selection draws behind the text: its node goes under the text's parent and the text
  // moves behind it in the children's order (UI draws in tree order).
  selection_root_ = sc.create("Selection", parent);
  sc.set_layer(selection_root_, layer);
  sc.set_parent(t, {});
  sc.set_parent(t, parent);
  caret_node_ = make_rect("Caret", t, layer);
  underlines_.push_back(make_rect("Composition", t, layer));
  bound_text_ = t;
  sc.add<UiText>(t);
}

void TextField::refresh_view() {
  bind_view();
  Scene& sc = scene();
  UiText* t = sc.get<UiText>(bound_text_);
  if (!t) return;
  Geometry g = layout();
  draw_start_ = g.draw_start;
  t->text = g.shown;
  t->rich_text = false;
  t->wrap = false;
  shown_ = g.shown;

  const Line* caret_line = nullptr;
  if (!g.lines.empty()) {
    const Line& line = g.lines[static_cast<std::size_t>(line_index(g.lines, g.caret))];
    bool on = g.caret >= line.from && (g.caret < line.to || (g.caret == line.to && !line.soft));
    if (on) caret_line = &line;
  }
  float h = g.line_height;
  caret_in_view_ = caret_line != nullptr;
  if (caret_line) caret_point_ = {x_on_line(g.display, *caret_line, g.caret), caret_line->top - h};
  caret_height_ = h;
  place_rect(caret_node_, caret_point_.x - caret_width / 2, caret_point_.y, caret_width, h,
             caret_color, caret_line && caret_shown());

  // One rect of a pool for each shown line a span covers; the rest of the pool is hidden.
  auto spans = [&](std::vector<Node>& pool, Node parent, const char* name, int from, int to,
                   float lift, float height, Color color) {
    std::size_t used = 0;
    for (const auto& line : g.lines) {
      int a = std::max(from, line.from), b = std::min(to, line.to);
      if (a >= b) continue;
      if (used == pool.size()) pool.push_back(make_rect(name, parent, sc.layer(parent)));
      float x0 = x_on_line(g.display, line, a);
      place_rect(pool[used++], x0, line.top - h + lift, x_on_line(g.display, line, b) - x0, height,
                 color, true);
    }
    for (std::size_t k = used; k < pool.size(); ++k)
      if (auto* image = sc.get<UiImage>(pool[k])) image->enabled = false;
  };

  // The selection copies the text's transform, so its rects use the text's space.
  sc.set_local_position(selection_root_, sc.local_position(bound_text_));
  sc.set_local_rotation(selection_root_, sc.local_rotation(bound_text_));
  sc.set_local_scale(selection_root_, sc.local_scale(bound_text_));
  spans(selection_, selection_root_, "Selected", g.sel_from, focused_ ? g.sel_to : g.sel_from, 0, h,
        selection_color);
  // The composition is underlined in the text's colour, on every line it covers.
  spans(underlines_, bound_text_, "Composition", g.comp_from, g.comp_to, 1, 2, t->color);
}

}  // namespace grotto::platform
