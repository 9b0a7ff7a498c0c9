#include "platform/render/slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.hpp"

namespace grotto::platform {

namespace {

// The point of the node's own plane (z 0) that shows at world (x, y), or nothing when the node
// is seen edge-on.
std::optional<Vec2> to_local(const Mat4& world, Vec2 p) {
  float a = world.m[0][0], b = world.m[1][0], c = world.m[0][1], d = world.m[1][1];
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-8f) return std::nullopt;
  float px = p.x - world.m[3][0], py = p.y - world.m[3][1];
  return Vec2{(d * px - b * py) / det, (a * py - c * px) / det};
}

bool inside(Vec2 local, Vec2 size, Vec2 pivot) {
  float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  return local.x >= left && local.x <= left + size.x && local.y >= bottom &&
         local.y <= bottom + size.y;
}

// Sorting order and world z of the outermost canvas above the node: what places the slider's
// canvas among the scene's drawing units.
struct Depth {
  int order = 0;
  float z = 0;
};
Depth depth_of(const Scene& sc, Node node) {
  Depth out;
  for (Node n = node; !n.empty(); n = sc.parent(n))
    if (const Canvas* c = sc.get<Canvas>(n)) out = {c->sorting_order, sc.world_position(n).z};
  return out;
}

}  // namespace

void Slider::set_value(float value) {
  value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  layout();
}

void Slider::set_interactable(bool on) {
  interactable_ = on;
  if (!on) dragging_ = hovered_ = false;
  apply_tint();
}

void Slider::set_colors(const SliderColors& colors) {
  colors_ = colors;
  apply_tint();
}

void Slider::layout() const {
  Scene& sc = scene();
  if (!sc.alive(node_)) return;
  Vec2 size = sc.rect_size(node_);
  Vec2 pivot = sc.pivot(node_);
  float knob = std::min(size.y, size.x);
  float travel = size.x - knob;
  // The parts are laid out in the slider's rect, whatever its pivot.
  Vec3 centre{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0};
  for (const char* path : {"Background", "Fill Area"}) {
    Node n = sc.find(node_, path);
    sc.set_pivot(n, {0.5f, 0.5f});
    sc.set_local_position(n, centre);
    sc.set_rect_size(n, size);
  }
  // The knob's centre travels between half a knob from either end, so it never leaves the rect.
  Node area = sc.find(node_, "Handle Slide Area");
  sc.set_pivot(area, {0.5f, 0.5f});
  sc.set_local_position(area, centre);
  sc.set_rect_size(area, {travel, size.y});
  Node fill = sc.find(node_, "Fill Area/Fill");
  sc.set_pivot(fill, {0, 0.5f});
  sc.set_local_position(fill, {-size.x / 2, 0, 0});
  sc.set_rect_size(fill, {knob / 2 + travel * value_, size.y});
  Node handle = sc.find(node_, "Handle Slide Area/Handle");
  sc.set_pivot(handle, {0.5f, 0.5f});
  sc.set_local_position(handle, {-travel / 2 + travel * value_, 0, 0});
  sc.set_rect_size(handle, {knob, knob});
  apply_tint();
}

float Slider::value_at(Vec2 local) const {
  const Scene& sc = scene();
  Vec2 size = sc.rect_size(node_);
  float knob = std::min(size.y, size.x);
  float travel = size.x - knob;
  if (travel <= 0) return 0;
  float start = -sc.pivot(node_).x * size.x + knob / 2;
  return (local.x - start) / travel;
}

void Slider::apply_tint() const {
  Scene& sc = scene();
  UiImage* image = sc.get<UiImage>(sc.find(node_, "Handle Slide Area/Handle"));
  if (!image) return;
  if (!interactable_)
    image->tint = colors_.disabled;
  else if (dragging_)
    image->tint = colors_.pressed;
  else if (hovered_)
    image->tint = colors_.highlighted;
  else
    image->tint = colors_.normal;
}

Slider* Sliders::add(Node node) {
  if (!scene().alive(node)) return nullptr;
  if (Slider* s = find(node)) return s;
  prune();
  sliders_.push_back(std::make_unique<Slider>(node));
  return sliders_.back().get();
}

Slider* Sliders::find(Node node) const {
  if (!scene().alive(node)) return nullptr;
  for (const auto& s : sliders_)
    if (s->node_ == node) return s.get();
  return nullptr;
}

void Sliders::prune() {
  std::erase_if(sliders_, [](const auto& s) { return !scene().alive(s->node_); });
}

Vec2 Sliders::pointer_in_scene(const InputState& input) const {
  const Scene& sc = scene();
  auto p = input.pointer();
  int w = input.screen_width() > 0 ? input.screen_width() : 1280;
  int h = input.screen_height() > 0 ? input.screen_height() : 720;
  Node cam = camera.empty() ? sc.find_root("Main Camera") : camera;
  if (sc.get<Camera>(cam)) return screen_to_world(sc, cam, {p.x, p.y}, w, h);
  return {p.x * 1280 / static_cast<float>(w), p.y * 720 / static_cast<float>(h)};
}

void Sliders::process_input(const InputState& input) {
  prune();
  Scene& sc = scene();
  Vec2 pointer = pointer_in_scene(input);
  bool held = input.key("Mouse0");

  // Drags first: the value follows the pointer until the button is let go.
  for (const auto& s : sliders_) {
    if (!s->dragging_) continue;
    if (!held || !s->interactable_ || !sc.active_in_hierarchy(s->node_)) {
      s->dragging_ = false;
      continue;
    }
    if (auto local = to_local(sc.world_matrix(s->node_), pointer))
      s->set_value(s->value_at({local->x - s->grab_offset_, local->y}));
  }

  // Hover and a new press go to the slider drawn in front under the pointer.
  Slider* front = nullptr;
  Depth front_depth;
  std::optional<Vec2> front_local;
  for (const auto& s : sliders_) {
    s->hovered_ = false;
    if (!s->interactable_ || !sc.active_in_hierarchy(s->node_)) continue;
    auto local = to_local(sc.world_matrix(s->node_), pointer);
    if (!local || !inside(*local, sc.rect_size(s->node_), sc.pivot(s->node_))) continue;
    Depth d = depth_of(sc, s->node_);
    // Later controls win ties: they were made later and lie later in their canvas.
    if (!front || d.order > front_depth.order ||
        (d.order == front_depth.order && d.z <= front_depth.z)) {
      front = s.get();
      front_depth = d;
      front_local = local;
    }
  }
  if (front) {
    front->hovered_ = true;
    if (input.key_down("Mouse0") && !front->dragging_) {
      Vec2 size = sc.rect_size(front->node_);
      float knob = std::min(size.y, size.x);
      float knob_x =
          -sc.pivot(front->node_).x * size.x + knob / 2 + (size.x - knob) * front->value_;
      float offset = front_local->x - knob_x;
      // A press on the knob keeps its offset; elsewhere the knob jumps under the pointer.
      front->grab_offset_ = std::fabs(offset) <= knob / 2 ? offset : 0;
      front->dragging_ = true;
      front->set_value(front->value_at({front_local->x - front->grab_offset_, front_local->y}));
    }
  }
  // The parts follow the rect, also after a picture was resized or re-pivoted.
  for (const auto& s : sliders_) s->layout();
}

Sliders& sliders() {
  static Sliders all;
  return all;
}

void install_sliders(Runtime& runtime) {
  Runtime* rt = &runtime;
  runtime.scheduler.add_frame_handler([rt] { sliders().process_input(rt->input); });
}

}  // namespace grotto::platform
