// The credits roll and battle test demos run headless under their scripted inputs: the roll
// reaches its end and its closing line shows; the battle test hands both set-ups to the battle.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/demos/demos.hpp"
#include "tests/app/demos/demo_run.hpp"

namespace grotto {
namespace {

// A file that cannot be opened reads as an empty string, so the searches for wanted lines then
// fail.
std::string read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// GROTTO_SOURCE_DIR must be set: getenv returns null otherwise, and a std::string must not be
// built from null.
std::string source(const std::string& path) {
  return std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/" + path;
}

TEST(CreditsDemos, TheRollPlaysToItsEndUnderItsInput) {
  demos::register_all();
  ASSERT_NE(demos::find("credits"), nullptr);
  auto dir = testing::fresh_run_dir("credits_demo");
  auto shot = dir / "out.png";
  // run_game gives -1 when the game did not exit normally, so a crash stops the test here, before
  // its log and picture are read.
  ASSERT_EQ(testing::run_game("--headless --debug --frames 620 --demo credits --input " +
                                  source("app/demos/credits.txt") + " --data-dir " + dir.string() +
                                  " --screenshot " + shot.string(),
                              dir),
            0);
  const std::string log = read(dir / "log.txt");
  EXPECT_NE(log.find("クレジットデモ：終わり"), std::string::npos) << log;
  EXPECT_EQ(log.find("モーション呼び出しエラー"), std::string::npos);
  EXPECT_EQ(log.find("画像ファイルなしエラー"), std::string::npos);
  // The closing line on black, the curtain gone.
  const testing::Shot image = testing::read_shot(shot);
  // Counts bright pixels instead of probing fixed points, so the check does not hang on glyph
  // shapes. The box is 280 x 40 = 11200 pixels around mid-height, and over 200 must have red above
  // 128.
  int light = 0;
  for (int y = 340; y < 380; ++y)
    for (int x = 500; x < 780; ++x) light += image.rgb(x, y)[0] > 128;
  EXPECT_GT(light, 200);
  EXPECT_TRUE(image.near(100, 100, {0, 0, 0}, 2));
}

TEST(CreditsDemos, TheBattleTestHandsBothSetUpsToTheBattle) {
  demos::register_all();
  ASSERT_NE(demos::find("battle_test"), nullptr);
  auto dir = testing::fresh_run_dir("battle_test_demo");
  ASSERT_EQ(
      testing::run_game("--headless --demo battle_test --input " +
                            source("app/demos/battle_test.txt") + " --data-dir " + dir.string(),
                        dir),
      0);
  const std::string log = read(dir / "log.txt");
  // Each line is searched from the log's start, so their order is not checked. The third stops at
  // the name, leaving its HP and 闇 values unchecked.
  for (const char* line : {"陣営0 位置0 闇種_魔族 HP48 闇0", "陣営1 位置1 闇種_魔導士 HP36 闇0",
                           "陣営0 位置0 闇種_ショタ_チュートリアル",
                           "陣営1 位置1 闇種_魔導士_チュートリアル HP30 闇50"})
    EXPECT_NE(log.find(std::string("バトル開始：") + line), std::string::npos) << line;
  EXPECT_EQ(log.find("クラスDBに名義がない"), std::string::npos);
}

}  // namespace
}  // namespace grotto
