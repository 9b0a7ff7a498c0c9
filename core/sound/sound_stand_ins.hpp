#pragma once

// Small stand-ins for services that other libraries will provide. Each is shaped like the real
// one and is replaced by it as soon as it lands:
//   db::db_name_iti, db::data       -> database tables
//   save_g::data                    -> the global save record
//   picture::key_list_time, picture::get_syori_check -> the picture layer table
// The sound code reaches them through the aliases of core/sound/sound_links.hpp only.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grotto::sound_stand_in {

namespace db {
// The rows go into the real db::all_db (core/db_tables.hpp); the row index is the stand-in's.
inline std::map<std::string, std::map<std::string, int>> db_name_iti_alls;
int db_name_iti(const std::string& db_name, const std::string& meigi, int pure_get);
std::string data(const std::string& db_name, const std::string& meigi,
                 const std::string& koumoku_mei);
// Loads one table written in the table text format (name line, header, rows).
void load_table_text(const std::string& file_name, const std::string& text);
// Loads every table of "asset/db": from the "db" bundle when d::asseting_flag is 1, else from
// the built-in resources.
void DB_ALL_GET_ODSTART();
}  // namespace db

namespace save_g {
std::string data(const std::string& title);
void data(const std::string& title, float value);
// Tests: an entry as raw text, and the record's defaults back.
void set_entry(const std::string& title, const std::string& text);
void reset_defaults();
}  // namespace save_g

namespace picture {
double key_list_time();
std::string get_syori_check(const std::string& pic_name);
}  // namespace picture

}  // namespace grotto::sound_stand_in
