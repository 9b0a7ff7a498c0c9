// The table text format read to the letter, on one fixture folder: padding and cutting of rows,
// final line breaks, repeated names and columns, escapes, name lines, CR-LF, header-only tables,
// empty names, failure lines, English columns and a table loaded again.

#include <gtest/gtest.h>

#include "core/asseting.hpp"
#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "platform/files/asset_tree.hpp"
#include "platform/files/file_system.hpp"
#include "tests/data/data_fixture.hpp"

namespace grotto::db {
namespace {

class TableFormat : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    DB_ALL_GET_ODSTART();
  }
};

TEST_F(TableFormat, CellsCountsAndRowNumbers) {
  struct Case {
    const char* table;
    const char* row;  // row name
    const char* column;
    int want_row;  // db_name_iti
    const char* want_cell;
  };
  const Case cases[] = {
      {"rows", "short", "b", 0, ""},               // short row padded with ""
      {"rows", "long", "b", 1, "2"},               // long row cut at the header
      {"rows", "dup", "a", 2, "first"},            // a repeated name finds the first row
      {"rows", "escaped", "a", 4, "x,y"},          // escaped comma
      {"rows", "escaped", "b", 4, "line\ntwo"},    // escaped line feed
      {"rows", "", "a", 5, ""},                    // the final line break adds an empty row
      {"Named Table", "", "値", 0, "empty name"},  // name line; "" is indexed like any name
      {"Named Table", "k", "値", 1, "v"},
      {"twice", "a", "値", -1, ""},  // "名義" twice: no row index
      {"crlf", "x", "b", 0, "2"},    // the CR before LF is dropped
      {"no_meigi", "1", "a", -1, ""},
      {"rows", "nai", "a", -1, ""},
      {"nai", "x", "a", -2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + "/" + c.row + "/" + c.column);
    EXPECT_EQ(db_name_iti(c.table, c.row), c.want_row);
    EXPECT_EQ(data(c.table, c.row, c.column), c.want_cell);
  }

  EXPECT_EQ(db_data_sum["rows"], 6);
  EXPECT_EQ(db_data_sum["Named Table"], 2);
  EXPECT_EQ(db_data_sum["crlf"], 2);
  EXPECT_EQ(db_data_sum["header_only"], 0);
  EXPECT_EQ(DB_koumoku("rows"), (std::vector<std::string>{"名義", "a", "b"}));
  EXPECT_EQ(DB_koumoku(all_db["rows"][1]), (std::vector<std::string>{"名義", "a", "b"}));
  EXPECT_EQ(DB_koumoku("crlf"), (std::vector<std::string>{"名義", "a", "b"}));
  EXPECT_EQ(DB_koumoku("twice"), (std::vector<std::string>{"名義", "値"}));
  EXPECT_EQ(data("twice", 0, "名義"), "a");  // the first of the repeated columns
  EXPECT_EQ(data("no_meigi", 0, "b"), "2");
  EXPECT_FALSE(all_db.contains("named"));
}

TEST_F(TableFormat, HeaderOnlyTableTakesItsColumnsFromTheHeader) {
  EXPECT_EQ(DB_koumoku("header_only"), (std::vector<std::string>{"名義", "表示名"}));
  EXPECT_TRUE(chk_koumoku("header_only", "表示名"));
  EXPECT_FALSE(chk_ID("header_only", 0));
  EXPECT_EQ(DB_eigo_taitile["header_only"]["表示名_英語"], "表示名");
}

TEST_F(TableFormat, FailureLines) {
  log.clear();
  EXPECT_EQ(data("rows", "nai", "a"), "");
  EXPECT_EQ(log.count_containing("名前「rows」位置「-1(nai)」項目名「a」"), 1u);
  EXPECT_EQ(data("nai", "x", "a"), "");
  EXPECT_EQ(log.count_containing("名前「nai」位置「-2(x)」項目名「a」"), 1u);
  EXPECT_EQ(data("rows", 0, "zz"), "");
  EXPECT_EQ(log.count_containing("名前「rows」位置「0()」項目名「zz」"), 1u);
  EXPECT_EQ(log.count_containing("(<color=red>unknown column 「zz」"), 1u);
  EXPECT_EQ(data_print("rows", "nai"), "");
  EXPECT_EQ(log.count_containing("データ無し DB[rows][nai]"), 1u);

  EXPECT_THROW(DB_one("nai", 0), db_error);
  EXPECT_THROW(DB_one("rows", 99), db_error);
  EXPECT_TRUE(DB_one("rows", "nai").empty());
  EXPECT_THROW(db_get("nai"), db_error);
  EXPECT_THROW(chk_ID("nai", 0), db_error);
  EXPECT_THROW(db_name_iti_DBGET("nai"), db_error);

  BD_CSV_GET("asset/db/missing.txt");
  EXPECT_EQ(log.count_containing("DBファイルがありません\n「asset/db/missing.txt」"), 1u);
}

TEST_F(TableFormat, EnglishDisplayColumn) {
  EXPECT_EQ(data_print("eng", "k"), "日本");
  g::eigo_FLAG = 1;
  EXPECT_EQ(data_print("eng", "k"), "Japan");
  EXPECT_EQ(data_print("eng", 0), "Japan");
  EXPECT_EQ(data_print("noeng", "k"), "日本");
  EXPECT_EQ(get_hyouzimei("nai", "表示名"), "表示名");
}

TEST_F(TableFormat, TableLoadedAgainReplacesTheOldOne) {
  // reload_a and reload_b both name the table "reload"; b is loaded last.
  EXPECT_EQ(db_data_sum["reload"], 1);
  EXPECT_EQ(db_name_iti("reload", "x"), -1);
  EXPECT_EQ(data("reload", "z", "v"), "9");
  EXPECT_FALSE(chk_ID("reload", 1));
  EXPECT_EQ(log.count_containing("DB重複あり「reload」"), 1u);
}

TEST_F(TableFormat, RowIndexRebuildKeepsTheFirstRowOfAName) {
  db_name_iti_alls["rows"].clear();
  EXPECT_EQ(db_name_iti("rows", "dup"), -1);
  EXPECT_EQ(db_name_iti("rows", "dup", 1), 2);
  EXPECT_EQ(db_name_iti("rows", "", 0), 5);
}

TEST_F(TableFormat, RowArithmeticLeavesTheTableAlone) {
  db_row row = DB_one("rows", "long");
  data_keisan(row, "a", 4, 1);
  EXPECT_EQ(row["a"], "5");
  row["b"] = "1＿2＿3";
  data_hairetu(row, "b", 1, 10, 2);
  EXPECT_EQ(row["b"], "1＿20＿3");
  data_hairetu(row, "b", 3, 10, 2);
  EXPECT_EQ(row["b"], "1＿20＿3");
  EXPECT_EQ(log.count_containing("データ位置エラー"), 1u);
  EXPECT_EQ(data("rows", "long", "a"), "1");

  EXPECT_EQ(get_meigi_id_list("2＿long＿＿short＿nai＿2", "rows", "＿", 1),
            (std::vector<int>{2, 1}));
  EXPECT_EQ(get_meigi_id_list("2＿2", "rows", "＿", 0), (std::vector<int>{2, 2}));
}

// From the bundle every file name is lower case, so only a name line keeps capitals.
TEST(TablesFromBundles, LowerCaseNamesAndNameLines) {
  testing::TempFolder assets;
  platform::ScopedRuntime runtime;
  const std::string password = "fixture_password_ab";
  platform::pack_tree(testing::fixture_resources(), assets.path(), password);
  platform::write_text_atomic(assets / "grotto.ini", "bundle_password = " + password + "\n");
  game_settings::assets_folder = assets.path();
  game_settings::resources_folder = assets / "no_loose_tables";
  d::asseting_flag = 1;
  file_cont::escape_data_set();
  asseting::main_load();
  testing::clear_tables();
  DB_ALL_GET_ODSTART();
  EXPECT_EQ(data("Named Table", "k", "値"), "v");
  EXPECT_EQ(data("rows", "escaped", "a"), "x,y");
  EXPECT_EQ(db_data_sum["header_only"], 0);
  EXPECT_EQ(all_db.size(), 9u);  // ten files, two of them named "reload"

  d::asseting_flag = 0;
  asseting::asset_datas = {};
  asseting::asset_band = {};
  game_settings::assets_folder.clear();
  game_settings::resources_folder.clear();
  testing::clear_tables();
}

}  // namespace
}  // namespace grotto::db
