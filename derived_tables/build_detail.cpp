/*
 * Gives the table builds one way to check, read and parse database cells. A build calls require
 * first, then walks the rows from 0 to row_count - 1, reads them through cell and passes the text
 * to the splitting and parsing functions. These work on copies, so the loaded tables stay
 * unchanged, and no state is kept between calls.
 */
#include "derived_tables/build_detail.hpp"

#include <stdexcept>

#include "core/str.hpp"
#include "data/db.hpp"

namespace grotto::build_detail {

bool has_table(const std::string& table) {
  return db::all_db.contains(table);
}

void require(const std::string& table, const std::vector<std::string>& columns) {
  if (!has_table(table)) throw std::runtime_error("DBテーブルがありません「" + table + "」");
  for (const std::string& column : columns) {
    if (!db::chk_koumoku(table, column)) {
      throw std::runtime_error("DB項目がありません「" + table + "」「" + column + "」");
    }
  }
}

int row_count(const std::string& table) {
  auto it = db::db_data_sum.find(table);
  // An unknown table counts as empty, so loops over its rows do not run.
  return it == db::db_data_sum.end() ? 0 : it->second;
}

std::string cell(const std::string& table, int row, const std::string& column) {
  return db::data(table, row, column);
}

std::vector<std::string> lines(const std::string& text) {
  return str::hairetu(text, "\n", 0, 0);
}

std::vector<std::string> non_empty_lines(std::string text) {
  str::kaigyou(text);
  std::vector<std::string> out;
  for (std::string& line : lines(text)) {
    if (!line.empty()) out.push_back(std::move(line));
  }
  return out;
}

std::string no_comments(std::string text) {
  str::komento_kesi(text);
  return text;
}

std::string no_comments_or_breaks(std::string text) {
  str::komento_kesi(text);
  str::kaigyou_kesi(text);
  return text;
}

float number_after(const std::string& text, const std::string& key) {
  std::size_t at = text.find(key);
  if (at == std::string::npos) return 0;
  return str::str_flo(text.substr(at + key.size()), 0.0f);
}

void hensu_list_add(platform::OrderedMap<std::string, std::string>& out, const std::string& cell) {
  std::string text = cell;
  // Runs before the split so that half-width "!!" separates items as well: "a!5!!b!6" gives a = 5
  // and b = 6.
  str::tikan_true(text, "!", "！");
  for (const std::string& item : str::hairetu(text, "！！", 0, 0)) {
    if (item.empty()) continue;
    std::string name = str::kiridasi.front_true(item, "！");
    std::string value = str::kiridasi.back_true(item, "！");
    str::komento_kesi(value);
    str::kaigyou_kesi(value);
    str::ku_haku_kesi(value);
    out[name] = value;
  }
}

platform::OrderedMap<std::string, int> tokusyu_kouka_get(const std::string& cell) {
  platform::OrderedMap<std::string, int> out;
  std::string text = no_comments(cell);
  str::kaigyou(text);
  for (const std::string& line : lines(text)) {
    std::vector<std::string> v = str::hairetu(line, "＿", 2, 0);
    if (v[0].empty()) continue;
    int number = v[1].empty() ? 1 : str::str_int(v[1]);
    // A new name starts from 0, so the lines "a＿2" and "a" add up to 2 + 1 = 3.
    out[v[0]] += number;
  }
  return out;
}

}  // namespace grotto::build_detail
