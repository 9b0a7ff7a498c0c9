/*
 * Draws invisible click areas and builds the table entries that go with them. An area and its
 * entry belong together through the picture name, which is passed to both hit_box and box_entry.
 */
#include "adv_menus/menu_boxes.hpp"

#include "core/str.hpp"
#include "input_ui/key_get.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"

namespace grotto::adv_menus_detail {

int number_after(const std::string& r, const std::string& mark) {
  return str::str_int(str::kiridasi.back(r, mark, 1));
}

void hit_box(const std::string& name, float x, float y, float w, float h, int pivot, int layer,
             int test_col) {
  dorrow::dorrow_set box(0);
  box.x = x;
  box.y = y;
  box.size_x = w;
  box.size_y = h;
  box.pivot = pivot;
  box.box_test_col = test_col == 1 ? 1 : 0;
  dorrow::pic_box(name, box, layer, 10);
}

void hit_box_over(const std::string& name, const std::string& target, int layer) {
  // Centre and size are read from the target as it stands at this moment and handed on as plain
  // numbers, so the target must already be drawn, placed and sized.
  const platform::Vec3 c = pic::get.zahyou(target, 0, 0, 0, 0, 1);
  const platform::Vec2 s = pic::get.size(target, 0, 1);
  hit_box(name, c.x, c.y, s.x, s.y, 0, layer);
}

sub::click_box box_entry(const std::string& area, const std::string& left,
                         const std::string& hover, const std::string& id,
                         const std::string& priority) {
  sub::click_box box = key_get::click_box_list_ko();
  (*box)["配列NO"] = area;
  (*box)["右クリック"] = "";
  (*box)["優先順位"] = priority;
  (*box)["マウス重ね"] = hover;
  (*box)["左クリック"] = left;
  (*box)["ID"] = id;
  return box;
}

}  // namespace grotto::adv_menus_detail
