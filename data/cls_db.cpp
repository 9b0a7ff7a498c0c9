/*
 * Both lookups share one helper that searches the record's own table; the caller's default is
 * returned only for a missing name, so a stored 0 comes back as 0.
 */
#include "data/cls_db.hpp"

namespace grotto::cls_db {

namespace {
int tokusyu_kouka(const platform::OrderedMap<std::string, int>& dic, const std::string& name,
                  int noting) {
  const int* value = dic.find(name);
  return value ? *value : noting;
}
}  // namespace

int forder_db::GET_tokusyu_kouka(const std::string& kouka_name, int noting) const {
  return tokusyu_kouka(tokusyu_kouka_dic, kouka_name, noting);
}

int card_db::GET_tokusyu_kouka(const std::string& kouka_name, int noting) const {
  return tokusyu_kouka(tokusyu_kouka_dic, kouka_name, noting);
}

}  // namespace grotto::cls_db
