#pragma once

// User-interface slider controls of the process scene. A slider is a control on a rect node
// whose children show its value from 0 to 1, left to right:
//   "Background"                  the track, over the whole rect;
//   "Handle Slide Area" / "Handle" the knob, a square of the rect's height whose centre travels
//                                  from half a knob inside the left end (0) to half a knob
//                                  inside the right end (1), so it never leaves the rect;
//   "Fill Area" / "Fill"          the filled part, from the left edge to the knob's centre.
// Each child keeps its own image colour; the knob's image is also tinted by the control's state
// (normal, hovered, pressed, disabled) through its UiImage tint.
//
// The pointer drags the slider: a press of the left button ("Mouse0", also the first finger) on
// the rect takes the slider (a press on the knob keeps the knob's offset to the pointer, a press
// elsewhere moves the value to the pointer first) and, while the button is held, the value
// follows the pointer, clamped to 0-1, also outside the rect. Of overlapping sliders the one
// drawn in front takes the press. A slider that is not interactable ignores the pointer and
// shows the disabled tint. The controls read the frame's input in the frame-handler phase, so a
// flow sees the dragged value in the same frame.
//
// Controls are held by node in sliders(), not as a scene component, so the node tree stays free
// of input; the parts follow the rect every frame. The pointer is read by the frame handler that
// install_sliders adds (app/ and tests install it), mapped through the main camera; the front
// slider is the one of the higher canvas sorting order, then depth. The state tint goes into the
// knob's UiImage::tint, which the draw list multiplies into the image's own colour.

#include <memory>
#include <vector>

#include "platform/render/math.hpp"
#include "platform/render/scene.hpp"
#include "platform/runtime/input.hpp"
#include "platform/runtime/runtime.hpp"

namespace grotto::platform {

// Tints of the knob per state, multiplied into its own colour.
struct SliderColors {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Slider {
 public:
  explicit Slider(Node node) : node_(node) {}

  Node node() const { return node_; }
  float value() const { return value_; }
  // Clamps to 0-1 (NaN reads 0) and lays the parts out for it.
  void set_value(float value);

  bool interactable() const { return interactable_; }
  // Off: the pointer is ignored (a running drag ends) and the knob shows the disabled tint.
  void set_interactable(bool on);

  const SliderColors& colors() const { return colors_; }
  // New tints, applied at once.
  void set_colors(const SliderColors& colors);

  bool hovered() const { return hovered_; }
  bool dragging() const { return dragging_; }

  // Lays the children out for the node's rect (size and pivot) and the value.
  void layout() const;
  // The value whose knob centre lies at a point of the node's own space (not clamped).
  float value_at(Vec2 local) const;

 private:
  friend class Sliders;
  void apply_tint() const;

  Node node_;
  float value_ = 0;
  bool interactable_ = true;
  SliderColors colors_;
  bool hovered_ = false, dragging_ = false;
  float grab_offset_ = 0;  // pointer minus knob centre along the track, in the node's units
};

// The slider controls of the process, by node.
class Sliders {
 public:
  Sliders() = default;
  Sliders(const Sliders&) = delete;
  Sliders& operator=(const Sliders&) = delete;

  // The control of a node (the existing one when it has one); nullptr for a dead node.
  Slider* add(Node node);
  // The control of a node; nullptr when it has none (or the node is gone).
  Slider* find(Node node) const;
  void clear() { sliders_.clear(); }
  std::size_t count() const { return sliders_.size(); }

  // The camera through which the pointer is mapped into the scene; the root "Main Camera" when
  // empty. Without either, screen pixels are scaled onto the 1280 x 720 logical screen.
  Node camera;

  // The frame-handler phase: hover, presses, drags and releases of the frame's pointer.
  void process_input(const InputState& input);

 private:
  void prune();
  Vec2 pointer_in_scene(const InputState& input) const;

  std::vector<std::unique_ptr<Slider>> sliders_;
};

Sliders& sliders();

// Hooks the process's sliders into a runtime as a frame handler. The frame loop owner (app/)
// calls it once per runtime, tests for theirs.
void install_sliders(Runtime& runtime);

// Shorthands over sliders() for the picture layer and the widgets.
inline Slider* get_slider(Node node) {
  return sliders().find(node);
}
inline Slider* add_slider(Node node) {
  return sliders().add(node);
}
// Sets the value of a node's control (nothing without one).
inline void set_slider_value(Node node, float value) {
  if (Slider* s = get_slider(node)) s->set_value(value);
}
// Lays a node's control out again (after its rect changed).
inline void layout_slider(Node node) {
  if (Slider* s = get_slider(node)) s->layout();
}

}  // namespace grotto::platform
