/*
 * Lays out and draws the rows of a paged list and reads their click boxes back. lay_page works out
 * which entries belong to the page and hands each its offset; the callback draws it, for which
 * draw_slot and slot_box serve, and returns its size, from which the next offset follows.
 * number_after, box_text and box_int turn a click result or a box's attributes back into values.
 */
#include "flow/list_page.hpp"

#include <algorithm>

#include "core/str.hpp"
#include "flow/screen_box.hpp"
#include "input_ui/key_get.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::flow_detail {

list_slot draw_slot(const std::string& E, int L, int pivot, float x, float y, float w, float h,
                    const std::string& text, float text_width) {
  list_slot slot{E + "_枠", E + "_文字", E + "_クリック", {}};
  const pic_get& get = pic::get;
  picture::waku_print(slot.waku, L + 2, 1);
  pic::pivot(slot.waku, pivot);
  pic::idou(slot.waku, x, y, 0, 0, 0);
  pic::size(slot.waku, w, h, 0, 0);
  const platform::Vec3 centre = get.zahyou(slot.waku, 0, 0, 0, 0, 1);
  slot.size = get.size(slot.waku, 0, 1);
  const platform::Vec3 corner = get.zahyou(slot.waku, 1, 0, 0, 0, 1);

  picture::text_print(slot.mozi, text, L + 5, 1, 0);
  pic::pivot(slot.mozi, 1);
  pic::idou(slot.mozi, corner.x + 10, corner.y - 10, 0, 0, 0);
  // Only the width is fitted to text_width; the height stays at 100.
  pic::size(slot.mozi, get.mozi_tyousei_size(slot.mozi, text_width, -1, 1).x, 100, 0, 0);

  screen_box(slot.click, centre.x, centre.y, slot.size.x, slot.size.y, L + 10);
  return slot;
}

sub::click_box slot_box(const std::string& click, int k, int id) {
  const std::string n = platform::number_text(k);
  sub::click_box b = key_get::click_box_list_ko();
  (*b)["配列NO"] = click;
  (*b)["右クリック"] = "";
  (*b)["優先順位"] = "0";
  (*b)["マウス重ね"] = "移動＿" + n;
  (*b)["左クリック"] = "決定＿" + n;
  (*b)["ID"] = platform::number_text(id);
  (*b)["BOX_ID"] = n;
  (*b)["表示位置"] = n;
  return b;
}

void lay_page(int count, int per_page, int page, int x_max,
              const std::function<platform::Vec2(int k, int index, float b, float s)>& draw) {
  const int first = per_page * page;
  // The last page may be short: 23 entries at 10 a page leave 3 on page 2, from index 20. A page
  // past the end gives zero or less and draws nothing.
  const int n = std::min(per_page, count - first);
  float b = 0, s = 0;
  for (int k = 0; k < n; ++k) {
    const platform::Vec2 size = draw(k, first + k, b, s);
    // An x_max of 0 never breaks the row. With 2, entry 2 starts a new row, lowered by the height
    // of entry 1, the last of its row, plus 10.
    if (x_max != 0 && (k + 1) % x_max == 0) {
      s += size.y + 10;
      b = 0;
    } else {
      b += size.x + 10;
    }
  }
}

int number_after(const std::string& result) {
  return str::str_int(str::kiridasi.back(result, "＿", 0, 0));
}

std::string box_text(const sub::click_box_table& table, int k, const std::string& key) {
  const sub::click_box* b = table.find(k);
  return b && *b ? sub::GET_hensu_dic(**b, key, "") : std::string();
}

bool box_int(const sub::click_box_table& table, int k, const std::string& key, int& out) {
  const std::string text = box_text(table, k, key);
  // A missing box, or a missing or empty attribute, leaves out untouched.
  if (text.empty()) return false;
  out = str::str_int(text);
  return true;
}

}  // namespace grotto::flow_detail
