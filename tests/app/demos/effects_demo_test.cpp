// The effects demo runs headless: after 150 frames its screenshot shows the half curtain over the
// backdrop, the card text printed up to its first line's end, the count-up and the digits of both
// styles.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/demos/demos.hpp"
#include "tests/app/demos/demo_run.hpp"

namespace grotto {
namespace {

TEST(EffectsDemo, HeadlessRunShowsTheCurtainTheHalfPrintedTextAndTheNumbers) {
  demos::register_all();
  ASSERT_NE(demos::find("effects"), nullptr);
  // Its own folder per process: other checkouts may run the same test at the same time.
  auto dir = testing::fresh_run_dir("effects_demo");
  auto shot = dir / "out.png";
  ASSERT_EQ(testing::run_game("--headless --frames 150 --demo effects --data-dir " + dir.string() +
                                  " --screenshot " + shot.string(),
                              dir),
            0);

  const testing::Shot image = testing::read_shot(shot);
  ASSERT_EQ(image.image.width, 1280);
  ASSERT_EQ(image.image.height, 720);
  auto rgb = [&](int x, int y) { return image.rgb(x, y); };
  auto near = [&](int x, int y, std::vector<int> want) { return image.near(x, y, want, 8); };
  auto bright_in = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        std::vector<int> c = rgb(x, y);
        if (c[0] > 200 && c[1] > 200 && c[2] > 200) return true;
      }
    return false;
  };
  const std::vector<int> dimmed{25, 37, 58};  // the backdrop under the half curtain

  EXPECT_TRUE(near(640, 60, dimmed));
  EXPECT_TRUE(near(1200, 400, dimmed));
  // The card text: the fire icon, the 150 % piece, and nothing yet after it or on line two.
  EXPECT_TRUE(near(76, 405, {255, 245, 200}));
  EXPECT_TRUE(bright_in(150, 392, 235, 418));
  EXPECT_TRUE(near(300, 405, dimmed));
  EXPECT_TRUE(near(80, 380, dimmed));
  // The count-up under way, and the plus signs of both digit styles.
  EXPECT_TRUE(bright_in(600, 600, 680, 640));
  EXPECT_TRUE(near(775, 228, {255, 240, 170}));
  EXPECT_TRUE(near(775, 128, {255, 255, 255}));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grotto
