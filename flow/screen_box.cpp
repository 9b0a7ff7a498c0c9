/*
 * Lays a box picture through dorrow; the longer overload then colours it and makes it opaque,
 * addressing it by name, so the box has to be laid before those calls.
 */
#include "flow/screen_box.hpp"

#include "picture/dorrow.hpp"
#include "picture/pic.hpp"

namespace grotto::flow_detail {

void screen_box(const std::string& name, float x, float y, float w, float h, int layer) {
  dorrow::dorrow_set b;
  b.pivot = 0;
  b.x = x;
  b.y = y;
  b.size_x = w;
  b.size_y = h;
  dorrow::pic_box(name, b, layer, 10);
}

void screen_box(const std::string& name, float x, float y, float w, float h, int layer, float r,
                float g, float b) {
  screen_box(name, x, y, w, h, layer);
  pic::color(name, r, g, b, 0, 0, 0);
  pic::alpha(name, 255, 0, 0, 0);
}

}  // namespace grotto::flow_detail
