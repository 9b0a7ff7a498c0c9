/*
 * Copies battle records from sources that may be null, keeps the variables of one action, and
 * parses staging lines. Action variables come into being when they are set; reading a missing one
 * returns the caller's default and adds nothing to the table. A staging line is parsed once, in
 * its constructor, and later reads are plain lookups in the resulting table.
 */
#include "data/cls.hpp"

#include <string_view>

namespace grotto::cls {

// A null source leaves the defaults of the header, such as ID -1. The whole record is assigned, so
// a field added later is copied as well.
zyoutai_data::zyoutai_data(const zyoutai_data* moto_data) {
  if (moto_data) *this = *moto_data;
}

skill_DB_data::skill_DB_data(const skill_DB_data* moto_skill) {
  if (moto_skill) *this = *moto_skill;
}

namespace battele {

// Copies field by field, so a new field of the folder has to be added here to reach the copy.
chara::foloder_data::foloder_data(const foloder_data* moto_data) {
  if (!moto_data) return;
  floder_ID = moto_data->floder_ID;
  teisi_TRUN = moto_data->teisi_TRUN;
  // Made even when the source has no list. Only a null source leaves card_data_list absent.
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
  // find gives the stored value itself, so the sum is written into the table: 5 plus 3 stores and
  // returns 8.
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

std::string ensyutu_data::title_of(const std::string& oomoto) {
  static const std::string sharp = "＃";
  std::string title = oomoto.substr(0, oomoto.find("＄"));
  // The search resumes at the same place after an erase because the rest has moved up, so "＃＃a"
  // becomes "a".
  for (std::size_t at = title.find(sharp); at != std::string::npos; at = title.find(sharp, at)) {
    title.erase(at, sharp.size());
  }
  return title;
}

// For example "hit＄to＄1＆＄col＄red" gives the title "hit" and the entries to = 1 and col = red.
ensyutu_data::ensyutu_data(const std::string& oomoto)
    : oomoto_str(oomoto), title(title_of(oomoto)) {
  // Plain searches: the battle reads every command of every log, so no pattern split here.
  static const std::string dollar = "＄";
  static const std::string field = "＆＄";
  const std::size_t cut = oomoto.find(dollar);
  // Everything after the first "＄": nothing for a line without one, which so has no fields.
  if (cut != std::string::npos) data_str = oomoto.substr(cut + dollar.size());
  // One more piece than there are separators. Repeated keys make this an upper bound for the
  // entries.
  std::size_t pieces = 1;
  for (std::size_t at = data_str.find(field); at != std::string::npos;
       at = data_str.find(field, at + field.size())) {
    ++pieces;
  }
  data_dic.reserve(pieces);
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = data_str.find(field, begin);
    const std::string_view piece =
        std::string_view(data_str).substr(begin, end == std::string::npos ? end : end - begin);
    const std::size_t at = piece.find(dollar);
    // Taken before operator[] can add the key. The growth in size tells a new entry from an old
    // one whose value is empty.
    const std::size_t before = data_dic.size();
    std::string& value =
        data_dic[std::string(at == std::string_view::npos ? piece : piece.substr(0, at))];
    // The first occurrence of a key wins: only a new entry takes the value.
    if (data_dic.size() != before) {
      // A piece without "＄" becomes its own value. Only the first "＄" splits, so further ones stay
      // in the value.
      value = at == std::string_view::npos ? piece : piece.substr(at + dollar.size());
    }
    if (end == std::string::npos) break;
    begin = end + field.size();
  }
}

std::string ensyutu_data::get_data(const std::string& dic_name) const {
  const std::string* value = data_dic.find(dic_name);
  return value ? *value : "";
}

}  // namespace battele
}  // namespace grotto::cls
