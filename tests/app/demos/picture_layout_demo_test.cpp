// The picture_layout demo runs headless: after 40 frames its screenshot shows the click boxes in
// the test colour, the gauges' fills, frames and backgrounds, the group's children at the moved
// parent, the name plate alone where it overlaps its window, the radial fills part-way, the
// re-layered red box in front, the re-pivoted box hanging from its dot, a frame's rim and the
// labels with their outline and shadow.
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

TEST(PictureLayoutDemo, HeadlessRunShowsEveryPrimitive) {
  demos::register_all();
  ASSERT_NE(demos::find("picture_layout"), nullptr);
  auto dir = testing::fresh_run_dir("picture_layout_demo");
  auto shot = dir / "out.png";
  ASSERT_EQ(testing::run_game("--headless --frames 40 --demo picture_layout --data-dir " +
                                  dir.string() + " --screenshot " + shot.string(),
                              dir),
            0);

  const testing::Shot image = testing::read_shot(shot);
  ASSERT_EQ(image.image.width, 1280);
  ASSERT_EQ(image.image.height, 720);
  auto rgb = [&](int x, int y) { return image.rgb(x, y); };
  auto near = [&](int x, int y, std::vector<int> want) { return image.near(x, y, want, 3); };
  auto count = [&](int x0, int y0, int x1, int y1, auto test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(rgb(x, y));
    return n;
  };
  const std::vector<int> black{0, 0, 0};

  // Click boxes and the disc: (0, 200, 0) at alpha 100 over black.
  EXPECT_TRUE(near(935, 655, {0, 78, 0}));
  EXPECT_TRUE(near(1067, 655, {0, 78, 0}));
  EXPECT_EQ(rgb(1091, 679), black);  // outside the disc, inside its square
  // Gauges: a bare fill of 70 percent; a fill in its white frame over its purple background.
  EXPECT_TRUE(near(100, 430, {255, 0, 0}));
  EXPECT_EQ(rgb(340, 430), black);
  EXPECT_TRUE(near(60, 340, {100, 195, 0}));
  EXPECT_TRUE(near(300, 340, {150, 0, 250}));
  EXPECT_TRUE(near(31, 340, {255, 255, 255}));
  // The parent moved to 640; its red child stands 90 to its right again.
  EXPECT_TRUE(near(640, 360, {240, 240, 240}));
  EXPECT_TRUE(near(730, 360, {230, 80, 80}));
  EXPECT_EQ(rgb(520, 270), black);  // where the green child stood before
  // The name plate over its window shows only itself: the same there as where it is alone.
  EXPECT_EQ(rgb(912, 378), rgb(912, 400));
  // Radial fills part-way: the vertical one from the top, the full circle clockwise from the top.
  EXPECT_EQ(rgb(90, 50), black);
  EXPECT_NE(rgb(90, 150), black);
  EXPECT_EQ(rgb(800, 150), black);
  EXPECT_NE(rgb(740, 100), black);
  // Red re-layered above blue; the yellow box hangs from its dot by its top-left corner.
  EXPECT_TRUE(near(960, 100, {220, 60, 60}));
  EXPECT_TRUE(near(1220, 75, {230, 210, 60}));
  EXPECT_EQ(rgb(1150, 75), black);
  // A frame's light rim.
  EXPECT_TRUE(near(23, 640, {205, 215, 240}));
  // Labels: white text with its red outline; the big text's blue shadow.
  EXPECT_GT(count(540, 628, 740, 652, [](auto p) { return p[0] > 200 && p[1] > 200; }), 100);
  EXPECT_GT(count(520, 628, 760, 652, [](auto p) { return p[0] > 150 && p[1] < 90; }), 100);
  EXPECT_GT(count(530, 575, 750, 605, [](auto p) { return p[2] > 180 && p[0] < 120; }), 100);
}

}  // namespace
}  // namespace grotto
