// The screen size service on a fake display (the resolution asked for; no letterbox in a debug
// run or when the safe area is large enough; a smaller safe area narrows the main camera and
// lays the two letterbox boxes), the staging switch of the curtains, and the mask group with a
// missing picture.

#include <gtest/gtest.h>

#include "core/g_scene.hpp"
#include "core/sub.hpp"
#include "data/save.hpp"
#include "picture/camera_sub.hpp"
#include "picture/masks/g_screen_size.hpp"
#include "picture/masks/kani_mask_group_cls.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "tests/picture/picture_fixture.hpp"

namespace grotto {
namespace {

// Runs the screen size service against a fake display whose three hooks record the requested
// window and return values the test sets. Each test chooses the safe area, resolution and saved
// settings first and then calls the service, because it reads them at that moment. The outcome is
// read from the recorded requests, the main camera and the pictures laid for the letterbox. Two
// further tests cover the curtain time and the mask group on their own.
class ScreenSize : public testing::PictureFixture {
 protected:
  ScreenSize() {
    add_picture("asset/pic/picture/click_square", 100, 100, {255, 255, 255, 255});
    // Saved settings, debug flag and camera size are globals, so they are set here to keep one
    // test's values from reaching the next.
    save::g = save_g();
    d::debag_flag = 0;
    platform::Scene& sc = platform::scene();
    g::camera_m = platform::make_main_camera(sc);
    camera_sub::main::main_camera_size = 360;
    g::screen_hooks.set_resolution = [this](int w, int h, bool full) {
      asked.push_back({w, h, full});
    };
    g::screen_hooks.safe_area = [this] { return safe; };
    g::screen_hooks.display_resolution = [this] { return resolution; };
  }
  // The hooks capture this; left in place they would refer to a destroyed fixture.
  ~ScreenSize() override { g::screen_hooks = {}; }

  struct Ask {
    int w, h;
    bool full;
  };
  std::vector<Ask> asked;
  platform::Vec2 safe{1280, 720};
  platform::Vec2 resolution{1280, 720};
};

TEST_F(ScreenSize, AsksForTheConfiguredWindowAndSetsTheFullScreenDefault) {
  save::g.screen_size_x = 1024;
  save::g.screen_size_y = 576;
  g::screen_size();
  // Stops the test here if no request was recorded, since the lines below index into the list.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].w, 1024);
  EXPECT_EQ(asked[0].h, 576);
  EXPECT_FALSE(asked[0].full);
  // The fresh save had no full-screen entry; the first call stores "0" as its default. The second
  // call then finds "1" and must use it rather than write the default again.
  EXPECT_EQ(save::g.data("フルスクリーンフラグ"), "0");
  save::g.data("フルスクリーンフラグ", "1");
  g::screen_size();
  EXPECT_TRUE(asked[1].full);
  EXPECT_EQ(picture::pic_cach_list.find(g::hyouzi_mask_name), nullptr);
}

TEST_F(ScreenSize, NoLetterboxInADebugRunOrWhenTheSafeAreaIsLargeEnough) {
  // Smaller than the display in both directions, so the debug flag alone is what keeps the
  // letterbox away.
  safe = {1000, 600};
  d::debag_flag = 1;
  g::screen_size();
  EXPECT_EQ(picture::pic_cach_list.find(g::hyouzi_mask_name), nullptr);
  d::debag_flag = 0;
  safe = {1280, 720};
  g::screen_size();
  EXPECT_EQ(picture::pic_cach_list.find(g::hyouzi_mask_name), nullptr);
  EXPECT_EQ(platform::scene().get<platform::Camera>(g::camera_m)->orthographic_size, 360);
}

TEST_F(ScreenSize, SmallerSafeAreaNarrowsTheCameraAndLaysTheLetterbox) {
  resolution = {1280, 720};
  safe = {1152, 720};  // k = min(0.9, 1) = 0.9
  g::screen_size();
  platform::Scene& sc = platform::scene();
  // The factor is 1 + (1 - k) = 1.1, giving 396. Dividing by k would give 400, so the two must not
  // be swapped.
  EXPECT_FLOAT_EQ(sc.get<platform::Camera>(g::camera_m)->orthographic_size, 1.1f * 360);
  // The camera moves left by half the width lost: (1280 - 1152) / 2 = 64, from the centre 640 to
  // 576.
  EXPECT_FLOAT_EQ(sc.local_position(g::camera_m).x, 640 - 64);

  const std::string waku = std::string(g::hyouzi_mask_name) + "マスク枠なまえ";
  const picture::pic_cach* group = picture::pic_cach_list.find(g::hyouzi_mask_name);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->data->layer_no, 95001);
  EXPECT_EQ(group->data->not_layer_get_flag, 1);
  EXPECT_NE(sc.get<platform::SortingGroup>(group->group_obj), nullptr);

  // The frame picture acts as the mask, and the black box below, named with an added "1", is drawn
  // only outside it; together they leave the play area open and cover the border.
  const picture::pic_cach* mask = picture::pic_cach_list.find(waku);
  ASSERT_NE(mask, nullptr);
  const auto* m = sc.get<platform::SpriteMask>(mask->pic_obj_childe);
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->alpha_cutoff, 0.6f);
  EXPECT_EQ(pic_get{}.size(waku, 0, 1).x, 1277);
  EXPECT_EQ(mask->parent_pic_name, g::hyouzi_mask_name);

  const picture::pic_cach* outside = picture::pic_cach_list.find(waku + "1");
  ASSERT_NE(outside, nullptr);
  const auto* r = sc.get<platform::SpriteRenderer>(outside->pic_obj_childe);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->mask_interaction, platform::MaskInteraction::visible_outside);
  EXPECT_EQ(pic_get{}.size(waku + "1", 0, 1).y, 920);
  EXPECT_EQ(pic_get{}.col255(waku + "1", 0), (platform::Color{0, 0, 0, 255}));
  EXPECT_EQ(pic_get{}.zahyou(waku + "1", 0, 0, 0, 0, 0).x, 640);
}

TEST_F(ScreenSize, PointerFollowsTheLetterboxedCamera) {
  // The narrowed camera (size 396, x 576) shows 1.1 units a pixel around its centre: the pointer
  // reads the point drawn under it, not the window-scaled one.
  safe = {1152, 720};
  g::screen_size();
  struct Row {
    float px, py, x, y;
  };
  const Row rows[] = {
      {645, 365, 582, 366},  // 581.5 and 365.5 rounded up
      {5, 715, -122, 751},   // near the left edge: -122.5, 750.5
      {1275, 5, 1275, -30},  // 1274.5, -30.5
  };
  // The pixel size enters the conversion, so it must match the resolution the letterbox was worked
  // out from.
  rt.input.set_screen_size(1280, 720);
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.px) + ", " + std::to_string(r.py));
    rt.input.set_pointer(r.px, r.py);
    platform::Vec3 p = sub::mouse_zahyou();
    EXPECT_FLOAT_EQ(p.x, r.x);
    // The pointer reading lies 5 below the drawn point, so the first row's 366 is expected as 361.
    EXPECT_FLOAT_EQ(p.y, r.y - 5);
  }
}

// A missing entry counts like "0" and keeps the time; "1" turns it into 0.
TEST_F(ScreenSize, StagingOffTakesTheCurtainTimeAway) {
  EXPECT_FLOAT_EQ(g::anmaku_syori_sec(0.5f), 0.5f);
  save::g.data("演出なし", "0");
  EXPECT_FLOAT_EQ(g::anmaku_syori_sec(0.5f), 0.5f);
  save::g.data("演出なし", "1");
  EXPECT_FLOAT_EQ(g::anmaku_syori_sec(0.5f), 0);
}

// Adding the same name again leaves one listing, and a name with no printed picture is left out by
// both add and add_mask. The group's own picture has alpha 0, so it holds its members without
// being seen itself.
TEST_F(ScreenSize, MaskGroupListsANameOnceAndSkipsAMissingPicture) {
  cls_temp::kani_mask_group_cls group("組", 5);
  picture::print("中", "asset/pic/picture/click_square", 6);
  group.add_mask("中", 0.5f);
  group.add_mask("中", 0.5f);
  group.add("ない", 0);
  group.add_mask("ない", 0.5f);
  EXPECT_EQ(group.pic_name_list, (std::vector<std::string>{"中"}));
  EXPECT_EQ(group.oya_pic_name, "組");
  EXPECT_EQ(pic_get{}.col255("組", 0).a, 0);
}

}  // namespace
}  // namespace grotto
