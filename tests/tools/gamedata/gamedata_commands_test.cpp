// The gamedata tool on the built content: a cell in Japanese and English, the global record
// created and then renewed at every run, a damaged global file or one under another key reported
// and left as it is, a save file deciphered, saves kept aside listed and put back (the save they
// replace listed but not offered), both table builds with their counts, a missing table and an
// unbalanced effect script, a QR file without character data, and the failures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "platform/files/file_system.hpp"
#include "tests/platform/files/temp_folder.hpp"
#include "tests/tools/tool_run.hpp"

namespace {

using grotto::testing::ToolRun;

ToolRun gamedata(const std::string& args) {
  return grotto::testing::run_tool(GAMEDATA_EXE, args);
}

std::string value_of(const std::string& out, const std::string& title) {
  std::smatch m;
  std::regex line("(^|\n)" + title + "\t([^\n]*)");
  return std::regex_search(out, m, line) ? m[2].str() : "<none>";
}

TEST(GamedataCommands, CellInJapaneseAndEnglish) {
  ToolRun ja = gamedata("cell 項目用名 セーブ 表示名");
  EXPECT_EQ(ja.status, 0);
  EXPECT_EQ(ja.out, "セーブ\n");
  ToolRun en = gamedata("cell 項目用名 セーブ 表示名 --eng");
  EXPECT_EQ(en.status, 0);
  EXPECT_EQ(en.out, "Save\n");
  EXPECT_EQ(gamedata("cell voice_DB あ ファイル名").out, "a.ogg\n");
  EXPECT_EQ(gamedata("cell 項目用名 nai 表示名").status, 1);
  EXPECT_EQ(gamedata("cell nai a b").status, 1);
  EXPECT_EQ(gamedata("cell 項目用名 セーブ").status, 2);
}

TEST(GamedataCommands, GlobalRecordCreatedRenewedAndADamagedOneLeftAsItIs) {
  grotto::testing::TempFolder data;
  ToolRun first = gamedata("global --data-dir " + data.path());
  ASSERT_EQ(first.status, 0);
  EXPECT_EQ(value_of(first.out, "save_nasi_flag"), "1");
  EXPECT_EQ(value_of(first.out, "file"), data.path() + "/savefile/save_g.kvsm");
  EXPECT_TRUE(grotto::platform::is_file(data.path() + "/savefile/save_g.kvsm"));

  const std::regex id(R"(\d{3}_\d{8}_\d{6}_\d{3})");
  std::string last_id;
  for (int run = 0; run < 2; ++run) {
    ToolRun later = gamedata("global --data-dir " + data.path());
    EXPECT_EQ(value_of(later.out, "save_nasi_flag"), "0");
    EXPECT_TRUE(std::regex_match(value_of(later.out, "ID"), id));
    EXPECT_NE(value_of(later.out, "ID"), last_id);
    last_id = value_of(later.out, "ID");
  }

  ToolRun save = gamedata("save " + data.path() + "/savefile/save_g.kvsm");
  EXPECT_EQ(save.status, 0);
  EXPECT_NE(save.out.find("＠＠bgm＃0.35"), std::string::npos);

  // A read command changes nothing: a damaged record, or one under another key, is reported with
  // why and left where it is, byte for byte.
  const std::string other = data.path() + "/other.ini";
  std::ofstream(other) << "cipher_key = AnotherKey000001\ncipher_iv = GrottoDemoIv0002\n";
  grotto::platform::Bytes noise(333);
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 97 + 13);
  const grotto::platform::Bytes good =
      grotto::platform::read_file(data.path() + "/savefile/save_g.kvsm");
  const struct {
    const char* what;
    grotto::platform::Bytes bytes;
    std::string settings;
    const char* why;
  } cases[] = {
      {"noise", noise, "", "it is damaged: "},
      {"another key", good, " --settings " + other,
       "it cannot be deciphered with the configured key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    grotto::platform::write_file_atomic(data.path() + "/savefile/save_g.kvsm", c.bytes);
    ToolRun after = gamedata("global --data-dir " + data.path() + c.settings);
    EXPECT_EQ(after.status, 1);
    EXPECT_EQ(after.out, "");
    EXPECT_NE(after.err.find("gamedata: the global record " + data.path() +
                             "/savefile/save_g.kvsm cannot be read (left as it is): " + c.why),
              std::string::npos)
        << after.err;
    EXPECT_EQ(grotto::platform::list_files(data.path() + "/savefile"),
              std::vector<std::string>{"save_g.kvsm"});
    EXPECT_EQ(grotto::platform::read_file(data.path() + "/savefile/save_g.kvsm"), c.bytes);
  }
  EXPECT_EQ(gamedata("save " + data.path() + "/savefile/save_g.kvsm").status, 0);
  grotto::platform::write_file_atomic(data.path() + "/savefile/save_g.kvsm", noise);
  EXPECT_EQ(gamedata("save " + data.path() + "/savefile/save_g.kvsm").status, 1);
  EXPECT_EQ(gamedata("global").status, 2);
}

TEST(GamedataCommands, SavesKeptAsideUnderAnotherKeyAreListedAndPutBack) {
  grotto::testing::TempFolder data;
  const std::string other = data.path() + "/other.ini";
  std::ofstream(other) << "cipher_key = AnotherKey000001\ncipher_iv = GrottoDemoIv0002\n";
  const std::string dir = " --data-dir " + data.path();
  const std::string save_g = data.path() + "/savefile/save_g.kvsm";
  ASSERT_EQ(gamedata("global" + dir).status, 0);
  // As a start under another key leaves it: the record kept aside, fresh defaults in its place.
  std::filesystem::rename(save_g, save_g + ".bad-20240102_030405");
  ASSERT_EQ(gamedata("global" + dir).status, 0);
  EXPECT_EQ(grotto::platform::read_file(save_g).empty(), false);

  ToolRun listed = gamedata("kept" + dir);
  ASSERT_EQ(listed.status, 0);
  const std::string kept = save_g + ".bad-20240102_030405";
  EXPECT_EQ(listed.out, kept + "\treadable\t" + save_g + "\n");
  EXPECT_NE(gamedata("kept" + dir + " --settings " + other).out.find("\tunreadable\t"),
            std::string::npos);
  // Every read names the kept file that reads with the current key.
  EXPECT_NE(
      gamedata("global" + dir).err.find("kept-aside save " + kept + " reads with the current key"),
      std::string::npos);

  EXPECT_EQ(gamedata("restore " + kept + dir + " --settings " + other).status, 1);
  ToolRun restored = gamedata("restore " + kept + dir);
  EXPECT_EQ(restored.status, 0);
  EXPECT_EQ(value_of(restored.out, "restored"), save_g);
  const std::string replaced = value_of(restored.out, "kept");
  EXPECT_TRUE(std::regex_match(replaced, std::regex(save_g + "\\.replaced-\\d{8}_\\d{6}")))
      << replaced;
  // The defaults the restore set aside are listed but never offered back over the progress.
  ToolRun later = gamedata("global" + dir);
  EXPECT_EQ(value_of(later.out, "save_nasi_flag"), "0");  // the first save
  EXPECT_EQ(later.err.find("reads with the current key"), std::string::npos) << later.err;
  EXPECT_EQ(gamedata("kept" + dir).out, replaced + "\treadable\t" + save_g + "\n");
  EXPECT_EQ(gamedata("restore " + save_g + dir).status, 1);
  EXPECT_EQ(gamedata("kept").status, 2);
}

TEST(GamedataCommands, BuildOnTheContentAndWithoutTheCardTable) {
  grotto::testing::TempFolder data;
  ToolRun run = gamedata("build --data-dir " + data.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(value_of(run.out, "errors"), "0") << run.out;
  EXPECT_EQ(value_of(run.out, "card_db_dic"), "17");
  EXPECT_EQ(value_of(run.out, "nigoro_roop_su"), "16");
  EXPECT_EQ(value_of(run.out, "card_size"), "120 168");
  EXPECT_TRUE(grotto::platform::is_file(data.path() + "/language.ini"));

  // The staged tables without "カード".
  grotto::testing::TempFolder resources;
  std::filesystem::path staged =
      std::filesystem::path(GAMEDATA_EXE).parent_path() / "../../app/resources";
  std::filesystem::copy(staged, resources.path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(resources.path() + "/asset/db/カード.csv");
  ToolRun missing = gamedata("build --resources " + resources.path());
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(value_of(missing.out, "error"), "DBテーブルがありません「カード」");
  EXPECT_EQ(value_of(missing.out, "card_db_dic"), "<none>");
  EXPECT_EQ(gamedata("build extra").status, 2);
}

TEST(GamedataCommands, BuildNamesAnUnbalancedScript) {
  grotto::testing::TempFolder resources;
  std::filesystem::path staged =
      std::filesystem::path(GAMEDATA_EXE).parent_path() / "../../app/resources";
  std::filesystem::copy(staged, resources.path(), std::filesystem::copy_options::recursive);
  // The staged battle actions with one more row whose then-part is never closed.
  const std::string table = resources.path() + "/asset/db/戦闘行動.csv";
  std::string text = grotto::platform::read_text(table);
  text += "\n壊れた行動,,,＄IF＆a＆{＄ウェイト＿1";
  std::ofstream(table, std::ios::binary | std::ios::trunc) << text;
  ToolRun run = gamedata("build --resources " + resources.path());
  EXPECT_EQ(run.status, 0);
  // The table check names the row; the compiler's own line names the mistake and the script.
  EXPECT_EQ(value_of(run.out, "errors"), "2") << run.out;
  EXPECT_NE(run.out.find("\nerror\t｛｝エラー：戦闘行動vs 壊れた行動\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\nerror\t効果スクリプトの誤り：｛｝が閉じていません（開いたまま1）："
                         "＄IF＆a＆｛＄ウェイト＿1\n"),
            std::string::npos)
      << run.out;
}

// The record of a real QR file, and a damaged one, are read in tests/app/demos (the QR demo
// writes one).
TEST(GamedataCommands, QrOfAFileWithoutCharacterData) {
  grotto::testing::TempFolder data;
  std::ofstream(data / "notes.png") << "<qrcode_read>＄＄a＃not a picture";
  for (const std::string& file : {data / "notes.png", data / "missing.png"}) {
    ToolRun run = gamedata("qr " + file);
    EXPECT_EQ(run.status, 1) << file;
    EXPECT_EQ(run.out, "") << file;
    EXPECT_NE(run.err.find("no character data"), std::string::npos) << run.err;
    // The table builds write in a data folder of their own, not the working folder.
    EXPECT_EQ(run.err.find("language.ini"), std::string::npos) << run.err;
  }
  EXPECT_EQ(gamedata("qr").status, 2);
  EXPECT_EQ(gamedata("qr a b").status, 2);
}

}  // namespace
