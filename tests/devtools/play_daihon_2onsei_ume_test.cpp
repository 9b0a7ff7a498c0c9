// The voice file filler: voice paths from the head's folders, indexes and block folders, the
// separators and blocks it keeps or drops, the report of a speaker without folder, the filter,
// CR LF scripts, scene names and folders that would leave the data folder, and the table mode:
// the table reader (CR LF read as LF), the transposition and the CSV export with its marker
// cells and doubled quotes.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/asseting.hpp"
#include "core/game_settings.hpp"
#include "devtools/play_daihon_2onsei_ume.hpp"
#include "platform/files/asset_tree.hpp"
#include "platform/files/file_system.hpp"
#include "tests/devtools/converter_fixture.hpp"

namespace grotto {
namespace {

using table_t = play_daihon_2onsei_ume::db_maigi_koumoku;

// The text with every LF made CR LF.
std::string with_crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The input must hold bare line feeds; a CR LF already in it would become CR CR LF.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string spoken(const std::string& name, const std::string& extra = "") {
  // The block opens with a line feed because it is put right behind a ＊＊＊＊ or ＊＊syoki＊＊ mark. The
  // voice line is left empty for the converter to fill, and extra has to end with its own line
  // feed.
  return "\n" + extra + "＄名前＿" + name + "\n＄音声＿\n＄文章\nhi\n";
}
std::string filled(const std::string& name, const std::string& voice,
                   const std::string& extra = "") {
  // The converter writes a separator and an empty line before a block, even before the first one
  // after the head, where the script has no separator.
  return "＊＊＊＊\n\n" + extra + "＄名前＿" + name + "\n＄音声＿" + voice + "\n＄文章\nhi\n";
}

class VoiceFill : public testing::ConverterFixture {
 protected:
  play_daihon_2onsei_ume conv;
};

TEST_F(VoiceFill, VoicePathsComeFromTheHeadsFolders) {
  // The first folder is the one put before those of the speakers. C is written with a half-width
  // colon and surplus slashes, which come out as c/d/.
  const std::string head = "// folders\n音声フォルダ：voice\nA：a\nB：\nA：other\nC:/c//d/\n\n＊＊syoki＊＊";
  scene("s", head + spoken("A") + "＊＊＊＊" + spoken("A") + "＊＊＊＊" +
                 spoken("A", "＄後付けインデックス＿x\n") + "＊＊＊＊" + spoken("B") + "＊＊＊＊" +
                 spoken("C") + "＊＊＊＊" + spoken("A", "＄個別音声フォルダ＿solo\n") + "＊＊＊＊" +
                 spoken("A", "＄個別音声フォルダ＿solo/\n"));
  conv.file_list = {"s"};
  conv.zikkou();
  // Numbers run per speaker and index: A gets 001 and 002, while index x starts at 001 and puts x/
  // before a/. An individual folder replaces voice/ as written, so solo gives soloa/003 and solo/
  // gives solo/a/004, both going on with A's count without index.
  EXPECT_EQ(output("Z2音声埋め/s.txt"),
            head + "\n" + filled("A", "voice/a/001") + filled("A", "voice/a/002") +
                filled("A", "voice/x/a/001", "＄後付けインデックス＿x\n") +
                filled("B", "voice/001") + filled("C", "voice/c/d/001") +
                filled("A", "soloa/003", "＄個別音声フォルダ＿solo\n") +
                filled("A", "solo/a/004", "＄個別音声フォルダ＿solo/\n"));
  // A folder is stored with its closing slash and an empty one stays empty, so the parts join
  // directly: voice/, a/ and 001 for A, but voice/ and 001 for B.
  EXPECT_EQ(conv.name_onsei_floder.at("A"), "a/");  // the first line of a key wins
  EXPECT_EQ(conv.name_onsei_floder.at("B"), "");
  EXPECT_EQ(logged("ファイル存在OK"), 1u);
  EXPECT_EQ(logged("出力(./Z2音声埋め/s.txt):"), 1u);
}

TEST_F(VoiceFill, SeparatorsAndBlocksOfTheScriptAreKeptOrDroppedAsWritten) {
  // Seven stars separate like four and come out as four, and the empty block between two
  // separators is dropped. The block without a voice line is kept unchanged but uses up A's 002,
  // so the next one gets 003. The last path replaces old with v/n/002, because an earlier block
  // without speaker has taken narration number 001.
  scene("s", "音声フォルダ：v\nナレート：n\nA：a\n＊＊syoki＊＊\n＄BGM＿曲\n＊＊＊＊＊＊＊" +
                 spoken("A") + "＊＊＊＊\n\n\n＊＊＊＊\n＄名前＿A\n＄文章\nno voice line\n＊＊＊＊" +
                 spoken("A") + "＊＊＊＊\n＄文章\nnarrated\n＄音声＿old\n");
  conv.file_list = {"s"};
  conv.zikkou();
  EXPECT_EQ(output("Z2音声埋め/s.txt"),
            "音声フォルダ：v\nナレート：n\nA：a\n＊＊syoki＊＊\n"
            "＊＊＊＊\n\n＄BGM＿曲\n" +
                filled("A", "v/a/001") + "＊＊＊＊\n\n＄名前＿A\n＄文章\nno voice line\n" +
                filled("A", "v/a/003") + "＊＊＊＊\n\n＄文章\nnarrated\n＄音声＿v/n/002\n");
}

TEST_F(VoiceFill, ASpeakerWithoutFolderIsReportedOncePerConverterAcrossFiles) {
  scene("one", "A：a\n＊＊syoki＊＊" + spoken("X") + "＊＊＊＊" + spoken("X") + "＊＊＊＊" +
                   spoken("Y"));
  scene("two", "＊＊syoki＊＊" + spoken("X") + "＊＊＊＊" + spoken("A"));
  conv.file_list = {"one", "two"};
  conv.zikkou();
  // X is reported at its first block and not again, not even in the second file. The index counts
  // the reports of this converter: X is 0, Y is 1 and A is 2.
  EXPECT_EQ(logged("音声埋めエラー 初期設定　フォルダがない　「X」&index0:(asset/text/one.txt):\n"
                   "\n＄名前＿X"),
            1u);
  EXPECT_EQ(logged("「Y」&index1:(asset/text/one.txt)"), 1u);
  EXPECT_EQ(logged("「A」&index2:(asset/text/two.txt)"), 1u);  // folders restart per file
  EXPECT_EQ(logged("音声埋めエラー"), 3u);
  // Blocks whose speaker has no folder are still written, with the voice line left empty.
  EXPECT_EQ(output("Z2音声埋め/two.txt"), "＊＊syoki＊＊\n" + filled("X", "") + filled("A", ""));
}

TEST_F(VoiceFill, TheFilterEmptiesTheVoiceLinesOfOtherSpeakers) {
  const std::string head = "音声フォルダ：v\nナレート：n\nA：a\n";
  scene("s", head + "＊＊syoki＊＊" + spoken("A") + "＊＊＊＊\n＄文章\nhi\n＄音声＿old\n");
  // Flag 2 empties the voice line of A, who is not designated. The narration passes and gets
  // v/n/001 in place of old.
  conv.chara_sitei_flag = 2;
  conv.file_list = {"s"};
  conv.zikkou();
  EXPECT_EQ(output("Z2音声埋め/s.txt"), head + "＊＊syoki＊＊\n" + filled("A", "") +
                                            "＊＊＊＊\n\n＄文章\nhi\n＄音声＿v/n/001\n");
  play_daihon_2onsei_ume one;  // a flag of 1 does nothing
  one.chara_sitei_flag = 1;
  one.file_list = {"s"};
  one.zikkou();
  EXPECT_NE(output("Z2音声埋め/s.txt").find("＄音声＿v/a/001\n"), std::string::npos);
}

TEST_F(VoiceFill, OutputFolderMissingSceneAndTableCells) {
  table("adv呼び出し", "#<#ADV呼び出し#>#\n名義,表示名,表示文字\n一,＄名前＿A,other\n");
  scene("s", "＄名前＿A\n＄音声＿\n");
  conv.tuika_floder = "/extra";
  conv.file_list = {"s", "missing"};
  conv.zikkou();
  EXPECT_TRUE(exists("Z2音声埋め/extra/s.txt"));
  EXPECT_EQ(logged("play_textエラー！ シーン呼び出し先がない！：asset/text/missing.txt"), 1u);
  EXPECT_EQ(output("Z2音声埋め/extra/missing.txt"), "");
  // The short form gives the 表示名 cell of row 一 in the default table; the long form below names
  // table, column and row itself.
  EXPECT_EQ(conv.load_file("DB一"), "＄名前＿A");
  EXPECT_EQ(conv.load_file("db＠ADV呼び出し％表示文字＠一"), "other");
}

// The six-line example: headings 名義 and col, rows r1 (a) and r2 (b).
const std::string example_table = "#<#t#>#\n名義,col\nr1,a\nr2,b";

TEST_F(VoiceFill, ACrLfScriptIsFilledAsItsLfCopy) {
  const std::string head = "音声フォルダ：voice\nA：a\n＊＊syoki＊＊";
  const std::string lf = head + spoken("A") + "＊＊＊＊" + spoken("A");
  scene("lf", lf);
  scene("crlf", with_crlf(lf));
  conv.file_list = {"lf", "crlf"};
  conv.zikkou();
  const std::string filled_lf = output("Z2音声埋め/lf.txt");
  EXPECT_EQ(filled_lf, head + "\n" + filled("A", "voice/a/001") + filled("A", "voice/a/002"));
  EXPECT_EQ(output("Z2音声埋め/crlf.txt"), filled_lf);
  // A CR left on a speaker's name in just the head or the block would miss its folder and be
  // reported, so no error means the names matched.
  EXPECT_EQ(logged("音声埋めエラー"), 0u);
}

TEST_F(VoiceFill, ASceneNameThatLeavesTheFoldersIsRefusedAndNothingIsWritten) {
  scene("s", "A：a\n＊＊syoki＊＊" + spoken("A"));
  // Three steps up from Z2音声埋め end two folders above the data folder, which is where the check for
  // s.txt below looks.
  conv.tuika_floder = "../../..";
  conv.file_list = {"s"};
  conv.zikkou();
  EXPECT_EQ(logged("データフォルダの外には書き出しません;./Z2音声埋め/../../../s.txt"), 1u);

  play_daihon_2onsei_ume named;
  named.file_list = {"../../VoiceFill_outside", "asset/../../VoiceFill_outside", "s"};
  named.zikkou();
  for (const char* entry : {"../../VoiceFill_outside", "asset/../../VoiceFill_outside"}) {
    EXPECT_EQ(
        logged(std::string("play_textエラー！ シーン名を拒否しました（フォルダの外）;") + entry),
        1u)
        << entry;
  }
  // The refusal takes the place of the message for a scene that is not found.
  EXPECT_EQ(logged("シーン呼び出し先がない"), 0u);
  EXPECT_FALSE(exists("Z2音声埋め/VoiceFill_outside.txt"));
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path().parent_path() / "s.txt"));
  EXPECT_TRUE(exists("Z2音声埋め/s.txt"));
  // One refused output and two refused scene names: the counter is shared, so it adds up over both
  // converters.
  EXPECT_EQ(play_daihon::failed_writes, 3);
}

TEST_F(VoiceFill, TheTableReaderTakesTheFileAsWritten) {
  // Both files are there before the first read indexes the resources.
  std::ofstream(resources / "asset/db/odd.csv", std::ios::binary)
      << "#<#odd#>#\r\n名義,,c\r\nshort\r\nlong,1,2,3,4\r\n\"q\",＆カンマ＆,\r\n";
  table("t", example_table);
  auto t = play_daihon_2onsei_ume::BD_CSV_GET("t");
  ASSERT_TRUE(t);
  // The line with the table name is not part of data but the heading row is, so tate_MAX is 3 for
  // two rows of values.
  EXPECT_EQ(t->data, (std::vector<std::vector<std::string>>{{"名義", "col"}, {"r1", "a"},
                                                            {"r2", "b"}}));
  EXPECT_EQ(t->CSV_meigi_list, (std::vector<std::string>{"名義", "r1", "r2"}));
  EXPECT_EQ(t->csv_KOUMOKU_list, (std::vector<std::string>{"名義", "col"}));
  EXPECT_EQ(t->tate_MAX, 3);
  EXPECT_EQ(t->yoko_MAX, 2);

  auto o = play_daihon_2onsei_ume::BD_CSV_GET("odd");
  ASSERT_TRUE(o);
  // CR LF reads as LF: no cell keeps the CR; the empty line after the last line feed is a last
  // row of empty cells.
  EXPECT_EQ(o->data, (std::vector<std::vector<std::string>>{{"名義", "", "c"},
                                                            {"short", "", ""},
                                                            {"long", "1", "2", "3", "4"},
                                                            {"\"q\"", ",", ""},
                                                            {"", "", ""}}));
  // The heading row sets the width: short is filled up to 3 cells, and long keeps its 5 without
  // raising yoko_MAX.
  EXPECT_EQ(o->yoko_MAX, 3);
  EXPECT_EQ(o->tate_MAX, 5);

  EXPECT_FALSE(play_daihon_2onsei_ume::BD_CSV_GET("none"));
  EXPECT_EQ(logged("ファイル読み込みERA-　DB名が見つかりません;none"), 1u);
}

TEST_F(VoiceFill, WithBundlesTheReaderListsTheDbBundle) {
  // This write skips the load that table() does, so the test's first read of the table goes
  // through the bundle.
  std::ofstream(resources / "asset/db/t.csv", std::ios::binary) << example_table;
  const std::string password = "fixture_password_ab";
  const std::string assets = (folder / "assets").string();
  platform::pack_tree(resources.string(), assets, password);
  // The password written here has to be the one the tree was packed with.
  platform::write_text_atomic(assets + "/grotto.ini", "bundle_password = " + password + "\n");
  game_settings::assets_folder = assets;
  // A resources folder without tables rules out the loose t.csv, so a table found below came from
  // the bundle.
  game_settings::resources_folder = (folder / "no_loose_tables").string();
  d::asseting_flag = 1;
  asseting::main_load();
  EXPECT_EQ(asseting::band_asset_names("db"),
            (std::vector<std::string>{"assets/editor/resources/asset/db/t.csv"}));
  auto t = play_daihon_2onsei_ume::BD_CSV_GET("t");
  // The shared state is put back before ASSERT_TRUE, which leaves the test on failure; placed
  // after it, a failure would keep the bundles switched on for later tests in the same process.
  d::asseting_flag = 0;
  asseting::asset_datas = {};
  asseting::asset_band = {};
  game_settings::assets_folder.clear();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->CSV_meigi_list, (std::vector<std::string>{"名義", "r1", "r2"}));
}

TEST_F(VoiceFill, TransposingSwapsRowsAndColumnsAndTwiceGivesTheTableBack) {
  table("t", example_table);
  const table_t t = *play_daihon_2onsei_ume::BD_CSV_GET("t");
  const table_t h = play_daihon_2onsei_ume::DB_DATA_HANTEN(t);
  // A cell at [row][column] moves to [column][row]: a, from row r1 and column col, ends up in row
  // col and column r1, and 名義 keeps its corner.
  EXPECT_EQ(h.data, (std::vector<std::vector<std::string>>{{"名義", "r1", "r2"}, {"col", "a", "b"}}));
  // The name lists and sizes must follow the cells: 3 rows by 2 columns become 2 by 3.
  EXPECT_EQ(h.csv_KOUMOKU_list, t.CSV_meigi_list);
  EXPECT_EQ(h.CSV_meigi_list, t.csv_KOUMOKU_list);
  EXPECT_EQ(h.tate_MAX, 2);
  EXPECT_EQ(h.yoko_MAX, 3);
  EXPECT_EQ(play_daihon_2onsei_ume::DB_DATA_HANTEN(h), t);
}

TEST_F(VoiceFill, TheExportWritesTheMarkerLinesAndEveryCellQuoted) {
  table("t", example_table);
  conv.DB_MODE_FLAG = 1;
  conv.db_settei.DB_name = "t";
  conv.zikkou();
  // Three marker lines come first, then the table with two marker cells before each row: ＊項目行
  // marks the heading row, ＊開始ｙ the first row of values, and the next row leaves them empty. Each
  // table cell is quoted and followed by a comma.
  EXPECT_EQ(output("Z2音声埋め/DB出力_t.csv"),
            ",,＊項目行,\n,,,\n,,,\n＊項目行,,\"名義\",\"col\",\n＊開始ｙ,,\"r1\",\"a\",\n"
            ",,\"r2\",\"b\",\n");
  EXPECT_EQ(logged("出力(./Z2音声埋め/DB出力_t.csv):"), 1u);

  play_daihon_2onsei_ume hanten;
  hanten.DB_MODE_FLAG = 1;
  hanten.db_settei.DB_name = "t";
  hanten.db_settei.gyouretu_hanten = 1;
  hanten.zikkou();
  // ＊行列反転 in the first line marks the table as transposed, and its cells follow as two rows of
  // three. The path is the same, so this export overwrites the first.
  EXPECT_EQ(output("Z2音声埋め/DB出力_t.csv"),
            ",＊行列反転,＊項目行,\n,,,\n,,,\n＊項目行,,\"名義\",\"r1\",\"r2\",\n"
            "＊開始ｙ,,\"col\",\"a\",\"b\",\n");
}

TEST_F(VoiceFill, TableModeFillsTheCellsColumnByColumnAndDoublesQuotes) {
  // The head in 一's script cell gives folders to every later cell; the numbers of A follow the
  // columns (二's script cell before 一's second one); a plain cell is a narration block, without
  // folder (reported once) before the head, numbered after it.
  table("adv呼び出し",
        "#<#ADV呼び出し#>#\r\n名義,表示文字,二列\r\n"
        "一,音声フォルダ：v＆改行＆ナレート：n＆改行＆A：a＆改行＆＊＊syoki＊＊＆改行＆＄名前＿A＆改行"
        "＆＄音声＿＆改行＆＄文章＆改行＆say \"hi\",＄名前＿A＆改行＆＄音声＿＆改行＆＊＊＊＊＊＊＊＆改行"
        "＆＄名前＿A＆改行＆＄音声＿＆改行＆\r\n"
        "二,＄名前＿A＆改行＆＄音声＿＆改行＆,\r\n");
  conv.DB_MODE_FLAG = 1;
  conv.zikkou();
  // A's numbers go down 表示文字 first, 001 in 一 and 002 in 二, then on to 二列 with 003 and 004. Inside
  // a cell the first block gets no separator before it, and the seven stars come out as four with
  // an empty line.
  EXPECT_EQ(output("Z2音声埋め/DB出力_ADV呼び出し.csv"),
            ",,＊項目行,\n,,,\n,,,\n"
            "＊項目行,,\"名義\",\"表示文字\",\"二列\",\n"
            "＊開始ｙ,,\"一\",\"音声フォルダ：v\nナレート：n\nA：a\n＊＊syoki＊＊\n＄名前＿A\n"
            "＄音声＿v/a/001\n＄文章\nsay \"\"hi\"\"\",\"＄名前＿A\n＄音声＿v/a/003\n＊＊＊＊\n"
            "\n＄名前＿A\n＄音声＿v/a/004\n\",\n"
            ",,\"二\",\"＄名前＿A\n＄音声＿v/a/002\n\",\"\",\n"
            ",,\"\",\"\",\"\",\n");  // the empty line after the last line feed is a row too
  EXPECT_EQ(logged("「ナレート」&index0:(DB初期設定エラー):\n名義"), 1u);
  // The other narration cells before the head add no report, because a speaker is reported once
  // per converter.
  EXPECT_EQ(logged("音声埋めエラー"), 1u);
  // Cells read before the head had no folder and took no number, so the narration count starts
  // after it.
  EXPECT_EQ(conv.name_renban.at("_ナレート"), 1);  // the heading 二列
}

TEST_F(VoiceFill, AMissingTableWritesNothing) {
  conv.DB_MODE_FLAG = 1;
  conv.db_settei.DB_name = "none";
  conv.zikkou();
  EXPECT_EQ(logged("ファイル読み込みERA-　DB名が見つかりません;none"), 1u);
  // No table means no export at all, not a CSV with just the marker lines.
  EXPECT_FALSE(exists("Z2音声埋め/DB出力_none.csv"));
}

}  // namespace
}  // namespace grotto
