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
#include "platform/files/image_file.hpp"

namespace grotto {
namespace {

TEST(PictureMotionDemo, HeadlessRunShowsEveryChangeAtItsEnd) {
  demos::register_all();
  ASSERT_NE(demos::find("picture_motion"), nullptr);
  auto dir = std::filesystem::path(::testing::TempDir()) / "picture_motion_demo";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto shot = dir / "out.png";
  std::string cmd = std::string(GROTTO_EXE) +
                    " --headless --frames 90 --demo picture_motion --data-dir " + dir.string() +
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
      if (std::abs(got[i] - want[i]) > 6) return false;
    return true;
  };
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
