// `grotto --convert NAME [--set FIELD=VALUE]... [ENTRY]...`: the option's reading and its
// exclusions, the main text of the example, the reverse and the voice-actor script of the whole
// scenario demo, the voice files of the voice demo and the table export run through the
// executable, and the bad command lines (status 2, naming what is wrong) and a lost result
// (status 1).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line.hpp"
#include "devtools/play_daihon.hpp"
#include "platform/files/file_system.hpp"
#include "script/play_text_com.hpp"
#include "tests/app/command_line_parse.hpp"
#include "tests/app/demos/demo_run.hpp"

namespace grotto::app {
namespace {

namespace fs = std::filesystem;

// Checks the converter option first through parse() and then through whole runs of the executable.
// In a run case ConvertRun supplies a fresh folder, data_file() places inputs below its data
// folder, run() starts the converter and data() reads back the file it wrote. The expected text is
// a literal, a fixture read by source_file() from the source tree, or a count the test works out
// itself from the demo script or from another converter's result.
std::string source_file(const std::string& path) {
  // GROTTO_SOURCE_DIR has to be set, because a std::string cannot be built from a null pointer. A
  // file that does not open gives an empty string here, not an error.
  std::ifstream in(std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/" + path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ConvertOption, IsReadWithItsFieldsAndEntriesAndImpliesHeadless) {
  std::string error;
  auto cl = parse({"--convert", "reverse", "--set", "DB_MODE_FLAG=1", "--set",
                   "db_settei.DB_name=a=b", "x", "asset/text/y"},
                  &error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->convert, "reverse");
  using set = std::pair<std::string, std::string>;
  // The text is split at its first "=", so "db_settei.DB_name=a=b" gives the field
  // "db_settei.DB_name" and the value "a=b".
  EXPECT_EQ(cl->convert_set,
            (std::vector<set>{{"DB_MODE_FLAG", "1"}, {"db_settei.DB_name", "a=b"}}));
  EXPECT_EQ(cl->convert_entries, (std::vector<std::string>{"x", "asset/text/y"}));
  // No --headless was passed: --convert alone turns it on.
  EXPECT_TRUE(cl->headless);
}

TEST(ConvertOption, RejectsBadUsesWithAMessage) {
  struct Row {
    std::vector<const char*> args;
    const char* error;
  };
  // "=1" does hold an equals sign but has an empty field name, so it is refused like "novalue". A
  // bare word such as "x" is an entry only beside --convert. In the last row --demo comes first,
  // yet the message still opens with --convert.
  const Row rows[] = {
      {{"--convert"}, "--convert needs a converter name"},
      {{"--convert", "reverse", "--set"}, "--set needs FIELD=VALUE"},
      {{"--convert", "reverse", "--set", "novalue"}, "--set needs FIELD=VALUE"},
      {{"--convert", "reverse", "--set", "=1"}, "--set needs FIELD=VALUE"},
      {{"--set", "word_FLAG=1"}, "--set word_FLAG needs --convert"},
      {{"x"}, "unknown option \"x\""},
      {{"--convert", "reverse", "--scene", "a"}, "--convert and --scene exclude each other"},
      {{"--demo", "render", "--convert", "reverse"}, "--convert and --demo exclude each other"},
  };
  for (const Row& r : rows) {
    std::string error;
    EXPECT_FALSE(parse(r.args, &error)) << r.error;
    EXPECT_EQ(error.rfind(r.error, 0), 0u) << error;
  }
}

class ConvertRun : public ::testing::Test {
 protected:
  ConvertRun() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = testing::fresh_run_dir("grotto_convert_" + std::string(info->name()));
  }
  ~ConvertRun() override { fs::remove_all(dir); }

  int run(const std::string& args) {
    return testing::run_game("--data-dir " + (dir / "data").string() + " " + args, dir);
  }
  std::string output() const {
    std::ifstream in(dir / "log.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void data_file(const std::string& path, const std::string& text) {
    // An output stream does not create folders, so the parents are made first.
    fs::create_directories((dir / "data" / path).parent_path());
    std::ofstream(dir / "data" / path, std::ios::binary) << text;
  }
  std::string data(const std::string& path) const {
    return platform::read_text((dir / "data" / path).string());
  }

  fs::path dir;
};

TEST_F(ConvertRun, MainTextWritesTheExamplesScript) {
  // The bare entry "x" is found as x.txt in this folder of the data folder, while the demo cases
  // below name their text by its asset/text path.
  data_file("読み込みテキスト/x.txt", source_file("tests/devtools/fixtures/main_text_example.txt"));
  ASSERT_EQ(run("--convert main-text x"), 0) << output();
  EXPECT_EQ(data("Z0メイン文章/x.txt"),
            source_file("tests/devtools/fixtures/main_text_example_script.txt"));
}

TEST_F(ConvertRun, ReverseWritesOneParagraphPerSpokenBlockOfTheDemo) {
  ASSERT_EQ(run("--convert reverse asset/text/demo_all"), 0) << output();
  ASSERT_TRUE(fs::exists(dir / "data/Z6逆戻し/demo_all.txt")) << output();
  const std::string text = data("Z6逆戻し/demo_all.txt");
  EXPECT_EQ(
      text.rfind("少女：\nようこそ、洞窟の町へ。\nこの声の間だけ、寝息が止まります。\n\n\n", 0), 0u)
      << text;

  // Blocks of the scene that speak (a text or a script text) or call or move to a scene.
  std::size_t spoken = 0;
  // The expected number is counted from the scene itself, so the demo can gain or lose blocks
  // without a change here.
  auto script =
      play_text_com::read_txt_str(source_file("content/resources/asset/text/demo_all.txt"));
  for (const auto& block : script.data_list) {
    for (const auto& piece : play_daihon::command_pieces(block.moto_str)) {
      // A text piece made only of newlines does not count as speech.
      bool says = (piece.name == "文章" || piece.name == "台本文字") &&
                  piece.text.find_first_not_of('\n') != std::string::npos;
      // A scene call or move counts whether or not it carries text.
      if (says || piece.name == "シーン呼び出し" || piece.name == "シーン移動") {
        ++spoken;
        // One block gives one paragraph, however many of its pieces qualify.
        break;
      }
    }
  }
  std::size_t paragraphs = 0;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\n\n\n", start)) != std::string::npos; start = end + 3) {
    // A stretch holding only newlines is not a paragraph. In "A\n\n\n\n\n\nB\n\n\n" the separators
    // are found at 1, 4 and 8; from position 4 the next other character is B at 7, which is not
    // below 4, so the count is 2. Text after the last separator is not counted, so a paragraph has
    // to end with three newlines.
    if (text.find_first_not_of('\n', start) < end) ++paragraphs;
  }
  // Keeps the equality below from passing with two zeros, for instance when the script was read as
  // empty.
  EXPECT_GT(spoken, 5u);
  EXPECT_EQ(paragraphs, spoken) << text;
}

TEST_F(ConvertRun, VoiceActorWritesTheDemoInTheStandardLayoutAndAsQuotedRows) {
  ASSERT_EQ(run("--convert voice-actor asset/text/demo_all"), 0) << output();
  const std::string text = data("Z1声優台本/demo_all.txt");
  EXPECT_EQ(text.rfind("「少女」（開幕：００１）\nようこそ、洞窟の町へ。\nこの声の間だけ、寝息が止まります。\n\n"
                       "「少年」（街：００１）\n通りが明るくなってきたね。\n\n",
                       0),
            0u)
      << text;

  // With these fields the result goes to a .csv file, so the .txt of the first run cannot pass for
  // it. The line break inside the speech stays within the quotes, and one row then covers two
  // lines of the file.
  ASSERT_EQ(run("--convert voice-actor --set mozi_only=1 --set word_su_keisan=1 asset/text/demo_all"),
            0)
      << output();
  const std::string rows = data("Z1声優台本/demo_all.csv");
  EXPECT_EQ(rows.rfind("「少女」（開幕：００１）,\"ようこそ、洞窟の町へ。\nこの声の間だけ、寝息が止まります。\"\n"
                       "「少年」（街：００１）,\"通りが明るくなってきたね。\"\n",
                       0),
            0u)
      << rows;
}

TEST_F(ConvertRun, VoiceFillFillsTheDemoAndExportsTheTable) {
  ASSERT_EQ(run("--convert voice-fill asset/text/demo_voice"), 0) << output();
  EXPECT_EQ(data("Z2音声埋め/demo_voice.txt"),
            source_file("tests/devtools/fixtures/demo_voice_filled.txt"));

  // No entry is given: with this field set the run exports the table.
  ASSERT_EQ(run("--convert voice-fill --set DB_MODE_FLAG=1"), 0) << output();
  const std::string csv = data("Z2音声埋め/DB出力_ADV呼び出し.csv");
  EXPECT_EQ(csv.rfind(",,＊項目行,\n,,,\n,,,\n＊項目行,,\"名義\",\"表示文字\",\n＊開始ｙ,,\"デモ小話\",", 0),
            0u)
      << csv;
}

TEST_F(ConvertRun, CompositionsCapturesAndBattleLinesOfTheDemo) {
  ASSERT_EQ(run("--convert compositions asset/text/demo_all asset/text/demo_menu"), 0) << output();
  const std::string list = data("Z4閲覧室用/閲覧室用.csv");
  EXPECT_EQ(list.rfind("\ndemo_all_0,\"0＆asset/pic/picture/demo/room＠座標＄640_360\"\n", 0), 0u)
      << list;
  std::size_t rows = 0;
  // Newline characters are counted, the one that opens the file included: "\na\n" gives 2.
  for (char c : list) rows += c == '\n';

  // The part after "=" becomes the ending of the picture names, as in 000_ep1.png.
  ASSERT_EQ(run("--convert captures asset/text/demo_all=ep1"), 0) << output();
  std::vector<fs::path> folders;
  for (const auto& e : fs::directory_iterator(dir / "data/Z5提出用挿絵")) folders.push_back(e.path());
  // The folder's own name is not fixed here, so it is taken from the listing. The assertion has to
  // stop the case before folders[0] is used on an empty list.
  ASSERT_EQ(folders.size(), 1u);
  std::size_t pictures = 0;
  for (const auto& e : fs::directory_iterator(folders[0])) {
    pictures += e.path().filename().string().ends_with("_ep1.png");
  }
  EXPECT_TRUE(fs::exists(folders[0] / "000_ep1.png"));
  EXPECT_EQ(pictures, rows);  // the demo's compositions differ in their paths

  ASSERT_EQ(run("--convert battle-lines"), 0) << output();
  EXPECT_EQ(data("Z7バトル_声優用/アオイ.txt").rfind("(atk000)攻撃:\n<叫ぶ>\nこれでも食らえ！\n\n", 0), 0u);
  // Looked up before the second battle-lines run, so it speaks for the first one alone.
  EXPECT_FALSE(fs::exists(dir / "data/Z7バトル_声優用/シロウ.txt"));
  ASSERT_EQ(run("--convert battle-lines --set syururyoku_type=1"), 0) << output();
  EXPECT_EQ(data("Z7バトル_声優用/バトルセルフ.csv").rfind("＊項目行,＊開始ｘ,\n\n\n名前,\"アオイ\",", 0), 0u);
}

TEST_F(ConvertRun, BadConverterFieldOrValueExitWithTwoNamingIt) {
  struct Row {
    const char* args;
    const char* message;
  };
  // "colour=1" is well formed, so its row gets past the reading of FIELD=VALUE and fails on the
  // converter's own fields. The last row is refused by the option parser, with the same status.
  const Row rows[] = {
      {"--convert nothing", "grotto: no converter \"nothing\""},
      {"--convert reverse --set colour=1",
       "--set colour=1: no field \"colour\" (converter \"reverse\")"},
      {"--convert reverse --set DB_MODE_FLAG=on",
       "--set DB_MODE_FLAG=on: field \"DB_MODE_FLAG\" needs a whole number, not \"on\""},
      {"--set DB_MODE_FLAG=1", "--set DB_MODE_FLAG needs --convert"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(run(r.args), 2) << r.args;
    EXPECT_NE(output().find(r.message), std::string::npos) << output();
  }
  // None of the refused runs may have left an output folder, including the two that name an
  // existing converter.
  EXPECT_FALSE(fs::exists(dir / "data/Z6逆戻し"));
}

TEST_F(ConvertRun, AResultThatCannotBeWrittenExitsWithOne) {
  data_file("読み込みテキスト/x.txt", "A：\nhi");
  // A plain file under the output folder's name blocks the write even for a user whom folder
  // permissions would not stop. The command line itself is in order, hence status 1 and not 2.
  data_file("Z0メイン文章", "a file where the folder should be");
  EXPECT_EQ(run("--convert main-text x"), 1) << output();
  EXPECT_NE(output().find("the converter could not write 1 file(s)"), std::string::npos)
      << output();
}

}  // namespace
}  // namespace grotto::app
