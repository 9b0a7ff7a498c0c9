#pragma once

// Drawing and reading helpers shared by the choice lists (private to sentakusi,
// sentakusi_click and sentaku_hinagatra).

#include <string>

#include "core/sub.hpp"
#include "platform/render/math.hpp"

namespace grotto::choice_drawing {

// An attribute of a click box; "" for a missing box or key.
std::string attr(const sub::click_box& box, const std::string& key);
// The integer after the first `x` of s, or of the whole s without one; a text that is no number
// reads 0 (so a plain key press moves by the floor the caller applies).
int int_after(const std::string& s, const std::string& x);
std::string num(int n);
// The picture's point of pivot `pivot` in game coordinates, its parents counted.
platform::Vec3 point(const std::string& pic_name, int pivot);
// A frame of type 1 with its `pivot` point at (x, y), w x h screen units.
void frame(const std::string& name, int layer, int pivot, float x, float y, float w, float h);
// A text picture with its `pivot` point at (x, y).
void text(const std::string& name, const std::string& str, int layer, int pivot, float x, float y);
// An invisible click area, its `pivot` point at (x, y).
void box(const std::string& name, int layer, float x, float y, float w, float h, int pivot = 0);
// A box's attributes: "配列NO" the picture, "右クリック" right, "優先順位" "0", "マウス重ね" hover,
// "左クリック" left, "ID" id.
sub::click_box box_attrs(const std::string& pic_name, const std::string& hover,
                         const std::string& left, const std::string& id,
                         const std::string& right = "");

}  // namespace grotto::choice_drawing
