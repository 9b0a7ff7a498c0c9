// The picture_core demo runs headless: its screenshot shows the layer order, the blank over its
// backing and the image, and its log has the missing file's two lines.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/demos/demos.hpp"
#include "tests/app/demos/demo_run.hpp"

namespace grotto {
namespace {

TEST(PictureCoreDemo, HeadlessRunShowsLayersBlankAndImageAndLogsTheMissingFile) {
  demos::register_all();
  ASSERT_NE(demos::find("picture_core"), nullptr);
  auto dir = testing::fresh_run_dir("picture_core_demo");
  auto shot = dir / "out.png";
  auto log = dir / "log.txt";
  ASSERT_EQ(testing::run_game("--headless --frames 30 --demo picture_core --data-dir " +
                                  dir.string() + " --screenshot " + shot.string(),
                              dir),
            0);

  const testing::Shot image = testing::read_shot(shot);
  ASSERT_EQ(image.image.width, 1280);
  ASSERT_EQ(image.image.height, 720);
  auto rgb = [&](int x, int y) { return image.rgb(x, y); };
  EXPECT_EQ(rgb(325, 420), (std::vector<int>{50, 170, 70}));  // layer 5 over layer 4
  EXPECT_EQ(rgb(200, 530), (std::vector<int>{50, 80, 200}));  // layer 3 over layers 1 and 2
  EXPECT_EQ(rgb(640, 560), (std::vector<int>{90, 90, 90}));   // the blank shows its backing
  EXPECT_EQ(rgb(980, 560), (std::vector<int>{50, 80, 200}));  // the image
  EXPECT_EQ(rgb(640, 700), (std::vector<int>{0, 0, 0}));

  std::ifstream text(log);
  std::stringstream all;
  all << text.rdbuf();
  std::string out = all.str();
  std::string missing =
      "画像ファイルなしエラー　ファイルパス：「asset/pic/picture/no_such_picture」";
  auto at = out.find(missing);
  ASSERT_NE(at, std::string::npos) << out;
  EXPECT_EQ(out.find(missing, at + 1), std::string::npos);
  EXPECT_NE(out.find("「layer5」 layer 5 size (160, 120)"), std::string::npos);
}

}  // namespace
}  // namespace grotto
