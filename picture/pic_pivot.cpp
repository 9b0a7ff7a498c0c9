// Pivots of the picture API: where a picture's stored position lies on it. Sprites, frames and
// cameras offset their content child; user-interface pictures move the layout pivot of theirs;
// special-text groups move their pieces; raw images their mask or view.

#include "core/d.hpp"
#include "picture/camera_sub.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::pic {

namespace {

using platform::Node;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;

// Side factors of a pivot (pic_get's tables): H 1 left, -1 right; V -1 top, 1 bottom; both 0 for
// numbers outside 1-8.
float H(int r) {
  return pic_get::pivot_H(r);
}
float V(int r) {
  return pic_get::pivot_V(r);
}

int mirrored(int type) {
  switch (type) {
    case 1:
      return 2;
    case 2:
      return 1;
    case 3:
      return 4;
    case 4:
      return 3;
    default:
      return type;
  }
}

// Moves a node in its plane, its depth kept.
void place(Node n, float x, float y) {
  Scene& sc = platform::scene();
  sc.set_local_position(n, {x, y, sc.local_position(n).z});
}

// A layout pivot moves the rect around its origin; the element's children keep their place in
// the rect, as anchored children do.
void layout_pivot(Node n, Vec2 to) {
  Scene& sc = platform::scene();
  Vec2 from = sc.pivot(n);
  Vec2 size = sc.rect_size(n);
  Vec2 shift{(from.x - to.x) * size.x, (from.y - to.y) * size.y};
  sc.set_pivot(n, to);
  if (shift.x == 0 && shift.y == 0) return;
  std::vector<Node> children = sc.children(n);
  for (Node c : children) {
    Vec3 at = sc.local_position(c);
    sc.set_local_position(c, {at.x + shift.x, at.y + shift.y, at.z});
  }
}

// The raw image of a camera view: its mask, or without a mask sprite its view, at the pivot.
void raw_image_pivot(const std::string& pic_name, const picture::pic_cach& e, int r) {
  d::b("ぴｃ＿なめ：" + pic_name);
  const camera_sub::rawImage_cach* raw = camera_sub::rawImage_cach_list.find(pic_name);
  if (!raw) return;
  float fx = H(r), fy = V(r);
  if (r == 20) fx = 0, fy = 1;
  Scene& sc = platform::scene();
  const auto* mask = sc.get<platform::UiImage>(raw->Mask_obj);
  if (mask && mask->sprite.valid()) {
    Vec2 m = sc.rect_size(raw->Mask_obj);
    place(raw->Mask_obj, fx * m.x / 2, fy * m.y / 2);
    return;
  }
  Vec2 wh = get.size(pic_name, 0, 1);
  place(e.pic_obj_childe, fx * wh.x / 2 + raw->Rawimage_zurasi.x,
        fy * wh.y / 2 + raw->Rawimage_zurasi.y);
}

// Offsets the content child so that the stored position is the pivot point. Returns false
// when the pivot is not to be stored.
bool apply(const std::string& pic_name, const picture::pic_cach& e, int r) {
  const std::string& kind = e.obj_oya_type;
  if (kind == "type_main_camera_canvas") {
    if (!camera_sub::chk_RawImage(pic_name)) return false;
    raw_image_pivot(pic_name, e, r);
    return true;
  }
  if (kind == "sprite_type" || kind == "waku_type" || kind == "type_main_camera") {
    // Where the content child is the position node itself, offsetting it would move the picture.
    if (e.pic_obj_childe == e.pic_obj_zahyou) return true;
    Vec2 wh;
    float bottom_centre = 1;  // r = 20: (0, h)
    if (kind == "sprite_type") {
      wh = get.size(pic_name, 1, 1) * 0.5f;
    } else if (kind == "waku_type") {
      wh = get.size(pic_name, 0, 1);
      // A frame drawn at half scale offsets its child by the whole size, which shows as half.
      if (e.tokusyu_waku_bai_hyouzi != 1) wh = wh * 0.5f;
      bottom_centre = 0;
    } else {
      wh = get.size(pic_name, 0, 1);
    }
    float ox = H(r) * wh.x, oy = V(r) * wh.y;
    if (r == 20) ox = 0, oy = bottom_centre * wh.y;
    place(e.pic_obj_childe, ox, oy);
    return true;
  }
  layout_pivot(e.pic_obj_childe, {(1 - H(r)) / 2, (1 - V(r)) / 2});
  return true;
}

}  // namespace

void pivot(const std::string& pic_name, int type) {
  if (!chk(pic_name)) return;
  const picture::pic_cach e = *picture::pic_cach_list.find(pic_name);
  const int r = e.data->hanten == 1 ? mirrored(type) : type;
  if (e.obj_print_type == "tokusyu_text") {
    // The pieces move together in slot 1, so that the group's point at r is its position.
    Vec2 wh = get.size(pic_name, 0, 1);
    set at;
    at.itizi_type = 1;
    at.x = wh.x * (H(r) - 1) / 2;
    at.y = wh.y * (V(r) + 1) / 2;
    for (const auto& [key, piece] : e.ko_pic) idou(piece, at);
  } else {
    if (e.obj_print_type == "chara")
      for (const auto& [key, child] : e.ko_pic) pivot(child, type);
    if (!apply(pic_name, e, r)) return;
  }
  picture::pic_cach* now = picture::pic_cach_list.find(pic_name);
  if (!now) return;
  now->data->pivot = type;
  picture::pic_cach copy = *now;
  copy.pivot_type = type;
  *now = std::move(copy);
}

void pivot(const std::vector<std::string>& pic_names, int type) {
  for (const std::string& name : pic_names) pivot(name, type);
}

}  // namespace grotto::pic
