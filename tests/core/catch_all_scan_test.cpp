// Only the runner, the task plumbing and the frame loop's top may catch every failure: anywhere
// else a catch-all would swallow the cancellation a soft reset relies on.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "tests/core/source_files.hpp"

namespace grotto {
namespace {

TEST(Sources, CatchAllAppearsOnlyInTheRunnerTaskPlumbingAndLoopTop) {
  ASSERT_NE(std::getenv("GROTTO_SOURCE_DIR"), nullptr);
  const std::set<std::string> allowed = {"core/uni_col.cpp", "platform/runtime/task.cpp",
                                         "app/main.cpp"};
  const std::regex catch_all(R"(catch\s*\(\s*\.\.\.\s*\))");
  std::vector<std::string> offenders;
  std::size_t scanned = 0;
  for (const auto& file : testing::game_sources()) {
    ++scanned;
    if (std::regex_search(file.text, catch_all) && !allowed.count(file.rel))
      offenders.push_back(file.rel);
  }
  EXPECT_GT(scanned, 10u);
  EXPECT_TRUE(offenders.empty()) << "catch-all in " << ::testing::PrintToString(offenders);
}

}  // namespace
}  // namespace grotto
