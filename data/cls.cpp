#include "data/cls.hpp"

#include "core/str.hpp"

namespace grotto::cls {

zyoutai_data::zyoutai_data(const zyoutai_data* moto_data) {
  if (moto_data) *this = *moto_data;
}

skill_DB_data::skill_DB_data(const skill_DB_data* moto_skill) {
  if (moto_skill) *this = *moto_skill;
}

namespace battele {

chara::foloder_data::foloder_data(const foloder_data* moto_data) {
  if (!moto_data) return;
  floder_ID = moto_data->floder_ID;
  teisi_TRUN = moto_data->teisi_TRUN;
  card_data_list.emplace();
  if (moto_data->card_data_list) *card_data_list = *moto_data->card_data_list;
}

void one_koudou_zyoukyou::one_syokika() {
  tobasi_str.clear();
  tobasi_str_GOTOSUB.clear();
  hensu_dic = {};
  hensu_STR_dic = {};
}

int one_koudou_zyoukyou::get_hensu(const std::string& dic_titile, int NO_FLAG_suti) const {
  const int* value = hensu_dic.find(dic_titile);
  return value ? *value : NO_FLAG_suti;
}

int one_koudou_zyoukyou::set_hensu(const std::string& dic_titile, int data) {
  hensu_dic[dic_titile] = data;
  return data;
}

int one_koudou_zyoukyou::set_hensu_kasan(const std::string& dic_titile, int data) {
  if (int* value = hensu_dic.find(dic_titile)) return *value += data;
  hensu_dic[dic_titile] = data;
  return data;
}

std::string one_koudou_zyoukyou::get_hensu_STR(const std::string& dic_titile,
                                               const std::string& NO_FLAG_suti) const {
  const std::string* value = hensu_STR_dic.find(dic_titile);
  return value ? *value : NO_FLAG_suti;
}

std::string one_koudou_zyoukyou::set_hensu_STR(const std::string& dic_titile,
                                               const std::string& data) {
  hensu_STR_dic[dic_titile] = data;
  return data;
}

ensyutu_data::ensyutu_data(const std::string& oomoto) : oomoto_str(oomoto) {
  title = str::kiridasi.front_true(oomoto, "＄");
  str::tikan_true(title, "＃", "");
  // Everything after the first "＄": nothing for a line without one, which so has no fields.
  data_str = str::kiridasi.back_true(oomoto, "＄", 1);
  for (const std::string& piece : str::hairetu(data_str, "＆＄", 0, 0)) {
    std::string key = str::kiridasi.front_true(piece, "＄");
    std::string value = str::kiridasi.back_true(piece, "＄");
    if (!data_dic.contains(key)) data_dic[key] = value;
  }
}

std::string ensyutu_data::get_data(const std::string& dic_name) const {
  const std::string* value = data_dic.find(dic_name);
  return value ? *value : "";
}

}  // namespace battele
}  // namespace grotto::cls
