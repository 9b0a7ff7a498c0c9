// `--menu-type N` and the in-play menu demo through the executable: the option's reading; the
// demo under its scripted input exits 0 with the music level it set in the options written to
// the global record and the choice it took in the read marks; with type 2, ending the skip
// leaves the scene after its first text. The scene-save demo saves slot 3 at its first text
// (the slot file, a 640×360 thumbnail of the room, "save_iti" 3), loads it back and reads on to
// the end; the system-menu demo then toggles the automatic advance twice, loads slot 3 from the
// menu, plays that scene to its end and shows its message again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "core/c_temp_base.hpp"
#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "data/prefs.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "platform/files/file_system.hpp"
#include "tests/app/demo_all_expect.hpp"
#include "tests/app/demos/demo_run.hpp"

namespace grotto::app {
namespace {

namespace fs = std::filesystem;

std::optional<CommandLine> parse(std::vector<const char*> args, std::string* error) {
  args.insert(args.begin(), "grotto");
  return parse_command_line(static_cast<int>(args.size()), args.data(), error);
}

TEST(MenuTypeOption, IsReadWithAScene) {
  std::string error;
  auto cl = parse({"--scene", "demo_menu", "--menu-type", "2"}, &error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->menu_type, 2);
  cl = parse({"--scene", "demo_menu"}, &error);
  ASSERT_TRUE(cl) << error;
  EXPECT_FALSE(cl->menu_type);
  EXPECT_FALSE(parse({"--menu-type", "2"}, &error));
  EXPECT_EQ(error, "--menu-type needs --scene");
  EXPECT_FALSE(parse({"--scene", "a", "--menu-type", "zwei"}, &error));
  EXPECT_EQ(error, "--menu-type needs a whole number, not \"zwei\"");
  EXPECT_FALSE(parse({"--scene", "a", "--menu-type"}, &error));
  EXPECT_EQ(error, "--menu-type needs a number");
  EXPECT_NE(usage().find("--menu-type N"), std::string::npos);
}

class MenuScene : public ::testing::Test {
 protected:
  MenuScene() : dir(testing::fresh_run_dir("grotto_menu_scene")) {}
  ~MenuScene() override {
    save_g::kidoku_dic.clear();
    file_cont::rijndael_g.reset();
    game_settings::assets_folder.clear();
    c_temp::loacl_address.clear();
    fs::remove_all(dir);
  }
  int run(const std::string& args) {
    return testing::run_game("--headless --data-dir " + (dir / "data").string() + " " + args, dir);
  }
  std::string output() const { return platform::read_text((dir / "log.txt").string()); }
  // The read marks and the global record the run left.
  void read_records() {
    c_temp::loacl_address = (dir / "data").string() + "/";
    game_settings::assets_folder = testing::exe_folder() + "/StreamingAssets";
    file_cont::RIHNdae();
    file_cont::escape_data_set();
    save::g = save_g();
    save_g::kidoku_dic.clear();
    save_g::kidoku_load_syori();
    save_g::main_load_syori();
  }
  bool read(const std::string& label) const {
    const auto* marks = save_g::kidoku_dic.find("asset/text/demo_menu.txt");
    return marks && marks->contains(label);
  }

  fs::path dir;
  std::string source = std::getenv("GROTTO_SOURCE_DIR");
};

TEST_F(MenuScene, TheDemoPlaysToItsEndAndKeepsTheMusicLevelItSet) {
  ASSERT_EQ(run("--scene demo_menu --input " + source + "/content/input/demo_menu.input"), 0)
      << output();
  read_records();
  EXPECT_EQ(save::g.data("bgm"), "0.2");
  for (const char* label : {"始まり", "二", "三", "四", "選択", "変える", "八"}) {
    EXPECT_TRUE(read(label)) << label;
  }
  EXPECT_FALSE(read("このまま"));
}

TEST_F(MenuScene, EndingTheSkipOfType2LeavesTheScene) {
  const fs::path input = dir / "skip_end.input";
  std::ofstream(input) << "# the strip's fifth entry, then the question's \"飛ばす\"\n"
                          "45 click 1012 20 left\n"
                          "80 click 545 560 left\n";
  ASSERT_EQ(run("--scene demo_menu --menu-type 2 --frames 400 --input " + input.string()), 0)
      << output();
  // The read marks are written when the scene ends, not when the run is stopped.
  EXPECT_TRUE(fs::exists(dir / "data" / "savefile" / "save_k.kvsm"));
  read_records();
  EXPECT_TRUE(read("始まり"));
  EXPECT_FALSE(read("二"));
}

TEST_F(MenuScene, SavedAtTheFirstTextLoadedBackAndLoadedAgainFromTheSystemMenu) {
  ASSERT_EQ(run("--debug --scene demo_save --menu-type 0 --input " + source +
                "/content/input/demo_save.input"),
            0)
      << output();
  const std::string first = output();
  EXPECT_NE(first.find("ロード終了！！"), std::string::npos);
  read_records();
  const std::string slot = save::load_syori("save_data/save3.saf");
  EXPECT_EQ(save::get_save_data(slot, "文章"), "部屋で、セーブを試してみましょう。");
  EXPECT_EQ(save::get_save_data(slot, "名前"), "少女");
  EXPECT_EQ(prefs::read_text(platform::read_text((dir / "data" / "prefs.txt").string())),
            (std::map<std::string, int>{{"save_iti", 3}}));
  const testing::Shot photo = testing::read_shot(dir / "data" / "save_data" / "photo" / "003.png");
  ASSERT_EQ(photo.image.width, 640);
  ASSERT_EQ(photo.image.height, 360);
  // The room fills the picture: no corner is the black cover.
  for (auto [x, y] : {std::pair{5, 5}, std::pair{634, 354}, std::pair{320, 180}})
    EXPECT_FALSE(photo.near(x, y, {0, 0, 0}, 8)) << x << "," << y;
  // The scene read on after the load to its last text.
  const auto* marks = save_g::kidoku_dic.find("asset/text/demo_save.txt");
  ASSERT_TRUE(marks);
  EXPECT_TRUE(marks->contains("八"));

  ASSERT_EQ(run("--debug --demo system_menu --input " + source + "/app/demos/system_menu.txt"), 0)
      << output();
  const std::string second = output();
  EXPECT_NE(second.find("システムメニューデモ：結果「ロード終了」"), std::string::npos) << second;
  EXPECT_NE(second.find("システムメニューデモ：場面の終わり"), std::string::npos) << second;
  read_records();
  EXPECT_EQ(save::g.data("テキスト自動送りフラグ"), "0");
}

}  // namespace
}  // namespace grotto::app
