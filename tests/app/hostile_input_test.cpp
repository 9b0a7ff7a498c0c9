// Hostile input run by the executable in release runs, over the shipped bundles with a table
// bundle of its own (the shipped tables with the rows of tests/app/fixtures/hostile_tables/):
// converter names and entries that lead out of the data folder; battle rows whose steps are
// garbage or past any limit; an effect script with its blocks left open, a jump to no label and a
// variable that refers to itself; play records without entries or past the size cap; a slot
// whose file list is 5,000 scenes deep. Each run ends within its frames, says what went wrong
// once on standard error, and ends with its status: 1 for a converter that refused a name, 2 for
// a refused battle row, 0 where the game goes on (the battle, the slot list, the restore).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/c_temp_base.hpp"
#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "data/save.hpp"
#include "platform/files/file_system.hpp"
#include "tests/app/demos/demo_run.hpp"
#include "tests/app/packed_assets.hpp"

namespace grotto::app {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& path) {
  return platform::read_text(path.string());
}

using testing::occurrences;

class HostileInput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root = fs::path(::testing::TempDir()) / ("grotto_hostile_input_" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path exe_dir = fs::path(GROTTO_EXE).parent_path();
    const fs::path fixtures =
        fs::path(std::getenv("GROTTO_SOURCE_DIR")) / "tests/app/fixtures/hostile_tables";
    // The shipped tables, "デモ戦闘" replaced and the row "接近_お互い接近" of "戦闘行動" with it.
    const fs::path tables = root / "tree" / "asset" / "db";
    fs::create_directories(tables);
    fs::copy(exe_dir / "resources" / "asset" / "db", tables, fs::copy_options::recursive);
    fs::copy_file(fixtures / "デモ戦闘.csv", tables / "デモ戦闘.csv",
                  fs::copy_options::overwrite_existing);
    const std::string row = read(fixtures / "戦闘行動_接近_お互い接近.csv");
    std::string actions = read(tables / "戦闘行動.csv");
    const std::size_t at = actions.find("\n接近_お互い接近,");
    ASSERT_NE(at, std::string::npos);
    actions.replace(at + 1, actions.find('\n', at + 1) - at, row);
    std::ofstream(tables / "戦闘行動.csv", std::ios::binary) << actions;
    ASSERT_NO_FATAL_FAILURE(testing::make_assets_with(root, "db"));
  }
  static void TearDownTestSuite() { fs::remove_all(root); }

  HostileInput() {
    data = root /
           ("data_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(data);
  }
  ~HostileInput() override {
    file_cont::rijndael_g.reset();
    game_settings::assets_folder.clear();
    c_temp::loacl_address.clear();
  }

  // Runs the game on the test's data folder; the exit status (-1 when stopped by timeout).
  int run(const std::string& args) {
    std::string cmd = "timeout 300 " + std::string(GROTTO_EXE) + " --headless --assets " +
                      (root / "assets").string() + " --data-dir " + data.string() + " " + args +
                      " >" + (root / "out.txt").string() + " 2>" + (root / "err.txt").string();
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::string err() { return read(root / "err.txt"); }
  static std::string out() { return read(root / "out.txt"); }
  // Writes text enciphered as the game's saves are (the shipped key) to data/path.
  void save_file(const std::string& path, const std::string& text) {
    game_settings::assets_folder = (root / "assets").string();
    file_cont::RIHNdae();
    file_cont::escape_data_set();
    const file_cont::bytes bytes = save::save_str_ANGOUKA(text);
    fs::create_directories((data / path).parent_path());
    std::ofstream(data / path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // Every file below dir whose name holds part.
  static std::size_t files_named(const fs::path& dir, const std::string& part) {
    std::size_t n = 0;
    if (!fs::exists(dir)) return 0;
    for (const auto& e : fs::recursive_directory_iterator(dir))
      n += e.path().filename().string().find(part) != std::string::npos;
    return n;
  }

  inline static fs::path root;
  fs::path data;
};

TEST_F(HostileInput, ConverterNamesThatLeaveTheDataFolderAreRefusedAndNothingOutsideIsTouched) {
  fs::create_directories(root / "outside");
  std::ofstream(root / "outside" / "secret.txt") << "S：\nsecret";
  struct Case {
    std::string args;
    std::string line;  // once on standard error
  };
  const Case cases[] = {
      {"--convert captures asset/text/demo_all=../../../../../HOSTILE_NAME",
       "ファイル名にできない名前です;../../../../../HOSTILE_NAME"},
      {"--convert captures asset/text/demo_all=../../../x",
       "ファイル名にできない名前です;../../../x"},
      {"--convert main-text ../../outside/secret",
       "データフォルダの外は読み込みません;../../outside/secret"},
      {"--convert voice-fill ../../outside/secret",
       "play_textエラー！ シーン名を拒否しました（フォルダの外）;../../outside/secret"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    fs::remove_all(data);
    EXPECT_EQ(run(c.args + " --frames 300"), 1);
    EXPECT_EQ(occurrences(err(), "[error] " + c.line + "\n"), 1u) << err();
    EXPECT_EQ(occurrences(err(), "the converter could not write 1 file(s)"), 1u) << err();
    EXPECT_EQ(occurrences(err(), "シーン呼び出し先がない"), 0u) << err();
    EXPECT_EQ(files_named(data, ".png"), 0u);
    EXPECT_EQ(files_named(data, "secret"), 0u);
    EXPECT_EQ(files_named(root, "HOSTILE_NAME"), 0u);
    EXPECT_EQ(files_named(root, "x.png"), 0u);
  }
  EXPECT_EQ(read(root / "outside" / "secret.txt"), "S：\nsecret");
}

TEST_F(HostileInput, ABattleRowWithStepsOutsideOneToFourIsRefusedWithTwo) {
  for (const char* row :
       {"steps_huge", "steps_abc", "steps_negative", "steps_1e30", "steps_nan", "steps_zero"}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(run(std::string("--battle ") + row + " --frames 300"), 2);
    EXPECT_EQ(occurrences(err(), std::string("grotto: battle ") + row + ": ステップ数 \""), 1u)
        << err();
    EXPECT_EQ(occurrences(err(), "\" is no whole number from 1 to 4\n"), 1u) << err();
    EXPECT_EQ(out(), "");
  }
}

TEST_F(HostileInput, AnEffectScriptsMistakesAreToldOnceEachAndTheBattleGoesOn) {
  EXPECT_EQ(run("--battle demo --seed 7 --frames 40000"), 0) << err();
  EXPECT_EQ(occurrences(out(), "\nend\t"), 1u) << out();  // decided, not stopped by the frames
  for (const char* what :
       {"｛｝が閉じていません（開いたまま1）", "GOTOの飛び先がありません：どこにもない",
        "変数の参照が置き換わりません（自分を参照しています）：自己"}) {
    EXPECT_EQ(occurrences(err(), std::string("[error] 効果スクリプトの誤り：") + what + "："), 1u)
        << what << "\n"
        << err();
  }
  EXPECT_LT(err().size(), 4000u) << err();
}

TEST_F(HostileInput, PlayRecordsWithoutEntriesOrPastTheCapAreKeptAsideWhenListed) {
  save_file("play_data/save_data_1.kvsm", "");
  save_file("play_data/save_data_2.kvsm", "noise without a single entry");
  save_file("play_data/save_data_4.kvsm",
            "＠＠洞窟モード＃" + std::string(4'500'000, 'x') + save::hengen_type_g);
  const fs::path input = root / "records.input";
  std::ofstream(input) << "box サブメニュー\n+20 box ロードメニュー\n+40 quit\n";
  EXPECT_EQ(run("--demo hub --frames 2000 --input " + input.string()), 0) << err();
  EXPECT_EQ(occurrences(err(), "プレイ記録に項目がありません（壊れています）："), 2u) << err();
  EXPECT_EQ(occurrences(err(), "プレイ記録が大きすぎます"), 1u) << err();
  for (int n : {1, 2, 4}) {
    const std::string name = "save_data_" + std::to_string(n) + ".kvsm";
    EXPECT_FALSE(fs::exists(data / "play_data" / name)) << name;
    EXPECT_EQ(files_named(data / "play_data", name + ".bad-"), 1u) << name;
  }
}

TEST_F(HostileInput, ASlotWhoseFileListIsDeeperThanTheCallLimitRestoresToTheLimit) {
  std::string files;
  for (int i = 0; i < 5000; ++i) files += "＆＆asset/text/demo_save.txt＄＄％0";
  save_file("save_data/save3.saf", save::data_one_string("ファイルリスト", files) +
                                       save::data_one_string("セーブタイム", "26/01/01 12:00:00") +
                                       save::data_one_string("名前", "少女") +
                                       save::data_one_string("文章", "深い"));
  const std::string source = std::getenv("GROTTO_SOURCE_DIR");
  EXPECT_EQ(
      run("--demo system_menu --frames 3000 --input " + source + "/app/demos/system_menu.txt"), 0)
      << err();
  EXPECT_EQ(occurrences(err(),
                        "ロードエラー！ ファイルリストが呼び出しの深さ64を超えています（5000件）；"
                        "64件まで復元します\n"),
            1u)
      << err();
}

}  // namespace
}  // namespace grotto::app
