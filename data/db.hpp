#pragma once

// The string database: every table of the "db" bundle (or the built-in "asset/db"), loaded once
// at start-up and read as cells addressed by table, row and column.
//
// Table text: lines split at LF (one CR before each LF is dropped); an optional first line
// "#<#name#>#" names the table, else the file name does; then the header (column names split at
// ",", taken as written) and one row per further line, empty lines included. Cells are split at
// "," and unescaped with the save escape table; missing cells are "", extra ones dropped; a
// repeated column keeps its first cell. The row index holds the first row of each "名義" cell;
// a header naming "名義" twice leaves it empty.
//
// Layer: data/ (grotto_data), the home of db. Its other piece: core/db_tables.hpp, the table form
// declared below this layer so that the debug dumps of d can walk it.

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/db_tables.hpp"  // db_row, db_table, all_db
#include "data/cls_db.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::db {

// A caller error: a table or row that the operation requires does not exist.
class db_error : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

template <class V>
using name_map = std::unordered_map<std::string, V>;

inline const std::string db_folder_path = "asset/db";
inline const std::string meigi = "名義";
inline const std::string file_name_eng_mae = "#<#";
inline const std::string file_name_eng_usiro = "#>#";

// Table name -> row name -> row number.
inline name_map<name_map<int>> db_name_iti_alls;
// Table name -> column or language variant -> the column that holds it.
inline name_map<name_map<std::string>> DB_eigo_taitile;
// Table name -> number of rows.
inline name_map<int> db_data_sum;
// Table name -> its distinct columns in header order (also for a table without rows).
inline name_map<std::vector<std::string>> db_koumoku_alls;

// Built from the tables after loading (derived_tables/).
inline platform::OrderedMap<std::string, cls_db::anime> DB_anime;
inline platform::OrderedMap<std::string, cls_db::anime_SET> DB_anime_SET;
inline platform::OrderedMap<std::string, cls_db::anime_SET> DB_motion_effct;
inline platform::OrderedMap<std::string, std::vector<std::string>> DB_motion_effct_BUNKI;

//---------------------------------------------------------------------------------------------
// [SECTION] Loading
//---------------------------------------------------------------------------------------------
// Every table of the bundle "db" (d::asseting_flag 1) or of the built-in folder "asset/db", then
// the English column map; logs the time taken ("ソクドテスト1秒").
void DB_ALL_GET_ODSTART();
// One table file; replaces a table of the same name whole. An unreadable file is logged and
// skipped.
void BD_CSV_GET(const std::string& file_path);
// The resource's text split at LF; throws when the resource is missing.
std::vector<std::string> Resources_load_db(const std::string& file_path);
void all_db_get_eng_name();

//---------------------------------------------------------------------------------------------
// [SECTION] Lookups (exact comparison of names)
//---------------------------------------------------------------------------------------------
// Row number of a row name: -2 unknown table, -1 unknown row. pure_get 1 rebuilds the index first.
int db_name_iti(const std::string& db_name, const std::string& meigi, int pure_get = 0);
// Rebuilds a table's row index from its "名義" cells; the first row of a name wins. Throws
// db_error for an unknown table.
void db_name_iti_DBGET(const std::string& db_name);
// A cell; "" and two debug lines when the table, row or column is missing. motoname only
// names the row in the message.
std::string data(const std::string& db_name, int iti, const std::string& koumoku_mei,
                 const std::string& motoname = "");
std::string data(const std::string& db_name, const std::string& meigi,
                 const std::string& koumoku_mei);
// The column to read for a display text: koumokumei, or in English mode (g::eigo_FLAG 1) its
// "_英語" variant when the table has one.
std::string get_hyouzimei(const std::string& db_mei, const std::string& koumokumei);
std::string data_print(const std::string& DB_name, int iti);
std::string data_print(const std::string& DB_name, const std::string& meigi);
std::string data_print_testMEIGI(const std::string& DB_name, int iti);
std::string data_print_testMEIGI(const std::string& DB_name, const std::string& meigi);

// Copies of rows; by number an unknown table or row throws db_error, by name it gives an empty
// row.
db_row DB_one(const std::string& DB_name, int iti);
db_row DB_one(const std::string& DB_name, const std::string& iti_name);
db_row DB_data(const db_table& DB_moto, int iti);
// The stored table itself (changes are seen by everyone) and a copy; unknown throws db_error.
db_table& db_get(const std::string& DB_name);
db_table db_get_copy(const std::string& DB_name);
// Column names in header order; unknown table throws db_error.
std::vector<std::string> DB_koumoku(const std::string& DB_name);
std::vector<std::string> DB_koumoku(const db_row& row);
bool chk_ID(const std::string& db_name, int iti);
bool chk_koumoku(const std::string& db_mei, const std::string& koumokumei);

//---------------------------------------------------------------------------------------------
// [SECTION] Arithmetic on a row taken out with DB_one
//---------------------------------------------------------------------------------------------
// The cell becomes str::keisan of it (1 add, 2 multiply, 3 divide, 4 percent of, 5 percent).
void data_keisan(db_row& dic, const std::string& koumoku_mei, float kei_san, int keisan_flag);
// Element str_iti of the "＿"-separated cell becomes str::keisan of it.
void data_hairetu(db_row& dic, const std::string& koumoku_mei, int str_iti, float kei_san,
                  int keisan_flag);
// Row numbers of a "＿"-separated list of numbers (above 0) and row names (row 1 or more);
// with tyuhuku_OK_flag 1 a number is taken once. kugiri_mozi and nasi_id_chk have no effect.
std::vector<int> get_meigi_id_list(const std::string& list_str, const std::string& DB_name,
                                   const std::string& kugiri_mozi = "＿", int tyuhuku_OK_flag = 0,
                                   int nasi_id_chk = 0);

}  // namespace grotto::db
