/*
 * The shorter overloads end in the three-argument one, which lets db::get_hyouzimei turn the
 * chosen column into the one to read and fetches that cell through db::data.
 */
#include "data/mz.hpp"

#include "data/db.hpp"

namespace grotto::mz {

std::string text(const std::string& title) {
  return text(title, db_name, 0);
}

std::string text(const std::string& title, int setumei_flag) {
  return text(title, db_name, setumei_flag);
}

std::string text(const std::string& title, const std::string& DB_name, int setumei_flag) {
  const std::string column = setumei_flag == 1 ? "説明" : "表示名";
  return db::data(DB_name, title, db::get_hyouzimei(DB_name, column));
}

std::string tikan_text(const std::string& msg) {
  return msg;
}

}  // namespace grotto::mz
