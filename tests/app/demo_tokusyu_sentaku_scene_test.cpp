// The special choice scene played by the executable with its scripted input: it ends by itself
// with status 0, every answer goes on at its label, and a screenshot of the first choice shows
// the four entries with the three character icons.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "platform/files/image_file.hpp"

namespace grotto {
namespace {

namespace fs = std::filesystem;

class DemoTokusyuSentaku : public ::testing::Test {
 protected:
  DemoTokusyuSentaku() {
    dir = fs::path(::testing::TempDir()) / ("grotto_tokusyu_sentaku_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~DemoTokusyuSentaku() override { fs::remove_all(dir); }

  int run(const std::string& args) {
    std::string cmd =
        "timeout 120 " + std::string(GROTTO_EXE) +
        " --headless --debug --scene demo_tokusyu_sentaku --input " +
        std::getenv("GROTTO_SOURCE_DIR") + "/content/input/demo_tokusyu_sentaku.input --data-dir " +
        (dir / "data").string() + " " + args + " >" + (dir / "log.txt").string() + " 2>&1";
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

// Pixels of the picture (rows from the top) in the box that pass the test.
int count(const platform::Image& image, int x0, int x1, int y0, int y1,
          const std::function<bool(const std::uint8_t*)>& test) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      n += test(&image.rgba[(static_cast<std::size_t>(y) * 1280 + x) * 4]);
  return n;
}

TEST_F(DemoTokusyuSentaku, EachAnswerGoesOnAtItsLabel) {
  ASSERT_EQ(run(""), 0) << output();
  const std::string log = output();
  std::size_t at = 0;
  // Each answer's label block jumps on to "次へ", whose conditions are logged ("飛び："), and the
  // variable 段 leads through the three choices to the end.
  for (const char* line : {"選択結果：魔導士", "飛び：おしまい", "とくしゅえんしゅつ（特殊選択B）",
                           "選択結果：剣士", "飛び：三つ目", "とくしゅえんしゅつ（特殊選択C）",
                           "選択結果：精霊", "飛び：おしまい", "しゅうりょうしょり"}) {
    at = log.find(line, at);
    EXPECT_NE(at, std::string::npos) << line;
    if (at == std::string::npos) break;
  }
  EXPECT_EQ(log.find("GOTO文エラー"), std::string::npos);
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

TEST_F(DemoTokusyuSentaku, TheFirstChoiceShowsFourEntriesWithIcons) {
  const fs::path shot = dir / "choice.png";
  ASSERT_EQ(run("--frames 80 --screenshot " + shot.string()), 0);
  std::ifstream in(shot, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const platform::Image image = platform::decode_image(bytes);
  ASSERT_EQ(image.width, 1280);
  // Icons at the left of the first three entries (60 apart from the top), the skip entry none.
  auto near = [](int r, int g, int b) {
    return [r, g, b](const std::uint8_t* p) {
      return std::abs(p[0] - r) < 20 && std::abs(p[1] - g) < 20 && std::abs(p[2] - b) < 20;
    };
  };
  EXPECT_GT(count(image, 560, 600, 250, 290, near(40, 130, 80)), 300);   // 精霊
  EXPECT_GT(count(image, 560, 600, 310, 350, near(50, 90, 170)), 300);   // 剣士
  EXPECT_GT(count(image, 560, 600, 370, 410, near(110, 60, 150)), 300);  // 魔導士
  EXPECT_EQ(count(image, 560, 600, 430, 470, near(40, 130, 80)) +
                count(image, 560, 600, 430, 470, near(50, 90, 170)) +
                count(image, 560, 600, 430, 470, near(110, 60, 150)),
            0);
}

}  // namespace
}  // namespace grotto
