/*
 * Builds a group picture and hangs other pictures under it as masks or as masked content. The
 * constructor draws the group first; add_mask and add then change the member's renderer objects
 * and finish in oyako_touroku, which links the scene objects and the records in pic_cach_list. The
 * members' state lives in the scene and in that table, while pic_name_list holds just their names.
 */
#include "picture/masks/kani_mask_group_cls.hpp"

#include <algorithm>

#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/render/scene.hpp"

namespace grotto::cls_temp {

namespace {

const picture::pic_cach* entry(const std::string& name) {
  return pic::chk(name) ? picture::pic_cach_list.find(name) : nullptr;
}

void list_once(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

kani_mask_group_cls::kani_mask_group_cls(const std::string& pic_name, int layer_no)
    : oya_pic_name(pic_name) {
  dorrow::dorrow_set box;
  box.pivot = 1;
  dorrow::pic_box(pic_name, box, layer_no, 10);
  pic::alpha(pic_name, 0, 0, 0, 0);
  if (const picture::pic_cach* e = entry(pic_name)) {
    platform::Scene& sc = platform::scene();
    sc.set_local_scale(e->group_obj, {1, 1, sc.local_scale(e->group_obj).z});
    // The sorting group sits on pic_obj, the same object oyako_touroku hangs members under, so
    // they are sorted inside it.
    sc.add<platform::SortingGroup>(e->pic_obj);
  }
}

void kani_mask_group_cls::add_mask(const std::string& pic_name, float alpha_cutoff) {
  const picture::pic_cach* e = entry(pic_name);
  if (!e) return;
  list_once(pic_name_list, pic_name);
  pic::alpha(pic_name, -255, 0, 0, 0);
  pic::set hide;
  hide.A = -255;
  // The hide is requested a second time for slot 1, whose process title differs from those of
  // other slots.
  hide.itizi_type = 1;
  pic::alpha(pic_name, hide);
  platform::Scene& sc = platform::scene();
  // Fetched again after the alpha calls, so nothing below relies on the record having stayed where
  // it was.
  e = picture::pic_cach_list.find(pic_name);
  if (const auto* r = sc.get<platform::SpriteRenderer>(e->pic_obj_childe)) {
    // An existing mask keeps its sprite and cut-off, so a second call with another alpha_cutoff
    // does not change it.
    if (!sc.get<platform::SpriteMask>(e->pic_obj_childe)) {
      auto* m = sc.add<platform::SpriteMask>(e->pic_obj_childe);
      m->sprite = r->sprite;
      m->alpha_cutoff = alpha_cutoff;
    }
  }
  oyako_touroku(pic_name);
}

void kani_mask_group_cls::add(const std::string& pic_name, int mask_type) {
  const picture::pic_cach* e = entry(pic_name);
  if (!e) return;
  list_once(pic_name_list, pic_name);
  // A picture without a sprite renderer gets no mask setting but is still hung under the group.
  if (auto* r = platform::scene().get<platform::SpriteRenderer>(e->pic_obj_childe)) {
    if (mask_type == 0) r->mask_interaction = platform::MaskInteraction::visible_inside;
    if (mask_type == 1) r->mask_interaction = platform::MaskInteraction::visible_outside;
    r->sorting_order = pic::get.layer_no(pic_name, 0, 0);
  }
  oyako_touroku(pic_name);
}

void kani_mask_group_cls::oyako_touroku(const std::string& ko_pic_name) {
  const picture::pic_cach* oya = entry(oya_pic_name);
  const picture::pic_cach* ko = entry(ko_pic_name);
  // Both records are checked before the scene changes, so a missing picture leaves no half-made
  // link.
  if (!oya || !ko) return;
  platform::scene().set_parent(ko->group_obj, oya->pic_obj);
  picture::pic_cach parent = *oya;
  if (!parent.ko_pic.contains(ko_pic_name))
    parent.ko_pic.insert_or_assign(ko_pic_name, ko_pic_name);
  picture::pic_cach_list.insert_or_assign(oya_pic_name, std::move(parent));
  // Read from the table after the parent's record is stored; the pointer ko is not used past that
  // store.
  picture::pic_cach child = *picture::pic_cach_list.find(ko_pic_name);
  child.parent_pic_name = oya_pic_name;
  picture::pic_cach_list.insert_or_assign(ko_pic_name, std::move(child));
}

}  // namespace grotto::cls_temp
