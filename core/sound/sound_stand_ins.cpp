#include "core/sound/sound_stand_ins.hpp"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "core/d.hpp"
#include "core/g.hpp"
#include "platform/files/asset_tree.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::sound_stand_in {

// ---- sub ----

namespace sub {

int ran(int min, int max) {
  if (min > max) std::swap(min, max);
  return platform::runtime().random.range(min, max + 1);
}

float ran(float min, float max) {
  return platform::runtime().random.range(min, max);
}

}  // namespace sub

// ---- str ----

namespace str {

float str_flo(const std::string& text) {
  std::size_t i = 0;
  double sign = 1;
  if (i < text.size() && text[i] == '-') {
    sign = -1;
    ++i;
  }
  std::string run;
  for (; i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.'); ++i)
    run += text[i];
  if (run.empty() || run == ".") return 0.f;
  try {
    return static_cast<float>(sign * std::stod(run));
  } catch (const std::exception&) {
    return 0.f;
  }
}

bool check(const std::string& main_str, const std::string& part) {
  return main_str.find(part) != std::string::npos;
}

bool front(const std::string& main_str, const std::string& head) {
  return !head.empty() && main_str.rfind(head, 0) == 0;
}

std::vector<std::string> hairetu(const std::string& text, const std::string& sep) {
  std::vector<std::string> out;
  if (sep.empty()) return {text};
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(sep, start);
    if (at == std::string::npos) break;
    out.push_back(text.substr(start, at - start));
    start = at + sep.size();
  }
  out.push_back(text.substr(start));
  return out;
}

std::string ristrkirinuki::front(const std::string& mozi, const std::string& kiri, int blank_flag,
                                 int type) const {
  const std::size_t at =
      kiri.empty() ? std::string::npos : (type == 1 ? mozi.rfind(kiri) : mozi.find(kiri));
  if (at == std::string::npos) return blank_flag == 1 ? std::string() : mozi;
  return mozi.substr(0, at);
}

}  // namespace str

// ---- file_cont ----

namespace file_cont {

std::string GET_FILE_NAME(const std::string& file_path, bool file_imageCAT) {
  std::string p = file_path;
  for (char& c : p)
    if (c == '\\') c = '/';
  const std::size_t slash = p.rfind('/');
  if (slash != std::string::npos && slash > 0) p = p.substr(slash + 1);
  if (file_imageCAT) {
    const std::size_t dot = p.rfind('.');
    if (dot != std::string::npos && dot > 0) p = p.substr(0, dot);
  }
  return p;
}

}  // namespace file_cont

// ---- asseting ----

namespace asseting {
namespace {
std::unique_ptr<platform::LooseTree>& tree() {
  static std::unique_ptr<platform::LooseTree> t;
  return t;
}

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
}  // namespace

void set_resource_root(const std::string& root) {
  tree() = std::make_unique<platform::LooseTree>(root);
}

std::optional<std::vector<std::byte>> load(const std::string& path) {
  if (!tree()) return std::nullopt;
  const auto file = tree()->find(path);
  if (!file) return std::nullopt;
  const auto text = read_file(*file);
  if (!text) return std::nullopt;
  std::vector<std::byte> out(text->size());
  for (std::size_t i = 0; i < text->size(); ++i) out[i] = static_cast<std::byte>((*text)[i]);
  return out;
}

}  // namespace asseting

// ---- db ----

namespace db {

int db_name_iti(const std::string& db_name, const std::string& meigi, int) {
  auto t = db_name_iti_alls.find(db_name);
  if (t == db_name_iti_alls.end()) return all_db.count(db_name) ? -1 : -2;
  auto r = t->second.find(meigi);
  return r == t->second.end() ? -1 : r->second;
}

std::string data(const std::string& db_name, const std::string& meigi,
                 const std::string& koumoku_mei) {
  const int iti = db_name_iti(db_name, meigi, 0);
  std::string why;
  if (auto t = all_db.find(db_name); t == all_db.end()) {
    why = "no such table";
  } else if (auto r = t->second.find(iti); r == t->second.end()) {
    why = "no such row";
  } else if (auto c = r->second.find(koumoku_mei); c == r->second.end()) {
    why = "no such column";
  } else {
    return c->second;
  }
  grotto::d::b("名前「" + db_name + "」位置「" + std::to_string(iti) + "(" + meigi + ")」項目名「" +
                   koumoku_mei + "」",
               1);
  grotto::d::b("(<color=red>" + why + "</color>) ");
  return "";
}

void load_table_text(const std::string& file_name, const std::string& text) {
  std::vector<std::string> lines = str::hairetu(text, "\n");
  std::string name;
  std::size_t header = 0;
  if (!lines.empty() && str::check(lines[0], "#<#")) {
    name = lines[0].substr(lines[0].find("#<#") + 3);
    if (const std::size_t end = name.find("#>#"); end != std::string::npos) name.resize(end);
    header = 1;
  } else {
    name = file_cont::GET_FILE_NAME(file_name);
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  }
  if (header >= lines.size()) return;
  const std::vector<std::string> columns = str::hairetu(lines[header], ",");
  int name_col = -1;
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i] == "名義") name_col = static_cast<int>(i);
  std::map<int, std::map<std::string, std::string>> table;
  std::map<std::string, int> index;
  for (std::size_t l = header + 1; l < lines.size(); ++l) {
    const int r = static_cast<int>(l - header - 1);
    const std::vector<std::string> cells = str::hairetu(lines[l], ",");
    auto& row = table[r];
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (row.count(columns[c])) continue;
      row[columns[c]] = c < cells.size() ? cells[c] : std::string();
      if (static_cast<int>(c) == name_col && !index.count(row[columns[c]]))
        index[row[columns[c]]] = r;
    }
  }
  all_db[name] = std::move(table);
  db_name_iti_alls[name] = std::move(index);
}

void DB_ALL_GET_ODSTART() {
  if (!asseting::tree()) return;
  for (const std::string& path : asseting::tree()->list("asset/db")) {
    const auto file = asseting::tree()->find(path);
    if (!file) continue;
    if (const auto text = asseting::read_file(*file)) load_table_text(*file, *text);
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
