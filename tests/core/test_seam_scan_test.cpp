// Test seams are named ..._for_tests and set only by tests: a seam set by the game would change
// what it does in a way no reader of the game's code expects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace grotto {
namespace {

TEST(Sources, TestSeamsAreSetOnlyUnderTests) {
  const char* root_env = std::getenv("GROTTO_SOURCE_DIR");
  ASSERT_NE(root_env, nullptr);
  const std::filesystem::path root(root_env);
  // An assignment to a seam, or a statement that calls one (a declaration starts with its type).
  const std::regex sets_seam(R"(\b\w+_for_tests\s*=[^=]|^\s*(\w+::)*\w+_for_tests\s*\()");
  std::vector<std::string> offenders;
  std::size_t seams_seen = 0;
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
    std::ifstream in(it->path());
    std::string line;
    for (int no = 1; std::getline(in, line); ++no) {
      if (line.find("_for_tests") == std::string::npos) continue;
      ++seams_seen;
      if (std::regex_search(line, sets_seam)) offenders.push_back(rel + ":" + std::to_string(no));
    }
  }
  EXPECT_GT(seams_seen, 3u);
  EXPECT_TRUE(offenders.empty()) << "a seam set outside tests/ in "
                                 << ::testing::PrintToString(offenders);
}

}  // namespace
}  // namespace grotto
