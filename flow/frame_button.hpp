#pragma once

// The framed buttons of the hub, its side menu and the tutorial pages: a frame, its label on the
// frame's centre and an invisible click area over the frame, on the base layer T plus the
// screens' sub offsets (frame T + 2, label T + 5, click area T + 10), and the button's click box.

#include <string>

#include "core/sub.hpp"

namespace grotto::flow_detail {

// The pictures of one button: K + "_枠", "_文字", "_クリック".
struct frame_button {
  std::string waku, mozi, click;
};

// A frame (type 1) with its `pivot` point at (x, y), size request (w, h); the label (text pivot
// 1, normal size) with pivot 0 on the frame's centre, its width squeezed to at most text_width
// (-1: as it comes); the click area over the frame.
frame_button draw_frame_button(const std::string& K, int T, int pivot, float x, float y, float w,
                               float h, const std::string& text, float text_width);

// The button's box: "配列NO" the click area, "優先順位" "0", "左クリック" the result, empty
// "右クリック" and "マウス重ね", and "ID", "BOX_ID", "表示位置" the id (may be empty).
sub::click_box frame_button_box(const std::string& click, const std::string& result,
                                const std::string& id);

}  // namespace grotto::flow_detail
