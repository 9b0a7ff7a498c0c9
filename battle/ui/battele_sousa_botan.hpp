#pragma once

// Small drawing helpers of the turn's own screens (card choice, warning, card help): pivot points
// of pictures, screen buttons (frame, caption and click box) and click-box entries.

#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/render/math.hpp"

namespace grotto::battele_sousa_detail {

// The point of a picture at a pivot number (parents included).
platform::Vec2 ten(const std::string& pic_name, int pivot);
// The box picture pic_name (dorrow::pic_box, invisible until coloured) centred on `centre`.
void hako(const std::string& pic_name, platform::Vec2 centre, platform::Vec2 size, int layer);
// A button Q: frame Q + "_枠" (type 1, layer L + 2) with `pivot` at `at`, sized `size`; caption
// Q + "_文字" (layer L + 5) centred on it; click box Q + "_クリック" (layer L + 10) over it.
// The three names are appended to `list`.
void botan(const std::string& Q, const std::string& text, int L, int pivot, platform::Vec2 at,
           platform::Vec2 size, std::vector<std::string>& list);
// A click-box entry numbered `no` ("ID", "BOX_ID", "表示位置") over the picture, priority "0" unless
// given, empty "右クリック" and "マウス重ね".
sub::click_box box(const std::string& pic_name, int no, const std::string& hidari,
                   const std::string& yusen = "0");

}  // namespace grotto::battele_sousa_detail
