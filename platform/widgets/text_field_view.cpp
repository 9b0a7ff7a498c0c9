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
  struct Line {
    int from = 0, to = 0;  // display positions, the line break excluded
    float x = 0;           // left of `from`
    float top = 0;         // top of the line box
  };
  std::u32string display;
  int caret = 0;
  int sel_from = 0, sel_to = 0;
  int comp_from = 0, comp_to = 0;
  int draw_start = 0;
  float line_height = 0;
  std::vector<Line> lines;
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

  // The lines of the display text, then the window of them that is shown.
  std::vector<std::pair<int, int>> all;
  int start = 0;
  for (int k = 0; k <= n; ++k)
    if (k == n || d[static_cast<std::size_t>(k)] == U'\n') {
      all.emplace_back(start, k);
      start = k + 1;
    }
  std::vector<std::pair<int, int>> shown;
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
    shown.emplace_back(ws, we);
  } else {
    int visible = std::max(1, static_cast<int>(std::floor(rect.y / g.line_height + 0.001f)));
    int count = static_cast<int>(all.size());
    int caret_line = 0;
    for (int i = 0; i < count; ++i)
      if (g.caret >= all[static_cast<std::size_t>(i)].first) caret_line = i;
    int first = focused_ ? std::clamp(draw_start_, 0, caret_line) : 0;
    if (caret_line >= first + visible) first = caret_line - visible + 1;
    first = std::max(0, std::min(first, count - visible));
    g.draw_start = first;
    for (int i = first; i < std::min(count, first + visible); ++i)
      shown.push_back(all[static_cast<std::size_t>(i)]);
  }

  // Placed as the text component lays out its lines (its alignment inside its rect).
  int a = static_cast<int>(alignment);
  int column = a % 3, row = a / 3;
  float left = -pivot.x * rect.x, bottom = -pivot.y * rect.y, top = bottom + rect.y;
  float total = g.line_height * static_cast<float>(shown.size());
  float y = row == 0 ? top : row == 1 ? bottom + (rect.y + total) / 2 : bottom + total;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    auto [lf, lt] = shown[i];
    float width = width_of(d, static_cast<std::size_t>(lf), static_cast<std::size_t>(lt));
    Geometry::Line line;
    line.from = lf;
    line.to = lt;
    line.x = column == 0 ? left : column == 1 ? left + (rect.x - width) / 2 : left + rect.x - width;
    line.top = y - g.line_height * static_cast<float>(i);
    g.lines.push_back(line);
    if (i > 0) g.shown += '\n';
    g.shown += encode_all(d, static_cast<std::size_t>(lf), static_cast<std::size_t>(lt));
  }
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
  const Geometry::Line& line = g.lines[static_cast<std::size_t>(i)];
  float x = line.x;
  int pos = line.from;
  while (pos < line.to) {
    float a = advance(g.display[static_cast<std::size_t>(pos)]);
    if (x + a / 2 > point.x) break;
    x += a;
    ++pos;
  }
  return text_position(g, pos);
}

bool TextField::caret_shown() const {
  // About 0.53 s on and 0.53 s off at 30 frames a second, on again after every change.
  return focused_ && (blink_ / 16) % 2 == 0;
}

void TextField::destroy_view() {
  Scene& sc = scene();
  for (Node n : {selection_root_, caret_node_, underline_node_})
    if (sc.alive(n)) sc.destroy(n);
  selection_root_ = caret_node_ = underline_node_ = bound_text_ = {};
  selection_.clear();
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
  underline_node_ = make_rect("Composition", t, layer);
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

  auto x_at = [&](const Geometry::Line& line, int pos) {
    return line.x +
           width_of(g.display, static_cast<std::size_t>(line.from), static_cast<std::size_t>(pos));
  };
  const Geometry::Line* caret_line = nullptr;
  for (const auto& line : g.lines)
    if (g.caret >= line.from && g.caret <= line.to) caret_line = &line;
  float h = g.line_height;
  if (caret_line) caret_point_ = {x_at(*caret_line, g.caret), caret_line->top - h};
  place_rect(caret_node_, caret_point_.x - caret_width / 2, caret_point_.y, caret_width, h,
             caret_color, caret_line && caret_shown());

  // The selection copies the text's transform, so its rects use the text's space.
  sc.set_local_position(selection_root_, sc.local_position(bound_text_));
  sc.set_local_rotation(selection_root_, sc.local_rotation(bound_text_));
  sc.set_local_scale(selection_root_, sc.local_scale(bound_text_));
  std::size_t used = 0;
  for (const auto& line : g.lines) {
    int a = std::max(g.sel_from, line.from), b = std::min(g.sel_to, line.to);
    if (!focused_ || a >= b) continue;
    if (used == selection_.size())
      selection_.push_back(make_rect("Selected", selection_root_, sc.layer(selection_root_)));
    float x0 = x_at(line, a);
    place_rect(selection_[used++], x0, line.top - h, x_at(line, b) - x0, h, selection_color, true);
  }
  for (std::size_t k = used; k < selection_.size(); ++k)
    if (auto* image = sc.get<UiImage>(selection_[k])) image->enabled = false;

  // The composition is underlined in the text's colour.
  bool composing = false;
  for (const auto& line : g.lines) {
    int a = std::max(g.comp_from, line.from), b = std::min(g.comp_to, line.to);
    if (a >= b) continue;
    float x0 = x_at(line, a);
    place_rect(underline_node_, x0, line.top - h + 1, x_at(line, b) - x0, 2, t->color, true);
    composing = true;
    break;
  }
  if (!composing)
    if (auto* image = sc.get<UiImage>(underline_node_)) image->enabled = false;
}

}  // namespace grotto::platform
