// The cave hub and tutorial page demos run headless: the hub's first picture (faces, gauges,
// buttons), its scripted visits (a confirmed choice, an accepted pass, the side menu's game
// end) in the log, and the tutorial pages turned to their end.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/demos/demos.hpp"
#include "tests/app/demos/demo_run.hpp"

namespace grotto {
namespace {

std::string read_log(const std::filesystem::path& dir) {
  std::ifstream text(dir / "log.txt");
  std::stringstream all;
  all << text.rdbuf();
  return all.str();
}

TEST(HubDemos, TheHubShowsItsFacesAndPlaysItsScriptedVisits) {
  demos::register_all();
  ASSERT_NE(demos::find("hub"), nullptr);
  auto dir = testing::fresh_run_dir("hub_demo");
  ASSERT_EQ(testing::run_game("--headless --frames 90 --demo hub --data-dir " + dir.string() +
                                  " --screenshot " + (dir / "hub.png").string(),
                              dir),
            0);
  const testing::Shot shot = testing::read_shot(dir / "hub.png");
  EXPECT_TRUE(shot.near(306, 249, {226, 182, 177}, 24));  // the swordsman on "左2"
  EXPECT_TRUE(shot.near(956, 262, {203, 142, 158}, 24));  // the mage on "右2", darker (99)
  EXPECT_TRUE(shot.near(686, 260, {250, 222, 196}, 12));  // the boy on "中央2", plain
  EXPECT_TRUE(shot.near(347, 227, {173, 123, 214}, 16));  // the swordsman's gauge fill (37 %)
  EXPECT_TRUE(shot.near(380, 227, {124, 124, 124}, 16));  // and its back beyond the fill

  const std::string input =
      " --input " + std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/app/demos/hub.txt";
  ASSERT_EQ(
      testing::run_game("--headless --debug --demo hub --data-dir " + dir.string() + input, dir),
      0);
  const std::string out = read_log(dir);
  const std::size_t chosen = out.find("洞窟デモ：剣士");
  ASSERT_NE(chosen, std::string::npos) << out;
  const std::size_t passed = out.find("洞窟デモ：パス", chosen);
  ASSERT_NE(passed, std::string::npos);
  EXPECT_NE(out.find("洞窟デモ：ゲーム終了", passed), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(HubDemos, TheTutorialPagesTurnToTheirEnd) {
  demos::register_all();
  ASSERT_NE(demos::find("tyuto"), nullptr);
  auto dir = testing::fresh_run_dir("tyuto_demo");
  const std::string input =
      " --input " + std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/app/demos/tyuto.txt";
  ASSERT_EQ(
      testing::run_game("--headless --debug --demo tyuto --data-dir " + dir.string() + input, dir),
      0);
  EXPECT_NE(read_log(dir).find("チュートリアルデモ：終わり"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grotto
