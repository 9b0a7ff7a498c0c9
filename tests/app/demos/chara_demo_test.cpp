// The chara demo runs headless: the composite character stands without cheeks at first, and the
// screenshot taken while it smiles (about three seconds in) shows the pink cheeks of «笑顔».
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
  auto dir = std::filesystem::path(::testing::TempDir()) / ("chara_demo_" + std::to_string(frames));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto shot = dir / "out.png";
  std::string cmd = std::string(GROTTO_EXE) + " --headless --demo chara --frames " +
                    std::to_string(frames) + " --data-dir " + dir.string() + " --screenshot " +
                    shot.string() + " >" + (dir / "log.txt").string() + " 2>&1";
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(shot, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  return platform::decode_image(bytes);
}

// Pixels of the cheeks' pink over the face (scene units, y up).
int cheek_pixels(const platform::Image& image) {
  int n = 0;
  for (int y = 300; y <= 460; ++y)
    for (int x = 520; x <= 760; ++x) {
      const std::uint8_t* p = &image.rgba[(static_cast<size_t>(719 - y) * 1280 + x) * 4];
      n += p[0] > 220 && p[1] > 80 && p[1] < 140 && p[2] > 130 && p[2] < 190;
    }
  return n;
}

// Pixels of the body's blue near the bottom centre.
int body_pixels(const platform::Image& image) {
  int n = 0;
  for (int y = 60; y <= 300; ++y)
    for (int x = 540; x <= 740; ++x) {
      const std::uint8_t* p = &image.rgba[(static_cast<size_t>(719 - y) * 1280 + x) * 4];
      n += p[2] > 150 && p[0] < 120;
    }
  return n;
}

TEST(CharaDemo, TheCharacterStandsAndSmiles) {
  demos::register_all();
  ASSERT_NE(demos::find("chara"), nullptr);
  platform::Image idle = run(60);
  ASSERT_EQ(idle.width, 1280);
  EXPECT_GT(body_pixels(idle), 10000);
  EXPECT_EQ(cheek_pixels(idle), 0);

  platform::Image smiling = run(110);
  EXPECT_GT(cheek_pixels(smiling), 100);
}

}  // namespace
}  // namespace grotto
