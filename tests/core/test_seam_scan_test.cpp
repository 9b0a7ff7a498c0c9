// Test seams are named ..._for_tests and set only by tests: a seam set by the game would change
// what it does in a way no reader of the game's code expects.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/core/source_files.hpp"

namespace grotto {
namespace {

TEST(Sources, TestSeamsAreSetOnlyUnderTests) {
  ASSERT_NE(std::getenv("GROTTO_SOURCE_DIR"), nullptr);
  // An assignment to a seam or to a field of one, or a statement that calls one (a declaration
  // starts with its type).
  const std::regex sets_seam(R"(\b\w+_for_tests(\.\w+)*\s*=[^=]|^\s*(\w+::)*\w+_for_tests\s*\()");
  std::vector<std::string> offenders;
  std::size_t seams_seen = 0;
  for (const auto& file : testing::game_sources()) {
    std::istringstream in(file.text);
    std::string line;
    for (int no = 1; std::getline(in, line); ++no) {
      if (line.find("_for_tests") == std::string::npos) continue;
      ++seams_seen;
      if (std::regex_search(line, sets_seam))
        offenders.push_back(file.rel + ":" + std::to_string(no));
    }
  }
  EXPECT_GT(seams_seen, 3u);
  EXPECT_TRUE(offenders.empty()) << "a seam set outside tests/ in "
                                 << ::testing::PrintToString(offenders);
}

}  // namespace
}  // namespace grotto
