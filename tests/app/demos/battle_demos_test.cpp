// The battle status screen and animation test demos run headless under their scripted inputs:
// the status screen ends on side 1's second page; the animation test leaves its two snapshots, the
// character before and after the swing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/demos/demos.hpp"
#include "tests/app/demos/demo_run.hpp"

namespace grotto {
namespace {

std::string read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::string source(const std::string& path) {
  return std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/" + path;
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(BattleDemos, TheStatusScreenEndsOnTheSecondPageOfTheStatuses) {
  demos::register_all();
  ASSERT_NE(demos::find("battle_status"), nullptr);
  auto dir = testing::fresh_run_dir("battle_status_demo");
  auto shot = dir / "out.png";
  ASSERT_EQ(testing::run_game("--headless --debug --demo battle_status --input " +
                                  source("app/demos/battle_status.txt") + " --data-dir " +
                                  dir.string() + " --screenshot " + shot.string(),
                              dir),
            0);
  const std::string log = read(dir / "log.txt");
  EXPECT_EQ(count(log, "ステータス表示デモ：閉じた スキル"), 1) << log;
  EXPECT_EQ(count(log, "入力:kkkk「次ページへ」"), 2);
  EXPECT_EQ(count(log, "入力:kkkk「前ページへ」"), 1);
  EXPECT_EQ(log.find("画像ファイルなしエラー"), std::string::npos);
  // The second page: the "<<" frame left of a one-row panel, nothing where page 1's rows were.
  const testing::Shot image = testing::read_shot(shot);
  const std::vector<int> arrow = image.rgb(360, 587);
  EXPECT_GT(arrow[2], arrow[0] + 10) << arrow[0] << " " << arrow[2];
  const std::vector<int> below = image.rgb(640, 420);
  EXPECT_GT(below[0], below[2]) << below[0] << " " << below[2];
}

TEST(BattleDemos, TheAnimationTestLeavesBothSnapshotsNamedByTheClock) {
  demos::register_all();
  ASSERT_NE(demos::find("anime_test"), nullptr);
  auto dir = testing::fresh_run_dir("anime_test_demo");
  ASSERT_EQ(testing::run_game("--headless --debug --demo anime_test --input " +
                                  source("app/demos/anime_test.txt") + " --data-dir " +
                                  dir.string() + " --clock \"2030-01-01 00:00:00.000\"",
                              dir),
            0);
  const std::string log = read(dir / "log.txt");
  EXPECT_EQ(count(log, "アニメテストデモ：終わり"), 1) << log;
  EXPECT_EQ(count(log, "モーション登録デモ攻撃"), 2);
  EXPECT_EQ(log.find("アニメテスト：キャラ画像がない"), std::string::npos);
  std::vector<std::vector<std::uint8_t>> pictures;
  for (const char* name : {"動き_前々", "動き_後"}) {
    const auto file = dir / "キャラ画像写真フォルダ" / (std::string(name) + "20300101_000001.png");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // The character stands in the middle of a clear picture.
    const testing::Shot image = testing::read_shot(file);
    ASSERT_EQ(image.image.width, 1000);
    int figure = 0;
    for (int y = 300; y < 700; y += 4)
      for (int x = 400; x < 600; x += 4) figure += image.rgb(x, y)[2] > image.rgb(x, y)[0] + 40;
    EXPECT_GT(figure, 50) << name;
    pictures.push_back(image.image.rgba);
  }
  // The swing moved the character.
  EXPECT_NE(pictures[0], pictures[1]);
}

// The snapshots leave the scene as it was: the field after both (the test still waiting for its
// last key) differs from the field before the first key only where the swinging character stands.
TEST(BattleDemos, TheAnimationTestLeavesTheFieldAsItWas) {
  demos::register_all();
  auto dir = testing::fresh_run_dir("anime_test_field");
  {
    std::ofstream keys(dir / "keys.txt");
    keys << "30 key X down\n+1 key X up\n";
  }
  std::vector<testing::Shot> shots;
  for (int frames : {29, 75}) {
    const auto shot = dir / ("f" + std::to_string(frames) + ".png");
    ASSERT_EQ(
        testing::run_game("--headless --demo anime_test --input " + (dir / "keys.txt").string() +
                              " --frames " + std::to_string(frames) + " --data-dir " +
                              dir.string() + " --screenshot " + shot.string(),
                          dir),
        0);
    shots.push_back(testing::read_shot(shot));
  }
  ASSERT_TRUE(std::filesystem::exists(dir / "キャラ画像写真フォルダ"));
  int changed = 0, changed_away = 0, seen = 0;
  for (int y = 0; y < 720; y += 2) {
    for (int x = 0; x < 1280; x += 2) {
      const std::vector<int> a = shots[0].rgb(x, y), b = shots[1].rgb(x, y);
      ++seen;
      bool differs = false;
      for (int i = 0; i < 3; ++i) differs = differs || std::abs(a[i] - b[i]) > 30;
      if (!differs) continue;
      ++changed;
      // The tested character stands right of the middle, between x 880 and 1040.
      if (x < 860 || x > 1060) ++changed_away;
    }
  }
  EXPECT_LT(changed * 50, seen) << changed << " of " << seen;
  EXPECT_EQ(changed_away, 0);
}

}  // namespace
}  // namespace grotto
