// `grotto --battle NAME`: the option's reading and what it excludes; the transcript on standard
// output, the same bytes run after run, with no error line on standard error; the seed naming
// another battle; a row's seed text fixing the battle whatever the seed; an unknown row and a clash
// of options as bad command lines.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line.hpp"
#include "tests/app/command_line_parse.hpp"

namespace grotto::app {
namespace {

namespace fs = std::filesystem;

TEST(BattleOption, IsReadAndExcludesTheOtherFlows) {
  std::string error;
  auto cl = parse({"--battle", "demo"}, &error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->battle, "demo");
  EXPECT_FALSE(parse({"--battle"}, &error));
  EXPECT_EQ(error, "--battle needs a battle name");
  for (const char* other : {"--demo", "--scene", "--dev"}) {
    EXPECT_FALSE(parse({"--battle", "demo", other, "x"}, &error)) << other;
    EXPECT_EQ(error, std::string("--battle and ") + other + " exclude each other");
  }
}

class BattleRun : public ::testing::Test {
 protected:
  BattleRun() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::path(::testing::TempDir()) /
          ("grotto_battle_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~BattleRun() override { fs::remove_all(dir); }

  // The exit status; standard output in `out`, standard error in `err`. A run that does not
  // quit by itself is stopped after two minutes (status 124).
  int run(const std::string& args) {
    std::string cmd = "timeout 120 " + std::string(GROTTO_EXE) + " --headless --data-dir " +
                      (dir / "data").string() + " " + args + " >" + (dir / "out.txt").string() +
                      " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    out = read(dir / "out.txt");
    err = read(dir / "err.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  static std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

  fs::path dir;
  std::string out, err;
};

TEST_F(BattleRun, PrintsTheSameTranscriptEveryRunAndTheSeedChoosesTheBattle) {
  ASSERT_EQ(run("--battle demo --seed 7"), 0) << err;
  // A normal battle writes no error line.
  EXPECT_EQ(err.find("[error]"), std::string::npos) << err;
  const std::string seven = out;
  EXPECT_EQ(first_line(seven).rfind("battle\tseed ", 0), 0u) << seven;
  EXPECT_NE(seven.find("\nend\twinner "), std::string::npos);
  ASSERT_EQ(run("--battle demo --seed 7"), 0) << err;
  EXPECT_TRUE(out == seven) << "the second run printed another transcript";
  ASSERT_EQ(run("--battle demo --seed 8"), 0) << err;
  EXPECT_NE(first_line(out), first_line(seven));
}

TEST_F(BattleRun, ASeedTextFixesTheBattleWhateverTheSeed) {
  ASSERT_EQ(run("--battle seeded --seed 1"), 0) << err;
  const std::string one = out;
  ASSERT_EQ(run("--battle seeded --seed 2"), 0) << err;
  EXPECT_TRUE(out == one) << "the seed moved a battle with a seed text";
}

TEST_F(BattleRun, AnUnknownRowOrAClashIsABadCommandLine) {
  EXPECT_EQ(run("--battle nothing"), 2);
  EXPECT_NE(err.find("grotto: no battle \"nothing\""), std::string::npos) << err;
  EXPECT_EQ(out, "");
  EXPECT_EQ(run("--battle demo --scene demo_flow"), 2);
  EXPECT_NE(err.find("--battle and --scene exclude each other"), std::string::npos) << err;
}

}  // namespace
}  // namespace grotto::app
