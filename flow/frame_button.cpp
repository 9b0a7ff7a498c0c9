/*
 * Draws one framed button as three pictures with a common name prefix and builds the click box
 * that answers for it. The frame is placed first; its centre and size are then read back to lay
 * the label and the click area, so the three stay aligned for any pivot the caller picks.
 */
#include "flow/frame_button.hpp"

#include "flow/screen_box.hpp"
#include "input_ui/key_get.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"

namespace grotto::flow_detail {

frame_button draw_frame_button(const std::string& K, int T, int pivot, float x, float y, float w,
                               float h, const std::string& text, float text_width) {
  frame_button b{K + "_枠", K + "_文字", K + "_クリック"};
  const pic_get& get = pic::get;
  picture::waku_print(b.waku, T + 2, 1);
  pic::pivot(b.waku, pivot);
  pic::size(b.waku, w, h, 0, 0);
  pic::idou(b.waku, x, y, 0, 0, 0);
  const platform::Vec3 centre = get.zahyou(b.waku, 0, 0, 0, 0, 1);
  const platform::Vec2 size = get.size(b.waku, 0, 1);

  picture::text_print(b.mozi, text, T + 5, 1, 0);
  pic::pivot(b.mozi, 0);
  pic::idou(b.mozi, centre.x, centre.y, 0, 0, 0);
  // Any negative width leaves the label unscaled. Otherwise only the horizontal scale follows
  // text_width, and the vertical one stays at 100.
  if (text_width >= 0)
    pic::size(b.mozi, get.mozi_tyousei_size(b.mozi, text_width, -1, 1).x, 100, 0, 0);

  screen_box(b.click, centre.x, centre.y, size.x, size.y, T + 10);
  return b;
}

sub::click_box frame_button_box(const std::string& click, const std::string& result,
                                const std::string& id) {
  sub::click_box box = key_get::click_box_list_ko();
  (*box)["配列NO"] = click;
  (*box)["優先順位"] = "0";
  (*box)["左クリック"] = result;
  (*box)["右クリック"] = "";
  (*box)["マウス重ね"] = "";
  (*box)["ID"] = id;
  (*box)["BOX_ID"] = id;
  (*box)["表示位置"] = id;
  return box;
}

}  // namespace grotto::flow_detail
