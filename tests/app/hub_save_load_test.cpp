// The hub demo's side menu over the play-record slot screen, played by the executable: セーブ
// into slot 3 writes the demo's record there with the saved notice, and a later run's ロード
// asks first and hands the record to the hub ("洞窟デモ：ロード").

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace grotto {
namespace {

namespace fs = std::filesystem;

class HubSaveLoad : public ::testing::Test {
 protected:
  HubSaveLoad() {
    dir = fs::path(::testing::TempDir()) / ("grotto_hub_save_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~HubSaveLoad() override { fs::remove_all(dir); }

  int run(const std::string& input) {
    std::ofstream(dir / "input.txt") << input;
    std::string cmd = "timeout 120 " + std::string(GROTTO_EXE) +
                      " --headless --debug --demo hub --input " + (dir / "input.txt").string() +
                      " --data-dir " + (dir / "data").string() + " >" +
                      (dir / "log.txt").string() + " 2>&1";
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

TEST_F(HubSaveLoad, SaveIntoSlotThreeThenLoadItAfterTheQuestion) {
  ASSERT_EQ(run("box サブメニュー\n+20 box セーブメニュー\nbox 決定＿3\n+45 quit\n"), 0) << output();
  EXPECT_TRUE(fs::is_regular_file(dir / "data/play_data/save_data_3.kvsm"));
  EXPECT_EQ(output().find("セーブデータを書き込めません"), std::string::npos);
  EXPECT_EQ(output().find("[error]"), std::string::npos) << output();

  // "いいえ", where the question opens, keeps the hub; "はい" loads.
  ASSERT_EQ(run("box サブメニュー\n+20 box ロードメニュー\nbox 決定＿3\n+20 key Z down\n"
                "+1 key Z up\n+40 box キャンセル\n+40 quit\n"),
            0)
      << output();
  EXPECT_EQ(output().find("洞窟デモ：ロード"), std::string::npos);
  ASSERT_EQ(run("box サブメニュー\n+20 box ロードメニュー\nbox 決定＿3\n+20 key LeftArrow down\n"
                "+1 key LeftArrow up\n+1 key Z down\n+1 key Z up\n+90 quit\n"),
            0)
      << output();
  EXPECT_NE(output().find("洞窟デモ：ロード"), std::string::npos) << output();
}

}  // namespace
}  // namespace grotto
