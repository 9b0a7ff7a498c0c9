#include "core/sound/sound_stand_ins.hpp"

#include <chrono>
#include <ctime>

#include "core/asseting.hpp"
#include "core/d.hpp"
#include "core/db_tables.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::sound_stand_in {

// ---- db ----

namespace db {

int db_name_iti(const std::string& db_name, const std::string& meigi, int) {
  if (!grotto::db::all_db.contains(db_name)) return -2;
  auto t = db_name_iti_alls.find(db_name);
  if (t == db_name_iti_alls.end()) return -1;
  auto r = t->second.find(meigi);
  return r == t->second.end() ? -1 : r->second;
}

std::string data(const std::string& db_name, const std::string& meigi,
                 const std::string& koumoku_mei) {
  const int iti = db_name_iti(db_name, meigi, 0);
  std::string why;
  const grotto::db::db_table* table = grotto::db::all_db.find(db_name);
  const grotto::db::db_row* row = table ? table->find(iti) : nullptr;
  const std::string* cell = row ? row->find(koumoku_mei) : nullptr;
  if (cell) return *cell;
  why = !table ? "no such table" : !row ? "no such row" : "no such column";
  grotto::d::b("名前「" + db_name + "」位置「" + std::to_string(iti) + "(" + meigi + ")」項目名「" +
                   koumoku_mei + "」",
               1);
  grotto::d::b("(<color=red>" + why + "</color>) ");
  return "";
}

void load_table_text(const std::string& file_name, const std::string& text) {
  const std::vector<std::string> lines = grotto::str::hairetu(text, "\n", 0, 0);
  std::string name;
  std::size_t header = 0;
  if (!lines.empty() && grotto::str::check(lines[0], "#<#")) {
    name = lines[0].substr(lines[0].find("#<#") + 3);
    if (const std::size_t end = name.find("#>#"); end != std::string::npos) name.resize(end);
    header = 1;
  } else {
    name = grotto::file_cont::GET_FILE_NAME(file_name);
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  }
  if (header >= lines.size()) return;
  const std::vector<std::string> columns = grotto::str::hairetu(lines[header], ",", 0, 0);
  int name_col = -1;
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i] == "名義") name_col = static_cast<int>(i);
  grotto::db::db_table table;
  std::map<std::string, int> index;
  for (std::size_t l = header + 1; l < lines.size(); ++l) {
    const int r = static_cast<int>(l - header - 1);
    const std::vector<std::string> cells = grotto::str::hairetu(lines[l], ",", 0, 0);
    grotto::db::db_row& row = table[r];
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (row.contains(columns[c])) continue;
      row[columns[c]] = c < cells.size() ? cells[c] : std::string();
      if (static_cast<int>(c) == name_col && !index.count(row[columns[c]]))
        index[row[columns[c]]] = r;
    }
  }
  grotto::db::all_db.erase(name);
  grotto::db::all_db[name] = std::move(table);
  db_name_iti_alls[name] = std::move(index);
}

void DB_ALL_GET_ODSTART() {
  std::vector<std::string> paths;
  if (grotto::d::asseting_flag == 1) {
    const std::string prefix = grotto::asseting::aset_path + "asset/db/";
    for (const auto& [key, entry] : grotto::asseting::asset_datas)
      if (key.rfind(prefix, 0) == 0)
        paths.push_back(key.substr(grotto::asseting::aset_path.size()));
  }
  // Bundles not loaded (or no flag): the built-in resources.
  if (paths.empty()) paths = grotto::asseting::resources().list("asset/db");
  for (const std::string& path : paths) {
    if (auto a = grotto::asseting::load(path))
      load_table_text(path + "." + a->kakutyousi, std::string(a->bytes.begin(), a->bytes.end()));
  }
}

}  // namespace db

// ---- save_g ----

namespace save_g {
namespace {
std::map<std::string, std::string>& entries() {
  static std::map<std::string, std::string> e = {
      {"bgm", "0.35"}, {"se", "0.35"}, {"voice_DB", "0.60"}};
  return e;
}
}  // namespace

std::string data(const std::string& title) {
  auto it = entries().find(title);
  return it == entries().end() ? std::string() : it->second;
}

void data(const std::string& title, float value) {
  entries()[title] = platform::number_text(value);
}

void set_entry(const std::string& title, const std::string& text) {
  entries()[title] = text;
}

void reset_defaults() {
  entries() = {{"bgm", "0.35"}, {"se", "0.35"}, {"voice_DB", "0.60"}};
}

}  // namespace save_g

// ---- picture ----

namespace picture {

double key_list_time() {
  const auto now = std::chrono::system_clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_min * 60000.0 + local.tm_sec * 1000.0 + static_cast<double>(ms.count() % 1000);
}

std::string get_syori_check(const std::string&) {
  return g::get_NOW_time_ID();
}

}  // namespace picture

}  // namespace grotto::sound_stand_in
