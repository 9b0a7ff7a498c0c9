// The demos of the adventure menus that no game flow opens run headless on their scripted
// inputs and exit 0: the scenario options (the scenario music moves the music only while the
// scenario set is live), the list save screen (two saves, a grey row that does nothing, a load of
// the second save) and the older title menu, whose quit ends the run by itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/demos/demos.hpp"
#include "tests/app/demos/demo_run.hpp"

namespace grotto::testing {
namespace {

std::string run_demo(const std::string& name, const std::string& limit, int& status) {
  const std::filesystem::path dir = fresh_run_dir(name + "_demo");
  const std::string input = std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/app/demos/" + name +
                            ".txt";
  // Under timeout(1): a run that does not end by itself fails with 124 instead of hanging.
  const std::string cmd = "timeout 300 " + std::string(GROTTO_EXE) + " --headless --debug --demo " +
                          name + " --input " + input + " " + limit + " --data-dir " +
                          dir.string() + " >" + (dir / "log.txt").string() + " 2>&1";
  const int raw = std::system(cmd.c_str());
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream text(dir / "log.txt");
  std::stringstream all;
  all << text.rdbuf();
  std::filesystem::remove_all(dir);
  return all.str();
}

void expect_in_order(const std::string& out, const std::vector<std::string>& lines) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    at = out.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << out;
    ++at;
  }
}

TEST(AdvMenuDemos, ScenarioOptionsMoveTheMusicOnlyWithTheScenarioSetLive) {
  demos::register_all();
  ASSERT_NE(demos::find("scenario_options"), nullptr);
  int status = -1;
  const std::string out = run_demo("scenario_options", "--frames 600", status);
  ASSERT_EQ(status, 0) << out;
  expect_in_order(out, {"シナリオオプションデモ：bgm_type 0",
                        "シナリオオプションデモ：bgm=0.35 基本bgm=0.35 シナリオbgm=0.2 音量=0.35",
                        "シナリオオプションデモ：bgm_type 1",
                        "シナリオオプションデモ：bgm=0.5 基本bgm=0.35 シナリオbgm=0.5 音量=0.5"});
}

TEST(AdvMenuDemos, ListSaveSavesTwoRowsThenLoadsTheSecond) {
  demos::register_all();
  int status = -1;
  const std::string out = run_demo("list_save", "--frames 600", status);
  ASSERT_EQ(status, 0) << out;
  expect_in_order(out, {"リストセーブデモ：セーブ画面の結果「キャンセル」",
                        "リストセーブデモ：ロード画面の結果「save_data/save1.saf」",
                        "リストセーブデモ：文章「リストに書く場面1」", "リストセーブデモ：セーブ"});
}

TEST(AdvMenuDemos, TitleMenuQuitsByItselfWithStatusZero) {
  demos::register_all();
  int status = -1;
  // No frame limit: only the menu's quit ends the run.
  const std::string out = run_demo("title_menu", "", status);
  ASSERT_EQ(status, 0) << out;
  expect_in_order(out, {"タイトルメニュー：タイトルメニュー_つづきから",
                        "タイトルメニュー：タイトルメニュー_オプション",
                        "タイトルメニュー：タイトルメニュー_終了",
                        "タイトルメニュー：タイトルメニュー_終了"});
}

}  // namespace
}  // namespace grotto::testing
