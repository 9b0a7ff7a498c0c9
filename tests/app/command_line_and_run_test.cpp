// The command line of grotto and whole headless runs of the executable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line.hpp"
#include "tests/app/command_line_parse.hpp"

namespace grotto::app {
namespace {

// Checks the option parser inside the test process, then whole runs of the built executable. The
// parser cases call parse() and look at the filled fields or at the start of the error text. The
// run cases go through run_grotto(), which hands back the exit status and what the child wrote to
// standard error. HeadlessRun gives them a fresh folder, where input scripts and settings are
// written before the child starts and the files it leaves are looked up afterwards.
TEST(CommandLine, ReadsEveryOption) {
  std::string error;
  auto cl =
      parse({"--headless", "--frames", "90", "--debug", "--data-dir", "out", "--input", "reset.txt",
             "--screenshot", "out/s.png", "--clock", "2024-01-02 03:04:05.678", "--seed", "7"},
            &error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->frames, 90u);
  EXPECT_TRUE(cl->debug);
  EXPECT_EQ(cl->data_dir, "out");
  EXPECT_EQ(cl->input, "reset.txt");
  EXPECT_EQ(cl->screenshot, "out/s.png");
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces. The ".678" of the option arrives as 678 in the last field.
  EXPECT_EQ(cl->clock, (platform::DateTime{2024, 1, 2, 3, 4, 5, 678}));
  EXPECT_EQ(cl->seed, 7u);
}

TEST(CommandLine, ReadsThePlacesOfBundlesResourcesAndSettings) {
  std::string error;
  auto cl = parse(
      {"--assets", "a", "--resources", "r", "--settings", "s.ini", "--camera-frames", "frames"},
      &error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->assets, "a");
  EXPECT_EQ(cl->resources, "r");
  EXPECT_EQ(cl->settings, "s.ini");
  EXPECT_EQ(cl->camera_frames, "frames");
  // Each option stands alone here, so it is the last argument and has no value to take.
  for (const char* option : {"--assets", "--resources", "--settings", "--camera-frames"}) {
    EXPECT_FALSE(parse({option}, &error)) << option;
    // rfind with position 0 matches only at the start of the string. The compared text stops at
    // "needs a", which leaves the noun, and an "an" before it, free for each option.
    EXPECT_EQ(error.rfind(std::string(option) + " needs a", 0), 0u) << error;
  }
}

TEST(CommandLine, RejectsBadOptionsWithAMessage) {
  struct Row {
    std::vector<const char*> args;
    const char* error;
  };
  // A missing value and an unusable one give different messages for --frames. "0" is refused like
  // a word, because the count has to be above 0.
  const Row rows[] = {
      {{"--frames"}, "--frames needs a number of frames"},
      {{"--frames", "0"}, "--frames needs a whole number above 0"},
      {{"--frames", "ten"}, "--frames needs a whole number above 0"},
      {{"--clock", "yesterday"}, "--clock needs a time"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--fast"}, "unknown option \"--fast\""},
  };
  for (const auto& r : rows) {
    // Declared inside the loop so that a message left by one row cannot satisfy the next.
    std::string error;
    EXPECT_FALSE(parse(r.args, &error));
    EXPECT_EQ(error.rfind(r.error, 0), 0u) << error;
  }
}

TEST(CommandLine, DataFolderFollowsXdg) {
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(default_data_dir(), "/tmp/xdg/grotto");
  // XDG_DATA_HOME wins while it is set, so it has to go before the fallback below HOME can be
  // seen.
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(default_data_dir(), "/home/player/.local/share/grotto");
}

// Runs the executable; returns its exit status and puts its standard error in `output`.
int run_grotto(const std::string& args, std::string* output) {
  // CTest runs the cases as parallel processes: each gets its own files.
  std::string log = (std::filesystem::path(::testing::TempDir()) /
                     ("grotto_run_" + std::to_string(getpid()) + ".log"))
                        .string();
  // The command passes through the shell, so a value with a space needs its own quotes in args, as
  // the --clock value below has. Only standard error is kept.
  std::string cmd = std::string(GROTTO_EXE) + " " + args + " 2>" + log + " >/dev/null";
  int status = std::system(cmd.c_str());
  std::ifstream in(log);
  std::stringstream s;
  s << in.rdbuf();
  *output = s.str();
  // Exit statuses run from 0 to 255, so -1 for an abnormal end cannot be mistaken for one.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The folder is named by process id only. Cases run in one process therefore share the name, and
// the constructor empties it so that files of an earlier case cannot satisfy a later one.
class HeadlessRun : public ::testing::Test {
 protected:
  HeadlessRun() {
    dir = std::filesystem::path(::testing::TempDir()) /
          ("grotto_app_run_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  std::string write(const std::string& name, const std::string& text) {
    auto p = dir / name;
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the child opens the path.
    std::ofstream(p) << text;
    return p.string();
  }
  std::filesystem::path dir;
};

TEST_F(HeadlessRun, SoftResetByF5WritesTheDebugLogAndTheScreenshot) {
  std::string input = write("reset.txt", "# F5 in a debug run\n30 key F5 down\n31 key F5 up\n");
  std::string out;
  int rc = run_grotto("--headless --frames 90 --debug --data-dir " + (dir / "out").string() +
                          " --input " + input + " --screenshot " + (dir / "out/s.png").string() +
                          " --clock \"2024-01-02 03:04:05.000\"",
                      &out);
  EXPECT_EQ(rc, 0) << out;
  EXPECT_TRUE(std::filesystem::exists(dir / "out/s.png"));
  // The name follows from --clock: 2024-01-02 03:04 gives the folder 2024_01_02 and the file
  // 03_04_2024_01_02.txt. Without the fixed clock the path could not be written here.
  auto log = dir / "out/0dbug/2024_01_02/03_04_2024_01_02.txt";
  ASSERT_TRUE(std::filesystem::exists(log)) << out;
  std::ifstream in(log);
  std::stringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  std::size_t banner = text.find("デバッグスタート"), start = text.find("リセット開始"),
              again = text.find("再起動"), end = text.find("リセット終了");
  // A failed find returns npos, the largest value, which would let a comparison such as again <
  // end pass. All four are checked before the order is.
  ASSERT_NE(banner, std::string::npos);
  ASSERT_NE(start, std::string::npos);
  ASSERT_NE(again, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  EXPECT_LT(banner, start);
  EXPECT_LT(start, again);
  EXPECT_LT(again, end);
  // The search starts at the end of the reset, so the banner of the first start does not count.
  EXPECT_NE(text.find("デバッグスタート", end), std::string::npos);  // the chain ran again
  EXPECT_NE(out.find("ゲーム開始"), std::string::npos);
  EXPECT_NE(out.find("ゲームが終了しました"), std::string::npos);
}

TEST_F(HeadlessRun, BadCommandLineAndInputFileExitWithTwo) {
  std::string out;
  EXPECT_EQ(run_grotto("--frames", &out), 2);
  EXPECT_NE(out.find("--frames needs a number of frames"), std::string::npos) << out;
  // The first line is valid and the second is not, which shows that the message counts lines.
  std::string input = write("bad.txt", "1 key Z down\n2 key Zed down\n");
  EXPECT_EQ(run_grotto("--headless --frames 3 --input " + input, &out), 2);
  EXPECT_NE(out.find("bad.txt:2: unknown key name \"Zed\""), std::string::npos) << out;
  EXPECT_EQ(run_grotto("--headless --frames 3 --input " + (dir / "missing.txt").string(), &out), 2);
}

TEST_F(HeadlessRun, ReleaseRunWithoutTheDebugFlagWritesNoDebugLog) {
  std::string out;
  // The status is checked too, since a run that failed early would also leave no log folder.
  EXPECT_EQ(run_grotto("--headless --frames 5 --data-dir " + (dir / "rel").string(), &out), 0)
      << out;
  EXPECT_FALSE(std::filesystem::exists(dir / "rel/0dbug"));
}

TEST_F(HeadlessRun, AFirstStartLeavesOnlyTheFilesItMeansToWrite) {
  std::string out;
  ASSERT_EQ(run_grotto("--headless --frames 5 --data-dir " + (dir / "first").string(), &out), 0)
      << out;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "first")) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives entries in no fixed order, and the comparison below is exact: an
  // extra or missing entry fails it.
  std::sort(names.begin(), names.end());
  // No nested copy of the data folder's own path.
  EXPECT_EQ(names, (std::vector<std::string>{"language.ini", "play_data", "savefile"}));
}

TEST_F(HeadlessRun, ReleaseRunWithAnotherBundlePasswordLogsTheFailedLoadAndExitsWithOne) {
  std::string settings = write("other.ini",
                               "cipher_key = GrottoDemoKey001\ncipher_iv = GrottoDemoIv0002\n"
                               "bundle_password = another_password_xy\n");
  std::string out;
  EXPECT_EQ(run_grotto("--headless --frames 10 --data-dir " + (dir / "rel").string() +
                           " --settings " + settings,
                       &out),
            1)
      << out;
  // The message has to name the bundle that failed but must not repeat the password that was
  // tried.
  EXPECT_NE(out.find("cannot open bundle"), std::string::npos) << out;
  EXPECT_NE(out.find("StreamingAssets/pic"), std::string::npos) << out;
  EXPECT_EQ(out.find("another_password_xy"), std::string::npos) << out;
}

}  // namespace
}  // namespace grotto::app
