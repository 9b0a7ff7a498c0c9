/*
 * Stateless helpers for screens that offer choices: pictures are addressed by name, so a caller
 * draws with frame, text and box, asks point where a picture lies, and links a click area to its
 * result words through box_attrs, whose entries attr reads back.
 */
#include "input_ui/choice_drawing.hpp"

#include "core/str.hpp"
#include "input_ui/key_get.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::choice_drawing {

std::string attr(const sub::click_box& box, const std::string& key) {
  // A null box and a missing key both give an empty string, so callers need not test for either.
  return box ? sub::GET_hensu_dic(*box, key, "") : std::string();
}

int int_after(const std::string& s, const std::string& x) {
  // Reads a number behind a marker: "a_12" with "_" gives 12.
  return str::str_int(str::kiridasi.back(s, x));
}

std::string num(int n) {
  return platform::number_text(n);
}

platform::Vec3 point(const std::string& pic_name, int pivot) {
  return pic::get.zahyou(pic_name, pivot, 0, 0, 0, 1);
}

void frame(const std::string& name, int layer, int pivot, float x, float y, float w, float h) {
  picture::waku_print(name, layer, 1);
  pic::pivot(name, pivot);
  pic::idou(name, x, y, 0, 0, 0);
  pic::size(name, w, h, 0, 0);
}

void text(const std::string& name, const std::string& str, int layer, int pivot, float x, float y) {
  picture::text_print(name, str, layer, 0, 0);
  pic::pivot(name, pivot);
  pic::idou(name, x, y, 0, 0, 0);
}

void box(const std::string& name, int layer, float x, float y, float w, float h, int pivot) {
  dorrow::dorrow_set z(0);
  z.pivot = pivot;
  z.x = x;
  z.y = y;
  z.size_x = w;
  z.size_y = h;
  dorrow::pic_box(name, z, layer, 10);
}

sub::click_box box_attrs(const std::string& pic_name, const std::string& hover,
                         const std::string& left, const std::string& id, const std::string& right) {
  // The box names its picture only by string, so pic_name must match the name the area was drawn
  // under.
  sub::click_box b = key_get::click_box_list_ko();
  (*b)["配列NO"] = pic_name;
  (*b)["右クリック"] = right;
  (*b)["優先順位"] = "0";
  (*b)["マウス重ね"] = hover;
  (*b)["左クリック"] = left;
  (*b)["ID"] = id;
  return b;
}

}  // namespace grotto::choice_drawing
