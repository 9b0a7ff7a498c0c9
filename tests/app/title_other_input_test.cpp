// The title's other menu under content/input/title_other.input: the credits pictures are shown
// and closed, " X " closes the menu, and the run ends at the title with no picture of the menu
// left on screen.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/app/demos/demo_run.hpp"

namespace grotto {
namespace {

TEST(TitleOtherInput, CreditsShownAndClosedThenTheMenuClosedWithNothingLeft) {
  auto dir = testing::fresh_run_dir("title_other_input");
  auto shot = dir / "t.png";
  const std::string input =
      std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/content/input/title_other.input";
  ASSERT_EQ(testing::run_game("--headless --debug --data-dir " + (dir / "data").string() +
                                  " --input " + input + " --screenshot " + shot.string(),
                              dir),
            0);
  std::ifstream in(dir / "log.txt");
  const std::string log{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(log.find("決定：その他"), std::string::npos) << log;
  EXPECT_NE(log.find("決定：クレジット"), std::string::npos);
  EXPECT_NE(log.find("きーけっか：キャンセル"), std::string::npos);
  EXPECT_EQ(log.find("クレジット表示エラー"), std::string::npos);
  // Where the black strip stood, the title art shows again (its rock and sky are not black).
  const testing::Shot image = testing::read_shot(shot);
  int dark = 0;
  for (int y = 150; y < 600; y += 10)
    for (int x = 930; x < 1270; x += 10) dark += image.near(x, y, {0, 0, 0}, 4);
  EXPECT_LT(dark, 20);
}

}  // namespace
}  // namespace grotto
