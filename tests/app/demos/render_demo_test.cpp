// The render demo runs headless through the command line and its screenshot shows its parts.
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

int run_grotto(const std::string& args) {
  std::string cmd = std::string(GROTTO_EXE) + " " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RenderDemo, IsRegistered) {
  demos::register_all();
  const demos::Demo* d = demos::find("render");
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->flow);
  EXPECT_EQ(demos::find("no such demo"), nullptr);
}

TEST(RenderDemo, HeadlessRunSavesAScreenshotOfItsParts) {
  auto dir = std::filesystem::path(::testing::TempDir()) / "render_demo";
  std::filesystem::remove_all(dir);
  auto shot = dir / "out.png";
  ASSERT_EQ(run_grotto("--headless --frames 3 --demo render --data-dir " + dir.string() +
                       " --screenshot " + shot.string()),
            0);
  std::ifstream in(shot, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  platform::Image image = platform::decode_image(bytes);
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 720);
  // (x, y) in scene units, y up; the file's rows run top first.
  auto at = [&](int x, int y) {
    return &image.rgba[(static_cast<size_t>(719 - y) * 1280 + x) * 4];
  };
  auto lit = [&](int x, int y) {
    const std::uint8_t* p = at(x, y);
    return p[0] + p[1] + p[2] > 60;
  };
  EXPECT_TRUE(lit(160, 560));               // spinning checkerboard
  EXPECT_TRUE(lit(425, 600));               // left rim of the sliced frame
  EXPECT_TRUE(lit(160, 180));               // checkerboard inside the sprite mask
  EXPECT_TRUE(lit(40, 180));                // blue checkerboard outside it
  EXPECT_FALSE(lit(640, 450));              // empty space
  const std::uint8_t* view = at(880, 200);  // the camera view's own background, 0.1 grey
  EXPECT_NEAR(view[0], 26, 2);
  EXPECT_NEAR(view[2], 26, 2);
}

TEST(RenderDemo, UnknownDemoNameIsACommandLineError) {
  EXPECT_EQ(run_grotto("--headless --frames 3 --demo nothing"), 2);
}

}  // namespace
}  // namespace grotto
