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
#include "platform/files/image_file.hpp"

namespace grotto {
namespace {

TEST(EffectsDemo, HeadlessRunShowsTheCurtainTheHalfPrintedTextAndTheNumbers) {
  demos::register_all();
  ASSERT_NE(demos::find("effects"), nullptr);
  // Its own folder per process: other checkouts may run the same test at the same time.
  auto dir =
      std::filesystem::path(::testing::TempDir()) / ("effects_demo_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto shot = dir / "out.png";
  std::string cmd = std::string(GROTTO_EXE) +
                    " --headless --frames 150 --demo effects --data-dir " + dir.string() +
                    " --screenshot " + shot.string() + " >" + (dir / "log.txt").string() + " 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  std::ifstream in(shot, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  platform::Image image = platform::decode_image(bytes);
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 720);
  // (x, y) in scene units, y up; the file's rows run top first.
  auto rgb = [&](int x, int y) {
    const std::uint8_t* p = &image.rgba[(static_cast<size_t>(719 - y) * 1280 + x) * 4];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  auto near = [&](int x, int y, std::vector<int> want) {
    std::vector<int> got = rgb(x, y);
    for (int i = 0; i < 3; ++i)
      if (std::abs(got[i] - want[i]) > 8) return false;
    return true;
  };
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
