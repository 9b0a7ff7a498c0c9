// b_c: skill levels and the script variable dictionaries.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/rules/b_c_rules.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"

namespace grotto::b_c {

void skill_KEISAn(cls::battele::chara& main_chara_data) {
  // Filled apart from the combatant and moved in at the end, so an unknown folder id raises with
  // the old skill table still in place.
  cls::dic<int> skills;
  for (const cls::battele::chara::foloder_data& folder : main_chara_data.folder) {
    const cls_db::forder_db* record = DB_tuika::forder_db_dic.find(folder.floder_ID);
    if (!record) throw db::db_error("unknown folder id " + std::to_string(folder.floder_ID));
    for (const auto& [name, level] : record->tokusyu_kouka_dic) {
      int& total = skills[name];
      // Clamped after each addition, so the running total always fits an int. Folders giving 2 and
      // 3 make 5. Once a limit is reached, a later level of opposite sign counts from that limit.
      total = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} + level,
                                                        std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max()));
    }
  }
  main_chara_data.status.skill_list_dic = std::move(skills);
}

skill_kekka_data skill_LV_GET(const cls::battele::chara& chara_data,
                              const std::string& skill_meigi) {
  skill_kekka_data kekka;
  // attayo separates a skill held at level 0 from one that is absent, since LV is 0 in both cases.
  if (const int* level = chara_data.status.skill_list_dic.find(skill_meigi)) {
    kekka.attayo = true;
    kekka.LV = *level;
  }
  return kekka;
}

void hensu_dic_setting(sub::str_dic& MAIN_hensu_dic, const sub::str_dic& ADD_hensu_dic,
                       int uwagaki_flag) {
  for (const auto& [name, value] : ADD_hensu_dic) {
    // find gives a pointer to the stored value, so a replacement is written in place. With any
    // flag other than 1 the present value is kept.
    if (std::string* present = MAIN_hensu_dic.find(name)) {
      if (uwagaki_flag == 1) *present = value;
    } else {
      MAIN_hensu_dic[name] = value;
    }
  }
}

// The combatant is not read, so null is fine, and each call builds a new dictionary that the
// caller may change.
sub::str_dic chara_data_hensu_DIC(const cls::battele::chara* /*main_chara_data*/) {
  sub::str_dic dic;
  dic["攻撃"] = "＄あいうえ";
  dic["攻撃A"] = "＄予備＠攻撃";
  dic["ダメージ計算"] = "230";
  return dic;
}

}  // namespace grotto::b_c
