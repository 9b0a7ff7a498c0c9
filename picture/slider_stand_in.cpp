/*
 * Keeps the sliders in a table beside the scene, keyed by node, and shows a value by placing and
 * sizing the node's children. set_slider_value lays the children out at once; add_slider does not,
 * so a new control needs that call or layout_slider before its children match it.
 */
#include "picture/slider_stand_in.hpp"

#include <algorithm>
#include <map>
#include <utility>

namespace grotto::platform {

namespace {

using Key = std::pair<std::uint32_t, std::uint32_t>;

std::map<Key, Slider>& sliders() {
  static std::map<Key, Slider> table;
  return table;
}

// With the generation in the key, a new node in a reused slot does not inherit the old node's
// slider.
Key key_of(Node node) {
  return {node.slot, node.generation};
}

}  // namespace

Slider* get_slider(Node node) {
  if (!scene().alive(node)) return nullptr;
  auto it = sliders().find(key_of(node));
  return it == sliders().end() ? nullptr : &it->second;
}

Slider* add_slider(Node node) {
  if (!scene().alive(node)) return nullptr;
  // Controls of destroyed nodes go when a new one is added.
  std::erase_if(sliders(), [](const auto& item) {
    return !scene().alive(Node{item.first.first, item.first.second});
  });
  return &sliders()[key_of(node)];
}

void set_slider_value(Node node, float value) {
  Slider* s = get_slider(node);
  if (!s) return;
  s->value = std::clamp(value, 0.0f, 1.0f);
  layout_slider(node);
}

void layout_slider(Node node) {
  Slider* s = get_slider(node);
  if (!s) return;
  Scene& sc = scene();
  Vec2 size = sc.rect_size(node);
  Vec2 pivot = sc.pivot(node);
  // Children are laid out in the slider's rect, whatever its pivot.
  Vec3 left{-pivot.x * size.x, (0.5f - pivot.y) * size.y, 0};
  // A 200 x 20 slider with pivot (0, 0.5) has its centre at x 100. At value 0.25 the fill starts
  // 100 left of that and is 50 wide, and the handle stands 50 left of it.
  Vec3 centre{left.x + size.x / 2, left.y, 0};
  for (const char* path : {"Background", "Fill Area", "Handle Slide Area"}) {
    Node n = sc.find(node, path);
    sc.set_local_position(n, centre);
    sc.set_rect_size(n, size);
  }
  Node fill = sc.find(node, "Fill Area/Fill");
  sc.set_pivot(fill, {0, 0.5f});
  sc.set_local_position(fill, {-size.x / 2, 0, 0});
  sc.set_rect_size(fill, {size.x * s->value, size.y});
  Node handle = sc.find(node, "Handle Slide Area/Handle");
  sc.set_local_position(handle, {-size.x / 2 + size.x * s->value, 0, 0});
  sc.set_rect_size(handle, {size.y, size.y});
}

}  // namespace grotto::platform
