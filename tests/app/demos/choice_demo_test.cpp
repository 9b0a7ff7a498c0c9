// The choice demo runs headless on its own scripted input and exits 0: the paged list answers
// from its second page, the grid, the yes/no question, the pointer menu and the template menu
// (its decide line "あはじ"), in that order.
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

TEST(ChoiceDemo, ScriptedRunLogsEveryAnswerInOrder) {
  demos::register_all();
  ASSERT_NE(demos::find("choice"), nullptr);
  // Its own folder per process: other checkouts may run the same test at the same time.
  auto dir =
      std::filesystem::path(::testing::TempDir()) / ("choice_demo_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto log = dir / "log.txt";
  std::string input = std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/app/demos/choice.txt";
  std::string cmd = std::string(GROTTO_EXE) + " --headless --debug --demo choice --input " + input +
                    " --frames 240 --data-dir " + dir.string() + " >" + log.string() + " 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  std::ifstream text(log);
  std::stringstream all;
  all << text.rdbuf();
  const std::string out = all.str();
  const char* lines[] = {
      "選択：一覧 項目8:<<<",     "選択：格子 南東:<<<", "選択：はい・いいえ はい:<<<",
      "選択：指す項目 指す3:<<<", "あはじ:<<<",          "選択：ひな形 おわり:<<<",
  };
  std::size_t at = 0;
  for (const char* line : lines) {
    at = out.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << out;
    ++at;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grotto
