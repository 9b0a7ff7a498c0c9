// The template list demo runs headless on its scripted input: after two hovers the cursor frame
// lights the third of the three framed entries on one row; the whole script logs the decision
// of "いいい", closes the list with a right click and exits 0.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/demos/demos.hpp"
#include "tests/app/demos/demo_run.hpp"

namespace grotto {
namespace {

TEST(HinagataDemo, TheCursorFollowsTheHoverAndTheDecisionIsLoggedBeforeItCloses) {
  demos::register_all();
  ASSERT_NE(demos::find("hinagata"), nullptr);
  auto dir = testing::fresh_run_dir("hinagata_demo");
  const std::string input =
      " --input " + std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/app/demos/hinagata.txt";
  ASSERT_EQ(testing::run_game("--headless --frames 45 --demo hinagata --data-dir " + dir.string() +
                                  input + " --screenshot " + (dir / "list.png").string(),
                              dir),
            0);
  const testing::Shot shot = testing::read_shot(dir / "list.png");
  const std::vector<int> frame_fill{22, 30, 58};
  // Inside the three frames (centres 100, 310, 520 on y 100), beside their texts.
  EXPECT_TRUE(shot.near(180, 90, frame_fill, 12));
  EXPECT_TRUE(shot.near(390, 90, frame_fill, 12));
  EXPECT_GT(shot.rgb(600, 90)[0], frame_fill[0] + 15);  // the cursor frame over the third
  EXPECT_TRUE(shot.near(100, 200, {0, 0, 0}, 0));       // nothing above the row

  ASSERT_EQ(testing::run_game(
                "--headless --debug --demo hinagata --data-dir " + dir.string() + input, dir),
            0);
  std::ifstream text(dir / "log.txt");
  std::stringstream all;
  all << text.rdbuf();
  const std::string out = all.str();
  const std::size_t decided = out.find("くりっく！:いいい  ID:2");
  ASSERT_NE(decided, std::string::npos) << out;
  EXPECT_NE(out.find("入力:「キャンセル」", decided), std::string::npos);
  EXPECT_NE(out.find("ひな形：閉じました", decided), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grotto
