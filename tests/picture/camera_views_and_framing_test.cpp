// Extra cameras and raw images: presets and the base set-up, the scale conversion, fitting and
// the framing flows, mirroring, what the raw image shows (pixels), and that a camera's record
// and texture go with its picture.
#include <gtest/gtest.h>

#include <memory>

#include "capture_fixture.hpp"
#include "core/g_scene.hpp"
#include "picture/camera_sub.hpp"
#include "picture/picture_syori.hpp"

namespace grotto {
namespace {

using platform::Vec2;

class Cameras : public testing::CaptureFixture {
 protected:
  float ortho(const std::string& camera) {
    return sc.get<platform::Camera>((*camera_sub::camera_cach_list.find(camera))->camera_com)
        ->orthographic_size;
  }
  // A framed view over two boxes making a group of 800 x 450 about (240, 135), its mask
  // 1280 x 720 (a mask object without a sprite). Fitted with 20 % room the view's size is
  // 480 + 150 = 630.
  std::shared_ptr<camera_sub::camera_set> framed() {
    auto c = std::make_shared<camera_sub::camera_set>();
    c->kihon_pic_name = "view";
    c->yohaku_size = 100;
    c->saitei_size = 400;
    camera_sub::kihon_set(*c);
    // The mask picture as camera_sub::mask sets it from its table row.
    add_picture("asset/pic/camera_mask/wide", 1280, 720, {255, 255, 255, 255});
    const auto& raw = *camera_sub::rawImage_cach_list.find(c->kanvas_pic_name);
    sc.get<platform::UiImage>(raw.Mask_obj)->sprite =
        picture::load_sprite("asset/pic/camera_mask/wide");
    sc.set_native_size(raw.Mask_obj);
    box("a", 0, 0, 320, 180, 0, 1);
    box("b", 480, 270, 320, 180, 0, 1);
    c->tuidui_pic_name_list = {"a", "b"};
    return c;
  }
};

TEST_F(Cameras, PresetsAndTheBaseSetUp) {
  struct Case {
    int type;
    float size;
    int edge;
  };
  for (Case c : {Case{1, 640, 4096}, Case{2, 450, 2048}, Case{0, 300, 1024}, Case{7, 300, 1024}}) {
    camera_sub::set s(c.type);
    EXPECT_EQ(s.camera_size, c.size);
    EXPECT_EQ(s.RenderTexture_size, c.edge);
  }
  camera_sub::make_camera("plain");
  const auto& plain = **camera_sub::camera_cach_list.find("plain");
  EXPECT_EQ(plain.camera_main_size, 450);
  EXPECT_EQ(plain.RenderTexture_size, 2048);
  EXPECT_EQ(ortho("plain"), 450);
  EXPECT_EQ(entry("plain").obj_oya_type, "type_main_camera");

  camera_sub::camera_set c;
  c.kihon_pic_name = "A";
  c.kihon_camera_size = 300;
  c.layer_no_kiso = 7;
  camera_sub::kihon_set(c);
  EXPECT_EQ(c.camera_pic_name, "A_カメラ");
  EXPECT_EQ(c.kanvas_pic_name, "A_キャンバス");
  const auto& cam = **camera_sub::camera_cach_list.find("A_カメラ");
  EXPECT_EQ(cam.RenderTexture_size, 4096);  // logical; the texture itself is capped
  EXPECT_EQ(cam.outputRenderTexture->width(), platform::max_render_texture_edge);
  EXPECT_EQ(cam.kanbas_pic_name, "A_キャンバス");
  const auto& raw = *camera_sub::rawImage_cach_list.find("A_キャンバス");
  EXPECT_EQ(raw.camera_name, "A_カメラ");
  EXPECT_EQ(sc.rect_size(raw.Raw_obj), (Vec2{600, 600}));
  EXPECT_EQ(sc.rect_size(raw.Mask_obj), (Vec2{4096, 4096}));
  EXPECT_EQ(data("A_キャンバス").layer_no, 7);
  EXPECT_EQ(sc.get<platform::UiRawImage>(raw.Raw_obj)->texture, cam.outputRenderTexture);

  // A mask row that is missing shows the blank picture, at its native size, and sizes are
  // measured on the mask from then on.
  c.mask_DB_name = "無い";
  camera_sub::kihon_set(c);
  const auto& masked = *camera_sub::rawImage_cach_list.find("A_キャンバス");
  EXPECT_EQ(masked.mask_size, (Vec2{100, 100}));
  EXPECT_EQ(entry("A_キャンバス").pic_obj_childe, masked.Mask_obj);
  EXPECT_EQ(pic::get.size("A_キャンバス", 1, 1), (Vec2{100, 100}));
  camera_sub::mask_size("A_キャンバス", {5, 5});  // only while the mask shows no sprite
  EXPECT_EQ(pic::get.size("A_キャンバス", 1, 1), (Vec2{100, 100}));

  camera_sub::camera_set none;
  camera_sub::kihon_set(none);
  EXPECT_TRUE(none.camera_pic_name.empty());
}

TEST_F(Cameras, ScaleBecomesTheOrthographicSizeAndZeroPercentKeepsTheBase) {
  d::d_data_list.clear();
  EXPECT_FLOAT_EQ(camera_sub::camera_size(200, ""), 150);
  EXPECT_EQ(lines_containing("実際のサイズ変更：150=300/200"), 1u);
  EXPECT_FLOAT_EQ(camera_sub::camera_size(0, ""), 300);
  EXPECT_EQ(lines_containing("実際のサイズ変更：300=300/0"), 1u);
  camera_sub::make_camera("cam", camera_sub::set(1));
  EXPECT_FLOAT_EQ(camera_sub::camera_size(50, "cam"), 1280);
  pic::size("cam", 200, 200, 0, 0);
  EXPECT_FLOAT_EQ(ortho("cam"), 320);
  pic::size("cam", 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(ortho("cam"), 640);

  camera_sub::camera_set c;
  c.kihon_camera_size = 640;
  pic::set request = camera_sub::camera_size_henkou_koteiti(c, 320);
  EXPECT_FLOAT_EQ(request.x, 200);
  EXPECT_FLOAT_EQ(request.y, 200);
}

TEST_F(Cameras, FittingWithTheMarginAndTheLeastSize) {
  camera_sub::camera_set c;
  c.kihon_camera_size = 640;
  c.yohaku_size = 100;
  c.saitei_size = 400;
  struct Case {
    Vec2 extent, mask;
    int size;
  };
  for (Case k : {Case{{768, 432}, {1280, 720}, 504}, Case{{120, 120}, {1280, 720}, 400},
                 Case{{-768, 432}, {1280, 720}, 504}, Case{{768, 432}, {0, 720}, -1},
                 Case{{0, 0}, {0, 0}, -1}})
    EXPECT_EQ(camera_sub::camera_size_kasaage_hukumu(c, k.extent, k.mask), k.size)
        << k.extent.x << " in " << k.mask.x;
  EXPECT_EQ(camera_sub::keisan_tuizui_kamera_size({768, 432}, {1280, 720}, 640, 0), 384);
  EXPECT_EQ(camera_sub::keisan_tuizui_kamera_size({768, 432}, {1280, 0}, 640, 0), -1);
  c.saitei_size = 0;
  EXPECT_EQ(camera_sub::camera_size_kasaage_hukumu(c, {120, 120}, {1280, 720}), 139);
}

TEST_F(Cameras, FramingRefitsOnlyWhenTheGroupChangesAndOnceAfterAPause) {
  auto c = framed();
  camera_sub::camera_tuidui(c);
  frames(1);
  EXPECT_EQ(ortho(c->camera_pic_name), 630);
  // Centred across, one scaled margin above the view's bottom edge.
  const float a = 630.0f / 640;
  EXPECT_TRUE(near(point(c->camera_pic_name, 0), {240, 135 + 360 * a - 225 - 100 * a}));

  // Left alone while the group's size stays: a size set from outside survives.
  camera_sub::set_camera_size(c->camera_pic_name, 10);
  pic::idou("a", 10, 0, 0, 0, 0);
  pic::idou("b", 490, 270, 0, 0, 0);
  frames(3);
  EXPECT_EQ(ortho(c->camera_pic_name), 10);
  // A pause, then the view is refitted once as soon as it ends.
  c->tuidui_off = 1;
  frames(2);
  EXPECT_EQ(ortho(c->camera_pic_name), 10);
  c->tuidui_off = 0;
  frames(1);
  EXPECT_EQ(ortho(c->camera_pic_name), 630);
  camera_sub::set_camera_size(c->camera_pic_name, 10);
  frames(2);
  EXPECT_EQ(ortho(c->camera_pic_name), 10);
  // A larger group refits; the end flag stops the flow.
  pic::idou("b", 1290, 360, 0, 0, 0);
  frames(1);
  EXPECT_GT(ortho(c->camera_pic_name), 630);
  c->tuizui_END_flag = 1;
  frames(1);
  pic::idou("b", 2000, 360, 0, 0, 0);
  camera_sub::set_camera_size(c->camera_pic_name, 10);
  frames(2);
  EXPECT_EQ(ortho(c->camera_pic_name), 10);
}

TEST_F(Cameras, AMaskSideOfZeroLeavesTheCameraAlone) {
  auto c = framed();
  const auto& raw = *camera_sub::rawImage_cach_list.find(c->kanvas_pic_name);
  sc.set_rect_size(raw.Mask_obj, {0, 720});
  camera_sub::set_camera_size(c->camera_pic_name, 10);
  camera_sub::camera_tuidui(c);
  frames(3);
  EXPECT_EQ(ortho(c->camera_pic_name), 10);
  EXPECT_EQ(point(c->camera_pic_name, 0), (Vec2{0, 0}));
  c->tuidui_off = 1;
  camera_sub::camera_tuizui_size_henkou(c, 1);
  EXPECT_EQ(c->tuidui_off, 0);
  EXPECT_EQ(ortho(c->camera_pic_name), 10);
}

TEST_F(Cameras, TheTimedRefitMovesToTheFitAndResumesFraming) {
  auto c = framed();
  camera_sub::set_camera_size(c->camera_pic_name, 100);
  c->tuidui_off = 1;
  camera_sub::camera_tuidui(c);  // paused until the refit ends
  camera_sub::camera_tuizui_size_henkou(c, 1);
  // Half-way after half the time (the first step runs in the starting frame).
  frames(14);
  const float t = 15 * dt();
  EXPECT_NEAR(ortho(c->camera_pic_name), static_cast<int>(100 + t * (630 - 100)), 1);
  EXPECT_NEAR(point(c->camera_pic_name, 0).x, t * 240, 1e-2);
  EXPECT_EQ(c->tuidui_off, 1);
  frames(16);
  EXPECT_GT(ortho(c->camera_pic_name), 600);
  frames(2);
  EXPECT_EQ(c->tuidui_off, 0);
  frames(1);
  EXPECT_EQ(ortho(c->camera_pic_name), 630);  // framing has resumed

  // Over 0 seconds (the battle's call) the fit is reached in the first frame.
  camera_sub::set_camera_size(c->camera_pic_name, 100);
  c->tuidui_off = 1;
  camera_sub::camera_tuizui_size_henkou(c, 0);
  EXPECT_EQ(ortho(c->camera_pic_name), 630);
  EXPECT_EQ(c->tuidui_off, 1);
  frames(1);
  EXPECT_EQ(c->tuidui_off, 0);
}

TEST_F(Cameras, FollowingOnePicture) {
  camera_sub::make_camera("cam");
  make("target");
  pic::idou("target", 300, 200, 0, 0, 0);
  camera_sub::tui_zui("cam", "target");
  EXPECT_EQ(point("cam", 0), (Vec2{300, 200}));
  pic::idou("target", 310, 190, 0, 0, 0);
  frames(1);
  EXPECT_EQ(point("cam", 0), (Vec2{310, 190}));
  // The target goes: following ends and the camera stays.
  pic::del("target");
  frames(1);
  EXPECT_TRUE((*camera_sub::camera_cach_list.find("cam"))->tuizui_pic_name.empty());
  make("target");
  frames(1);
  EXPECT_EQ(point("cam", 0), (Vec2{310, 190}));
}

TEST_F(Cameras, MirroringTheMaskAndTheView) {
  add_picture("asset/pic/camera_mask/m", 40, 20, {255, 255, 255, 255});
  camera_sub::make_camera("cam", camera_sub::set(3));
  camera_sub::make_rawImage("raw", "cam", 2);
  const auto& raw = *camera_sub::rawImage_cach_list.find("raw");
  sc.get<platform::UiImage>(raw.Mask_obj)->sprite = picture::load_sprite("asset/pic/camera_mask/m");
  auto turned = [&](platform::Node n) {
    platform::Quat q = sc.local_rotation(n);
    return std::abs(q.y) > 0.9f;  // a half turn about the vertical axis
  };
  camera_sub::hanten("raw", 0, 1);
  EXPECT_TRUE(turned(raw.Mask_obj));
  EXPECT_TRUE(turned(raw.Raw_obj));  // counter-mirrored: the view shows unmirrored
  camera_sub::hanten("raw", 1, 1);
  EXPECT_TRUE(turned(raw.Mask_obj));
  EXPECT_FALSE(turned(raw.Raw_obj));  // mirrored with the mask
  camera_sub::hanten("raw", 0, 0);
  EXPECT_FALSE(turned(raw.Mask_obj));
  EXPECT_FALSE(turned(raw.Raw_obj));
  // Through the picture API: the mask mirrors, the view is shown unmirrored.
  pic::hanten("raw", 1);
  EXPECT_TRUE(turned(raw.Mask_obj));
  EXPECT_TRUE(turned(raw.Raw_obj));
  EXPECT_EQ(data("raw").hanten, 0);
}

TEST_F(Cameras, ARedBoxSeenByTheCameraShowsInTheRawImageWhereZahyouGamenSays) {
  camera_sub::camera_set c;
  c.kihon_pic_name = "v";
  c.kihon_camera_size = 100;
  camera_sub::kihon_set(c);
  pic::idou(c.camera_pic_name, 200, 200, 0, 0, 0);
  pic::idou(c.kanvas_pic_name, 900, 400, 0, 0, 0);
  sprite("box", "asset/pic/red", 230, 180);
  const auto& cam = **camera_sub::camera_cach_list.find(c.camera_pic_name);
  for (float scale : {100.0f, 200.0f}) {
    pic::size(c.camera_pic_name, scale, scale, 0, 0);
    renderer().render_now(sc, cam.camera_com);
    Vec2 shown = camera_sub::zahyou_gamen("box", 0, c);
    float s = scale / 100;
    EXPECT_NEAR(shown.x, 900 + s * (230 - 200.5f), 1e-3);
    EXPECT_NEAR(shown.y, 400 + s * (180 - 199.5f), 1e-3);
    EXPECT_TRUE(near(scene_pixel(shown), red)) << scale;
    // Beside the box's image the view shows the transparent background.
    EXPECT_TRUE(near(scene_pixel({shown.x + 15 * s, shown.y}), clear)) << scale;
  }
  // At orthographic size 0 the raw image's own position.
  camera_sub::set_camera_size(c.camera_pic_name, 0);
  EXPECT_EQ(camera_sub::zahyou_gamen("box", 0, c), (Vec2{900, 400}));
}

TEST_F(Cameras, ACameraNeverDrawsTheRawImageOfItsOwnTexture) {
  camera_sub::make_camera("cam", camera_sub::set(3));
  camera_sub::make_rawImage("raw", "cam", 1);
  sprite("box", "asset/pic/red", 0, 0);
  const auto& cam = **camera_sub::camera_cach_list.find("cam");
  renderer().render_now(sc, cam.camera_com);
  renderer().render_now(sc, cam.camera_com);
  // The raw image lies over the whole view, yet only the box was drawn into the texture.
  platform::Bitmap b = platform::read_pixels(*cam.outputRenderTexture, {0, 0, 1024, 1024});
  EXPECT_TRUE(near(at(b, 512, 512), red));
  EXPECT_TRUE(near(at(b, 100, 100), clear));
}

TEST_F(Cameras, RecordsAndTexturesGoWithTheirPictures) {
  struct Case {
    const char* how;
    std::function<void()> remove;
  };
  for (const Case& k : {Case{"pic::del", [] { pic::del("cam"); }},
                        Case{"camera_sub::del", [] { camera_sub::del("cam"); }},
                        Case{"soft reset", [] { picture::all_end(); }},
                        Case{"replaced", [] { picture::print("cam", "asset/pic/red", 0); }}}) {
    camera_sub::make_camera("cam");
    camera_sub::make_rawImage("raw", "cam", 0);
    std::weak_ptr<platform::Texture> texture =
        (*camera_sub::camera_cach_list.find("cam"))->outputRenderTexture;
    const auto& raw = *camera_sub::rawImage_cach_list.find("raw");
    auto* view = sc.get<platform::UiRawImage>(raw.Raw_obj);
    k.remove();
    EXPECT_FALSE(camera_sub::chk_camera("cam")) << k.how;
    EXPECT_TRUE(texture.expired()) << k.how;
    if (camera_sub::chk_RawImage("raw")) {
      EXPECT_FALSE(view->enabled) << k.how;
    }
    camera_sub::rawImage_del("raw");
    EXPECT_FALSE(camera_sub::chk_RawImage("raw")) << k.how;
    EXPECT_FALSE(pic::chk("raw")) << k.how;
    pic::del("cam");
  }
  // A record answers for its own registration only.
  camera_sub::make_camera("cam");
  std::string id = picture::iD_name_get("cam");
  EXPECT_TRUE(camera_sub::chk_camera("cam", id));
  EXPECT_FALSE(camera_sub::chk_camera("cam", id + "x"));
  EXPECT_FALSE(camera_sub::chk_camera(""));
}

TEST_F(Cameras, TheMainCameraIsAPictureThatShakes) {
  g::camera_m = platform::make_main_camera(sc);
  camera_sub::main::syoki_set();
  EXPECT_EQ(camera_sub::main::main_camera_zahyou, (Vec2{640, 360}));
  EXPECT_EQ(camera_sub::main::main_camera_size, 360);
  EXPECT_EQ(data("メインカメラ").not_layer_get_flag, 2);
  EXPECT_EQ(data("メインカメラ").bairitu_x, 0);
  picture::all_end();
  EXPECT_TRUE(pic::chk("メインカメラ"));

  camera_sub::main::syake(0);
  frames(15);
  EXPECT_NE(point("メインカメラ", -1), (Vec2{640, 360}));
  // Back home about 2.05 seconds after the call.
  frames(static_cast<int>(2.1f / dt()));
  EXPECT_EQ(point("メインカメラ", -1), (Vec2{640, 360}));
  EXPECT_EQ(sc.local_position(g::camera_m).x, 640);
}

}  // namespace
}  // namespace grotto
