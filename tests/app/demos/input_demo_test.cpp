// The input demo runs headless on its own scripted input and logs the results in order.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/demos/demos.hpp"

namespace grotto {
namespace {

TEST(InputDemo, ScriptedRunLogsHoverClickWheelRepeatAndTheEnd) {
  demos::register_all();
  ASSERT_NE(demos::find("input"), nullptr);
  auto dir = std::filesystem::path(::testing::TempDir()) / "input_demo";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto log = dir / "log.txt";
  std::string input = std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/app/demos/input.txt";
  std::string cmd = std::string(GROTTO_EXE) + " --headless --debug --demo input --input " + input +
                    " --frames 400 --data-dir " + dir.string() + " >" + log.string() + " 2>&1";
  int status = std::system(cmd.c_str());
  // system returns a wait status, and WEXITSTATUS has a meaning only once WIFEXITED holds, hence
  // this order.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  std::ifstream text(log);
  std::stringstream all;
  all << text.rdbuf();
  const std::string out = all.str();
  const char* results[] = {"移動＿1",         "移動＿3", "移動＿2", "決定＿2",
                           "上_1_スクロール", "決定",    "決定",    "キャンセル"};
  // Each search starts one byte past the previous match, which enforces the order and makes the
  // two plain "決定" entries need two separate log lines. The ":<<<" right after the name keeps "決定"
  // from matching "決定＿2".
  std::size_t at = 0, count = 0;
  for (const char* r : results) {
    at = out.find(std::string("結果") + r + ":<<<", at);
    ASSERT_NE(at, std::string::npos) << r << "\n" << out;
    ++at;
  }
  // Counts every "結果" in the log, whatever follows it, so the total must be exactly the eight
  // listed; a ninth, even of an unlisted kind, fails the test.
  for (std::size_t p = out.find("結果"); p != std::string::npos; p = out.find("結果", p + 1))
    ++count;
  EXPECT_EQ(count, std::size(results)) << out;  // nothing more, so the key repeated once
}

}  // namespace
}  // namespace grotto
