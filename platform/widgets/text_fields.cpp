// The fields of the process: pointer focus and typing in the frame-handler phase, the late update.

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.hpp"
#include "platform/widgets/text_field.hpp"

namespace grotto::platform {
namespace {

// A world point in a node's own space (its x-y plane).
Vec2 local_point(Node node, Vec2 world) {
  Mat4 m = scene().world_matrix(node);
  float a = m.m[0][0], b = m.m[1][0], c = m.m[0][1], d = m.m[1][1];
  float det = a * d - b * c;
  if (std::abs(det) < 1e-12f) return {0, 0};
  float x = world.x - m.m[3][0], y = world.y - m.m[3][1];
  return {(d * x - b * y) / det, (a * y - c * x) / det};
}

bool inside(Node node, Vec2 world) {
  Scene& sc = scene();
  Vec2 p = local_point(node, world), size = sc.rect_size(node), pivot = sc.pivot(node);
  float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  return p.x >= left && p.x <= left + size.x && p.y >= bottom && p.y <= bottom + size.y;
}

// A point of a node's own space (its x-y plane) in the world.
Vec2 world_point(Node node, Vec2 local) {
  Mat4 m = scene().world_matrix(node);
  return {m.m[0][0] * local.x + m.m[1][0] * local.y + m.m[3][0],
          m.m[0][1] * local.x + m.m[1][1] * local.y + m.m[3][1]};
}

// The input method's candidate window goes by SDL's text-input rect, in the window's points
// (drawable pixels on a high-density display are more).
void give_input_method_rect(IntRect r) {
  if (input_method_rect_for_tests) return input_method_rect_for_tests(r);
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) window = SDL_GetKeyboardFocus();
  float sx = 1, sy = 1;
  if (window) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    if (dw > 0 && dh > 0) {
      sx = static_cast<float>(ww) / static_cast<float>(dw);
      sy = static_cast<float>(wh) / static_cast<float>(dh);
    }
  }
  auto scaled = [](int v, float s) {
    return static_cast<int>(std::lround(static_cast<float>(v) * s));
  };
  SDL_Rect rect{scaled(r.x, sx), scaled(r.y, sy), std::max(1, scaled(r.w, sx)),
                std::max(1, scaled(r.h, sy))};
  SDL_SetTextInputRect(&rect);
}

Vec2 text_point(const TextField& field, Vec2 world) {
  Scene& sc = scene();
  return local_point(sc.alive(field.text_component) ? field.text_component : field.box(), world);
}

// Moves of the pointer below this many pixels after a press are no drag.
constexpr float drag_threshold = 3;

}  // namespace

TextFields& text_fields() {
  scene();  // made first, so it outlives the fields and their view nodes
  static TextFields fields;
  return fields;
}

void install_text_fields(Runtime& runtime) {
  Runtime* rt = &runtime;
  runtime.scheduler.add_frame_handler([rt] { text_fields().process_input(rt->input); });
  runtime.scheduler.add_late_hook([] { text_fields().late_update(); });
}

TextField* TextFields::find(Node box) const {
  auto s = share(box);
  return s.get();
}

std::shared_ptr<TextField> TextFields::share(Node box) const {
  if (!scene().alive(box)) return nullptr;
  for (const auto& f : fields_)
    if (f->box() == box) return f;
  return nullptr;
}

void TextFields::remove(Node box) {
  std::erase_if(fields_, [&](const auto& f) { return f->box() == box; });
}

void TextFields::clear() {
  fields_.clear();
  pressed_ = {};
}

TextField* TextFields::focused() const {
  for (const auto& f : fields_)
    if (f->focused()) return f.get();
  return nullptr;
}

void TextFields::prune() {
  Scene& sc = scene();
  std::erase_if(fields_, [&](const auto& f) { return !sc.alive(f->box()); });
  if (!sc.alive(pressed_)) pressed_ = {};
}

void TextFields::took_focus(TextField* field) {
  auto list = fields_;  // a handler may add or remove fields
  for (const auto& f : list)
    if (f.get() != field && f->focused()) f->on_deselect();
}

TextField* TextFields::field_at(Vec2 world) const {
  Scene& sc = scene();
  TextField* best = nullptr;
  float best_z = 0;
  for (const auto& f : fields_) {
    Node box = f->box();
    if (!sc.active_in_hierarchy(box) || !inside(box, world)) continue;
    // The nearest box (most negative z) draws in front; the later field among equals.
    float z = sc.world_position(box).z;
    if (!best || z <= best_z) {
      best = f.get();
      best_z = z;
    }
  }
  return best;
}

void TextFields::process_input(const InputState& input) {
  prune();
  screen_width_ = input.screen_width();
  screen_height_ = input.screen_height();
  Scene& sc = scene();
  auto keep = fields_;  // handlers may add or remove fields
  if (TextField* f = focused(); f && !sc.active_in_hierarchy(f->box())) f->on_deselect();

  bool shift = input.key("LeftShift") || input.key("RightShift");
  Node cam = camera.empty() ? sc.find_root("Main Camera") : camera;
  if (sc.alive(cam)) {
    Vec2 pixel{input.pointer().x, input.pointer().y};
    Vec2 world = screen_to_world(sc, cam, pixel, input.screen_width(), input.screen_height());
    if (input.key_down("Mouse0")) {
      TextField* hit = field_at(world);
      if (TextField* was = focused(); was && was != hit) was->on_deselect();
      pressed_ = hit ? hit->box() : Node{};
      press_pixel_ = pixel;
      dragging_ = false;
      if (hit) {
        press_point_ = text_point(*hit, world);
        hit->on_pointer_down(press_point_, shift);
      }
    } else if (input.key("Mouse0") && !pressed_.empty()) {
      TextField* f = find(pressed_);
      bool moved = std::hypot(pixel.x - press_pixel_.x, pixel.y - press_pixel_.y) >= drag_threshold;
      if (f && f->focused() && (dragging_ || moved)) {
        if (!dragging_) f->set_caret(f->position_at(press_point_), false);
        dragging_ = true;
        f->on_drag(text_point(*f, world));
      }
    }
    if (input.key_up("Mouse0") && !pressed_.empty()) {
      TextField* f = find(pressed_);
      pressed_ = {};
      dragging_ = false;
      if (f && f == field_at(world)) f->on_pointer_click();
    }
  }

  if (TextField* f = focused()) {
    f->set_composition(input.composition().text, input.composition().cursor);
    for (const auto& e : input.typing()) {
      if (e.kind == InputState::TypingEvent::Kind::text)
        f->type(e.value);
      else
        f->press_key(e.value, shift);
    }
  }
}

void TextFields::late_update() {
  prune();
  auto list = fields_;  // a handler may add or remove fields
  for (const auto& f : list) {
    f->late_update();
    f->refresh_view();
    ++f->blink_;
  }
  IntRect r;
  if (!caret_on_screen(r)) {
    input_rect_given_ = false;  // a field focused again gives its rect again
    return;
  }
  if (input_rect_given_ && r == input_rect_) return;
  input_rect_given_ = true;
  input_rect_ = r;
  give_input_method_rect(r);
}

bool TextFields::caret_on_screen(IntRect& out) const {
  TextField* f = focused();
  Scene& sc = scene();
  Node cam = camera.empty() ? sc.find_root("Main Camera") : camera;
  int w = screen_width_, h = screen_height_;
  if (!f || !f->caret_in_view() || !sc.alive(cam) || w <= 0 || h <= 0) return false;
  // A pixel maps to the world through the camera by an affine map; its inverse takes the
  // caret's corners back to pixels.
  Vec2 o = screen_to_world(sc, cam, {0, 0}, w, h);
  Vec2 ex = screen_to_world(sc, cam, {static_cast<float>(w), 0}, w, h) - o;
  Vec2 ey = screen_to_world(sc, cam, {0, static_cast<float>(h)}, w, h) - o;
  ex = {ex.x / static_cast<float>(w), ex.y / static_cast<float>(w)};
  ey = {ey.x / static_cast<float>(h), ey.y / static_cast<float>(h)};
  float det = ex.x * ey.y - ey.x * ex.y;
  if (std::abs(det) < 1e-12f) return false;
  Node space = sc.alive(f->text_component) ? f->text_component : f->box();
  Rect c = f->caret_rect();
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (Vec2 corner :
       {Vec2{c.x, c.y}, Vec2{c.x + c.w, c.y}, Vec2{c.x, c.y + c.h}, Vec2{c.x + c.w, c.y + c.h}}) {
    Vec2 d = world_point(space, corner) - o;
    float px = (ey.y * d.x - ey.x * d.y) / det, py = (ex.x * d.y - ex.y * d.x) / det;
    x0 = std::min(x0, px);
    x1 = std::max(x1, px);
    y0 = std::min(y0, py);
    y1 = std::max(y1, py);
  }
  // Pixel rows count up from the bottom here, down from the top for SDL.
  int left = static_cast<int>(std::floor(x0)), right = static_cast<int>(std::ceil(x1));
  int low = static_cast<int>(std::floor(y0)), high = static_cast<int>(std::ceil(y1));
  out = {left, h - high, right - left, high - low};
  return true;
}

}  // namespace grotto::platform
