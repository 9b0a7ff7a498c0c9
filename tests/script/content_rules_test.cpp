// The content rules the engine relies on, over every shipped scene: staging seconds of a
// standing-picture or motion command sit inside the argument they time (a separate "＿秒"
// argument is never read), and the characters shown are named without a leading digit 1-9, "＿"
// or "モーション".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "script_fixture.hpp"

namespace grotto {
namespace {

namespace fs = std::filesystem;

TEST(ContentRules, ShippedScenesKeepTheRulesTheEngineReliesOn) {
  const fs::path scenes = fs::path(testing::source_dir()) / "content/resources/asset/text";
  std::vector<std::string> broken;
  std::size_t commands = 0;
  for (const auto& entry : fs::recursive_directory_iterator(scenes)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int no = 1; std::getline(in, line); ++no) {
      const std::string where = entry.path().filename().string() + ":" + std::to_string(no);
      if (!line.starts_with("＄立ち絵") && !line.starts_with("＄モーション")) continue;
      ++commands;
      if (line.find("＿秒") != std::string::npos) broken.push_back(where + " separate seconds");
      const std::string show = "＄立ち絵表示＿";
      if (line.starts_with(show)) {
        std::string name = line.substr(show.size(), line.find("＠") - show.size());
        if (!name.empty() && name[0] >= '1' && name[0] <= '9')
          broken.push_back(where + " name begins with a digit");
        if (name.find("＿") != std::string::npos || name.find("モーション") != std::string::npos)
          broken.push_back(where + " name holds a reserved word");
      }
    }
  }
  EXPECT_GT(commands, 20u);
  EXPECT_TRUE(broken.empty()) << ::testing::PrintToString(broken);
}

}  // namespace
}  // namespace grotto
