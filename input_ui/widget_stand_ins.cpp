/*
 * Draws a bar gauge out of plain colour boxes and gives slider pictures a working pivot. bar()
 * first places an invisible box of the full size, measures it, and sets the visible boxes at the
 * measured points; the names it records in the bar_set are what bar_action later uses to resize
 * the filled part. So bar() has to run on a set before bar_action has anything to change.
 */
#include "input_ui/widget_stand_ins.hpp"

#include <algorithm>

#include "picture/pic_get.hpp"
#include "picture/pic_stand_ins.hpp"
#include "picture/picture.hpp"
#include "picture/screen_stand_ins.hpp"
#include "platform/render/slider.hpp"

namespace grotto::widget_stand_in {

namespace {

picture::pic_cach* entry(const std::string& name) {
  // Null for an empty name, an unknown name, or an entry without data, so callers need one test.
  if (name.empty()) return nullptr;
  picture::pic_cach* e = picture::pic_cach_list.find(name);
  return e && e->data ? e : nullptr;
}

// A box picture of one colour (0-255 with alpha).
void box(const std::string& name, float x, float y, float w, float h, int pivot, int layer_no,
         platform::Color col) {
  grotto::dorrow::dorrow_set z;
  z.x = x;
  z.y = y;
  z.size_x = w;
  z.size_y = h;
  z.pivot = pivot;
  grotto::dorrow::pic_box(name, z, layer_no, 0);
  grotto::pic::color(name, col.r, col.g, col.b, 0, 0, 0);
  grotto::pic::alpha(name, col.a, 0, 0, 0);
}

}  // namespace

namespace pic {

void pivot(const std::string& pic_name, int type) {
  grotto::pic::pivot(pic_name, type);
  picture::pic_cach* e = entry(pic_name);
  if (!e || e->obj_oya_type != "canvas_type" || !platform::get_slider(e->pic_obj_childe)) return;
  float h = pic_get::pivot_H(type), v = pic_get::pivot_V(type);
  // Turns the pivot's offsets into a 0 to 1 rect pivot: an offset of 1 gives 0, 0 gives 0.5 and -1
  // gives 1.
  platform::scene().set_pivot(e->pic_obj_childe, {0.5f - h / 2, 0.5f - v / 2});
  platform::layout_slider(e->pic_obj_childe);
}

}  // namespace pic

namespace dorrow {

platform::Color color_type(int type) {
  switch (type) {
    case 0:
      return {255, 255, 255, 255};
    case 1:
      return {255, 0, 0, 255};
    case 2:
      return {100, 195, 0, 255};
    case 3:
      return {0, 145, 255, 255};
    case 4:
      return {230, 230, 0, 255};
    case 5:
      return {150, 0, 250, 255};
    default:
      return {0, 0, 0, 255};
  }
}

bar_set::bar_set(int color_no) {
  platform::Color c = color_type(color_no);
  R = c.r;
  G = c.g;
  B = c.b;
}

void bar(bar_set& set) {
  // Drawing the same set again must not list its boxes twice or keep a frame that is no longer
  // set.
  set.pic_name_dic.clear();
  set.pic_name_list.clear();
  auto add = [&](const char* key, const std::string& name) {
    set.pic_name_dic.insert_or_assign(key, name);
    set.pic_name_list.push_back(name);
  };
  std::string data = set.pic_name + "_データ";
  box(data, set.x, set.y, set.size_x, set.size_y, set.pivot, set.layer_no, {0, 0, 0, 0});
  add("データ", data);
  // Measuring the transparent box makes the other boxes independent of set.pivot: frame and
  // background are centred on it, the main bar starts at its left point.
  platform::Vec3 centre = pic_get().zahyou(data, 0, 0, 0, 0, 1);
  platform::Vec3 left = pic_get().zahyou(data, 8, 0, 0, 0, 1);
  if (set.waku) {
    std::string name = set.pic_name + "_枠";
    box(name, centre.x, centre.y, set.size_x + 2 * set.waku->x, set.size_y + 2 * set.waku->y, 0,
        set.layer_no, set.waku->col);
    add("枠", name);
  }
  std::string main = set.pic_name + "_メイン";
  // Pivot 8 holds the left end still while the width follows the percentage: size_x 200 at parsent
  // 35 gives 70. Below 0 counts as 0. The layer is above both frame and background.
  box(main, left.x, left.y, set.size_x * std::max(set.parsent, 0.0f) / 100, set.size_y, 8,
      set.layer_no + 2, {set.R, set.G, set.B, 255});
  add("メイン", main);
  if (set.haikei) {
    std::string name = set.pic_name + "_背景";
    box(name, centre.x, centre.y, set.size_x, set.size_y, 0, set.layer_no + 1, set.haikei->col);
    add("背景", name);
  }
}

void bar_action(const bar_set& set, float syori_sec, float delay_sec) {
  const std::string* main = set.pic_name_dic.find("メイン");
  if (!main || !entry(*main)) return;
  grotto::pic::size(*main, set.size_x * std::max(set.parsent, 0.0f) / 100, set.size_y, syori_sec,
                    delay_sec);
}

}  // namespace dorrow

}  // namespace grotto::widget_stand_in
