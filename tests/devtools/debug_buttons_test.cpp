// The debug buttons: two quick clicks on test_buttn_2 both pass the guard (the counter rises a
// frame after the click) and a later one stops at it with three lines; the IETEST check writes
// exactly its three fixed lines for a picture without processes, two for no picture, and the
// titles of a moving picture's processes; two sprite-loading runs leave four sprites, and a bad
// texture path ends the run with its failure while the sprites made before stay.

#include <gtest/gtest.h>

#include "core/d.hpp"
#include "devtools/test_buttn_2.hpp"
#include "devtools/test_button.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/render/texture.hpp"
#include "tests/devtools/converter_fixture.hpp"

namespace grotto::testing {
namespace {

class DebugButtons : public ConverterFixture {
 protected:
  DebugButtons() {
    d::iee_flag = 1;  // debug lines go to d::d_data_list, in order
    test_buttn_2::ugokii_pic_test_a = 0;
    test_buttn_2::sppp.clear();
  }
  ~DebugButtons() override {
    d::iee_flag = 0;
    test_buttn_2::ugokii_pic_test_a = 0;
    test_buttn_2::sppp.clear();
    picture::pic_cach_list.clear();
    picture::sprite_dic.clear();
    platform::Scene& sc = platform::scene();
    while (!sc.roots().empty()) sc.destroy(sc.roots().front());
  }

  // The debug lines written since the last call, their messages only.
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (const d::d_data& line : d::d_data_list) {
      const std::string& m = line.msg;
      const std::size_t start = m.find(") ") + 2, end = m.find(":<<< ");
      out.push_back(m.substr(start, end - start));
    }
    d::d_data_list.clear();
    return out;
  }

  // A PNG of the built-in resources.
  void png(const std::string& path, int w, int h) {
    std::filesystem::path p = resources / (path + ".png");
    std::filesystem::create_directories(p.parent_path());
    platform::Bitmap b(w, h);
    const std::vector<std::uint8_t> bytes = platform::encode_png(b);
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(DebugButtons, TwoQuickClicksPassTheGuardAndALaterOneStops) {
  test_buttn_2 button;
  button.onclicl();
  button.onclicl();  // before the first has raised the counter
  EXPECT_EQ(g::main_mono->running(g::mainIE), true);
  frames(3);
  EXPECT_EQ(test_buttn_2::ugokii_pic_test_a, 2);
  EXPECT_TRUE(pic::chk("aaaaa"));  // built twice under one name; it stays
  const std::vector<std::string> first = lines();
  EXPECT_EQ(std::count(first.begin(), first.end(), "ボタン2メイン処理開始"), 2);
  EXPECT_EQ(std::count(first.begin(), first.end(), "連続起動抑制終了;"), 0);

  button.onclicl();
  frames(2);
  EXPECT_EQ(lines(), (std::vector<std::string>{"ボタン２スタート", "ボタン2メイン処理開始",
                                               "連続起動抑制終了;"}));
  EXPECT_EQ(test_buttn_2::ugokii_pic_test_a, 2);  // never lowered
}

TEST_F(DebugButtons, IetestWritesThePendingProcessesOfItsPicture) {
  test_button button;
  button.start();
  button.OnClick();  // no picture "aararara"
  EXPECT_EQ(lines(), (std::vector<std::string>{"すたーと", "残り処理チェック"}));

  png("asset/pic/picture/dot", 4, 4);
  picture::print("aararara", "asset/pic/picture/dot", 10);
  lines();
  button.strt_oncli();
  EXPECT_EQ(lines(), (std::vector<std::string>{"すたーと", "残り処理チェック", "予約チェック"}));
  EXPECT_EQ(button.host().count(), 0u);  // ended in the frame it started

  pic::idou("aararara", 300, 300, 2, 0, 0);
  lines();
  button.OnClick();
  const std::vector<std::string> moving = lines();
  ASSERT_EQ(moving.size(), 4u);
  EXPECT_EQ(moving[2], picture::pic_cach_list.find("aararara")->data->syori.begin()->first);
  EXPECT_EQ(moving[3], "予約チェック");
}

TEST_F(DebugButtons, TwoSpriteRunsLeaveFourSpritesAndABadPathKeepsTheEarlierOnes) {
  // The picture first: the built-in resources are indexed at their first read.
  png("asset/c_pic/キャラ画像/髪f/髪後_09", 6, 8);
  table("グラフィック", "名義,髪_後,パターンフォルダ\n髪f_09,髪後_09.png,髪f\n");
  for (int run = 0; run < 2; ++run) g::main_mono->start(test_buttn_2::tetredaingete());
  frames(4);
  ASSERT_EQ(test_buttn_2::sppp.size(), 4u);
  for (const platform::Sprite& s : test_buttn_2::sppp) {
    EXPECT_EQ(s.size().x, 6);
    EXPECT_EQ(s.size().y, 8);
    EXPECT_EQ(s.pivot.x, 0.5f);
  }
  // Each run loads both within its first step (well inside the 100 ms budget).
  EXPECT_EQ(lines(),
            (std::vector<std::string>{"asset/c_pic/キャラ画像/髪f/髪後_09", "読み込み終わり",
                                      "asset/c_pic/キャラ画像/髪f/髪後_09", "読み込み終わり"}));

  // A row whose picture is not there: the run ends at the load with its failure.
  table("グラフィック", "名義,髪_後,パターンフォルダ\n髪f_09,ない.png,髪f\n");
  lines();  // the reload's own line
  g::main_mono->start(test_buttn_2::tetredaingete());
  frames(2);
  EXPECT_EQ(test_buttn_2::sppp.size(), 4u);
  EXPECT_EQ(logged("no built-in texture \"asset/c_pic/キャラ画像/髪f/ない\""), 1u);
  EXPECT_EQ(lines(), std::vector<std::string>{"asset/c_pic/キャラ画像/髪f/ない"});
  platform::log().clear_flow_failed();
}

}  // namespace
}  // namespace grotto::testing
