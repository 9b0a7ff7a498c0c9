// Groups under a parent, sprite masks and layers of the picture API.

#include "core/sort_short.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_templates.hpp"

namespace grotto::pic {

namespace {

using platform::Node;
using platform::Scene;

// Looks pictures up by name, moves their nodes under a shared parent, and keeps the picture table,
// the depth positions and the mask sorting in step with that. Each public function skips names
// that entry does not find. Grouping first moves the nodes and then lets register_child write both
// table entries back whole, so an entry is looked up again after such a call instead of being used
// through the old pointer. Layer numbers live in the entry's data; set_layer turns them into a
// depth and then has set_layer_mask derive the sorting orders from the same effective layer.
picture::pic_cach* entry(const std::string& name) {
  return chk(name) ? picture::pic_cach_list.find(name) : nullptr;
}

// Lists the child once in the parent's ko_pic, names the parent in the child's entry and marks
// the parent a group parent; both entries are stored back whole.
void register_child(const std::string& oya, const std::string& ko, Node oya_group_obj) {
  // Both names must be in the table, since the results of find are dereferenced unchecked; the
  // callers test them with entry first.
  picture::pic_cach parent = *picture::pic_cach_list.find(oya);
  if (!parent.ko_pic.contains(ko)) parent.ko_pic.insert_or_assign(ko, ko);
  // After oya_set this is the holder and no longer the parent's own root, which is how a later
  // call finds the holder again. oya_set_col passes the root itself, so there only the flag
  // changes.
  parent.group_obj = oya_group_obj;
  parent.oya_group_flag = 1;
  picture::pic_cach_list.insert_or_assign(oya, std::move(parent));
  picture::pic_cach child = *picture::pic_cach_list.find(ko);
  child.parent_pic_name = oya;
  picture::pic_cach_list.insert_or_assign(ko, std::move(child));
}

// The sprite of the content child becomes a mask of its own sprite (kept when it has one):
// shown outside masks itself, custom sorting range, alpha cut-off 0.5. False without a sprite.
bool make_mask(const picture::pic_cach& e) {
  Scene& sc = platform::scene();
  auto* r = sc.get<platform::SpriteRenderer>(e.pic_obj_childe);
  if (!r) return false;
  auto* m = sc.get<platform::SpriteMask>(e.pic_obj_childe);
  // A mask that exists keeps its sprite, but its range and cut-off are written again below.
  if (!m) {
    m = sc.add<platform::SpriteMask>(e.pic_obj_childe);
    m->sprite = r->sprite;
  }
  r->mask_interaction = platform::MaskInteraction::visible_outside;
  m->custom_range = true;
  m->alpha_cutoff = 0.5f;
  return true;
}

void add_sorting_group(Node n) {
  Scene& sc = platform::scene();
  if (!sc.get<platform::SortingGroup>(n)) sc.add<platform::SortingGroup>(n);
}

}  // namespace

void oya_set(const std::string& oya_pic_name, const std::string& ko_pic_name, int sorting_group) {
  const picture::pic_cach* oya = entry(oya_pic_name);
  const picture::pic_cach* ko = entry(ko_pic_name);
  if (!oya || !ko) return;
  Scene& sc = platform::scene();
  Node holder = oya->group_obj;
  // With the flag at 1, group_obj already is the node that takes the children, so it is reused and
  // sorting_group has no effect.
  if (oya->oya_group_flag != 1) {
    holder =
        picture_templates::make(sorting_group == 1 ? picture::oya_group_pre_pic_name_sorting_group
                                                   : picture::oya_group_pre_pic_name);
    sc.set_name(holder, "親＿" + sc.name(oya->group_obj));
    sc.set_local_scale(holder, {1, 1, 0.001f});
    sc.set_parent(oya->group_obj, holder);
    if (sorting_group == 1)
      sc.set_local_position(
          holder, {0, 0, static_cast<float>(keisan_layer(get.layer_no(oya_pic_name, 0, 0)))});
  }
  // If the child is a group parent itself, its group_obj is its own group node, so its whole group
  // moves along.
  sc.set_parent(ko->group_obj, holder);
  register_child(oya_pic_name, ko_pic_name, holder);
}

void oya_set_mask(const std::string& oya_pic_name, const std::string& ko_pic_name,
                  int sorting_group) {
  const picture::pic_cach* oya = entry(oya_pic_name);
  if (!oya || !entry(ko_pic_name)) return;
  if (!oya->ko_pic.contains(ko_pic_name)) oya_set(oya_pic_name, ko_pic_name, sorting_group);
  // Looked up only now, because oya_set stores both entries anew.
  const picture::pic_cach* ko = picture::pic_cach_list.find(ko_pic_name);
  // A sprite that is a mask already keeps its mask and its settings.
  if (!platform::scene().get<platform::SpriteMask>(ko->pic_obj_childe)) make_mask(*ko);
  set_layer_mask(ko_pic_name);
  if (sorting_group > 0) add_sorting_group(picture::pic_cach_list.find(oya_pic_name)->pic_obj);
}

void oya_set_col(const std::string& oya_pic_name, const std::string& ko_pic_name,
                 int sorting_group) {
  if (!entry(ko_pic_name)) return;
  // The child was tested first, so no box is made for a child that does not exist.
  if (!entry(oya_pic_name)) {
    dorrow::dorrow_set box;
    box.size_x = box.size_y = 100;
    box.pivot = 0;
    dorrow::pic_box(oya_pic_name, box, 0, 10);
  }
  const picture::pic_cach* oya = entry(oya_pic_name);
  const picture::pic_cach* ko = entry(ko_pic_name);
  if (!oya || !ko) return;
  Scene& sc = platform::scene();
  if (sorting_group == 1) {
    if (oya->oya_group_flag != 1) add_sorting_group(oya->pic_obj);
    const int layer = get.layer_no(ko_pic_name, 0, 0);
    if (auto* r = sc.get<platform::SpriteRenderer>(ko->pic_obj_childe)) r->sorting_order = layer;
    if (auto* g = sc.get<platform::SortingGroup>(ko->group_obj)) g->sorting_order = layer;
  }
  sc.set_parent(ko->group_obj, oya->group_obj);
  // The parent's root serves as group node. With the flag now 1, set_layer moves that root in
  // depth for this parent, not its position node.
  register_child(oya_pic_name, ko_pic_name, oya->group_obj);
}

void mask_set(const std::string& oya_pic_name, int SortingGroup_flag) {
  const picture::pic_cach* oya = entry(oya_pic_name);
  if (!oya) return;
  sort_short order;
  for (const auto& [key, name] : oya->ko_pic) {
    const picture::pic_cach* ko = entry(name);
    if (!ko) continue;
    const std::string& kind = ko->obj_print_type;
    if (kind != "sprite" && kind != "waku" && kind != "cha_mi") continue;
    // Sorting goes by the base layer, so a temporary offset does not change the order of the
    // stack.
    order.data(name, static_cast<float>(ko->data->layer_no));
  }
  order.start(1);
  for (const sort_short::data_list_ko& row : order.data_list) {
    const picture::pic_cach* ko = entry(row.iti);
    if (!ko || !make_mask(*ko)) continue;
    // This writes the base layer back unchanged; the call is made for its side effects, the new
    // depth and the mask orders.
    set_layer(row.iti, get.layer_no(row.iti, 1, 0), 0);
  }
  const picture::pic_cach* again = entry(oya_pic_name);
  if (!again) return;
  if (SortingGroup_flag > 0) add_sorting_group(again->pic_obj);
  // Inside the group's own sorting group the masked sprites now sort by their layers; its texts
  // and images sort by theirs too, so that a name stays above the plate it is written on.
  Scene& sc = platform::scene();
  // The test is on the group node, which is the holder after oya_set, not on pic_obj.
  if (!sc.get<platform::SortingGroup>(again->group_obj)) return;
  for (const auto& [key, name] : again->ko_pic)
    if (const picture::pic_cach* ko = entry(name))
      if (auto* canvas = sc.get<platform::Canvas>(ko->group_obj))
        canvas->sorting_order = get.layer_no(name, 0, 0);
}

void set_layer(const std::vector<std::string>& pic_names, int layer_no_set, int itizi_type) {
  Scene& sc = platform::scene();
  for (const std::string& name : pic_names) {
    const picture::pic_cach* e = entry(name);
    if (!e) continue;
    if (itizi_type == 1)
      e->data->layer_no_itichizi = layer_no_set;
    else
      e->data->layer_no = layer_no_set;
    // Read back after the write, so that both parts count: base 10 with temporary offset 3 gives
    // layer 13 and depth -13.
    const int layer = get.layer_no(name, 0, 0);
    // For a group parent the whole group node moves, so its children shift in depth with it.
    Node depth = e->oya_group_flag == 1 ? e->group_obj : e->pic_obj_zahyou;
    platform::Vec3 at = sc.local_position(depth);
    sc.set_local_position(depth, {at.x, at.y, static_cast<float>(keisan_layer(layer))});
    set_layer_mask(name);
  }
}

void set_layer(const std::string& pic_name, int layer_no_set, int itizi_type) {
  set_layer(std::vector<std::string>{pic_name}, layer_no_set, itizi_type);
}

void set_layer_mask(const std::string& pic_name) {
  const picture::pic_cach* e = entry(pic_name);
  if (!e) return;
  Scene& sc = platform::scene();
  auto* r = sc.get<platform::SpriteRenderer>(e->pic_obj_childe);
  auto* m = sc.get<platform::SpriteMask>(e->pic_obj_childe);
  if (!r || !m) return;
  const int L = get.layer_no(pic_name, 0, 0);
  r->sorting_order = L;
  // The front order stops one short of L, so a mask does not hide its own sprite. Layer 7 sorts at
  // 7 and masks orders above -5007 up to 6; layer 1 masks above -4999 up to 0; layer -3 masks
  // above -5003 up to -4. The back order stays below the front one in both cases.
  m->front_order = L - 1;
  m->back_order = L >= 2 ? -L - 5000 : L - 5000;
}

int keisan_layer(int layer_no) {
  return -layer_no;
}

}  // namespace grotto::pic
