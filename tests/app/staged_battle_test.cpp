// `grotto --headless --battle NAME --staged`: the option's reading; a staged battle played on the
// drawing screen to its end (exit 0, the transcript's end line); its screenshot early in the
// first turn checked at a few points (the field, both status panels' HP rings, the lower-left
// panel).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/command_line.hpp"
#include "tests/app/command_line_parse.hpp"
#include "tests/app/demos/demo_run.hpp"

namespace grotto::app {
namespace {

TEST(StagedOption, IsReadWithABattleOnly) {
  std::string error;
  auto cl = parse({"--headless", "--battle", "demo", "--staged"}, &error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->staged);
  EXPECT_FALSE(parse({"--battle", "demo"}, &error)->staged);
  EXPECT_FALSE(parse({"--headless", "--staged"}, &error));
  EXPECT_EQ(error, "--staged needs --battle");
}

std::string read_all(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(StagedBattle, PlaysOnTheBattleScreenToItsEnd) {
  const auto dir = testing::fresh_run_dir("staged_battle_end");
  EXPECT_EQ(testing::run_game("--headless --battle demo --seed 7 --staged --data-dir " +
                                  (dir / "data").string(),
                              dir),
            0)
      << read_all(dir / "log.txt");
  EXPECT_NE(read_all(dir / "log.txt").find("\nend\twinner "), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(StagedBattle, AFrameOfTheFirstTurnShowsTheFieldAndBothPanels) {
  const auto dir = testing::fresh_run_dir("staged_battle_shot");
  const auto shot_file = dir / "b.png";
  ASSERT_EQ(testing::run_game("--headless --battle demo --seed 7 --staged --frames 15 --data-dir " +
                                  (dir / "data").string() + " --screenshot " + shot_file.string(),
                              dir),
            0)
      << read_all(dir / "log.txt");
  const testing::Shot shot = testing::read_shot(shot_file);
  ASSERT_EQ(shot.image.width, 1280);
  // The HP rings (radius 62 to 76 around each panel's centre) full and green: side 1's panel
  // at the top left, side 0's at the bottom right.
  EXPECT_TRUE(shot.near(120, 625 + 69, {89, 227, 175}, 40));
  EXPECT_TRUE(shot.near(1165, 115 + 69, {89, 227, 175}, 40));
  // The cave's lit opening behind the combatants, not a blank screen.
  const std::vector<int> back = shot.rgb(640, 450);
  EXPECT_GT(back[0] + back[1] + back[2], 150);
  // The lower-left panel's dark frame.
  const std::vector<int> frame = shot.rgb(20, 40);
  EXPECT_LT(frame[0] + frame[1] + frame[2], 200);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grotto::app
