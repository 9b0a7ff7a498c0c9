/*
 * Records the part pictures of a character and resolves motion, expression, weapon-animation and
 * voice titles to one of their variants. add_pic enters a picture in this object's lists and in
 * its parent's entry of the picture table. The title lookups share one pattern: a missing or empty
 * list returns the title itself, a single entry is returned without using a random number, and
 * longer lists are indexed. Voices draw their index through sub::ran_index; the others take the
 * caller's number.
 */
#include "picture/chara_cach.hpp"

#include <algorithm>

#include "core/d.hpp"
#include "core/sub.hpp"
#include "picture/picture.hpp"

namespace grotto::picture {

namespace {

void add_unique(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// Element ran_su modulo n; a negative ran_su counts from the end, so no index leaves the list.
const std::string& pick(const std::vector<std::string>& list, int ran_su) {
  int n = static_cast<int>(list.size());
  // With n = 5, ran_su -1 gives remainder -1, then 4, the last element; 7 gives 2, then 7, then 2
  // again. The list must not be empty, which the callers check first.
  return list[((ran_su % n) + n) % n];
}

std::string variant(const chara_cach::dic<std::vector<std::string>>& table,
                    const std::string& title, int ran_su) {
  const std::vector<std::string>* list = table.find(title);
  if (!list || list->empty()) return title;
  if (list->size() == 1) return list->front();
  return pick(*list, ran_su);
}

}  // namespace

void chara_cach::add_pic(const std::string& pic_name,
                         const cls_temp::chara_parts_data& moto_parts_data, int NOWPRNT_layer_no,
                         int itizi_type) {
  add_unique(pic_name_list, pic_name);
  if (pic_cach* oya = pic_name_oya.empty() ? nullptr : pic_cach_list.find(pic_name_oya)) {
    // A parent that already lists this child is not rewritten.
    if (!oya->ko_pic.contains(pic_name)) {
      pic_cach copy = *oya;
      copy.ko_pic.insert_or_assign(pic_name, pic_name);
      *oya = std::move(copy);
    }
  }
  // The layer is set on a separate object, leaving the caller's part data unchanged.
  cls_temp::chara_parts_data part(&moto_parts_data);
  part.layer_no = NOWPRNT_layer_no;
  // Part number 2 of "arm" is stored as "arm_2", number 0 as plain "arm"; a part with the same key
  // replaces the earlier one.
  std::string key = part.main_parts_name;
  if (part.parts_no > 0) key += "_" + std::to_string(part.parts_no);
  (itizi_type <= 0 ? parts_pic_data_list : parts_pic_data_list_itizi).insert_or_assign(key, part);
  // Grouped by the name without its number, so all numbered parts of one kind share a list.
  add_unique(chara_parts_dic_pic_name_list[part.main_parts_name], pic_name);
}

std::string chara_cach::get_motion_titile(const std::string& main_motin_titile, int ran_su) const {
  return variant(motion_data, main_motin_titile, ran_su);
}

std::string chara_cach::get_hyouzyou_titile(const std::string& hyouzyou_titile, int ran_su) const {
  return variant(hyouzyou_data, hyouzyou_titile, ran_su);
}

std::string chara_cach::get_BUkianime_titile(const std::string& main_motin_titile,
                                             int ran_su) const {
  d::b("モーションたいとる：" + main_motin_titile + "vs ランス" + std::to_string(ran_su));
  const std::vector<std::string>* list = buki_anime.find(main_motin_titile);
  if (!list) {
    d::b("モーションたいとる：ないよ");
    return main_motin_titile;
  }
  d::b("モーションたいとる：りすとすう：" + std::to_string(list->size()));
  if (list->empty()) return main_motin_titile;
  if (list->size() == 1) return list->front();
  int n = static_cast<int>(list->size());
  d::b("モーションたいとる：りすといち：" + std::to_string(((ran_su % n) + n) % n));
  return pick(*list, ran_su);
}

std::string chara_cach::get_VOICE_titile(const std::string& main_VOICE_titile,
                                         sub::ran_seed* sead) const {
  const std::vector<std::string>* list = VOICE_data.find(main_VOICE_titile);
  if (!list || list->empty()) return main_VOICE_titile;
  if (list->size() == 1) return list->front();
  int index = sub::ran_index(*list, sead);
  // An index outside the list falls back to the title instead of reading past the end.
  if (index < 0 || index >= static_cast<int>(list->size())) return main_VOICE_titile;
  return (*list)[index];
}

}  // namespace grotto::picture
