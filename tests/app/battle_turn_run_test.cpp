// `grotto --headless --battle turn --input content/input/battle_turn.input`: the player's turn on
// the battle screen under scripted input (folders of both sides opened and closed, every step
// clicked, both status screens, every step filled, GO): exit 0, and the transcript shows the
// placed cards in the row and the first turn resolved.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/demos/demo_run.hpp"

namespace grotto::app {
namespace {

std::string read_all(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(BattleTurnRun, TheScriptedTurnPlacesItsCardsAndTheTurnResolves) {
  const auto dir = testing::fresh_run_dir("battle_turn_run");
  const std::string input =
      std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/content/input/battle_turn.input";
  ASSERT_EQ(testing::run_game("--headless --battle turn --seed 7 --input " + input +
                                  " --data-dir " + (dir / "data").string(),
                              dir),
            0)
      << read_all(dir / "log.txt");
  const std::string log = read_all(dir / "log.txt");
  // Each step holds the first usable card of the folder placed in it; folder 2's card moved to
  // step 1 through the warning, and folder 0's card then filled step 3.
  for (const char* row : {"row\tside 0\tstep 1\t溜め\t2:0", "row\tside 0\tstep 2\t守り\t1:0",
                          "row\tside 0\tstep 3\t守り\t0:0"})
    EXPECT_NE(log.find(row), std::string::npos) << row << "\n" << log;
  EXPECT_NE(log.find("\nstep 3\tturn 1"), std::string::npos) << log;
  EXPECT_NE(log.find("\nturn 2\t"), std::string::npos) << log;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grotto::app
