// `grotto --dev NAME`: the option's reading and exclusions, the names in --help, an unknown name
// and test_adv without its own data folder as bad command lines, and runs of the entries: the
// CSV collection, the speech driver over the stand-in program (four starts in order, exit 0),
// the scenario test screen (cancel ignored, a character, a scene played, the list back) and the
// debug buttons' scene (the lines of each click).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files/file_system.hpp"
#include "tests/app/command_line_parse.hpp"
#include "tests/devtools/speech_stub.hpp"

namespace grotto::app {
namespace {

namespace fs = std::filesystem;

TEST(DevOption, IsReadAndExcludesTheOtherFlows) {
  std::string error;
  auto cl = parse({"--dev", "speech"}, &error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->dev, "speech");
  EXPECT_FALSE(cl->data_dir_given);
  cl = parse({"--dev", "test_adv", "--data-dir", "out"}, &error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->data_dir_given);
  EXPECT_FALSE(parse({"--dev"}, &error));
  EXPECT_EQ(error, "--dev needs an entry name");
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{"--dev", "a", "--demo", "b"}, "--dev and --demo exclude each other"},
      {{"--dev", "a", "--scene", "b"}, "--dev and --scene exclude each other"},
      {{"--dev", "a", "--convert", "main-text"}, "--dev and --convert exclude each other"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(message);
    EXPECT_FALSE(parse(args, &error));
    EXPECT_EQ(error, message);
  }
}

class DevRun : public ::testing::Test {
 protected:
  DevRun() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::path(::testing::TempDir()) /
          ("grotto_dev_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  ~DevRun() override { fs::remove_all(dir); }

  // The executable with `args`, headless; its exit status. A run that does not end by itself is
  // stopped after two minutes (status 124).
  int run(const std::string& args) {
    std::string cmd = "HOME=" + dir.string() + " XDG_DATA_HOME= timeout 120 " +
                      std::string(GROTTO_EXE) + " --headless " + args + " >" +
                      (dir / "log.txt").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string data_dir() const { return " --data-dir " + (dir / "data").string(); }
  std::string output() const { return platform::read_text((dir / "log.txt").string()); }
  std::size_t lines_with(const std::string& part) const {
    std::istringstream in(output());
    std::size_t n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
    return n;
  }
  fs::path input(const std::string& text) {
    fs::path p = dir / "input.txt";
    std::ofstream(p) << text;
    return p;
  }

  fs::path dir;
};

TEST_F(DevRun, HelpListsTheEntriesAndBadNamesAreABadCommandLine) {
  EXPECT_EQ(run("--help"), 0);
  for (const char* name : {"test_adv", "collect_csv", "debug_buttons", "title", "speech"})
    EXPECT_NE(output().find(std::string("  dev ") + name + " "), std::string::npos) << name;
  EXPECT_EQ(run("--dev nothing" + data_dir()), 2);
  EXPECT_NE(output().find("no developer entry \"nothing\""), std::string::npos) << output();
}

TEST_F(DevRun, TheScenarioTestScreenNeedsItsOwnDataFolder) {
  EXPECT_EQ(run("--dev test_adv --frames 5"), 2);
  EXPECT_NE(output().find("--data-dir"), std::string::npos) << output();
  EXPECT_FALSE(fs::exists(dir / ".local"));  // nothing was made in the default folder
}

TEST_F(DevRun, CollectsTheFolderIntoTheTableAndQuits) {
  fs::create_directories(dir / "data/aaafol");
  std::ofstream(dir / "data/aaafol/a.txt") << "abc";
  ASSERT_EQ(run("--dev collect_csv" + data_dir()), 0) << output();
  EXPECT_EQ(platform::read_text((dir / "data/しゅつりょく.csv").string()), "a,,,\"abc\"\n");
}

TEST_F(DevRun, TheSpeechDriverStartsTheConfiguredProgramFourTimesInOrder) {
  std::string settings =
      platform::read_text(std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/content/grotto.ini");
  const std::string empty = "speech_program =\n";
  ASSERT_NE(settings.find(empty), std::string::npos);
  settings.replace(settings.find(empty), empty.size(),
                   "speech_program = " + testing::speech_stub() + "\n");
  std::ofstream(dir / "grotto.ini") << settings;
  const std::string starts = (dir / "starts.txt").string();
  setenv("GROTTO_SPEECH_STUB_LOG", starts.c_str(), 1);
  const fs::path keys = input("120 key X down\n121 key X up\n240 key X down\n241 key X up\n");
  EXPECT_EQ(run("--dev speech --settings " + (dir / "grotto.ini").string() + " --input " +
                keys.string() + data_dir()),
            0)
      << output();
  unsetenv("GROTTO_SPEECH_STUB_LOG");
  EXPECT_EQ(
      testing::speech_starts(starts),
      (std::vector<std::string>{testing::speak_start, "1 [/close]", "0", testing::speak_start}));
}

TEST_F(DevRun, TheScenarioTestScreenPlaysAListedSceneAndComesBack) {
  // X (cancel) on the character list changes nothing; then ミドリ, then the first scene, whose
  // two texts are tapped through until the scene list is offered again; then a listed scene that
  // is not written, after which the list comes back once more.
  const fs::path script = input(
      "20 key X down\n"
      "box PLAY_TEXT選択項目＿1_クリック\n"
      "+10 box PLAY_TEXT選択項目＿0_クリック\n"
      "+20 tap until box PLAY_TEXT選択項目＿24_クリック every 20 at 640 100\n"
      "+5 box PLAY_TEXT選択項目＿2_クリック\n"
      "+20 tap until box PLAY_TEXT選択項目＿24_クリック every 20 at 640 100\n"
      "+5 quit\n");
  ASSERT_EQ(run("--debug --dev test_adv --input " + script.string() + data_dir()), 0) << output();
  EXPECT_EQ(lines_with("じっこーーー"), 1u);
  EXPECT_GE(lines_with("読み込みテキスト:// The scenario test screen's scene 00_00 (はじまり) of "
                       "ミドリ's route"),
            1u)
      << output();
  EXPECT_EQ(lines_with("シーン呼び出し先がない！：asset/text/midori/00_02_doukutuhe.txt"), 1u);
  EXPECT_EQ(lines_with("シーン呼び出し先がない"), 1u);
}

TEST_F(DevRun, TheDebugButtonsWriteTheirLinesPerClick) {
  const fs::path script = input(
      "box debug_buttons_onclicl\n"
      "+10 box debug_buttons_onclicl\n"
      "+10 box debug_buttons_OnClick\n"
      "+10 box debug_buttons_strt_oncli\n"
      "+10 box debug_buttons_tetredaingete\n"
      "+10 box debug_buttons_picture_test3\n"
      "+10 quit\n");
  ASSERT_EQ(run("--debug --dev debug_buttons --input " + script.string() + " --screenshot " +
                (dir / "buttons.png").string() + data_dir()),
            0)
      << output();
  EXPECT_EQ(lines_with("ボタン２スタート"), 2u);
  EXPECT_EQ(lines_with("ボタン2メイン処理開始"), 2u);
  EXPECT_EQ(lines_with("連続起動抑制終了;"), 1u);
  EXPECT_EQ(lines_with("すたーと"), 2u);
  EXPECT_EQ(lines_with("残り処理チェック"), 2u);
  EXPECT_EQ(lines_with("予約チェック"), 2u);
  EXPECT_EQ(lines_with("asset/c_pic/キャラ画像/髪f/髪後_09"), 1u);
  EXPECT_EQ(lines_with("読み込み終わり"), 1u);
  EXPECT_EQ(lines_with("[error]"), 0u) << output();
}

TEST_F(DevRun, ASoftResetRunsTheEntryAgainInsteadOfEndingTheRun) {
  const fs::path script = input(
      "box debug_buttons_onclicl\n"
      "+10 key F5 down\n"
      "+1 key F5 up\n"
      "+10 box debug_buttons_OnClick\n"
      "+10 quit\n");
  ASSERT_EQ(run("--debug --dev debug_buttons --input " + script.string() + data_dir()), 0)
      << output();
  EXPECT_EQ(lines_with("ボタン２スタート"), 1u);
  EXPECT_EQ(lines_with("すたーと"), 1u) << output();  // the scene made again after the reset
}

}  // namespace
}  // namespace grotto::app
