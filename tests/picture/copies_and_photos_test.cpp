// Picture copies, screen photos and snapshots through the renderer: the square capture centred
// on the group, missing and repeated names, layers given back also after a failure, the photo's
// scaled PNG and its path rules, one kept photo texture, clamped snapshots, icon groups.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "capture_fixture.hpp"
#include "core/file_cont.hpp"
#include "core/g_scene.hpp"
#include "picture/pic_copy.hpp"
#include "platform/files/file_system.hpp"
#include "platform/render/texture.hpp"

namespace grotto {
namespace {

using platform::Vec2;

// Both pictures of this fixture touch at x = 150: with centres at 75 and 225 and a joint box 300
// wide, the left one covers 0 to 150 and the right one 150 to 300. The sizes, pixel positions and
// layers expected in the tests follow from this, so moving a picture here changes them.
class Copies : public testing::CaptureFixture {
 protected:
  Copies() {
    // Two pictures whose box is 300 x 120: red on the left, blue on the right.
    sprite("left", "asset/pic/red_wide", 75, 60, 3);
    sprite("right", "asset/pic/blue_wide", 225, 60, 4);
    // One object gets scene layer 5 while the others stay on 0. Code that put every object back on
    // layer 0 after a capture would therefore fail expect_layers_back.
    sc.set_layer(entry("left").pic_obj_childe, 5);
    // The name has to be set before the camera is made, since the camera is made under it and the
    // photo tests look it up in camera_cach_list by the same name.
    g::came_copy_name = "001G_画像コピー用カメラ";
    camera_sub::make_camera(g::came_copy_name);
  }
  // The result shares ownership, so a test that holds it keeps the texture alive even after its
  // picture is deleted.
  platform::TextureRef texture_of(const std::string& name) {
    return sc.get<platform::SpriteRenderer>(entry(name).pic_obj_childe)->sprite.texture;
  }
  int layer_of(platform::Node n) { return sc.layer(n); }
  // Every object of the two sources is back on its own layer.
  void expect_layers_back() {
    EXPECT_EQ(layer_of(entry("left").pic_obj_childe), 5);
    EXPECT_EQ(layer_of(entry("left").group_obj), 0);
    EXPECT_EQ(layer_of(entry("right").pic_obj_childe), 0);
    EXPECT_EQ(layer_of(entry("right").group_obj), 0);
  }
  // Counts the cameras whose names carry the capture prefix; each match adds 1 through the bool.
  // The fixture's own copy camera has another prefix and is not counted, so 0 after a capture
  // means that no temporary camera was left in the list.
  static std::size_t capture_cameras() {
    std::size_t n = 0;
    for (const auto& [name, cam] : camera_sub::camera_cach_list)
      n += name.starts_with("00コピージャメラ");
    return n;
  }
  platform::Image png(const std::filesystem::path& path) {
    auto bytes = platform::read_file(path.string());
    return platform::decode_image(bytes);
  }
};

TEST_F(Copies, TwoPicturesBecomeOneSquareSpriteCentredOnTheirBox) {
  // The missing name stands between the two real ones, so the copy has to skip it and go on rather
  // than stop there.
  pic::copy(std::vector<std::string>{"left", "missing", "right"}, "copy", 7);
  ASSERT_TRUE(pic::chk("copy"));
  EXPECT_EQ(data("copy").layer_no, 7);
  platform::TextureRef t = texture_of("copy");
  // The square's side is the longer side of the 300 x 120 box. The group's 120 rows sit in the
  // middle, from (300 - 120) / 2 = 90 up to 210, which is why y = 150 hits the pictures while 40
  // and 260 are empty.
  ASSERT_EQ(t->width(), 300);
  ASSERT_EQ(t->height(), 300);
  platform::Bitmap b = platform::read_pixels(*t, {0, 0, 300, 300});
  EXPECT_TRUE(near(at(b, 75, 150), red));
  EXPECT_TRUE(near(at(b, 225, 150), blue));
  EXPECT_TRUE(near(at(b, 150, 40), clear));   // below the group
  EXPECT_TRUE(near(at(b, 150, 260), clear));  // above it
  expect_layers_back();
  EXPECT_EQ(capture_cameras(), 0u);
  // {150, 60} is the centre of the joint box, so this form is expected to give the same width as
  // the one without a point.
  pic::copy(std::vector<std::string>{"left", "right"}, "copy2", 7, {150, 60}, {});
  EXPECT_EQ(texture_of("copy2")->width(), 300);

  // The copy's texture is its own and goes with the picture.
  std::weak_ptr<platform::Texture> kept = t;
  // The test's own reference has to go first; otherwise the weak pointer could not expire,
  // whatever the deletion did.
  t.reset();
  pic::del("copy");
  EXPECT_TRUE(kept.expired());
}

TEST_F(Copies, AFailedCaptureGivesEveryLayerBackAndLogs) {
  renderer_slot().reset();  // no renderer: the render step fails
  // Emptied once, so the counts below add up over the three failing calls: 1, 2, 3.
  d::d_data_list.clear();
  // With "left" listed twice, its second visit can find the temporary capture layer in place of 5.
  // Giving the layers back must still end at the value from before the first visit.
  pic::copy(std::vector<std::string>{"left", "right", "left"}, "copy", 7);
  EXPECT_FALSE(pic::chk("copy"));
  EXPECT_EQ(lines_containing("コピーエラー"), 1u);
  expect_layers_back();
  EXPECT_EQ(capture_cameras(), 0u);
  pic::copy_screen_photo({"left", "right"}, folder.string() + "/x", 50);
  EXPECT_EQ(lines_containing("コピーエラー"), 2u);
  expect_layers_back();
  // Nothing to copy: nothing made, one line.
  renderer();
  // The renderer is there again, so this failure comes from the empty group and not from the
  // render step.
  pic::copy("missing", "copy", 7);
  EXPECT_FALSE(pic::chk("copy"));
  EXPECT_EQ(lines_containing("コピーエラー"), 3u);
}

TEST_F(Copies, AScreenPhotoIsAScaledPngAndItsPathRules) {
  // The picture stands in the centre of a 1280 x 720 screen; at 25 percent the photo is 1280 x
  // 0.25 = 320 by 720 x 0.25 = 180.
  sprite("middle", "asset/pic/red_wide", 640, 360, 2);
  // Nothing in this test creates photos/new, so the photo call has to make the directories itself.
  const std::string base = folder.string() + "/photos/new/shot";
  struct Case {
    std::string path, file;
  };
  // The first path has no ending and gains .png, the second already has it and is used as it
  // stands. Different file names keep the first photo from satisfying the second check.
  for (const Case& k : {Case{base, base + ".png"}, Case{base + "2.png", base + "2.png"}}) {
    pic::copy_screen_photo({"middle", "middle"}, k.path, 25);
    ASSERT_TRUE(std::filesystem::exists(k.file)) << k.path;
    platform::Image image = png(k.file);
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 180);
    // The picture shows in the middle (rows top first); the corner is empty.
    const std::uint8_t* mid = &image.rgba[(90 * 320 + 160) * 4];
    // Four bytes make a pixel, so mid starts at byte (90 * 320 + 160) * 4 = 115840. Offset 0 is
    // red and 2 is blue, and rgba[3] is the alpha of the first pixel.
    EXPECT_GT(mid[0], 200);
    EXPECT_LT(mid[2], 50);
    EXPECT_EQ(image.rgba[3], 0);
  }
  EXPECT_FALSE(std::filesystem::exists(base + "2.png.png"));
  // Listed twice, it keeps the layer it had before.
  EXPECT_EQ(layer_of(entry("middle").pic_obj_childe), 0);
  EXPECT_EQ(layer_of(entry("middle").pic_obj), 0);
}

TEST_F(Copies, RepeatedPhotosReuseTheCopyCamerasTexture) {
  pic::copy_screen_photo({"left"}, folder.string() + "/a", 10);
  // Held weakly so that the test does not keep the texture alive: if a later photo replaced it,
  // lock() would give null and the comparison below would fail.
  std::weak_ptr<platform::Texture> first =
      (*camera_sub::camera_cach_list.find(g::came_copy_name))->outputRenderTexture;
  for (int i = 0; i < 3; ++i) pic::copy_screen_photo({"left"}, folder.string() + "/a", 10);
  const auto& cam = **camera_sub::camera_cach_list.find(g::came_copy_name);
  EXPECT_EQ(cam.outputRenderTexture, first.lock());
  EXPECT_EQ(cam.outputRenderTexture->width(), 2048);
  EXPECT_EQ(cam.camera_main_size, 1024);
  EXPECT_EQ(cam.RenderTexture_size, 1024);
  // Between photos the camera component has to stay disabled, although its texture is kept.
  EXPECT_FALSE(sc.get<platform::Camera>(cam.camera_com)->enabled);
}

TEST_F(Copies, AFailedWriteIsLoggedAndLeavesNoFile) {
  // The failure is injected into global state, so std::nullopt has to clear it before any later
  // write that should succeed.
  platform::inject_write_failure_for_tests(platform::WriteStep::rename);
  d::d_data_list.clear();
  pic::copy_screen_photo({"left"}, folder.string() + "/fail", 50);
  platform::inject_write_failure_for_tests(std::nullopt);
  EXPECT_EQ(lines_containing("コピーエラー"), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder / "fail.png"));
  expect_layers_back();
  // The ready-texture form passes file errors on.
  platform::Bitmap b(4, 2);
  auto tex = platform::Texture::from_bitmap(b, true);
  platform::inject_write_failure_for_tests(platform::WriteStep::write);
  EXPECT_THROW(pic::copy_screen_photo_gamen_screen(*tex, folder.string() + "/t"),
               platform::FileError);
  platform::inject_write_failure_for_tests(std::nullopt);
  // The same call succeeds once the failure is cleared. The path has no ending, so this form adds
  // .png too, and the width is that of the 4 x 2 bitmap, with no scaling.
  pic::copy_screen_photo_gamen_screen(*tex, folder.string() + "/t");
  EXPECT_EQ(png(folder / "t.png").width, 4);
}

TEST_F(Copies, SnapshotsOfAnOddSizedGroupReadInsideTheirTexture) {
  sprite("odd_group", "asset/pic/odd", 300, 300, 2);
  d::d_data_list.clear();
  pic::copy_pic_hozon({"odd_group"});
  EXPECT_EQ(lines_containing("だすよ"), 1u);
  EXPECT_EQ(lines_containing("コピーエラー"), 0u);
  const auto dir = folder / "キャラ画像写真フォルダ";
  ASSERT_TRUE(std::filesystem::is_directory(dir));
  std::vector<std::filesystem::path> files;
  // The test does not know the name the snapshot gets, so it lists the folder and requires exactly
  // one file.
  for (const auto& f : std::filesystem::directory_iterator(dir)) files.push_back(f.path());
  ASSERT_EQ(files.size(), 1u);
  platform::Image image = png(files[0]);
  EXPECT_EQ(image.width, 100);  // 2 x int(101 / 2)
  EXPECT_EQ(image.height, 100);
  EXPECT_EQ(capture_cameras(), 0u);
  // Nothing to capture: nothing written, one line.
  pic::copy_pic_hozon({"missing"});
  EXPECT_EQ(lines_containing("コピーエラー"), 1u);
  // A default-made directory_iterator is the end iterator, so the distance is the number of
  // entries: still the one from the first snapshot.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(Copies, TwoCharacterSnapshotsCycleTheirCaptureLayer) {
  auto one = std::make_shared<picture::chara_cach>();
  one->pic_name_oya = "left";
  one->pic_name_list = {"left"};
  one->chara_size = {150, 120};
  auto two = std::make_shared<picture::chara_cach>();
  two->pic_name_list = {"right"};
  // Starting at 29 brings the turn of the counter into three calls: 29 goes to 30, 30 goes back to
  // 20, and 20 goes to 21.
  pic::aaa = 29;
  std::vector<int> layers;
  for (int i = 0; i < 3; ++i) {
    // The second character has neither a parent name nor a size set, and its snapshot must still
    // be written.
    pic::copy_pic_hozon_chara2(one, two, "two", 0);
    layers.push_back(pic::aaa);
  }
  EXPECT_EQ(layers, (std::vector<int>{30, 20, 21}));
  EXPECT_TRUE(std::filesystem::exists(folder / "キャラ画像写真フォルダ" / "two.png"));
  expect_layers_back();
  // A null character is logged and not dereferenced. The list was not cleared before, so a count
  // of 1 also shows that the three calls above logged no copy error.
  pic::copy_pic_hozon_chara(nullptr, "none", 0);
  EXPECT_EQ(lines_containing("コピーエラー"), 1u);
}

// The photo is taken at (0, 0) at 100 %; the character then stands where it stood at its size,
// also when the capture fails.
TEST_F(Copies, ACharacterSnapshotLeavesTheCharacterWhereItStood) {
  auto one = std::make_shared<picture::chara_cach>();
  one->pic_name_oya = "left";
  one->pic_name_list = {"left"};
  one->chara_size = {150, 120};
  // Position and scale differ on each axis, so swapped axes show up as well as values left at the
  // photo's (0, 0) and 100 percent.
  pic::idou("left", -310, 120, 0, 0, 0);
  pic::size("left", 40, 60, 0, 0);
  const auto where = [] { return pic::get.zahyou("left", -1, 1, 0, 0, 0); };
  const auto scale = [] { return pic::get.bairitu100("left", 1); };
  // The successful pass has to come first, because the renderer is dropped in the second and not
  // made again.
  for (bool fails : {false, true}) {
    if (fails) renderer_slot().reset();
    d::d_data_list.clear();
    pic::copy_pic_hozon_chara(one, "one", 0);
    EXPECT_EQ(lines_containing("コピーエラー"), fails ? 1u : 0u);
    EXPECT_FLOAT_EQ(where().x, -310);
    EXPECT_FLOAT_EQ(where().y, 120);
    EXPECT_FLOAT_EQ(scale().x, 40);
    EXPECT_FLOAT_EQ(scale().y, 60);
    expect_layers_back();
  }
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(folder / "キャラ画像写真フォルダ"), {}), 1);
}

TEST_F(Copies, IconGroupsWithAndWithoutTheirParts) {
  add_picture("asset/pic/icon64", 64, 64, {255, 255, 255, 255});
  pic::print_icon_set none;
  // A name left from an earlier call has to go even when the set has no icon part, or the list
  // would name pictures this call did not make.
  none.pic_name_list = {"stale"};
  pic::icon_print(none);
  EXPECT_TRUE(none.pic_name_list.empty());

  pic::print_icon_set s;
  s.pic_name_kihon = "ic";
  s.layer_no_kihon = 10;
  s.zentai_size = {50, 100};
  s.icon_path = cls_temp::icon_pic{};
  s.icon_path->icon_path_list = {"asset/pic/icon64", "asset/pic/icon64"};
  pic::icon_print(s);
  EXPECT_EQ(s.pic_name_list, (std::vector<std::string>{"ic_アイコン_0", "ic_アイコン_1"}));
  EXPECT_TRUE(s.pic_name_haikei.empty());
  // With base layer 10, this icon lies on 13 and the background made further down on 11, so the
  // background stays behind it.
  EXPECT_EQ(data("ic_アイコン_1").layer_no, 13);
  EXPECT_TRUE(near(pic::get.size("ic_アイコン_0", 0, 1), {16, 32}));

  s.icon_path->haikei_path = "asset/pic/icon64";
  // Printing the same set again rebuilds its name list instead of adding to it, with the
  // background now in front of the icons.
  pic::icon_print(s);
  EXPECT_EQ(s.pic_name_haikei, "ic_背景");
  EXPECT_EQ(s.pic_name_list.front(), "ic_背景");
  EXPECT_EQ(data("ic_背景").layer_no, 11);
  // The background is a little larger than the icons, 17 x 34 against 16 x 32, and both keep the
  // 50 : 100 ratio of zentai_size.
  EXPECT_TRUE(near(pic::get.size("ic_背景", 0, 1), {17, 34}));
}

}  // namespace
}  // namespace grotto
