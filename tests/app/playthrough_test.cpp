// The whole game headless under both whole-game inputs, for three seeds each: title, new game,
// the opening tutorial with its two battles, the cave tutorial, the episodes, the last battle and
// its ending, and the title again, where the script quits. content/input/playthrough.input wins
// every battle after the tutorials and reaches the best ending (both heroines fallen, the last
// battle won); content/input/playthrough_lose.input loses every one of them and ends where
// nobody fell. Each run exits 0, reaches the ending (the debug log's "エンディングまで" line), its
// debug log holds no error line but the listed deliberate ones, and the global record it leaves
// names the tutorial's end and the scenes of its road among the played ones, and none of the
// other road's results.
//
// Seed 7 runs on the game of this build; seeds 1 and 12345 on the optimised game that ./test
// builds beside it (GROTTO_OPTIMISED_EXE), when it is there: a sanitizer build plays a drawn
// battle many times slower.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

#include "core/c_temp_base.hpp"
#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "core/str.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "tests/app/demo_all_expect.hpp"
#include "tests/app/demos/demo_run.hpp"
#include "tests/app/readme_commands.hpp"

namespace grotto::app {
namespace {

namespace fs = std::filesystem;

// Error lines the play-through writes on purpose: the hub's pass hands no scene to the loop.
// (The flows the player's clicks cancel are told as ordinary lines: a cancellation is no
// failure.)
const char* const deliberate_errors[] = {
    "ファイルネームエラー：なんかファイル名が渡されていない：",
};

struct Road {
  const char* name;
  const char* args;  // as README.md shows the command, without --data-dir
  std::uint32_t seed;
  std::vector<const char*> played;    // entries of "実行ADV"
  std::vector<const char*> unplayed;  // parts no entry may hold
  const char* kogoto;                 // "メイドの小言_フラグ": set by a defeat
};

const std::vector<const char*> won = {
    "＿01導入#SU#000_1チュートリアル＿",
    "＿03洞窟内#SU#001_1ゴブリン_勝利＿",
    "＿03洞窟内#SU#001_2ゴブリン_勝利0ショタ＿",
    "＿03洞窟内#SU#001_3ゴブリン_勝利0ショタ＿",
    "＿03洞窟内#SU#004飛ばされ＿",
    "＿10剣士#SU#100_1初登場_勝利＿",
    "＿11魔導師#SU#100_1初登場_勝利＿",
    "＿10剣士#SU#110_02回目＿",
    "＿10剣士#SU#137_02回目以降_勝利_闇100＿",
    "＿11魔導師#SU#110_02回目＿",
    "＿11魔導師#SU#137_02回目以降_勝利_闇100＿",
    "＿20門の前#SU#200二人とも堕ちている＿",
    "＿30ラストバトル#SU#300_1_1二人とも堕ちている_剣士勝利＿",
};
const std::vector<const char*> lost = {
    "＿01導入#SU#000_1チュートリアル＿",
    "＿03洞窟内#SU#001_1ゴブリン_敗北＿",
    "＿03洞窟内#SU#001_2ゴブリン_敗北0ショタ＿",
    "＿03洞窟内#SU#001_3ゴブリン_敗北0ショタ＿",
    "＿03洞窟内#SU#004飛ばされ＿",
    "＿10剣士#SU#100_1初登場_敗北＿",
    "＿11魔導師#SU#100_1初登場_敗北＿",
    "＿10剣士#SU#101_0一度目敗北2回目＿",
    "＿20門の前#SU#000誰も堕ちていない＿",
    "＿30ラストバトル#SU#000_2誰も堕ちていない_敗北＿",
};

std::vector<Road> roads() {
  std::vector<Road> out;
  for (std::uint32_t seed : {7u, 1u, 12345u}) {
    out.push_back({"win", testing::whole_game_args[0], seed, won, {"敗北"}, ""});
    out.push_back({"lose", testing::whole_game_args[1], seed, lost, {"勝利"}, "1"});
  }
  return out;
}

void PrintTo(const Road& road, std::ostream* out) {
  *out << road.args << " --seed " << road.seed;
}

class WholeGame : public ::testing::TestWithParam<Road> {};

TEST_P(WholeGame, PlaysFromTheTitleThroughItsRoadToTheEndingAndBack) {
  const Road& road = GetParam();
  const fs::path dir =
      fs::path(::testing::TempDir()) / ("grotto_playthrough_" + std::string(road.name) + "_" +
                                        std::to_string(road.seed) + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string source = std::getenv("GROTTO_SOURCE_DIR");
  std::string exe = GROTTO_EXE;
  const char* optimised = std::getenv("GROTTO_OPTIMISED_EXE");
  if (road.seed != 7 && optimised && fs::exists(optimised)) exe = optimised;
  // The command README.md shows, from the checkout, with the debug log on and a seed.
  const std::string cmd = "cd " + source + " && timeout 3600 " + exe + " --debug " + road.args +
                          " --seed " + std::to_string(road.seed) + " --data-dir " +
                          (dir / "data").string() + " >" + (dir / "log.txt").string() + " 2>&1";
  // CPU of the run: what the waited-for children (the shell, timeout and the game) used.
  rusage before{};
  getrusage(RUSAGE_CHILDREN, &before);
  const int status = std::system(cmd.c_str());
  rusage after{};
  getrusage(RUSAGE_CHILDREN, &after);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  const double cpu = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) -
                     seconds(before.ru_stime);
  std::ifstream in(dir / "log.txt");
  std::stringstream s;
  s << in.rdbuf();
  const std::string log = s.str();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << log.substr(log.size() > 20000 ? log.size() - 20000 : 0);

  // The ending, and only the deliberate error lines.
  std::istringstream lines(log);
  int frames = 0;
  for (std::string line; std::getline(lines, line);) {
    if (const std::size_t at = line.find("エンディングまで：フレーム"); at != std::string::npos)
      frames = std::atoi(line.c_str() + at + std::string("エンディングまで：フレーム").size());
    if (!line.starts_with("[error]")) continue;
    bool known = false;
    for (const char* e : deliberate_errors) known = known || str::check(line, e);
    EXPECT_TRUE(known) << line;
  }
  EXPECT_GT(frames, 0) << "no ending";
  std::cout << "whole game, " << road.name << " road, seed " << road.seed << ": " << frames
            << " frames to the ending, " << std::fixed << std::setprecision(1) << cpu << " s CPU ("
            << (exe == GROTTO_EXE ? "this build" : "optimised build") << ")\n";

  // The global record: the tutorial's end and the road's scenes.
  c_temp::loacl_address = (dir / "data").string() + "/";
  game_settings::assets_folder = fs::path(exe).parent_path().string() + "/StreamingAssets";
  file_cont::RIHNdae();
  save_g::main_load_syori();
  EXPECT_EQ(save::g.data("チュートリアルEND"), "1");
  EXPECT_EQ(save::g.data("メイドの小言_フラグ"), road.kogoto);
  const std::string played = save::g.data("実行ADV");
  for (const char* entry : road.played)
    EXPECT_TRUE(str::check(played, entry)) << entry << " in " << played;
  for (const char* part : road.unplayed)
    EXPECT_FALSE(str::check(played, part)) << part << " in " << played;
  save::g = save_g();
  file_cont::rijndael_g.reset();
  game_settings::assets_folder.clear();
  c_temp::loacl_address.clear();
  if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Playthrough, WholeGame, ::testing::ValuesIn(roads()),
                         [](const ::testing::TestParamInfo<Road>& info) {
                           return std::string(info.param.name) + "_seed" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace grotto::app
