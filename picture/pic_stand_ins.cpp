#include "picture/pic_stand_ins.hpp"

#include "picture/pic_get.hpp"
#include "picture/picture.hpp"

namespace grotto::pic {

namespace {

// The layout pivot of a canvas content rect for a pivot number (y up).
platform::Vec2 rect_pivot(int pivot) {
  switch (pivot) {
    case 1:
      return {0, 1};
    case 2:
      return {1, 1};
    case 3:
      return {1, 0};
    case 4:
      return {0, 0};
    case 5:
      return {0.5f, 1};
    case 6:
      return {1, 0.5f};
    case 7:
      return {0.5f, 0};
    case 8:
      return {0, 0.5f};
    default:
      return {0.5f, 0.5f};
  }
}

// Puts the stored position at the pivot point: a text picture by its text rect's layout pivot, a
// sprite or frame by the offset of its content child (in unscaled units).
void apply_pivot(const picture::pic_cach& e, int p) {
  platform::Scene& sc = platform::scene();
  if (e.obj_oya_type == "canvas_type") {
    // Text pictures only: the other canvas pictures lay their children out for the centre.
    if (e.obj_print_type == "mozi") sc.set_pivot(e.pic_obj_childe, rect_pivot(p));
    return;
  }
  if (e.obj_oya_type != "sprite_type" && e.obj_oya_type != "waku_type") return;
  if (e.pic_obj_childe.empty() || e.pic_obj_childe == e.pic_obj_zahyou) return;
  const auto* r = sc.get<platform::SpriteRenderer>(e.pic_obj_childe);
  if (!r) return;
  platform::Vec2 s = r->draw_mode == platform::SpriteDrawMode::sliced ? r->size : r->sprite.size();
  platform::Vec3 ls = sc.local_scale(e.pic_obj_childe);
  platform::Vec3 l = sc.local_position(e.pic_obj_childe);
  sc.set_local_position(e.pic_obj_childe, {pic_get::pivot_H(p) * s.x * ls.x / 2,
                                           pic_get::pivot_V(p) * s.y * ls.y / 2, l.z});
}

}  // namespace

void pivot(const std::string& pic_name, int type) {
  picture::pic_cach* e = pic_name.empty() ? nullptr : picture::pic_cach_list.find(pic_name);
  if (!e || !e->data) return;
  e->data->pivot = type;
  picture::pic_cach copy = *e;
  copy.pivot_type = type;
  *e = std::move(copy);
  apply_pivot(*e, type);
}

void oya_set(const std::string& oya_pic_name, const std::string& ko_pic_name,
             int /*sorting_group*/) {
  picture::pic_cach* parent =
      oya_pic_name.empty() ? nullptr : picture::pic_cach_list.find(oya_pic_name);
  picture::pic_cach* child =
      ko_pic_name.empty() ? nullptr : picture::pic_cach_list.find(ko_pic_name);
  if (!parent || !child) return;
  platform::scene().set_parent(child->group_obj, parent->group_obj);
  picture::pic_cach parent_copy = *parent;
  if (!parent_copy.ko_pic.contains(ko_pic_name))
    parent_copy.ko_pic.insert_or_assign(ko_pic_name, ko_pic_name);
  parent_copy.oya_group_flag = 1;
  picture::pic_cach child_copy = *child;
  child_copy.parent_pic_name = oya_pic_name;
  picture::pic_cach_list.insert_or_assign(oya_pic_name, std::move(parent_copy));
  picture::pic_cach_list.insert_or_assign(ko_pic_name, std::move(child_copy));
}

namespace zoom {

cls_temp::chk_pic_syori_data start_zahyo(const std::string& zoom_pic_name, float /*syori_sec*/) {
  if (picture::pic_cach* e =
          zoom_pic_name.empty() ? nullptr : picture::pic_cach_list.find(zoom_pic_name)) {
    if (e->data) {
      e->data->x = 400;
      e->data->y = 300;
      platform::Scene& sc = platform::scene();
      float z = sc.local_position(e->pic_obj_zahyou).z;
      sc.set_local_position(e->pic_obj_zahyou, {400, 300, z});
    }
  }
  return {};
}

}  // namespace zoom

}  // namespace grotto::pic
