// The text_input demo runs headless with its scripted input: Return keeps the filtered text,
// Escape brings it back, and the frame after the last typing in the dialog shows the typed text
// dark on its white field with its caret; later the memo shows its long line wrapped at its
// width, with the typing of a click on a wrapped line and the caret at the end of its third line.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/demos/demos.hpp"
#include "platform/files/image_file.hpp"

namespace grotto {
namespace {

struct DemoRun {
  std::string log;
  platform::Image image;
  // The red channel at (x, y) in scene units, y up (the file's rows run top first).
  int red(int x, int y) const { return image.rgba[(static_cast<size_t>(719 - y) * 1280 + x) * 4]; }
  bool dark(int x, int y) const {
    const std::uint8_t* p = &image.rgba[(static_cast<size_t>(719 - y) * 1280 + x) * 4];
    return p[0] < 128 && p[1] < 128 && p[2] < 128;
  }
  int ink_in(int x0, int x1, int y0, int y1) const {
    int n = 0;
    for (int x = x0; x < x1; ++x)
      for (int y = y0; y < y1; ++y) n += dark(x, y);
    return n;
  }
};

// The demo under its scripted input for `frames` frames: its log and its last frame.
DemoRun run_demo(int frames) {
  demos::register_all();
  EXPECT_NE(demos::find("text_input"), nullptr);
  auto dir =
      std::filesystem::path(::testing::TempDir()) / ("text_input_demo_" + std::to_string(frames));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto shot = dir / "out.png", log = dir / "log.txt";
  std::string input = std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/app/demos/text_input.txt";
  std::string cmd = std::string(GROTTO_EXE) + " --headless --frames " + std::to_string(frames) +
                    " --demo text_input --input " + input + " --data-dir " + dir.string() +
                    " --screenshot " + shot.string() + " >" + log.string() + " 2>&1";
  int status = std::system(cmd.c_str());
  DemoRun run;
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream text(log);
  std::stringstream all;
  all << text.rdbuf();
  run.log = all.str();
  std::ifstream in(shot, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  run.image = platform::decode_image(bytes);
  return run;
}

TEST(TextInputDemo, ScriptedTypingIsFilteredDecidedRestoredAndShownWithACaret) {
  DemoRun run = run_demo(60);
  const std::string& out = run.log;
  // "-" and the space dropped as typed; Return decides; Escape restores the kept text.
  std::string kept = "入力結果「abcd/～」";
  auto first = out.find(kept);
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_NE(out.find(kept, first + 1), std::string::npos) << out;
  EXPECT_EQ(out.find("[error]"), std::string::npos) << out;

  ASSERT_EQ(run.image.width, 1280);
  ASSERT_EQ(run.image.height, 720);
  // The field (369 x 35 with its top centre at (640, 437.5)) shows "abcd/～123" from its left
  // edge, the caret after it (x 555.5), and white beyond.
  EXPECT_GT(run.ink_in(456, 554, 410, 430), 100);
  int caret = 0;
  for (int y = 410; y < 430; ++y) caret += run.dark(555, y) || run.dark(556, y);
  EXPECT_GE(caret, 16);
  for (int x = 570; x < 820; x += 10) EXPECT_FALSE(run.dark(x, 420)) << x;
  // The text is dark on the white box: the darkest tenth of the glyphs' pixels is near black
  // (grey text leaves even the strokes' cores light).
  std::vector<int> glyph;
  for (int x = 456; x < 552; ++x)
    for (int y = 405; y < 435; ++y)
      if (run.red(x, y) < 230) glyph.push_back(run.red(x, y));
  ASSERT_GT(glyph.size(), 200u);
  std::sort(glyph.begin(), glyph.end());
  EXPECT_LT(glyph[glyph.size() / 10], 80);
  EXPECT_EQ(run.red(700, 420), 255);
}

TEST(TextInputDemo, TheMemoWrapsItsLongLineAndTakesTypingOnAWrappedLine) {
  DemoRun run = run_demo(90);
  EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
  ASSERT_EQ(run.image.width, 1280);
  ASSERT_EQ(run.image.height, 720);
  // The memo (560 wide from x 360, three lines of 20 from y 298.5 down): the first two lines run
  // to the right edge, the third holds "ます Grotto" (110 wide) and the caret after it.
  EXPECT_GT(run.ink_in(860, 905, 280, 298), 40);
  EXPECT_GT(run.ink_in(860, 905, 260, 278), 40);
  EXPECT_GT(run.ink_in(360, 468, 240, 258), 150);
  EXPECT_EQ(run.ink_in(472, 910, 240, 258), 0);
  int caret = 0;
  for (int y = 238; y < 259; ++y) caret += run.dark(469, y) || run.dark(470, y);
  EXPECT_GE(caret, 18);
}

}  // namespace
}  // namespace grotto
