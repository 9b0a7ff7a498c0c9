// Only the runner, the task plumbing and the frame loop's top may catch every failure: anywhere
// else a catch-all would swallow the cancellation a soft reset relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace grotto {
namespace {

TEST(Sources, CatchAllAppearsOnlyInTheRunnerTaskPlumbingAndLoopTop) {
  const char* root_env = std::getenv("GROTTO_SOURCE_DIR");
  ASSERT_NE(root_env, nullptr);
  const std::filesystem::path root(root_env);
  const std::set<std::string> allowed = {"core/uni_col.cpp", "platform/runtime/task.cpp",
                                         "app/main.cpp"};
  const std::regex catch_all(R"(catch\s*\(\s*\.\.\.\s*\))");
  std::vector<std::string> offenders;
  std::size_t scanned = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(root);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    const auto rel = std::filesystem::relative(it->path(), root).generic_string();
    if (it->is_directory()) {
      const auto name = it->path().filename().string();
      if (name == "build" || name == "tests" || name.starts_with("."))
        it.disable_recursion_pending();
      continue;
    }
    const auto ext = it->path().extension().string();
    if (ext != ".cpp" && ext != ".hpp" && ext != ".h") continue;
    ++scanned;
    std::ifstream in(it->path());
    std::stringstream text;
    text << in.rdbuf();
    if (std::regex_search(text.str(), catch_all) && !allowed.count(rel)) offenders.push_back(rel);
  }
  EXPECT_GT(scanned, 10u);
  EXPECT_TRUE(offenders.empty()) << "catch-all in " << ::testing::PrintToString(offenders);
}

}  // namespace
}  // namespace grotto
