// The converters' common part: the command pieces of a block, the input path of a scenario, the
// argument lookup, the names and paths a converter refuses, the script cells of a table and the
// writing of a result (refused when it would leave the data folder).

#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/play_daihon.hpp"
#include "tests/devtools/converter_fixture.hpp"

namespace grotto {
namespace {

using play_daihon::command_piece;
using play_daihon::command_pieces;

// A piece runs from behind one ＄ to the next. Its name ends at the first ＿ or line feed.
TEST(CommandPieces, EachPieceHasItsNameArgumentsAndText) {
  struct Row {
    const char* piece;
    const char* name;
    // The rest split at ＿ with line feeds removed, so two lines run together as "Hellothere". A
    // command without arguments has one empty item, not an empty list.
    std::vector<std::string> hikisu;
    // The rest in one string: inner and final line feeds and each later ＿ stay, while line feeds
    // at its start are dropped.
    const char* text;
  };
  const Row rows[] = {
      {"名前＿A\n", "名前", {"A"}, "A\n"},
      {"文章\nHello\nthere\n", "文章", {"Hellothere"}, "Hello\nthere\n"},
      {"シーン呼び出し＿sub＿start\n", "シーン呼び出し", {"sub", "start"}, "sub＿start\n"},
      {"台本説明\n\nsmiles\n", "台本説明", {"smiles"}, "smiles\n"},
      {"ウェイト", "ウェイト", {""}, ""},
      {"文章\na＿b\n", "文章", {"a", "b"}, "a＿b\n"},
      {"音声＿\n", "音声", {""}, ""},
  };
  for (const Row& r : rows) {
    auto pieces = command_pieces(std::string("＄") + r.piece);
    // The added ＄ leaves an empty piece 0 in front, so the command is piece 1. ASSERT ends the
    // test before a missing piece is indexed.
    ASSERT_EQ(pieces.size(), 2u) << r.piece;
    const command_piece& p = pieces[1];
    EXPECT_EQ(p.moto, r.piece);
    EXPECT_EQ(p.name, r.name) << r.piece;
    EXPECT_EQ(p.hikisu, r.hikisu) << r.piece;
    EXPECT_EQ(p.text, r.text) << r.piece;
  }
}

// Because piece 0 is there even for an empty block, the first command is at index 1 whether or not
// text precedes it.
TEST(CommandPieces, TheTextBeforeTheFirstCommandIsAPieceToo) {
  auto pieces = command_pieces("\n＄名前＿A\n＄文章\nHi\n");
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].name, "");
  EXPECT_EQ(pieces[0].text, "");
  EXPECT_EQ(pieces[1].name, "名前");
  EXPECT_EQ(pieces[2].name, "文章");
  EXPECT_EQ(command_pieces("").size(), 1u);
}

// A prefix or extension already present is not added twice, and a double slash becomes one.
// "asset//a" gets no asset/text in front.
TEST(ScenarioPath, PutsTheTextFolderInFrontAndTxtBehind) {
  EXPECT_EQ(play_daihon::scenario_path("demo_all"), "asset/text/demo_all.txt");
  EXPECT_EQ(play_daihon::scenario_path("asset/text/a.txt"), "asset/text/a.txt");
  EXPECT_EQ(play_daihon::scenario_path("sub//x"), "asset/text/sub/x.txt");
  EXPECT_EQ(play_daihon::scenario_path("asset//a"), "asset/a.txt");
}

// An index past the end or below zero gives an empty string, so a caller can ask for an optional
// argument without checking the size.
TEST(HikisuGet, GivesTheItemOrEmpty) {
  const std::vector<std::string> list = {"a", "b"};
  EXPECT_EQ(play_daihon::hikisu_get(list, 1), "b");
  EXPECT_EQ(play_daihon::hikisu_get(list, 2), "");
  EXPECT_EQ(play_daihon::hikisu_get(list, -1), "");
}

TEST(ConverterNames, OutputNamesAreNamesAndEntriesStayInsideTheFolder) {
  struct Row {
    const char* text;
    bool name;    // file_name_ok
    bool entry;   // entry_ok
    bool leaves;  // leaves_folder
  };
  // The three checks do not replace each other. leaves_folder looks for a ".." part without
  // resolving the path, so "asset/../x" counts although it ends up inside, while "x..y" is just a
  // name. It passes "/etc/x", which entry_ok refuses, and "C:x" passes as a name but not as an
  // entry.
  const Row rows[] = {
      {"ep1", true, true, false},
      {"a.b", true, true, false},
      {"", false, false, false},
      {".", false, true, false},
      {"..", false, false, true},
      {"a/b", false, true, false},
      {"a\\b", false, true, false},
      {"../x", false, false, true},
      {"../../../../../NAME", false, false, true},
      {"a/../../b", false, false, true},
      {"a\\..\\b", false, false, true},
      {"/etc/x", false, false, false},
      {"\\x", false, false, false},
      {"C:x", true, false, false},
      {"asset/../x", false, false, true},
      {"./Z0メイン文章/x.txt", false, true, false},
      {"x..y/z", false, true, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(play_daihon::file_name_ok(r.text), r.name) << r.text;
    EXPECT_EQ(play_daihon::entry_ok(r.text), r.entry) << r.text;
    EXPECT_EQ(play_daihon::leaves_folder(r.text), r.leaves) << r.text;
  }
}

// Adds nothing to the fixture; it only gives these tests their own suite name.
class ConverterFrame : public testing::ConverterFixture {};

TEST_F(ConverterFrame, TableRowsAreTheScriptCellsOfNamedRows) {
  table("adv呼び出し",
        "#<#ADV呼び出し#>#\n名義,表示文字,別\n"
        "一,＄名前＿A＆改行＆＄文章＆改行＆Hi＆改行＆＊＊＊＊＆改行＆＄文章＆改行＆Yo,x\n"
        ",＄文章＆改行＆unnamed,\n"
        "二,,＄文章＆改行＆other column\n");
  play_daihon::DB_mode settei;
  play_daihon::table_defaults(settei);
  EXPECT_EQ(settei.DB_name, "ADV呼び出し");
  EXPECT_EQ(settei.DB_koumokumei, "表示文字");
  auto rows = play_daihon::table_rows(settei);
  ASSERT_EQ(rows.size(), 2u);  // the row without a name is skipped
  EXPECT_EQ(rows[0].name, "一");
  ASSERT_EQ(rows[0].blocks.size(), 2u);
  // The line feeds on both sides of ＊＊＊＊ stay: one ends the first block, the other begins the
  // second.
  EXPECT_EQ(rows[0].blocks[0], "＄名前＿A\n＄文章\nHi\n");
  EXPECT_EQ(rows[0].blocks[1], "\n＄文章\nYo");
  EXPECT_EQ(rows[1].name, "二");
  EXPECT_EQ(rows[1].blocks, std::vector<std::string>{""});  // an empty cell is an empty script

  // Only the column changes, so the same two named rows come back with other scripts.
  settei.DB_koumokumei = "別";
  rows = play_daihon::table_rows(settei);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].blocks, std::vector<std::string>{"＄文章\nother column"});

  // An unknown table is no exception: the caller gets an empty list and the log names the table.
  settei.DB_name = "無い表";
  EXPECT_TRUE(play_daihon::table_rows(settei).empty());
  EXPECT_EQ(logged("DBがないよ！DB名:[無い表]"), 1u);
}

TEST_F(ConverterFrame, AResultIsLoggedAndWrittenUnderTheLocalDataFolder) {
  EXPECT_TRUE(play_daihon::write_result("./Z6逆戻し/", "a.txt", "本文"));
  EXPECT_EQ(output("Z6逆戻し/a.txt"), "本文");
  EXPECT_EQ(logged("出力(./Z6逆戻し/a.txt):本文"), 1u);
  EXPECT_TRUE(play_daihon::write_result("./Z6逆戻し/", "a.txt", "二度目"));
  EXPECT_EQ(output("Z6逆戻し/a.txt"), "二度目");  // replaced, not appended
  EXPECT_EQ(play_daihon::failed_writes, 0);
}

TEST_F(ConverterFrame, AFailedWriteIsLoggedAndCounted) {
  // A plain file with the folder's name makes creating the folder fail whatever the access rights
  // are.
  data_file("Z0メイン文章", "a file where the folder should be");
  EXPECT_FALSE(play_daihon::write_result("./Z0メイン文章/", "x.txt", "text"));
  EXPECT_EQ(play_daihon::failed_writes, 1);
  EXPECT_GE(logged("ファイルエラー"), 1u);
}

TEST_F(ConverterFrame, AnOutputPathThatLeavesTheFolderIsRefusedAndCounted) {
  // The refused path would end beside the test's own folder, in a place other programs may use, so
  // the name has to be distinctive.
  const std::string name = "ConverterFrame_refused.txt";
  EXPECT_FALSE(play_daihon::write_result("./Z6逆戻し/../../", name, "text"));
  // The check must see folder and name joined: here the folder is harmless and the name does the
  // climbing.
  EXPECT_FALSE(play_daihon::write_result("./Z6逆戻し/", "../../" + name, "text"));
  EXPECT_EQ(play_daihon::failed_writes, 2);
  // Both refusals name the same path; an error line is told once per text and scene.
  EXPECT_EQ(logged("データフォルダの外には書き出しません;./Z6逆戻し/../../" + name), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / name));
  EXPECT_FALSE(std::filesystem::exists(folder / name));
}

}  // namespace
}  // namespace grotto
