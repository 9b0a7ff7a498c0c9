// `grotto --scene NAME`: the option's reading, a run that plays a scene and quits by itself with
// status 0, the whole demo under its scripted input (the records it leaves, the closing curtain,
// no error line it does not write on purpose), and a scene that does not exist (or could leave
// the script folder) as a bad command line, status 2 with a message.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line.hpp"
#include "core/c_temp_base.hpp"
#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "platform/files/image_file.hpp"
#include "tests/app/command_line_parse.hpp"
#include "tests/app/demo_all_expect.hpp"

namespace grotto::app {
namespace {

namespace fs = std::filesystem;

TEST(SceneOption, IsReadAndExcludesADemo) {
  std::string error;
  auto cl = parse({"--scene", "demo_flow"}, &error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->scene, "demo_flow");
  EXPECT_FALSE(parse({"--scene"}, &error));
  EXPECT_EQ(error, "--scene needs a scene name");
  EXPECT_FALSE(parse({"--scene", "a", "--demo", "b"}, &error));
  EXPECT_EQ(error, "--demo and --scene exclude each other");
}

class SceneRun : public ::testing::Test {
 protected:
  SceneRun() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::path(::testing::TempDir()) /
          ("grotto_scene_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~SceneRun() override { fs::remove_all(dir); }

  int run(const std::string& args) {
    // A run that does not quit by itself is stopped after two minutes (status 124).
    std::string cmd = "timeout 120 " + std::string(GROTTO_EXE) + " --headless --data-dir " +
                      (dir / "data").string() + " " + args + " >" + (dir / "log.txt").string() +
                      " 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string output() const {
    std::ifstream in(dir / "log.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir;
};

TEST_F(SceneRun, ASceneIsPlayedAndTheRunQuitsByItself) {
  EXPECT_EQ(run("--scene demo_flow"), 0) << output();
  EXPECT_TRUE(fs::exists(dir / "data" / "savefile" / "save_k.kvsm"));  // the read marks
}

TEST_F(SceneRun, SavesUnderAnotherCipherKeyAreNamedKeptAsideAndOfferedBack) {
  // Key A (the content's settings): the flow demo writes the global record and the read marks.
  ASSERT_EQ(run("--scene demo_flow"), 0) << output();
  std::ifstream in(std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/content/grotto.ini");
  std::stringstream settings;
  settings << in.rdbuf();
  std::string other = settings.str();
  other.replace(other.find("GrottoDemoKey001"), 16, "AnotherKey000001");
  std::ofstream(dir / "other.ini") << other;

  // Key B: a release run goes on with fresh records, says why and ends within its frames.
  EXPECT_EQ(run("--frames 60 --settings " + (dir / "other.ini").string()), 0) << output();
  const std::string b = output();
  EXPECT_NE(b.find("savefile/save_g.kvsm cannot be deciphered with the configured key "
                   "(settings \"cipher_key\" and \"cipher_iv\""),
            std::string::npos)
      << b;
  EXPECT_NE(b.find("savefile/save_k.kvsm cannot be deciphered"), std::string::npos) << b;
  EXPECT_NE(b.find("all 2 saves kept aside in this start failed to decipher: the configured key"),
            std::string::npos)
      << b;
  EXPECT_EQ(b.find("AnotherKey000001"), std::string::npos) << b;
  EXPECT_EQ(b.find("GrottoDemoKey001"), std::string::npos) << b;

  // Key A again: what key B wrote is kept aside in turn, and the first kept files are offered.
  EXPECT_EQ(run("--frames 60"), 0) << output();
  const std::string a = output();
  EXPECT_NE(a.find("reads with the current key: \"gamedata restore " + (dir / "data").string() +
                   "/savefile/save_g.kvsm.bad-"),
            std::string::npos)
      << a;
  std::size_t kept = 0;
  for (const auto& entry : fs::directory_iterator(dir / "data" / "savefile")) {
    kept += entry.path().filename().string().find(".bad-") != std::string::npos;
  }
  EXPECT_EQ(kept, 3u);  // key A's two records and key B's global one: nothing written over
}

TEST_F(SceneRun, TheWholeDemoPlaysToItsEndUnderItsScriptedInput) {
  std::string source = std::getenv("GROTTO_SOURCE_DIR");
  ASSERT_EQ(run("--debug --scene demo_all --input " + source +
                "/content/input/demo_all.input --screenshot " + (dir / "end.png").string()),
            0)
      << output();
  std::istringstream lines(output());
  for (std::string line; std::getline(lines, line);) {
    EXPECT_FALSE(line.starts_with("[error]")) << line;  // the demo writes no error line
  }

  // The closing curtain covers the screen (the debug overlays at the right edge aside).
  std::ifstream in(dir / "end.png", std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  platform::Image im = platform::decode_image(bytes);
  ASSERT_EQ(im.width, 1280);
  int light = 0;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1100; ++x)
      light += im.rgba[(static_cast<std::size_t>(y) * 1280 + x) * 4] > 20;
  EXPECT_EQ(light, 0);

  // The records it left: the read marks of its blocks and the illustration's mark.
  c_temp::loacl_address = (dir / "data").string() + "/";
  game_settings::assets_folder = testing::exe_folder() + "/StreamingAssets";
  file_cont::RIHNdae();
  save_g::kidoku_dic.clear();
  save_g::kidoku_load_syori();
  save_g::main_load_syori();
  const auto* main_marks = save_g::kidoku_dic.find("asset/text/demo_all.txt");
  ASSERT_TRUE(main_marks);
  for (const char* label :
       {"開幕", "街", "演出", "効果線", "呼び出し", "選択", "左", "特殊", "移動"}) {
    EXPECT_TRUE(main_marks->contains(label)) << label;
  }
  EXPECT_FALSE(main_marks->contains("右"));
  EXPECT_TRUE(save_g::kidoku_dic.contains("asset/text/demo_all_sub.txt"));
  EXPECT_TRUE(save_g::kidoku_dic.contains("asset/text/demo_all_end.txt"));
  EXPECT_EQ(save::g.data("閲覧室フラグ"), "＃閲覧CGdemo_all_cg＃閲覧CG");
  save_g::kidoku_dic.clear();
  save::g = save_g();
  file_cont::rijndael_g.reset();
  game_settings::assets_folder.clear();
  c_temp::loacl_address.clear();
}

TEST_F(SceneRun, AMissingSceneIsABadCommandLine) {
  for (const char* name : {"nothing", "../text/demo_flow"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(run(std::string("--scene ") + name), 2);
    EXPECT_NE(output().find(std::string("grotto: no scene \"") + name + "\""), std::string::npos)
        << output();
  }
}

}  // namespace
}  // namespace grotto::app
