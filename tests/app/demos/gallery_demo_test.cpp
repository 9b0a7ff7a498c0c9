// The gallery demo, headless on its scripted input, after the unlock scene played in the same
// data folder: the unlocked entries open in the viewer (a two-layer picture, three pictures
// stepped through forwards and back, a wide one), the locked ones never; the gallery closes,
// opens again, and the last frame shows its frame and thumbnails.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/demos/demos.hpp"
#include "demo_run.hpp"

namespace grotto::testing {
namespace {

TEST(GalleryDemo, UnlockSceneThenScriptedRunOpensOnlyUnlockedPictures) {
  demos::register_all();
  ASSERT_NE(demos::find("gallery"), nullptr);
  const auto dir = fresh_run_dir("gallery_demo");
  const std::string source = std::getenv("GROTTO_SOURCE_DIR");
  ASSERT_EQ(run_game("--headless --scene demo_gallery --input " + source +
                         "/content/input/demo_gallery.input --data-dir " + dir.string(),
                     dir),
            0);
  const auto shot = dir / "gallery.png";
  ASSERT_EQ(run_game("--headless --debug --demo gallery --input " + source +
                         "/app/demos/gallery.txt --frames 560 --screenshot " + shot.string() +
                         " --data-dir " + dir.string(),
                     dir),
            0);

  std::ifstream text(dir / "log.txt");
  std::stringstream all;
  all << text.rdbuf();
  const std::string out = all.str();
  const char* steps[] = {
      "閲覧室デモ：開く",
      "解禁ふたり",
      "解禁山並み",
      "データリストふたり::データ位置0/0",
      "データリスト丘_朝::データ位置0/2",
      "データリスト丘_昼::データ位置1/2",
      "データリスト丘_夕::データ位置2/2",
      "データリスト丘_昼::データ位置1/2",
      "データリスト山並み::データ位置0/0",
      "閲覧室デモ：閉じた",
      "閲覧室デモ：開く",
  };
  std::size_t at = 0;
  for (const char* step : steps) {
    at = out.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << "\n" << out;
    ++at;
  }
  EXPECT_EQ(out.find("データリスト夜の町"), std::string::npos);  // locked: it buzzed
  EXPECT_EQ(out.find("データリストひみつ"), std::string::npos);

  const Shot s = read_shot(shot);
  ASSERT_EQ(s.image.width, 1280);
  EXPECT_TRUE(s.near(52, 360, {205, 215, 240}, 30));  // the frame's light edge
  EXPECT_TRUE(s.near(400, 200, {22, 30, 58}, 20));    // inside the frame, below the thumbnails
  EXPECT_TRUE(s.near(1000, 360, {0, 0, 0}, 5));       // outside it
  const std::vector<int> sky = s.rgb(450, 560);       // ふたり's sky, unlocked
  EXPECT_GT(sky[2], sky[0] + 50);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grotto::testing
