// The text_input demo runs headless with its scripted input: Return keeps the filtered text,
// Escape brings it back, and the last frame shows the typed text with its caret.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/demos/demos.hpp"
#include "platform/files/image_file.hpp"

namespace grotto {
namespace {

TEST(TextInputDemo, ScriptedTypingIsFilteredDecidedRestoredAndShownWithACaret) {
  demos::register_all();
  ASSERT_NE(demos::find("text_input"), nullptr);
  auto dir = std::filesystem::path(::testing::TempDir()) / "text_input_demo";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto shot = dir / "out.png", log = dir / "log.txt";
  std::string input = std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/app/demos/text_input.txt";
  std::string cmd = std::string(GROTTO_EXE) + " --headless --frames 60 --demo text_input --input " +
                    input + " --data-dir " + dir.string() + " --screenshot " + shot.string() +
                    " >" + log.string() + " 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  std::ifstream text(log);
  std::stringstream all;
  all << text.rdbuf();
  std::string out = all.str();
  // "-" and the space dropped as typed; Return decides; Escape restores the kept text.
  std::string kept = "入力結果「abcd/～」";
  auto first = out.find(kept);
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_NE(out.find(kept, first + 1), std::string::npos) << out;
  EXPECT_EQ(out.find("[error]"), std::string::npos) << out;

  std::ifstream in(shot, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  platform::Image image = platform::decode_image(bytes);
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 720);
  // (x, y) in scene units, y up; the file's rows run top first.
  auto dark = [&](int x, int y) {
    const std::uint8_t* p = &image.rgba[(static_cast<size_t>(719 - y) * 1280 + x) * 4];
    return p[0] < 128 && p[1] < 128 && p[2] < 128;
  };
  // The field (369 x 35 with its top centre at (640, 437.5)) shows "abcd/～123" from its left
  // edge, the caret after it (x 555.5), and white beyond.
  int ink = 0;
  for (int x = 456; x < 554; ++x)
    for (int y = 410; y < 430; ++y) ink += dark(x, y);
  EXPECT_GT(ink, 100);
  int caret = 0;
  for (int y = 410; y < 430; ++y) caret += dark(555, y) || dark(556, y);
  EXPECT_GE(caret, 16);
  for (int x = 570; x < 820; x += 10) EXPECT_FALSE(dark(x, 420)) << x;
}

}  // namespace
}  // namespace grotto
