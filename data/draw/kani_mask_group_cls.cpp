/*
 * Builds a group picture and hangs existing pictures under it as masks or as masked content. The
 * constructor draws the group box first, because add_mask and add make it the parent through
 * oya_pic_name. Both look the picture up in the shared picture cache, list its name, adjust its
 * sprite renderer and then attach it.
 */
#include "data/draw/kani_mask_group_cls.hpp"

#include <algorithm>

#include "picture/pic_get.hpp"
#include "picture/pic_stand_ins.hpp"
#include "picture/picture.hpp"
#include "picture/screen_stand_ins.hpp"
#include "platform/render/scene.hpp"

namespace grotto::cls_temp {

namespace {

// Null for an empty or unknown name; callers test it before touching scene objects.
picture::pic_cach* entry(const std::string& name) {
  return name.empty() ? nullptr : picture::pic_cach_list.find(name);
}

void list_once(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

kani_mask_group_cls::kani_mask_group_cls(const std::string& pic_name, int layer_no)
    : oya_pic_name(pic_name) {
  dorrow::dorrow_set box;
  box.size_x = 100;
  box.size_y = 100;
  dorrow::pic_box(pic_name, box, layer_no, 10);
  pic::alpha(pic_name, 0, 0, 0, 0);
  // Looked up after pic_box, which draws the picture under this name.
  if (const picture::pic_cach* e = entry(pic_name)) {
    platform::Scene& sc = platform::scene();
    sc.set_local_scale(e->pic_obj_scale, {1, 1, 1});
    sc.add<platform::SortingGroup>(e->group_obj);
  }
}

void kani_mask_group_cls::add_mask(const std::string& pic_name, float alpha_cutoff) {
  const picture::pic_cach* e = entry(pic_name);
  if (!e) return;
  list_once(pic_name_list, pic_name);
  platform::Scene& sc = platform::scene();
  if (auto* r = sc.get<platform::SpriteRenderer>(e->pic_obj_childe)) {
    r->enabled = false;
    // A repeated call keeps the existing mask with the sprite and cut-off of the first call.
    if (!sc.get<platform::SpriteMask>(e->pic_obj_childe)) {
      auto* m = sc.add<platform::SpriteMask>(e->pic_obj_childe);
      m->sprite = r->sprite;
      m->alpha_cutoff = alpha_cutoff;
    }
  }
  pic::oya_set(oya_pic_name, pic_name, 0);
}

void kani_mask_group_cls::add(const std::string& pic_name, int mask_type) {
  const picture::pic_cach* e = entry(pic_name);
  if (!e) return;
  list_once(pic_name_list, pic_name);
  if (auto* r = platform::scene().get<platform::SpriteRenderer>(e->pic_obj_childe)) {
    // Any mask_type other than 0 means outside.
    r->mask_interaction = mask_type == 0 ? platform::MaskInteraction::visible_inside
                                         : platform::MaskInteraction::visible_outside;
    r->sorting_order = pic_get{}.layer_no(pic_name, 0, 0);
  }
  pic::oya_set(oya_pic_name, pic_name, 0);
}

}  // namespace grotto::cls_temp
