// The composition capture through the renderer: one PNG per new set of background pictures with
// the background's pixels, numbered per output name in the run's folder; moving or recolouring
// gives no capture, a set met again in a later file gives none, a failed capture is logged,
// counted and its key kept, and an output name or folder that would leave the data folder is
// refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/g_scene.hpp"
#include "core/game_settings.hpp"
#include "data/save_adv.hpp"
#include "devtools/play_daihon_5sasie_syuturyoku.hpp"
#include "platform/files/file_system.hpp"
#include "platform/files/image_file.hpp"
#include "tests/picture/capture_fixture.hpp"

namespace grotto {
namespace {

namespace fs = std::filesystem;

// The red picture fills the 1280 by 720 capture and the blue one covers only part of it.
// resources_folder and save::adv are globals that outlive a test, so the constructor sets them and
// the destructor puts them back.
class Captures : public testing::CaptureFixture {
 protected:
  Captures() {
    add_picture("asset/pic/bg_red", 1280, 720, {255, 0, 0, 255});
    add_picture("asset/pic/bg_blue", 200, 100, {0, 0, 255, 255});
    resources = folder / "res";
    fs::create_directories(resources / "asset/text");
    game_settings::resources_folder = resources.string();
    save::adv = save_adv();
  }
  ~Captures() override {
    game_settings::resources_folder.clear();
    save::adv = save_adv();
  }
  void scene(const std::string& name, const std::string& text) {
    std::ofstream(resources / "asset/text" / (name + ".txt"), std::ios::binary) << text;
  }
  // Called by the tests that need a capture to succeed; the failure test leaves it out.
  void camera() {
    g::came_copy_name = "001G_画像コピー用カメラ";
    camera_sub::make_camera(g::came_copy_name);
  }
  // The PNG files of the run's folder, by name.
  std::vector<std::string> pictures() const {
    std::vector<std::string> out;
    const fs::path base = folder / "Z5提出用挿絵" / conv.mnowin_flode;
    // directory_iterator throws on a missing folder, and its order is unspecified, hence the sort
    // below.
    if (!fs::exists(base)) return out;
    for (const auto& e : fs::directory_iterator(base)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  platform::Image png(const std::string& name) const {
    auto bytes = platform::read_file((folder / "Z5提出用挿絵" / conv.mnowin_flode / name).string());
    return platform::decode_image(bytes);
  }
  static rgba pixel(const platform::Image& image, int x, int y) {
    // Four bytes per pixel, row after row: (5, 5) in a 1280 wide image starts at (5 * 1280 + 5) *
    // 4 = 25620. The point must lie inside the image.
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }

  fs::path resources;
  play_daihon_5sasie_syuturyoku conv;
};

TEST_F(Captures, OnePicturePerNewSetOfBackgroundsWithTheirPixels) {
  camera();
  // Block by block: no background, red alone (000), red only changed in place (no picture), red
  // plus blue (001). The last block restores the red picture first, because its colour is expected
  // in the corner of the second capture.
  scene("one",
        "＄文章\nnothing yet\n＊＊＊＊\n"
        "＄背景＿asset/pic/bg_red\n＄文章\na\n＊＊＊＊\n"
        "＄背景移動＿0_0\n＄背景カラー＿0_0_0\n＄背景サイズ＿50_50\n＄背景透明度＿10\n＄文章\nb\n"
        "＊＊＊＊\n"
        "＄背景移動＿640_360\n＄背景カラー＿255_255_255\n＄背景サイズ＿100_100\n"
        "＄背景透明度＿255\n＄背景対象＿1\n＄背景＿asset/pic/bg_blue\n＄ウェイト\n");
  scene("two", "＄背景全部削除\n＄背景＿asset/pic/bg_red\n＄ウェイトエフェクト\n");
  conv.file_ADD("one", "ep1");
  conv.file_ADD("asset/text/two", "ep2");
  conv.zikkou();
  EXPECT_EQ(conv.mnowin_flode.size(), std::string("yyyy_MM_dd＿hh_mm_ss/").size());
  ASSERT_EQ(pictures(), (std::vector<std::string>{"000_ep1.png", "001_ep1.png"}));
  const platform::Image first = png("000_ep1.png");
  ASSERT_EQ(first.width, 1280);
  ASSERT_EQ(first.height, 720);
  EXPECT_TRUE(near(pixel(first, 640, 360), red));
  EXPECT_TRUE(near(pixel(first, 5, 5), red));
  const platform::Image second = png("001_ep1.png");
  // Blue is 200 by 100 around (640, 360), so it spans x 540 to 740 and y 310 to 410 and leaves (5,
  // 5) red.
  EXPECT_TRUE(near(pixel(second, 640, 360), blue));
  EXPECT_TRUE(near(pixel(second, 5, 5), red));
  EXPECT_EQ(conv.kekka_dic.size(), 2u);
  EXPECT_EQ(lines_containing("全部削除！"), 1u);
  EXPECT_EQ(conv.syuturyoku_sasie_list, (std::vector<std::string>{"aaaaa_背景_0"}));
}

TEST_F(Captures, AnOutputNameThatIsNoFileNameIsRefusedAndNothingLeavesTheFolder) {
  play_daihon::failed_writes = 0;
  camera();
  scene("s", "＄背景＿asset/pic/bg_red\n＄文章\na\n");
  for (const char* out : {"../../../../../Captures_outside", "../../../x", "a/b", "..", ".", ""})
    conv.file_ADD("s", out);
  conv.file_ADD("s", "ok");
  conv.zikkou();
  for (const char* out : {"../../../../../Captures_outside", "../../../x", "a/b", "..", "."}) {
    EXPECT_EQ(lines_containing(std::string("ファイル名にできない名前です;") + out + ":<<<"), 1u)
        << out;
  }
  // Five names found in the log plus the empty one, which is checked through this count only.
  EXPECT_EQ(play_daihon::failed_writes, 6);
  // A refused entry must not record the set of pictures: "ok" uses the same scene and would
  // otherwise find it known and get no file.
  EXPECT_EQ(pictures(), std::vector<std::string>{"000_ok.png"});
  // Where the names would lead behind the number: "000_../../../x.png" climbs from the run's
  // folder to Z5提出用挿絵, and the longer name two levels further, beside the data folder.
  EXPECT_FALSE(fs::exists(folder / "Z5提出用挿絵/x.png"));
  EXPECT_FALSE(fs::exists(folder.parent_path() / "Captures_outside.png"));

  play_daihon_5sasie_syuturyoku up;
  up.syuturyoku_flade = "./Z5提出用挿絵/../../";
  up.file_ADD("s", "up");
  up.zikkou();
  EXPECT_EQ(lines_containing("データフォルダの外には書き出しません;./Z5提出用挿絵/../../"), 1u);
  EXPECT_EQ(play_daihon::failed_writes, 7);
}

// Both texts show the same set. The key is kept although the capture failed, so the second text
// does not try again and the error appears once.
TEST_F(Captures, AFailedCaptureIsLoggedAndItsKeyKept) {
  scene("s", "＄背景＿asset/pic/bg_red\n＄文章\na\n＊＊＊＊\n＄文章\nb\n");
  conv.file_ADD("s", "s");
  conv.zikkou();  // no copy camera
  EXPECT_EQ(lines_containing("コピーエラー"), 1u);
  EXPECT_TRUE(pictures().empty());
  EXPECT_EQ(conv.kekka_dic.size(), 1u);
  EXPECT_EQ(conv.file_roop_dic.at("s"), 0);
}

}  // namespace
}  // namespace grotto
