// Deletion, deletion groups, process tags and reservations of the layer table.

#include "picture/picture_syori.hpp"

#include <algorithm>

#include "core/g.hpp"
#include "core/wait.hpp"
#include "picture/camera_sub.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::picture {

void destroy_syori(const std::string& pic_name, const std::string& ID_name) {
  // With an ID given, a picture re-created under the same name does not match and is left alone.
  if (ID_name.empty() ? !pic::chk(pic_name) : !pic::chk(pic_name, ID_name)) return;
  const pic_cach* e = pic_cach_list.find(pic_name);
  // All that the later steps need from the entry is copied out here, before the parent's entry is
  // written and this one is erased.
  std::string parent_name = e->parent_pic_name;
  platform::Node root = e->group_obj;
  bool chara = e->obj_print_type == "cha_mi";
  // A picture that names itself as parent has no link to undo, and a parent that is already gone
  // is passed over.
  if (!parent_name.empty() && parent_name != pic_name) {
    if (pic_cach* parent = pic_cach_list.find(parent_name)) {
      pic_cach copy = *parent;
      copy.ko_pic.erase(pic_name);
      *parent = std::move(copy);
    }
  }
  if (chara) pic_Zchara_cach_list.erase(pic_name);
  // A camera's or raw image's record goes with its picture (and a camera's texture with it).
  camera_sub::forget_picture(pic_name);
  // Everything under the root goes with it, also the nodes of child pictures whose entries stay
  // (a child whose delayed deletion was cancelled): their handles are stale from now on, so
  // every later operation on such a child draws nothing and changes no other picture.
  platform::scene().destroy(root);
  // The entry goes last, since the steps above still work by its name or its root.
  pic_cach_list.erase(pic_name);
}

// The parameters are taken by value because the routine resumes after its caller's arguments may
// have died.
platform::Routine del_deay_dic(std::string pic_name, double delay_sec, int kasoku_OK_flag,
                               std::vector<std::string> kasoku_dic_titile) {
  // This path sets no reservation and never suspends, so nothing can cancel it.
  if (delay_sec <= 0) {
    destroy_syori(pic_name, "");
    co_return;
  }
  if (!pic::chk(pic_name)) co_return;
  // The ID is fixed before the wait. If the name belongs to a new picture by then, the check after
  // the wait fails and that picture survives.
  const std::string id = iD_name_get(pic_name);
  const std::string yoyaku = pic::get_syori_title("削除", 0, get_syori_check(""));
  set_syori_yoyaku(pic_name, id, yoyaku, 1);
  co_await wait::ie_sec(delay_sec, kasoku_OK_flag, std::move(kasoku_dic_titile));
  // Removing the reservation during the wait is what cancels the deletion; the routine still wakes
  // and then does nothing.
  if (pic::chk_yoyaku(pic_name, id, yoyaku)) destroy_syori(pic_name, "");
}

void del_pic_layer(int layer_min, int layer_max, float delay_time) {
  // The bounds may come in either order: 5, 2 selects layers 2 to 5, both ends included.
  int low = std::min(layer_min, layer_max), high = std::max(layer_min, layer_max);
  // Names are gathered first and deleted afterwards, so the walk over the list never meets a
  // change made by a deletion.
  std::vector<std::string> chosen;
  for (const std::string& name : pic_cach_list.keys()) {
    if (!pic::chk(name)) continue;
    int layer = pic::get.layer_no(name, 0, 0);
    // The marker is tested on layer_max itself, because the sorting above would have moved it into
    // low.
    bool in = layer_max == -111111 ? layer == layer_min : layer >= low && layer <= high;
    if (in) chosen.push_back(name);
  }
  for (const std::string& name : chosen) pic::del(name, delay_time, 0, "", {});
}

void all_end() {
  // Entries without data have no flag to protect them and are chosen too. Deletion waits until the
  // loop over the list is over.
  std::vector<std::string> names;
  for (const auto& [name, e] : pic_cach_list)
    if (!e.data || e.data->not_layer_get_flag == 0) names.push_back(name);
  for (const std::string& name : names) pic::del(name);
}

// Entries without data are skipped, as all_end takes them anyway.
void all_del_flag() {
  for (auto& [name, e] : pic_cach_list)
    if (e.data) e.data->not_layer_get_flag = 0;
}

void set_del_group(const std::string& pic_name, const std::string& group_name, int sub_type) {
  pic_cach* e = pic::chk(pic_name) ? pic_cach_list.find(pic_name) : nullptr;
  if (!e) return;
  pic_cach copy = *e;
  (sub_type == 0 ? copy.delete_group : copy.delete_group_sub) = group_name;
  *e = std::move(copy);
}

std::string get_del_name(std::string delete_name, int sub_chk) {
  if (delete_name.empty()) delete_name = platform::number_text(key_list_time());
  // Scans all pictures on each call; the second group counts only when sub_chk is 1.
  auto taken = [&](const std::string& name) {
    for (const auto& [key, e] : pic_cach_list)
      if (e.delete_group == name || (sub_chk == 1 && e.delete_group_sub == name)) return true;
    return false;
  };
  // Suffixes pile up, for example "a", "a_7", "a_7_3". The name grows each round, so it must
  // outgrow the finite set of names in use and the loop ends.
  while (taken(delete_name))
    delete_name += "_" + platform::number_text(platform::runtime().random.range(0, 20));
  return delete_name;
}

std::string get_syori_check(const std::string& pic_name) {
  std::string tag = g::get_NOW_time_ID();
  const pic_cach* e = pic::chk(pic_name) ? pic_cach_list.find(pic_name) : nullptr;
  if (!e || !e->data) return tag;
  // A reference into the picture's data: each call moves the stored counter on, so two tags asked
  // for under the same time ID still differ. After 90000 comes 0.
  int& counter = e->data->syori_move_yoyaku_renban;
  counter += 1;
  if (counter > 90000) counter = 0;
  return tag + "＿R" + platform::number_text(counter) + "_" + e->ID_name;
}

void set_syori_yoyaku(const std::string& pic_name, const std::string& iD_name,
                      const std::string& yoyaku_name, int yoyaku_flag) {
  // The ID check comes before the lookup below, whose result is used without a test.
  if (yoyaku_flag == 2 || !pic::chk(pic_name, iD_name)) return;
  pic_data& d = *pic_cach_list.find(pic_name)->data;
  // A repeated reservation leaves the existing one untouched.
  if (!d.syori_yoyaku.contains(yoyaku_name)) d.syori_yoyaku.insert_or_assign(yoyaku_name, "");
}

bool chk_syori_move_syousai(const std::string& pic_name, const std::string& iD_name,
                            const std::string& syori_titile, const std::string& syori_name) {
  // Every runner asks this each frame: one lookup of the name.
  const pic_cach* e = pic_name.empty() ? nullptr : pic_cach_list.find(pic_name);
  // The ID comparison stops a run begun on an earlier picture from changing a new one of the same
  // name.
  if (!e || !e->data || e->ID_name != iD_name) return false;
  const std::string* owner = e->data->syori.find(syori_titile);
  // A finished title holds "" and a title taken over holds another name, so the former run gets
  // false in both cases.
  return owner && *owner == syori_name;
}

}  // namespace grotto::picture
