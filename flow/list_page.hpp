#pragma once

// The page layout and result reading shared by the template list screen and the template file
// chooser: framed text rows laid slot by slot in rows of x_max, their click boxes, and the
// numbers the loops read back from results and boxes.

#include <functional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/render/math.hpp"

namespace grotto::flow_detail {

// The pictures of one framed row: E + "_枠", "_文字", "_クリック".
struct list_slot {
  std::string waku, mozi, click;
  platform::Vec2 size;  // the frame's
};

// Slot pictures for base E on layer L: a frame (type 1) on L + 2 with its `pivot` point at
// (x, y), w by h; the text (top-left aligned) on L + 5 from the frame's top-left corner + (10,
// -10), its width squeezed to at most text_width; a white click area over the frame on L + 10.
list_slot draw_slot(const std::string& E, int L, int pivot, float x, float y, float w, float h,
                    const std::string& text, float text_width);

// The box of slot k: "配列NO" the click area, "右クリック" empty, "優先順位" "0", "マウス重ね"
// "移動＿k", "左クリック" "決定＿k", "ID" id, "BOX_ID" k, "表示位置" k.
sub::click_box slot_box(const std::string& click, int k, int id);

// Slots k = 0 .. n - 1 of page `page`, n = min(per_page, count - per_page x page): `draw`(k,
// first + k, b, s) draws slot k at column offset b and row offset s and gives the frame's size;
// after it b grows by the width + 10, or, when k + 1 is a multiple of x_max, s grows by the
// height + 10 and b returns to 0.
void lay_page(int count, int per_page, int page, int x_max,
              const std::function<platform::Vec2(int k, int index, float b, float s)>& draw);

// The number after the first "＿" of a result (the whole result read as a number without one).
int number_after(const std::string& result);
// The int of attribute `key` of box k; false when the box is missing or the attribute empty.
bool box_int(const sub::click_box_table& table, int k, const std::string& key, int& out);
// The text of attribute `key` of box k; empty when missing.
std::string box_text(const sub::click_box_table& table, int k, const std::string& key);

}  // namespace grotto::flow_detail
