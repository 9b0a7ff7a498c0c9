// The touch-screen notice demo runs headless: in the middle of its stay the two half-transparent
// pairs of tap icon and line lie on each other at the centre of a black screen; after it the
// title shows.
#include <gtest/gtest.h>

#include "app/demos/demos.hpp"
#include "tests/app/demos/demo_run.hpp"

namespace grotto {
namespace {

TEST(AndoroDemo, ShowsTheNoticeOnBlackAndThenTheTitle) {
  demos::register_all();
  ASSERT_NE(demos::find("andoro"), nullptr);
  auto dir = testing::fresh_run_dir("andoro_demo");
  ASSERT_EQ(testing::run_game("--headless --frames 60 --demo andoro --data-dir " + dir.string() +
                                  " --screenshot " + (dir / "notice.png").string(),
                              dir),
            0);
  const testing::Shot notice = testing::read_shot(dir / "notice.png");
  ASSERT_EQ(notice.image.width, 1280);
  EXPECT_TRUE(notice.near(100, 600, {0, 0, 0}, 0));  // black around it
  EXPECT_TRUE(notice.near(1200, 80, {0, 0, 0}, 0));
  // The fingertip of the two icons on each other: brighter than one copy at alpha 130.
  const std::vector<int> tip = notice.rgb(632, 366);
  EXPECT_GT(tip[0], 160) << tip[0];

  ASSERT_EQ(testing::run_game("--headless --frames 240 --demo andoro --data-dir " + dir.string() +
                                  " --screenshot " + (dir / "title.png").string(),
                              dir),
            0);
  const testing::Shot title = testing::read_shot(dir / "title.png");
  int gold = 0;  // the name in the title art
  for (int y = 520; y < 640; y += 2)
    for (int x = 420; x < 870; x += 2) {
      const std::vector<int> c = title.rgb(x, y);
      gold += c[0] > 180 && c[1] > 120 && c[2] < 120;
    }
  EXPECT_GT(gold, 500);
}

}  // namespace
}  // namespace grotto
