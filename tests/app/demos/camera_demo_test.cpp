// The camera demo runs headless: its masked view shows the framed field with its rounded corners
// left dark, and after 120 frames the data folder holds the 640 x 360 screen photo.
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

platform::Image read_png(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  return platform::decode_image(bytes);
}

// Pixels near the field's green (40, 70, 60) in a box (image rows top first).
int field_pixels(const platform::Image& image, int x0, int x1, int y0, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const std::uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
      n += std::abs(p[0] - 40) < 12 && std::abs(p[1] - 70) < 12 && std::abs(p[2] - 60) < 12;
    }
  return n;
}

TEST(CameraDemo, TheMaskedViewShowsTheFieldAndTheScreenPhotoIsWritten) {
  demos::register_all();
  ASSERT_NE(demos::find("camera"), nullptr);
  auto dir = std::filesystem::path(::testing::TempDir()) / "camera_demo";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto shot = dir / "out.png";
  std::string cmd = std::string(GROTTO_EXE) +
                    " --headless --demo camera --frames 120 --data-dir " + dir.string() +
                    " --screenshot " + shot.string() + " >" + (dir / "log.txt").string() + " 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  platform::Image screen = read_png(shot);
  ASSERT_EQ(screen.width, 1280);
  ASSERT_EQ(screen.height, 720);
  // The view fills the screen with the field; its corners are cut off by the mask.
  EXPECT_GT(field_pixels(screen, 500, 780, 250, 470), 1000);
  EXPECT_EQ(field_pixels(screen, 0, 20, 0, 20), 0);

  platform::Image photo = read_png(dir / "camera_demo_photo.png");
  EXPECT_EQ(photo.width, 640);
  EXPECT_EQ(photo.height, 360);
  EXPECT_GT(field_pixels(photo, 250, 390, 125, 235), 500);
}

}  // namespace
}  // namespace grotto
