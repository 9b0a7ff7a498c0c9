/*
 * Makes on-screen buttons out of named pictures, and the click-box entries that tie a reaction to
 * a picture by its name. botan draws and sizes the frame first, then reads its centre and size
 * back to place the caption and the invisible box. box draws nothing; it fills one table entry,
 * which the caller stores under the number it passed.
 */
#include "battle/ui/battele_sousa_botan.hpp"

#include "battle/ui/battele_sousa.hpp"
#include "input_ui/key_get.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"

namespace grotto::battele_sousa_detail {

platform::Vec2 ten(const std::string& pic_name, int pivot) {
  const platform::Vec3 p = pic::get.zahyou(pic_name, pivot, 0, 0, 0, 1);
  return {p.x, p.y};
}

void hako(const std::string& pic_name, platform::Vec2 centre, platform::Vec2 size, int layer) {
  dorrow::dorrow_set b;
  b.pivot = 0;
  b.x = centre.x;
  b.y = centre.y;
  b.size_x = size.x;
  b.size_y = size.y;
  dorrow::pic_box(pic_name, b, layer, 10);
}

void botan(const std::string& Q, const std::string& text, int L, int pivot, platform::Vec2 at,
           platform::Vec2 size, std::vector<std::string>& list) {
  using sub_layer = battele_sousa::layer_no_s::sub;
  const std::string waku = Q + "_枠", mozi = Q + "_文字", click = Q + "_クリック";
  picture::waku_print(waku, L + sub_layer::waku, 1);
  pic::pivot(waku, pivot);
  pic::idou(waku, at.x, at.y, 0, 0, 0);
  pic::size(waku, size.x, size.y, 0, 0);
  picture::text_print(mozi, text, L + sub_layer::mozi, 1, 0);
  pic::pivot(mozi, 0);
  const platform::Vec2 c = ten(waku, 0);
  pic::idou(mozi, c.x, c.y, 0, 0, 0);
  // The box takes the frame's measured size rather than the size argument, so it covers what is
  // really shown.
  hako(click, c, pic::get.size(waku, 0, 1), L + sub_layer::click);
  // The caller deletes the button through this list, so a picture added to the button must be
  // appended here too.
  for (const std::string* n : {&waku, &mozi, &click}) list.push_back(*n);
}

sub::click_box box(const std::string& pic_name, int no, const std::string& hidari,
                   const std::string& yusen) {
  sub::click_box b = key_get::click_box_list_ko();
  const std::string n = std::to_string(no);
  (*b)["ID"] = n;
  (*b)["BOX_ID"] = n;
  (*b)["表示位置"] = n;
  (*b)["配列NO"] = pic_name;
  (*b)["優先順位"] = yusen;
  (*b)["左クリック"] = hidari;
  (*b)["右クリック"] = "";
  (*b)["マウス重ね"] = "";
  return b;
}

}  // namespace grotto::battele_sousa_detail
