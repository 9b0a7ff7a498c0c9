// The card list and sort picker demos run headless on their scripted inputs and exit 0: the
// card list's first page shows met cards face up, the others face down, the page title and the
// next arrow above the frame; the sort picker's finish button is whole on screen, and its run
// logs the result of the script's changes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/demos/demos.hpp"
#include "tests/app/demos/demo_run.hpp"

namespace grotto {
namespace {

std::string script(const char* name) {
  return " --input " + std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/app/demos/" + name;
}

std::string log_of(const std::filesystem::path& dir) {
  std::ifstream text(dir / "log.txt");
  std::stringstream all;
  all << text.rdbuf();
  return all.str();
}

TEST(CardListDemo, TheFirstPageShowsItsCardsTitleAndArrowAndTheScriptEnds) {
  demos::register_all();
  ASSERT_NE(demos::find("card_list"), nullptr);
  auto dir = testing::fresh_run_dir("card_list_demo");
  // Frame 60: the backdrop is up and the first page ("剣士") drawn, nothing opened yet.
  ASSERT_EQ(testing::run_game("--headless --frames 60 --demo card_list --data-dir " +
                                  dir.string() + " --screenshot " + (dir / "list.png").string(),
                              dir),
            0);
  const testing::Shot shot = testing::read_shot(dir / "list.png");
  EXPECT_TRUE(shot.near(60, 515, {236, 226, 196}, 10));   // "必殺剣", met: its parchment
  EXPECT_TRUE(shot.near(242, 560, {25, 35, 90}, 12));     // "突き", not met: the back
  EXPECT_TRUE(shot.near(275, 660, {62, 40, 24}, 12));     // the title's frame, uncovered
  EXPECT_TRUE(shot.near(500, 655, {22, 30, 58}, 12));     // the ">>" arrow's frame
  EXPECT_TRUE(shot.near(60, 650, {0, 0, 0}, 0));          // no "<<" on the first page

  ASSERT_EQ(testing::run_game("--headless --demo card_list --data-dir " + dir.string() +
                                  script("card_list.txt"),
                              dir),
            0)
      << log_of(dir);
  std::filesystem::remove_all(dir);
}

TEST(SortMenuDemo, TheFinishButtonIsOnScreenAndTheResultIsLogged) {
  demos::register_all();
  ASSERT_NE(demos::find("sort_menu"), nullptr);
  auto dir = testing::fresh_run_dir("sort_menu_demo");
  ASSERT_EQ(testing::run_game("--headless --frames 20 --demo sort_menu --data-dir " +
                                  dir.string() + " --screenshot " + (dir / "menu.png").string(),
                              dir),
            0);
  const testing::Shot shot = testing::read_shot(dir / "menu.png");
  EXPECT_TRUE(shot.near(78, 16, {22, 30, 58}, 12));  // inside the finish button's frame
  EXPECT_TRUE(shot.near(120, 5, {0, 0, 0}, 0));      // and clear below it

  ASSERT_EQ(testing::run_game("--headless --debug --demo sort_menu --data-dir " + dir.string() +
                                  script("sort_menu.txt"),
                              dir),
            0);
  const std::string out = log_of(dir);
  EXPECT_NE(out.find("ソートメニュー結果：威力#1＿＿名前#1 キャンセル：0"), std::string::npos) << out;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grotto
