// The file chooser demo lays its tree under the data folder and runs headless on its scripted
// input: the first page shows ten rows and only ">>", the second one row and only "<<"; the
// whole script pages, sorts both ways by name and by time, opens a folder, comes back by the
// path row, chooses the battle record and closes with " X ", exiting 0.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/demos/demos.hpp"
#include "tests/app/demos/demo_run.hpp"

namespace grotto {
namespace {

namespace fs = std::filesystem;

TEST(FileChooserDemo, PagesSortsOpensAFolderAndComesBackThenCloses) {
  demos::register_all();
  ASSERT_NE(demos::find("file_chooser"), nullptr);
  auto dir = testing::fresh_run_dir("file_chooser_demo");
  const std::string input =
      " --input " + std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/app/demos/file_chooser.txt";
  const std::vector<int> frame_fill{22, 30, 58}, black{0, 0, 0};
  struct Page {
    int frames;
    const char* shot;
    bool ten_rows;
  } pages[] = {{20, "first.png", true}, {45, "second.png", false}};
  for (const Page& p : pages) {
    SCOPED_TRACE(p.shot);
    ASSERT_EQ(testing::run_game("--headless --frames " + std::to_string(p.frames) +
                                    " --demo file_chooser --data-dir " + dir.string() + input +
                                    " --screenshot " + (dir / p.shot).string(),
                                dir),
              0);
    const testing::Shot shot = testing::read_shot(dir / p.shot);
    // Rows of 400 x 40 from (40, 600) down, 50 apart.
    EXPECT_TRUE(shot.near(420, 580, frame_fill, 12));
    EXPECT_EQ(shot.near(420, 130, frame_fill, 12), p.ten_rows);   // the tenth row
    EXPECT_TRUE(shot.near(420, 95, black, 0));                    // never an eleventh
    EXPECT_EQ(shot.near(1250, 630, frame_fill, 12), p.ten_rows);  // ">>"
    EXPECT_EQ(shot.near(30, 630, frame_fill, 12), !p.ten_rows);   // "<<"
  }
  // The tree: two folders, eleven files, one of them a battle record.
  int files = 0, folders = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir / "play_data"))
    (e.is_directory() ? folders : files) += 1;
  EXPECT_EQ(folders, 2);
  EXPECT_EQ(files, 11);

  ASSERT_EQ(testing::run_game(
                "--headless --debug --demo file_chooser --data-dir " + dir.string() + input, dir),
            0);
  std::ifstream text(dir / "log.txt");
  std::stringstream all;
  all << text.rdbuf();
  const std::string out = all.str();
  const char* results[] = {"次のページ:",
                           "前のページ:",
                           "ページ選択:",
                           "ソート変更:",
                           "ソート降順昇順変更:",
                           "ソート変更:",
                           "決定＿0:",
                           "フォルダ選択＿0:",
                           "決定＿2:",
                           "キャンセル:",
                           "ファイル選択：閉じました"};
  std::size_t at = 0;
  for (const char* r : results) {
    at = out.find(r, at);
    ASSERT_NE(at, std::string::npos) << r << "\n" << out;
    ++at;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grotto
