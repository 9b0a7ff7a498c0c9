// The widgets demo runs headless on its own scripted input: the dragged gauge changes the music's
// volume and Escape restores it, the switch toggles, the picker returns its colour, the time bar
// runs out, the telop ends and both hover targets show their tooltips, in that order.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/demos/demos.hpp"

namespace grotto {
namespace {

TEST(WidgetsDemo, ScriptedRunLogsEveryWidgetsResultInOrder) {
  demos::register_all();
  ASSERT_NE(demos::find("widgets"), nullptr);
  // Its own folder per process: other checkouts may run the same test at the same time.
  auto dir =
      std::filesystem::path(::testing::TempDir()) / ("widgets_demo_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto log = dir / "log.txt";
  std::string input = std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/app/demos/widgets.txt";
  std::string cmd = std::string(GROTTO_EXE) + " --headless --debug --demo widgets --input " +
                    input + " --frames 660 --data-dir " + dir.string() + " >" + log.string() +
                    " 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  std::ifstream text(log);
  std::stringstream all;
  all << text.rdbuf();
  const std::string out = all.str();
  const char* results[] = {
      "音楽の音量 0.75",  // dragged from the stored 0.35
      "音量 bgm 0.35",    // Escape stored the start volume again
      "音楽の音量 0.35",  // and the music hears it
      "スイッチ 0",
      "スイッチ 1",
      "スイッチ 0",
      "色 決定 255_191_0",
      "時間切れ",
      "テロップ おわり",
      "ヒント ＿HELP_WINDOW＿widgets_help_a＿0",
      "ヒント ＿HELP_WINDOW＿widgets_help_b＿0",
  };
  std::size_t at = 0;
  for (const char* r : results) {
    at = out.find(std::string("ウィジェット：") + r + ":<<<", at);
    ASSERT_NE(at, std::string::npos) << r << "\n" << out;
    ++at;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grotto
