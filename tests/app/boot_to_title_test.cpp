// The game boots to the title headless: W held shows ">>>>" at the top right over the title;
// Print and F12 write screenshots named by the clock into the data folder; a debug run shows the
// pointer, time and frame-rate overlays at the right edge of the menu band; input files with a
// byte-order mark, control bytes or an endless box name end with their line and status.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/files/image_file.hpp"

namespace grotto {
namespace {

namespace fs = std::filesystem;

class BootToTitle : public ::testing::Test {
 protected:
  BootToTitle() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::path(::testing::TempDir()) /
          ("grotto_boot_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~BootToTitle() override { fs::remove_all(dir); }

  int run(const std::string& args, const std::string& script) {
    std::ofstream(dir / "input.txt") << script;
    std::string cmd = std::string(GROTTO_EXE) + " --headless --data-dir " +
                      (dir / "data").string() + " --input " + (dir / "input.txt").string() + " " +
                      args + " >" + (dir / "log.txt").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  platform::Image image(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return platform::decode_image(bytes);
  }
  // Light pixels in the box [x0, x1) x [y0, y1), scene units with y up.
  static int light(const platform::Image& im, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const std::uint8_t* p = &im.rgba[(static_cast<size_t>(719 - y) * 1280 + x) * 4];
        n += p[0] > 60 && p[1] > 60 && p[2] > 60;
      }
    return n;
  }

  fs::path dir;
};

TEST_F(BootToTitle, HeldWShowsTheFastMarkOverTheTitle) {
  // The title art's sky may hold a star in the corner: the mark is counted against a run
  // without it.
  ASSERT_EQ(run("--frames 120 --screenshot " + (dir / "plain.png").string(), ""), 0);
  const int sky = light(image(dir / "plain.png"), 1200, 1272, 688, 712);
  ASSERT_EQ(run("--frames 120 --screenshot " + (dir / "s.png").string(), "30 key W down\n"), 0);
  platform::Image im = image(dir / "s.png");
  ASSERT_EQ(im.width, 1280);
  EXPECT_GT(light(im, 1200, 1272, 688, 712), sky + 20);  // ">>>>" at the top right
  EXPECT_GT(light(im, 420, 870, 520, 640), 2000);        // "Grotto" of the title art
  EXPECT_GT(light(im, 80, 280, 30, 70), 200);            // the label "はじめから"

  ASSERT_EQ(run("--frames 60 --screenshot " + (dir / "t.png").string(),
                "10 key W down\n"
                "20 key W up\n"),
            0);
  EXPECT_EQ(light(image(dir / "t.png"), 1200, 1272, 688, 712), sky);  // gone after the release
}

TEST_F(BootToTitle, PrintAndF12WriteScreenshotsIntoTheDataFolder) {
  ASSERT_EQ(run("--frames 100 --clock \"2024-01-02 03:04:05.000\"",
                "40 key Print down\n41 key Print up\n80 key F12 down\n81 key F12 up\n"),
            0);
  fs::path shots = dir / "data" / "screenshot";
  for (const char* name : {"20240102＿03_04_06.png", "20240102＿03_04_07.png"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::exists(shots / name));
    platform::Image im = image(shots / name);
    EXPECT_EQ(im.width, 1280);
    EXPECT_EQ(im.height, 720);
    EXPECT_GT(light(im, 420, 870, 520, 640), 2000);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(shots), fs::directory_iterator()), 2);
}

TEST_F(BootToTitle, DebugRunShowsTheOverlaysAtTheRightEdge) {
  ASSERT_EQ(run("--frames 30 --screenshot " + (dir / "plain.png").string(), ""), 0);
  EXPECT_EQ(light(image(dir / "plain.png"), 1180, 1280, 0, 75), 0);
  ASSERT_EQ(run("--debug --frames 30 --screenshot " + (dir / "debug.png").string(), ""), 0);
  platform::Image im = image(dir / "debug.png");
  EXPECT_GT(light(im, 1180, 1280, 0, 22), 10);   // pointer
  EXPECT_GT(light(im, 1180, 1280, 25, 47), 10);  // elapsed time
  EXPECT_GT(light(im, 1180, 1280, 50, 72), 10);  // frame rate
}

TEST_F(BootToTitle, TheTitleScriptPlaysANewGameAndAContinueAndEndsAtTheRedrawnTitle) {
  std::ifstream in(std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/content/input/title.input");
  std::string script{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(script.empty());
  ASSERT_EQ(run("--debug --screenshot " + (dir / "t.png").string(), script), 0);
  std::ifstream log(dir / "log.txt");
  std::string text{std::istreambuf_iterator<char>(log), {}};
  const auto chosen = [&](const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(chosen("決定：はじめから"), 1u);
  EXPECT_EQ(chosen("決定：つづきから"), 1u);
  platform::Image im = image(dir / "t.png");
  EXPECT_GT(light(im, 420, 870, 520, 640), 2000);  // the title, no curtain over it
  EXPECT_GT(light(im, 80, 280, 30, 70), 200);
}

TEST_F(BootToTitle, AScriptWaitingForABoxThatNeverComesEndsWithStatusOneNamingItsLine) {
  ASSERT_EQ(run("", "# nothing of the kind\nbox メニュー＿ない within 90\n"), 1);
  std::ifstream log(dir / "log.txt");
  std::string text{std::istreambuf_iterator<char>(log), {}};
  EXPECT_NE(
      text.find("input.txt:2: still waiting after 90 frames for the box \"メニュー＿ない\"; "
                "on offer: 下のメニュータイトル_はじめから_クリック (\"メニュー＿はじめから\")"),
      std::string::npos)
      << text;
}

TEST_F(BootToTitle, HostileInputFilesEndWithTheirLineAndStatus) {
  std::string long_name;
  for (int i = 0; i < 5000; ++i) long_name += "あ";
  std::string shown_name;
  for (int i = 0; i < 200; ++i) shown_name += "あ";
  const std::string file = (dir / "input.txt").string();
  const struct {
    const char* what;
    std::string script;
    int status;
    std::string line;  // once in the output; "" for none
  } cases[] = {
      {"a byte-order mark",
       "\xEF\xBB\xBF"
       "# saved by an editor\nquit\n",
       0, ""},
      {"control bytes", "1 key Z\x1b]0;owned\x07 down\n", 2,
       "grotto: " + file + ":1: unknown key name \"Z\\x1B]0;owned\\x07\"\n"},
      {"a long box name", "box " + long_name + " within 30\n", 1,
       "input.txt:1: still waiting after 30 frames for the box \"" + shown_name + "…\"; "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run("--frames 300", c.script), c.status);
    std::ifstream log(dir / "log.txt");
    std::string text{std::istreambuf_iterator<char>(log), {}};
    if (c.line.empty()) {
      EXPECT_EQ(text.find("input.txt"), std::string::npos) << text;
    } else {
      EXPECT_NE(text.find(c.line), std::string::npos) << text;
      EXPECT_EQ(text.find(c.line), text.rfind(c.line));
    }
    EXPECT_EQ(text.find_first_of("\x1b\x07"), std::string::npos);
    EXPECT_LT(text.size(), 4000u);
  }
}

}  // namespace
}  // namespace grotto
