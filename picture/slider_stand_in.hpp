#pragma once

// Stand-in: the user-interface slider control, until the platform slider lands. A value from 0
// to 1 on a node whose children "Background", "Fill Area"/"Fill" and "Handle Slide Area"/"Handle"
// show it; no dragging yet.

#include "platform/render/scene.hpp"

namespace grotto::platform {

struct Slider {
  float value = 0;  // 0-1
  bool interactable = true;
};

// The slider control on a node; nullptr when it has none (or the node is gone).
Slider* get_slider(Node node);
// Adds the control to a node (the existing one when it has one).
Slider* add_slider(Node node);
// Sets the value (clamped to 0-1) and lays the fill and the handle out for it.
void set_slider_value(Node node, float value);
// Lays the children out for the node's rect size and the current value.
void layout_slider(Node node);

}  // namespace grotto::platform
