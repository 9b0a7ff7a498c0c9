// The text demo runs headless on its own scripted input: the three lines with their speakers,
// completing, hiding and going on, the backlog's voice click, scrolls and close, the warning,
// the title frame, the standalone message ended by its sub-key text, and at the end the backlog
// on screen with its bracketed names.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/demos/demos.hpp"
#include "platform/files/image_file.hpp"

namespace grotto {
namespace {

// Light pixels in the box [x0, x1) x [y0, y1), scene units with y up.
int light(const platform::Image& im, int x0, int x1, int y0, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = &im.rgba[(static_cast<std::size_t>(719 - y) * 1280 + x) * 4];
      n += p[0] > 120 && p[1] > 120 && p[2] > 120;
    }
  return n;
}

TEST(TextDemo, ScriptedRunGoesThroughEveryWindowAndEndsOnTheBacklog) {
  demos::register_all();
  ASSERT_NE(demos::find("text"), nullptr);
  auto dir =
      std::filesystem::path(::testing::TempDir()) / ("text_demo_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto log = dir / "log.txt";
  auto shot = dir / "log.png";
  std::string input = std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/app/demos/text.txt";
  std::string cmd = std::string(GROTTO_EXE) + " --headless --debug --demo text --input " + input +
                    " --frames 1200 --screenshot " + shot.string() + " --data-dir " + dir.string() +
                    " >" + log.string() + " 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  std::ifstream text(log);
  std::stringstream all;
  all << text.rdbuf();
  const std::string out = all.str();
  const char* steps[] = {
      "テキスト：行1 アリサ",  // in the name table
      "テキスト：行1 決定で完了",
      "テキスト：行1 次へ",
      "テキスト：行2 村の長老",
      "テキスト：行2 全文",
      "テキスト：行2 隠す",
      "テキスト：行2 表示",
      "テキスト：行2 次へ",
      "テキスト：行3 旅人",  // not in the table: its script name
      "テキスト：行3 決定で完了",
      "テキスト：行3 次へ",
      "結果クリック音声_text_3＠マウス対象_ログ表示_ボックス_2",
      "音声ファイルtext_3",
      "結果上",
      "結果上",
      "結果下",
      "結果下_1_スクロール",
      "結果上_1_スクロール",
      "結果キャンセル",
      "テキスト：ログ 閉じる",
      "テキスト：警告 おわり",
      "テキスト：枠 270 x 125",
      "テキスト：枠 おわり",
      "テキスト：メッセージ 結果 デモ終了",
      "テキスト：ログ：もう一度 (frame 460)",
  };
  std::size_t at = 0;
  for (const char* s : steps) {
    at = out.find(std::string(s) + ":<<<", at);
    ASSERT_NE(at, std::string::npos) << s << "\n" << out;
    ++at;
  }

  std::ifstream png(shot, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(png), {}};
  platform::Image im = platform::decode_image(bytes);
  ASSERT_EQ(im.width, 1280);
  // The newest entry's name line "[旅人]" just under (220, 160), older entries above it, and
  // nothing to the right of the text.
  EXPECT_GT(light(im, 218, 290, 138, 162), 40);
  EXPECT_GT(light(im, 218, 600, 300, 460), 400);
  EXPECT_EQ(light(im, 700, 1100, 100, 600), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grotto
