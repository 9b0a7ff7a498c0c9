#pragma once

// Stand-in for what the backlog calls before its owner lands, named and shaped as the real one,
// inside `text_window_stand_in` so that nothing collides when it arrives (the backlog reaches it
// through text_window_links.hpp): the Android cancel button pic::cansel_botn (nothing is drawn on
// the desktop build, where the viewer never asks for it).

#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/render/math.hpp"

namespace grotto::text_window_stand_in {

namespace pic {

// The cancel button: its pictures and its click boxes.
struct cansel_botn_cls {
  std::vector<std::string> pic_name_list;
  sub::click_box_table click_box_datas;
};

// Android only; here an empty button (no pictures, no boxes).
cansel_botn_cls cansel_botn(const std::string& pic_name_kiso, int layer_no_kiso,
                            platform::Vec2 zahyou_kiso, int pivot, const std::string& btn_kekka);

}  // namespace pic

}  // namespace grotto::text_window_stand_in
