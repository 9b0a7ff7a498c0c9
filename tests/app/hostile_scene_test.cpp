// Hostile scenes run by the executable in a release run (the scripts packed into a text bundle of
// their own beside the shipped bundles): a block that jumps to itself, a scene that calls itself,
// two scenes that call each other, a garbage file and a text without a command. Each run ends
// within its --frames, says what went wrong once on standard error, and ends with its status: 0
// for the loops and calls (the run goes on), 1 for a scene that could not be read. In a debug run
// (the loose resources with the hostile scenes beside them) a scene that shows a missing picture
// every few frames tells its error line once on standard error and every time in the debug log.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/demos/demo_run.hpp"
#include "tests/app/packed_assets.hpp"

namespace grotto::app {
namespace {

namespace fs = std::filesystem;

class HostileScene : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root = fs::path(::testing::TempDir()) / ("grotto_hostile_" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path exe_dir = fs::path(GROTTO_EXE).parent_path();
    // The shipped scripts and the hostile ones, packed into a text bundle.
    const fs::path tree = root / "tree" / "asset" / "text";
    fs::create_directories(tree);
    fs::copy(exe_dir / "resources" / "asset" / "text", tree, fs::copy_options::recursive);
    for (const auto& e : fs::directory_iterator(fs::path(std::getenv("GROTTO_SOURCE_DIR")) /
                                                "tests/app/fixtures/hostile_scenes"))
      fs::copy_file(e.path(), tree / e.path().filename());
    ASSERT_NO_FATAL_FAILURE(testing::make_assets_with(root, "text"));
  }
  static void TearDownTestSuite() { fs::remove_all(root); }

  // Runs the scene for at most `frames` frames; the exit status (-1 when stopped by timeout).
  int run(const std::string& scene, int frames) {
    const fs::path data = root / ("data_" + scene);
    fs::remove_all(data);
    std::string cmd = "timeout 120 " + std::string(GROTTO_EXE) + " --headless --assets " +
                      (root / "assets").string() + " --data-dir " + data.string() + " --scene " +
                      scene + " --frames " + std::to_string(frames) + " >" +
                      (root / "out.txt").string() + " 2>" + (root / "err.txt").string();
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::string read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  inline static fs::path root;
};

TEST_F(HostileScene, EachEndsWithinItsFramesWithItsErrorLineOnceAndItsStatus) {
  struct Case {
    const char* scene;
    int frames;
    int status;
    std::string error;  // the line, once on standard error
  };
  const Case cases[] = {
      {"hostile_goto_loop", 60, 0,
       "[error] 10000 commands without a frame wait: scene asset/text/hostile_goto_loop.txt, "
       "block 2 (％2)"},
      {"hostile_call_self", 200, 0,
       "[error] scene call refused: 64 scenes deep, asset/text/hostile_call_self.txt calls "
       "hostile_call_self"},
      {"hostile_call_cycle_a", 200, 0,
       "[error] scene call refused: 64 scenes deep, asset/text/hostile_call_cycle_b.txt calls "
       "hostile_call_cycle_a"},
      {"hostile_garbage", 200, 1, "[error] no scene blocks in asset/text/hostile_garbage.txt"},
      {"hostile_headerless", 200, 1,
       "[error] no scene blocks in asset/text/hostile_headerless.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    EXPECT_EQ(run(c.scene, c.frames), c.status);
    const std::string err = read(root / "err.txt");
    EXPECT_EQ(testing::occurrences(err, c.error + "\n"), 1u) << err;
    EXPECT_LT(err.size(), 4000u) << err;  // nothing floods it
  }
}

TEST_F(HostileScene, InADebugRunARepeatedErrorReachesStandardErrorOnce) {
  // A debug run reads the loose resources: the staged tree with the hostile scenes beside it.
  const fs::path resources = root / "resources";
  fs::remove_all(resources);
  fs::copy(fs::path(GROTTO_EXE).parent_path() / "resources", resources,
           fs::copy_options::recursive);
  fs::copy_file(fs::path(std::getenv("GROTTO_SOURCE_DIR")) /
                    "tests/app/fixtures/hostile_scenes/hostile_error_flood.txt",
                resources / "asset/text/hostile_error_flood.txt");
  const fs::path data = root / "data_flood";
  fs::remove_all(data);
  std::string cmd = "timeout 120 " + std::string(GROTTO_EXE) + " --headless --debug --resources " +
                    resources.string() + " --data-dir " + data.string() +
                    " --scene hostile_error_flood --frames 300 >" + (root / "out.txt").string() +
                    " 2>" + (root / "err.txt").string();
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string err = read(root / "err.txt");
  const std::string missing =
      "画像ファイルなしエラー　ファイルパス：「asset/pic/picture/none_such」";
  // Numbered afresh each time; once on standard error, every time in the debug log file.
  std::size_t told = 0;
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);)
    told += line.starts_with("[error]") && line.find(missing) != std::string::npos;
  EXPECT_EQ(told, 1u) << err.substr(0, 4000);
  std::string logged;
  for (const auto& e : fs::recursive_directory_iterator(data / "0dbug"))
    if (e.is_regular_file()) logged += read(e.path());
  EXPECT_GT(testing::occurrences(logged, missing), 200u);
}

}  // namespace
}  // namespace grotto::app
