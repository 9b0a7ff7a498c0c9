// The whole game headless under content/input/playthrough.input: title, new game, the opening
// tutorial with its two battles, the cave tutorial, the episodes, the last battle and its ending,
// and the title again, where the script quits. The run exits 0, its debug log holds no error
// line but the listed deliberate ones, and the global record it leaves names the tutorial's end
// and the ending scene among the played ones.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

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

TEST(Playthrough, TheWholeGamePlaysFromTheTitleToTheEndingAndBack) {
  const fs::path dir =
      fs::path(::testing::TempDir()) / ("grotto_playthrough_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string source = std::getenv("GROTTO_SOURCE_DIR");
  // The command README.md shows, from the checkout, with the debug log on.
  const std::string cmd = "cd " + source + " && " + testing::battle_raster_threads +
                          "timeout 1500 " + std::string(GROTTO_EXE) + " --debug " +
                          testing::whole_game_args + " --data-dir " + (dir / "data").string() +
                          " >" + (dir / "log.txt").string() + " 2>&1";
  const int status = std::system(cmd.c_str());
  std::ifstream in(dir / "log.txt");
  std::stringstream s;
  s << in.rdbuf();
  const std::string log = s.str();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << log.substr(log.size() > 20000 ? log.size() - 20000 : 0);

  // Only the deliberate error lines.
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
  std::cout << "whole game: " << frames << " frames\n";

  // The global record: the tutorial's end and the ending scene.
  c_temp::loacl_address = (dir / "data").string() + "/";
  game_settings::assets_folder = testing::exe_folder() + "/StreamingAssets";
  file_cont::RIHNdae();
  save_g::main_load_syori();
  EXPECT_EQ(save::g.data("チュートリアルEND"), "1");
  const std::string played = save::g.data("実行ADV");
  for (const char* entry : {"＿01導入#SU#000_1チュートリアル＿", "＿03洞窟内#SU#004飛ばされ＿",
                            "＿10剣士#SU#100_0初登場＿", "＿11魔導師#SU#100_0初登場＿"}) {
    EXPECT_TRUE(str::check(played, entry)) << entry << " in " << played;
  }
  EXPECT_TRUE(str::check(played, "＿30ラストバトル#SU#")) << played;
  save::g = save_g();
  file_cont::rijndael_g.reset();
  game_settings::assets_folder.clear();
  c_temp::loacl_address.clear();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace grotto::app
