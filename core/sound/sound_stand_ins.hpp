#pragma once

// Small stand-ins for services that other libraries will provide. Each is shaped like the real
// one and is replaced by it as soon as it lands:
//   sub::ran                        -> numeric and random utilities
//   str::str_flo, check, front, ... -> string utilities
//   file_cont::GET_FILE_NAME        -> files
//   asseting::load                  -> asset bundles and built-in resources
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

namespace sub {
// Uniform in [min, max], both included, either order.
int ran(int min, int max);
float ran(float min, float max);
}  // namespace sub

namespace str {
float str_flo(const std::string& text);
bool check(const std::string& main_str, const std::string& part);
bool front(const std::string& main_str, const std::string& head);
std::vector<std::string> hairetu(const std::string& text, const std::string& sep);
struct ristrkirinuki {
  std::string front(const std::string& mozi, const std::string& kiri, int blank_flag,
                    int type) const;
};
inline const ristrkirinuki kiridasi;
}  // namespace str

namespace file_cont {
std::string GET_FILE_NAME(const std::string& file_path, bool file_imageCAT = false);
}

namespace asseting {
// Bytes of the built-in resource at `path` (no extension), from the resource root.
std::optional<std::vector<std::byte>> load(const std::string& path);
void set_resource_root(const std::string& root);
}  // namespace asseting

namespace db {
inline std::map<std::string, std::map<int, std::map<std::string, std::string>>> all_db;
inline std::map<std::string, std::map<std::string, int>> db_name_iti_alls;
int db_name_iti(const std::string& db_name, const std::string& meigi, int pure_get);
std::string data(const std::string& db_name, const std::string& meigi,
                 const std::string& koumoku_mei);
// Loads one table written in the table text format (name line, header, rows).
void load_table_text(const std::string& file_name, const std::string& text);
// Loads every table file of "asset/db" under the resource root.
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
