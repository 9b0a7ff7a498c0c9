/*
 * Turns comma-separated table text into in-memory tables and answers cell, row and column queries
 * on them. Loading runs from DB_ALL_GET_ODSTART through BD_CSV_GET and load_text to store_table,
 * which fills the table, its row index, row count and column list under one name. The language
 * column map is derived afterwards by all_db_get_eng_name, so a table loaded later does not reach
 * it until that runs again. Lookups by row name go through the index to a row number first;
 * display lookups also pick their column with get_hyouzimei.
 */
#include "data/db.hpp"

#include <exception>
#include <string_view>

#include "core/asseting.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "data/split_text.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::db {
namespace {

using data_text::split;
using data_text::split_into;

// The file name without folders and without its extension.
std::string table_name_of(const std::string& file_path) {
  // Folders are cut before the extension, so a dot in a folder name cannot be taken for the
  // extension's. Only the last dot counts: "asset/db/item.v2.csv" gives "item.v2".
  std::string name = file_path;
  if (auto slash = name.find_last_of("/\\"); slash != std::string::npos) name.erase(0, slash + 1);
  if (auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return name;
}

const db_table& table_or_throw(const std::string& db_name) {
  const db_table* table = all_db.find(db_name);
  if (!table) throw db_error("unknown table 「" + db_name + "」");
  return *table;
}

// Reads a cell; on failure describes what was missing.
const std::string* find_cell(const std::string& db_name, int iti, const std::string& koumoku_mei,
                             std::string& missing) {
  // Table, row and column are tried in that order, so missing names the first level that failed
  // and stays untouched on success. The result points into the stored table, which is why data
  // copies the cell before returning it.
  const db_table* table = all_db.find(db_name);
  if (!table) {
    missing = "unknown table 「" + db_name + "」";
    return nullptr;
  }
  const db_row* row = table->find(iti);
  if (!row) {
    missing = "unknown row " + platform::number_text(iti) + " of table 「" + db_name + "」";
    return nullptr;
  }
  const std::string* cell = row->find(koumoku_mei);
  if (!cell) missing = "unknown column 「" + koumoku_mei + "」 of table 「" + db_name + "」";
  return cell;
}

void store_table(const std::string& name, db_table table, name_map<int> index, int rows,
                 std::vector<std::string> columns) {
  all_db.erase(name);
  all_db[name] = std::move(table);
  // emplace keeps an existing entry, so without the erase a reloaded table would go on using its
  // old index, row count and columns.
  db_name_iti_alls.erase(name);
  db_name_iti_alls.emplace(name, std::move(index));
  db_data_sum.erase(name);
  db_data_sum.emplace(name, rows);
  db_koumoku_alls.erase(name);
  db_koumoku_alls.emplace(name, std::move(columns));
}

// A cell as stored: escapes decoded (only a cell holding "＆" can hold one).
std::string cell_text(std::string_view piece) {
  // Decoding runs on one piece after the split at ",", so whatever an escape decodes to stays
  // inside its cell.
  static constexpr std::string_view amp = "＆";
  if (piece.find(amp) == std::string_view::npos) return std::string(piece);
  return file_cont::taihiki_modosi(std::string(piece));
}

void load_text(const std::string& file_path, const std::string& text) {
  // The lines, and later the cells, are views into text, which therefore has to stay alive and
  // unchanged until the rows are built.
  std::vector<std::string_view> lines = split(text, "\n");
  // One CR before each LF goes, so a CR-LF table keeps its last column.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].ends_with('\r')) lines[i].remove_suffix(1);
  }

  std::string name;
  std::size_t header_line = 0;
  if (auto mark = lines[0].find(file_name_eng_mae); mark != std::string_view::npos) {
    // With "#<#item#>#" the mark is at 0, start is 3 and end is 7, so the name is the 4 characters
    // "item". Without the closing mark the rest of the line is the name.
    std::size_t start = mark + file_name_eng_mae.size();
    std::size_t end = lines[0].find(file_name_eng_usiro, start);
    name = lines[0].substr(start,
                           end == std::string_view::npos ? std::string_view::npos : end - start);
    header_line = 1;
  } else {
    name = table_name_of(file_path);
  }
  if (d::debag_flag == 1 && all_db.contains(name)) d::b("DB重複あり「" + name + "」");

  std::vector<std::string> header;
  if (header_line < lines.size()) {
    for (std::string_view column : split(lines[header_line], ",")) header.emplace_back(column);
  }
  // -1 matches no column number, so a table without a "名義" column gets an empty index and its rows
  // can be reached by number only.
  int meigi_column = -1;
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (header[i] == meigi) meigi_column = static_cast<int>(i);
  }
  std::vector<std::string> columns;
  std::vector<bool> first_of_name;  // a repeated column keeps the cell of its first occurrence
  {
    // first_of_name runs parallel to header, while columns holds just the distinct names: the
    // header a,b,a gives true,true,false and the columns a,b.
    name_map<bool> seen;
    for (const std::string& column : header) {
      bool first = seen.emplace(column, true).second;
      first_of_name.push_back(first);
      if (first) columns.push_back(column);
    }
  }

  db_table table;
  name_map<int> index;
  // Five lines with a name line give 5 - 1 - 1 = 3 rows. The test comes first because the sizes
  // are unsigned: a text of a name line alone would otherwise wrap round to a huge reserve.
  const std::size_t rows = lines.size() > header_line ? lines.size() - header_line - 1 : 0;
  table.reserve(rows);
  index.reserve(rows);
  std::vector<std::string_view> cells;
  int row_no = 0;
  for (std::size_t line = header_line + 1; line < lines.size(); ++line, ++row_no) {
    split_into(lines[line], ",", cells);
    db_row& row = table[row_no];
    row.reserve(columns.size());
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (!first_of_name[i]) continue;
      std::string cell = i < cells.size() ? cell_text(cells[i]) : std::string();
      // The index has to read the cell before the next statement moves it away. try_emplace leaves
      // the first row in place: if rows 0 and 2 share a name, it maps to 0.
      if (static_cast<int>(i) == meigi_column) index.try_emplace(cell, row_no);
      row.insert_or_assign(header[i], std::move(cell));
    }
  }
  store_table(name, std::move(table), std::move(index), row_no, std::move(columns));
}

}  // namespace

std::vector<std::string> Resources_load_db(const std::string& file_path) {
  std::string text = file_cont::GET_RESOURCE_TEXT(file_path);
  std::vector<std::string> lines;
  // Each line is copied into its own string because text ends with this function. A CR at the end
  // of a line is kept here, unlike in load_text.
  for (std::string_view line : split(text, "\n")) lines.emplace_back(line);
  return lines;
}

void BD_CSV_GET(const std::string& file_path) {
  std::string text;
  // Just the reading is guarded; an exception thrown while the text is parsed goes on to the
  // caller.
  try {
    text = file_cont::GET_RESOURCE_TEXT(file_path);
  } catch (const std::exception&) {
    d::b("DBファイルがありません\n「" + file_path + "」", 1);
    return;
  }
  load_text(file_path, text);
}

void DB_ALL_GET_ODSTART() {
  const double start = d::debug_play_time();
  if (d::asseting_flag == 1) {
    if (const auto* bundle = asseting::asset_band.find("db"); bundle && *bundle) {
      static const std::string resources = "resources/";
      for (const std::string& asset_name : (*bundle)->names()) {
        // Asset names are cut after the first "resources/": "x/resources/asset/db/item.csv" is
        // loaded as "asset/db/item.csv". Names without that part, or ending in "/", are skipped.
        auto at = asset_name.find(resources);
        if (at == std::string::npos || asset_name.ends_with('/')) continue;
        BD_CSV_GET(asset_name.substr(at + resources.size()));
      }
    } else {
      d::b("DBファイルがありません\n「db」", 1);
    }
  } else {
    for (const std::string& path : asseting::resources().list(db_folder_path)) {
      std::string file = path.substr(path.rfind('/') + 1);
      BD_CSV_GET(db_folder_path + "/" + file);
    }
  }
  // Has to follow the loading of all tables, since it works from their column lists.
  all_db_get_eng_name();
  d::debug_print_zikkoutime(start, d::debug_play_time(), "ソクドテスト1秒");
}

void all_db_get_eng_name() {
  static const char* const gengo[] = {"英語", "中国語"};
  DB_eigo_taitile.clear();
  for (const auto& [name, table] : all_db) {
    const std::vector<std::string> columns = DB_koumoku(name);
    name_map<bool> has;
    for (const std::string& column : columns) has.emplace(column, true);
    name_map<std::string>& map = DB_eigo_taitile[name];
    for (const std::string& column : columns) {
      // A column may already be mapped as a variant of an earlier one. With the columns 表示名 and
      // 表示名_英語, the first pass maps 表示名_英語 to itself and 表示名_中国語 back to 表示名; the second column is
      // then skipped.
      if (!map.try_emplace(column, column).second) continue;
      for (const char* suffix : gengo) {
        std::string key = column + "_" + suffix;
        map.try_emplace(key, has.contains(key) ? key : column);
      }
    }
  }
}

// The parameter meigi is the row name wanted and hides the column constant of that name. An
// unknown table is kept away from the rebuild, which would throw, so it still ends in -2. Without
// pure_get 1, names changed through db_get are not noticed.
int db_name_iti(const std::string& db_name, const std::string& meigi, int pure_get) {
  if (pure_get == 1 && all_db.contains(db_name)) db_name_iti_DBGET(db_name);
  auto table = db_name_iti_alls.find(db_name);
  if (table == db_name_iti_alls.end()) return -2;
  auto row = table->second.find(meigi);
  return row == table->second.end() ? -1 : row->second;
}

void db_name_iti_DBGET(const std::string& db_name) {
  const db_table& table = table_or_throw(db_name);
  name_map<int> index;
  for (const auto& [row_no, row] : table) {
    if (const std::string* name = row.find(meigi)) index.try_emplace(*name, row_no);
  }
  db_name_iti_alls[db_name] = std::move(index);
}

std::string data(const std::string& db_name, int iti, const std::string& koumoku_mei,
                 const std::string& motoname) {
  std::string missing;
  if (const std::string* cell = find_cell(db_name, iti, koumoku_mei, missing)) return *cell;
  d::b("名前「" + db_name + "」位置「" + platform::number_text(iti) + "(" + motoname +
           ")」項目名「" + koumoku_mei + "」",
       1);
  d::b("(<color=red>" + missing + "</color>) ");
  return "";
}

std::string data(const std::string& db_name, const std::string& meigi,
                 const std::string& koumoku_mei) {
  // A failed name lookup is passed on as -1 or -2, so the numbered overload does the reporting,
  // with the name as motoname.
  return data(db_name, db_name_iti(db_name, meigi, 0), koumoku_mei, meigi);
}

std::string get_hyouzimei(const std::string& db_mei, const std::string& koumokumei) {
  if (g::eigo_FLAG != 1) return koumokumei;
  auto table = DB_eigo_taitile.find(db_mei);
  if (table == DB_eigo_taitile.end()) return koumokumei;
  auto column = table->second.find(koumokumei + "_英語");
  return column == table->second.end() ? koumokumei : column->second;
}

namespace {
std::string data_print_in(const std::string& DB_name, const std::string& meigi,
                          const std::string& koumoku) {
  // The index is asked first, so an unknown name gives a single message here and never reaches
  // data.
  int iti = db_name_iti(DB_name, meigi, 0);
  if (iti < 0) {
    d::b("データ無し DB[" + DB_name + "][" + meigi + "]", 1);
    return "";
  }
  return data(DB_name, iti, get_hyouzimei(DB_name, koumoku), meigi);
}
}  // namespace

std::string data_print(const std::string& DB_name, int iti) {
  return data(DB_name, iti, get_hyouzimei(DB_name, "表示名"));
}

std::string data_print(const std::string& DB_name, const std::string& meigi) {
  return data_print_in(DB_name, meigi, "表示名");
}

std::string data_print_testMEIGI(const std::string& DB_name, int iti) {
  return data(DB_name, iti, get_hyouzimei(DB_name, meigi));
}

// The parameter is called meigi_name so that meigi still means the "名義" column passed as the last
// argument.
std::string data_print_testMEIGI(const std::string& DB_name, const std::string& meigi_name) {
  return data_print_in(DB_name, meigi_name, meigi);
}

db_row DB_one(const std::string& DB_name, int iti) {
  return DB_data(table_or_throw(DB_name), iti);
}

db_row DB_one(const std::string& DB_name, const std::string& iti_name) {
  int iti = db_name_iti(DB_name, iti_name, 0);
  // Covers both -1 and -2, so an unknown table gives an empty row here instead of the db_error of
  // the numbered overload.
  if (iti < 0) return {};
  return DB_one(DB_name, iti);
}

db_row DB_data(const db_table& DB_moto, int iti) {
  const db_row* row = DB_moto.find(iti);
  if (!row) throw db_error("unknown row " + platform::number_text(iti));
  return *row;
}

// The reference must not be kept across a reload of the same table, because store_table erases the
// old one. Changing "名義" cells through it leaves the row index as it was until db_name_iti_DBGET
// runs.
db_table& db_get(const std::string& DB_name) {
  db_table* table = all_db.find(DB_name);
  if (!table) throw db_error("unknown table 「" + DB_name + "」");
  return *table;
}

db_table db_get_copy(const std::string& DB_name) {
  return db_get(DB_name);
}

std::vector<std::string> DB_koumoku(const std::string& DB_name) {
  auto columns = db_koumoku_alls.find(DB_name);
  if (columns == db_koumoku_alls.end() || !all_db.contains(DB_name))
    throw db_error("unknown table 「" + DB_name + "」");
  return columns->second;
}

std::vector<std::string> DB_koumoku(const db_row& row) {
  return row.keys();
}

bool chk_ID(const std::string& db_name, int iti) {
  // False means that the row is missing; an unknown table throws db_error.
  return table_or_throw(db_name).contains(iti);
}

bool chk_koumoku(const std::string& db_mei, const std::string& koumokumei) {
  for (const std::string& column : DB_koumoku(db_mei)) {
    if (column == koumokumei) return true;
  }
  return false;
}

void data_keisan(db_row& dic, const std::string& koumoku_mei, float kei_san, int keisan_flag) {
  // A missing column leaves the row as it is, without a message, whereas data_hairetu logs one.
  if (std::string* cell = dic.find(koumoku_mei)) *cell = str::keisan(*cell, kei_san, keisan_flag);
}

void data_hairetu(db_row& dic, const std::string& koumoku_mei, int str_iti, float kei_san,
                  int keisan_flag) {
  std::string* cell = dic.find(koumoku_mei);
  std::vector<std::string_view> items;
  if (cell) items = split(*cell, "＿");
  // The negative test has to precede the cast, which would turn -1 into a huge index.
  if (!cell || str_iti < 0 || static_cast<std::size_t>(str_iti) >= items.size()) {
    d::b("データ位置エラー");
    return;
  }
  // items are views into the cell, so the new text is built apart and stored last. For "10＿20＿30"
  // and str_iti 1, just "20" goes through str::keisan.
  std::string joined;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += "＿";
    joined += static_cast<int>(i) == str_iti
                  ? str::keisan(std::string(items[i]), kei_san, keisan_flag)
                  : std::string(items[i]);
  }
  *cell = std::move(joined);
}

std::vector<int> get_meigi_id_list(const std::string& list_str, const std::string& DB_name,
                                   const std::string& kugiri_mozi, int tyuhuku_OK_flag,
                                   int nasi_id_chk) {
  (void)kugiri_mozi;
  (void)nasi_id_chk;
  std::vector<int> out;
  for (std::string_view piece : split(list_str, "＿")) {
    if (piece.empty()) continue;
    std::string item(piece);
    int id = str::str_int(item);
    // A piece that yields no positive number is looked up as a row name. Row 0 is dropped along
    // with -1 and -2, so it cannot be listed; positive numbers are taken without checking that the
    // row exists.
    if (id <= 0) {
      id = db_name_iti(DB_name, item, 0);
      if (id < 1) continue;
    }
    // Compares row numbers, so a name and a number for the same row count as duplicates. "3＿＿3"
    // gives 3 once with the flag at 1 and twice otherwise.
    if (tyuhuku_OK_flag == 1 && std::find(out.begin(), out.end(), id) != out.end()) continue;
    out.push_back(id);
  }
  return out;
}

}  // namespace grotto::db
