#include "picture/pic_stand_ins.hpp"

#include "picture/picture.hpp"

namespace grotto::pic {

void pivot(const std::string& pic_name, int type) {
  picture::pic_cach* e = pic_name.empty() ? nullptr : picture::pic_cach_list.find(pic_name);
  if (!e || !e->data) return;
  e->data->pivot = type;
  picture::pic_cach copy = *e;
  copy.pivot_type = type;
  *e = std::move(copy);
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
