// The anime demo runs headless on its scripted input: ten frames after the click on the first
// button "クリックA" plays over it, clipped to the button; once it has ended the button is bare.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/demos/demos.hpp"
#include "platform/files/image_file.hpp"

namespace grotto {
namespace {

// Runs the demo for `frames` frames and returns its last frame.
platform::Image run(int frames) {
  auto dir = std::filesystem::path(::testing::TempDir()) / ("anime_demo_" + std::to_string(frames));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto shot = dir / "out.png";
  std::string input = std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/app/demos/anime.txt";
  std::string cmd = std::string(GROTTO_EXE) + " --headless --demo anime --input " + input +
                    " --frames " + std::to_string(frames) + " --data-dir " + dir.string() +
                    " --screenshot " + shot.string() + " >" + (dir / "log.txt").string() + " 2>&1";
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(shot, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  return platform::decode_image(bytes);
}

// Pixels of the ring's warm colour (strong red, weak blue) in x0..x1, y0..y1 (scene units, y up).
int ring_pixels(const platform::Image& image, int x0, int x1, int y0, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const std::uint8_t* p = &image.rgba[(static_cast<size_t>(719 - y) * 1280 + x) * 4];
      n += p[0] > 120 && p[2] < 120;
    }
  return n;
}

TEST(AnimeDemo, ClickPlaysTheEffectClippedToTheButtonThenItGoes) {
  demos::register_all();
  ASSERT_NE(demos::find("anime"), nullptr);
  // The first button: 240 x 80 centred on (320, 160), clicked at frame 80.
  platform::Image mid = run(90);
  ASSERT_EQ(mid.width, 1280);
  ASSERT_EQ(mid.height, 720);
  EXPECT_GT(ring_pixels(mid, 200, 440, 120, 200), 50);
  // Just above and below the button the ring is cut off (the label sits higher, at 250).
  EXPECT_EQ(ring_pixels(mid, 240, 400, 201, 235), 0);
  EXPECT_EQ(ring_pixels(mid, 240, 400, 85, 119), 0);
  // The other buttons were not clicked.
  EXPECT_EQ(ring_pixels(mid, 520, 760, 120, 200), 0);

  platform::Image after = run(125);
  EXPECT_EQ(ring_pixels(after, 200, 440, 120, 200), 0);
}

}  // namespace
}  // namespace grotto
