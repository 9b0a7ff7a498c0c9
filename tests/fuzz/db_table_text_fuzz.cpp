// The table text of the string database: one fuzzed table file loaded by db::BD_CSV_GET from the
// built-in resources. Whatever the text, the table has one row per line after the header, every
// row holds every distinct header column, the row index points at the first row of each name,
// and the lookups answer without failing.

#include <string>
#include <string_view>

#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

void clear_tables() {
  using namespace grotto;
  db::all_db.clear();
  db::db_name_iti_alls.clear();
  db::DB_eigo_taitile.clear();
  db::db_data_sum.clear();
  db::db_koumoku_alls.clear();
}

// Lines after the header: the name line (a first line holding "#<#") and the header come first.
int expected_rows(std::string_view text) {
  int lines = 1;
  for (char c : text) lines += c == '\n';
  std::string_view first = text.substr(0, text.find('\n'));
  int header_lines = first.find("#<#") != std::string_view::npos ? 2 : 1;
  return lines > header_lines ? lines - header_lines : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grotto;
  fuzz::Scratch& scratch = fuzz::setup();
  static const bool folders = [&] {
    std::filesystem::create_directories(scratch / "resources/asset/db");
    game_settings::resources_folder = scratch / "resources";
    return true;
  }();
  (void)folders;

  const std::string text = fuzz::text_of(data, size);
  fuzz::write_input(scratch / "resources/asset/db/fuzz.csv", data, size);
  clear_tables();
  db::BD_CSV_GET("asset/db/fuzz");
  fuzz::require(db::all_db.size() == 1, "one table loaded");
  const std::string name = db::all_db.begin()->first;
  const db::db_table& table = db::all_db.begin()->second;

  fuzz::require(db::db_data_sum.at(name) == expected_rows(text), "one row per line");
  fuzz::require(static_cast<int>(table.size()) == db::db_data_sum.at(name), "row count");
  const std::vector<std::string>& columns = db::db_koumoku_alls.at(name);
  for (const auto& [row_no, row] : table) {
    fuzz::require(row.size() == columns.size(), "every row holds every column");
    std::size_t i = 0;
    for (const auto& [column, cell] : row) {
      fuzz::require(column == columns[i++], "columns in header order");
      fuzz::require(db::data(name, row_no, column) == cell, "db::data reads the cell");
    }
  }
  for (const auto& [row_name, row_no] : db::db_name_iti_alls.at(name)) {
    const db::db_row* row = table.find(row_no);
    fuzz::require(row && row->find(db::meigi) && *row->find(db::meigi) == row_name,
                  "the row index points at a row of that name");
    fuzz::require(db::db_name_iti(name, row_name) == row_no, "row-name lookup");
  }

  db::all_db_get_eng_name();
  for (int english : {0, 1}) {
    g::eigo_FLAG = english;
    for (const auto& [row_no, row] : table) {
      (void)db::data_print(name, row_no);
      (void)db::data_print_testMEIGI(name, row_no);
      for (const auto& [column, cell] : row) (void)db::get_meigi_id_list(cell, name, "＿", 1);
    }
  }
  g::eigo_FLAG = 0;
  return 0;
}
