#pragma once

// The boxes the flow screens lay: dorrow::pic_box centred (pivot 0) on (x, y), w by h, on the
// layer with line size 10, which is invisible until coloured.

#include <string>

namespace grotto::flow_detail {

void screen_box(const std::string& name, float x, float y, float w, float h, int layer);
// The same box coloured (r, g, b) and opaque at once: a backing, a backdrop or a band.
void screen_box(const std::string& name, float x, float y, float w, float h, int layer, float r,
                float g, float b);

}  // namespace grotto::flow_detail
