// `grotto --headless --battle tutorialN --input content/input/tutorialN.input`: each tutorial
// battle under its scripted input goes through all its lessons in order, a lesson played again
// after its first try failed, and ends at the tutorial limit with no winner. Without input the
// automatic player plays it: the lesson pages pass by themselves and the battle ends alike.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/demos/demo_run.hpp"

namespace grotto::app {
namespace {

std::string read_all(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

struct Tutorial {
  const char* battle;
  std::vector<const char*> lessons;  // every lesson page, in the order shown
  const char* failed;                // the lesson shown after the failed first try
};

void PrintTo(const Tutorial& t, std::ostream* os) {
  *os << t.battle;
}

class TutorialRun : public ::testing::TestWithParam<Tutorial> {};

TEST_P(TutorialRun, GoesThroughEveryLessonAndEndsAtTheLimitWithNoWinner) {
  const Tutorial& t = GetParam();
  const auto dir = testing::fresh_run_dir(std::string("tutorial_run_") + t.battle);
  const std::string input =
      std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/content/input/" + t.battle + ".input";
  ASSERT_EQ(
      testing::run_game(std::string("--headless --battle ") + t.battle + " --seed 7 --input " +
                            input + " --data-dir " + (dir / "data").string(),
                        dir),
      0)
      << read_all(dir / "log.txt");
  const std::string log = read_all(dir / "log.txt");
  std::size_t at = 0;
  for (const char* lesson : t.lessons) {
    at = log.find(std::string("\nlesson\t") + lesson + "\n", at);
    ASSERT_NE(at, std::string::npos) << "lesson " << lesson << " missing or out of order\n" << log;
  }
  EXPECT_NE(log.find(std::string("\nlesson\t") + t.failed + "\n"), std::string::npos) << log;
  EXPECT_NE(log.find("\nend\twinner -1\t"), std::string::npos) << log;
  std::filesystem::remove_all(dir);
}

TEST_P(TutorialRun, WithoutInputTheLessonsPassByThemselvesAndTheBattleEnds) {
  const Tutorial& t = GetParam();
  const auto dir = testing::fresh_run_dir(std::string("tutorial_auto_") + t.battle);
  ASSERT_EQ(testing::run_game(std::string("--headless --battle ") + t.battle +
                                  " --seed 7 --data-dir " + (dir / "data").string(),
                              dir, "timeout 300 "),  // it once waited for clicks for ever
            0)
      << read_all(dir / "log.txt");
  const std::string log = read_all(dir / "log.txt");
  // The lessons a player who does as they say meets, in order: the first and the last.
  std::size_t at = log.find(std::string("\nlesson\t") + t.lessons.front() + "\n");
  EXPECT_NE(at, std::string::npos) << log;
  EXPECT_NE(log.find(std::string("\nlesson\t") + t.lessons.back() + "\n", at), std::string::npos)
      << log;
  EXPECT_NE(log.find("\nend\twinner -1\t"), std::string::npos) << log;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Tutorials, TutorialRun,
    ::testing::Values(Tutorial{"tutorial1",
                               {"01フォルダ選択", "01フォルダ選択_間違え", "02カード選択",
                                "03カード選択_決定", "04ステップ見る", "05_1ターン後",
                                "06_0_敗北した", "06_1_勝利した", "06_1_0ステップ補正",
                                "07威力説明後", "08属性説明後", "09_0_負け", "09_1_勝利"},
                               "06_0_敗北した"},
                      Tutorial{"tutorial2",
                               {"50導入", "51_0アドバンテージ失敗", "51_1アドバンテージ成功",
                                "52ドロー", "53最後に"},
                               "51_0アドバンテージ失敗"}),
    [](const ::testing::TestParamInfo<Tutorial>& info) { return std::string(info.param.battle); });

}  // namespace
}  // namespace grotto::app
