// The picture_motion demo runs headless: after 90 frames its screenshot shows every change at its
// end: moved pictures facing their travel, the scaled, turned, tinted, faded and mirrored ones,
// the deleted one gone and the newer move's place instead of the older one's.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/demos/demos.hpp"
#include "tests/app/demos/demo_run.hpp"

namespace grotto {
namespace {

TEST(PictureMotionDemo, HeadlessRunShowsEveryChangeAtItsEnd) {
  demos::register_all();
  ASSERT_NE(demos::find("picture_motion"), nullptr);
  auto dir = testing::fresh_run_dir("picture_motion_demo");
  auto shot = dir / "out.png";
  ASSERT_EQ(testing::run_game("--headless --frames 90 --demo picture_motion --data-dir " +
                                  dir.string() + " --screenshot " + shot.string(),
                              dir),
            0);

  const testing::Shot image = testing::read_shot(shot);
  ASSERT_EQ(image.image.width, 1280);
  ASSERT_EQ(image.image.height, 720);
  auto rgb = [&](int x, int y) { return image.rgb(x, y); };
  auto near = [&](int x, int y, std::vector<int> want) { return image.near(x, y, want, 6); };
  const std::vector<int> white{255, 255, 255}, black{0, 0, 0};

  // Arrows at the ends of their line and curve; the line's points right, as it travelled.
  EXPECT_EQ(rgb(80, 600), black);
  EXPECT_EQ(rgb(426, 610), white);  // head
  EXPECT_EQ(rgb(410, 610), black);  // beside the shaft
  EXPECT_EQ(rgb(420, 450), white);
  // Scaled to 120 percent of 100 units, tinted at once.
  EXPECT_TRUE(near(695, 560, {240, 200, 60}));
  EXPECT_EQ(rgb(705, 560), black);
  // Turned over like a card (200 percent) and mirrored at once: both right arrows point left.
  EXPECT_EQ(rgb(628, 350), white);
  EXPECT_EQ(rgb(660, 350), black);
  EXPECT_EQ(rgb(974, 310), white);
  EXPECT_EQ(rgb(990, 310), black);
  // Tinted yellow (blue times yellow) and faded to alpha 90 over black.
  EXPECT_TRUE(near(980, 600, {50, 80, 0}));
  EXPECT_TRUE(near(980, 450, {71, 18, 18}));
  // Deleted after one second.
  EXPECT_EQ(rgb(250, 250), black);
  // The newer move went up from where it took over; the older one's goal stays empty.
  EXPECT_EQ(rgb(645, 200), white);
  EXPECT_EQ(rgb(645, 120), black);
  EXPECT_EQ(rgb(900, 120), black);
}

}  // namespace
}  // namespace grotto
