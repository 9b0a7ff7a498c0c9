// The character staging scene played by the executable with its scripted clicks: it ends by
// itself with status 0, and a screenshot inside the doll's block shows the tinted girl in the
// middle, the boy at the right and the doll with its hat at the left.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/files/image_file.hpp"

namespace grotto {
namespace {

namespace fs = std::filesystem;

class DemoCharaScene : public ::testing::Test {
 protected:
  DemoCharaScene() {
    dir = fs::path(::testing::TempDir()) / ("grotto_demo_chara_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~DemoCharaScene() override { fs::remove_all(dir); }

  int run(const std::string& args) {
    std::string cmd = "timeout 120 " + std::string(GROTTO_EXE) +
                      " --headless --scene demo_chara --input " + std::getenv("GROTTO_SOURCE_DIR") +
                      "/content/input/demo_chara.input --data-dir " + (dir / "data").string() +
                      " " + args + " >" + (dir / "log.txt").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir;
};

// Pixels in the box (scene units, y up) that pass the test.
int count(const platform::Image& image, int x0, int x1, int y0, int y1,
          const std::function<bool(const std::uint8_t*)>& test) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      n += test(&image.rgba[(static_cast<std::size_t>(719 - y) * 1280 + x) * 4]);
  return n;
}

TEST_F(DemoCharaScene, PlaysToItsEndAndShowsTheCharactersOnTheWay) {
  EXPECT_EQ(run(""), 0);

  auto shot = dir / "mid.png";
  ASSERT_EQ(run("--frames 500 --screenshot " + shot.string()), 0);
  std::ifstream in(shot, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  platform::Image image = platform::decode_image(bytes);
  ASSERT_EQ(image.width, 1280);
  // The girl at the centre (position 10, offset -60), tinted and faded.
  EXPECT_GT(count(image, 540, 620, 100, 300,
                  [](const std::uint8_t* p) { return p[0] > 130 && p[1] < 100 && p[2] > 90; }),
            10000);
  // The boy at position 4 with his offset of 80.
  EXPECT_GT(count(image, 1020, 1100, 100, 300,
                  [](const std::uint8_t* p) { return p[2] > 150 && p[0] < 100; }),
            10000);
  // The doll's hat at position 1.
  EXPECT_GT(count(image, 290, 350, 320, 370,
                  [](const std::uint8_t* p) {
                    return p[0] > 70 && p[0] < 110 && p[1] > 45 && p[1] < 75 && p[2] < 60;
                  }),
            300);
}

}  // namespace
}  // namespace grotto
