// `grotto --scene NAME`: the option's reading, a run that plays a scene and quits by itself with
// status 0, and a scene that does not exist (or could leave the script folder) as a bad command
// line, status 2 with a message.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line.hpp"

namespace grotto::app {
namespace {

namespace fs = std::filesystem;

std::optional<CommandLine> parse(std::vector<const char*> args, std::string* error) {
  args.insert(args.begin(), "grotto");
  return parse_command_line(static_cast<int>(args.size()), args.data(), error);
}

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
