// Click effects: the animation over a clicked box, centred, on top and clipped to the box (read
// back as pixels), its pictures gone one frame after the end; the pivot and offset; the end when
// the button goes; del_flag 0; pictures that are no box; the free effect with and without a
// place.
#include <gtest/gtest.h>

#include <memory>

#include "data/db.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/window/window.hpp"
#include "tests/picture/timed_fixture.hpp"

namespace grotto {
namespace {

// The headless window and its renderer, made once for the test program.
platform::Renderer& renderer() {
  struct Gl {
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<platform::Renderer> renderer;
    Gl() {
      platform::WindowOptions options;
      options.title = "click effect test";
      options.headless = true;
      window = std::make_unique<platform::Window>(options);
      renderer = std::make_unique<platform::Renderer>();
    }
  };
  static Gl gl;
  return *gl.renderer;
}

class ClickEffects : public testing::TimedFixture {
 protected:
  ClickEffects() {
    // A sheet of two 300 x 300 cells, red and green.
    platform::Bitmap b(600, 300);
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 600; ++x) {
        std::uint8_t* p = b.at(x, y);
        p[0] = x < 300 ? 255 : 0;
        p[1] = x < 300 ? 0 : 255;
        p[2] = 0;
        p[3] = 255;
      }
    files["asset/pic/anime_pic/test/ring"] = platform::encode_png(b);
    add_picture("asset/pic/under", 600, 300, {0, 0, 255, 255});
    add_picture("asset/pic/picture/click_square", 100, 100, {255, 255, 255, 255});
    cls_db::anime a;
    a.full_path = "asset/pic/anime_pic/test/ring";
    a.x_bunkatu = 2;
    a.size_x = a.size_y = 100;
    a.pattern_set_list.emplace_back(1, 1, 0.2f, 0.0f, 0);
    a.pattern_set_list.emplace_back(2, 1, 0.2f, 0.0f, 0);
    db::DB_anime = {};
    db::DB_anime["クリック試験"] = a;
  }
  ~ClickEffects() override { db::DB_anime = {}; }

  // A box button of 200 x 60 centred on (100, 50) on layer 10.
  void button(const std::string& name) {
    dorrow::dorrow_set box;
    box.x = 100;
    box.y = 50;
    box.size_x = 200;
    box.size_y = 60;
    box.pivot = 0;
    dorrow::pic_box(name, box, 10, 10);
  }

  // The scene around (100, 50), 400 x 200 units at one pixel per unit.
  platform::Bitmap shot() {
    platform::Scene& sc = platform::scene();
    renderer();
    platform::Node cam = sc.create("test camera");
    sc.set_local_position(cam, {100, 50, -10});
    platform::Camera* c = sc.add<platform::Camera>(cam);
    c->orthographic_size = 100;
    c->background = {0, 0, 0, 0};
    c->target = platform::Texture::render_target(400, 200);
    renderer().render_now(sc, cam);
    platform::Bitmap out = platform::read_pixels(*c->target, {0, 0, 400, 200});
    sc.destroy(cam);
    return out;
  }
  // The colour at a world point of shot(): 'r', 'g', 'b' for a pure channel, '0' for nothing.
  static char at(const platform::Bitmap& image, float x, float y) {
    const std::uint8_t* p =
        image.at(static_cast<int>(x - 100 + 200), static_cast<int>(y - 50 + 100));
    if (p[3] < 10) return '0';
    if (p[0] > 200 && p[1] < 30 && p[2] < 30) return 'r';
    if (p[1] > 200 && p[0] < 30 && p[2] < 30) return 'g';
    if (p[2] > 200 && p[0] < 30 && p[1] < 30) return 'b';
    return '?';
  }

  static const std::vector<std::string>& effect_pictures() {
    static const std::vector<std::string> names = {"btnクリックアニメ_親", "btnアニッマスク",
                                                   "btnアニッmezikkou"};
    return names;
  }
  int effect_pictures_present() {
    int n = 0;
    for (const std::string& name : effect_pictures()) n += pic::chk(name);
    return n;
  }
};

TEST_F(ClickEffects, AnimationPlaysCentredOnTopClippedToTheBoxThenItsPicturesGo) {
  picture::print("under", "asset/pic/under", 50);
  pic::idou("under", 100, 50, 0, 0, 0);
  button("btn");
  auto s = std::make_shared<click_kani_eff::set_kani>();
  click_kani_eff::main("btn", "クリック試験", s);
  EXPECT_EQ(s->END_FLAG, 2);
  EXPECT_EQ(effect_pictures_present(), 3);
  EXPECT_EQ(s->pic_name_list, (std::vector<std::string>{"btnアニッマスク", "btnアニッmezikkou"}));
  EXPECT_EQ(pic::get.layer_no("btnアニッmezikkou", 0, 0), 70);
  EXPECT_EQ(pic::get.layer_no("btnアニッマスク", 0, 0), 60);

  frames(1);
  platform::Bitmap image = shot();
  for (auto [x, y] : {std::pair{100.0f, 50.0f}, {5.0f, 25.0f}, {195.0f, 75.0f}})
    EXPECT_EQ(at(image, x, y), 'r') << x << ", " << y;
  // Outside the box the picture below shows: the animation is clipped.
  for (auto [x, y] : {std::pair{100.0f, 90.0f}, {100.0f, 10.0f}, {-10.0f, 50.0f}, {210.0f, 50.0f}})
    EXPECT_EQ(at(image, x, y), 'b') << x << ", " << y;

  int f = 0;
  while (s->END_FLAG != 0 && f < 100) {
    frames(1);
    ++f;
    if (f == updates_until(0.2f, dt()) + 2) {
      EXPECT_EQ(at(shot(), 100, 50), 'g');
    }
  }
  EXPECT_EQ(s->END_FLAG, 0);
  EXPECT_EQ(effect_pictures_present(), 3);
  frames(1);
  EXPECT_EQ(effect_pictures_present(), 0);
  EXPECT_TRUE(pic::chk("btn"));
  EXPECT_EQ(at(shot(), 100, 50), 'b');
}

TEST_F(ClickEffects, PivotOffsetScaleAndAlphaPlaceTheAnimation) {
  button("btn");
  auto s = std::make_shared<click_kani_eff::set_kani>();
  s->pivot = 1;
  s->anime_zurasi_x = 10;
  s->anime_size_x = 50;
  s->alpfa = 100;
  click_kani_eff::main("btn", "クリック試験", s);
  const pic_data& d = data("btnアニッmezikkou");
  EXPECT_EQ(d.x, 10);  // 10 to the right of the top-left corner (0, 80)
  EXPECT_EQ(d.y, 80);
  EXPECT_EQ(d.bairitu_x, 50);
  EXPECT_EQ(d.bairitu_y, 100);
  EXPECT_EQ(d.color255_a, 100);
}

TEST_F(ClickEffects, DeletingTheButtonEndsTheEffectWithinAFrame) {
  button("btn");
  auto s = std::make_shared<click_kani_eff::set_kani>();
  click_kani_eff::main("btn", "クリック試験", s);
  frames(2);
  pic::del("btn");
  frames(1);
  EXPECT_EQ(s->END_FLAG, 0);
  frames(1);
  EXPECT_EQ(effect_pictures_present(), 0);

  // Unless the effect is told to outlive it.
  button("btn");
  s = std::make_shared<click_kani_eff::set_kani>();
  s->oomoto_kietara_del_NO_flag = 1;
  click_kani_eff::main("btn", "クリック試験", s);
  frames(2);
  pic::del("btn");
  frames(3);
  EXPECT_EQ(s->END_FLAG, 2);
}

TEST_F(ClickEffects, DelFlagZeroKeepsThePicturesAfterTheEnd) {
  button("btn");
  auto s = std::make_shared<click_kani_eff::set_kani>();
  s->del_flag = 0;
  click_kani_eff::main("btn", "クリック試験", s);
  frames(2 * updates_until(0.2f, dt()) + 5);
  EXPECT_EQ(s->END_FLAG, 0);
  frames(3);
  EXPECT_EQ(effect_pictures_present(), 3);
}

TEST_F(ClickEffects, PicturesThatAreNoBoxGetNothing) {
  make("plain");
  auto s = std::make_shared<click_kani_eff::set_kani>();
  click_kani_eff::main("plain", "クリック試験", s);
  click_kani_eff::main("absent", "クリック試験", s);
  frames(1);
  EXPECT_EQ(s->END_FLAG, 1);
  EXPECT_EQ(picture::pic_cach_list.size(), 1u);
}

TEST_F(ClickEffects, FreeEffectNeedsATargetOrAPlace) {
  auto none = std::make_shared<click_kani_eff::set>();
  click_kani_eff::main2("クリック試験", none);
  auto gone = std::make_shared<click_kani_eff::set>();
  gone->taget_pic_name = "absent";
  d::forget_told_errors();  // a text is told once per scene: the second call starts afresh
  click_kani_eff::main2("クリック試験", gone);
  EXPECT_EQ(lines_containing("かんいあにめえらー：対象のピクチャがないよ"), 2u);
  EXPECT_EQ(none->END_FLAG, 1);
  EXPECT_EQ(gone->END_FLAG, 1);
  EXPECT_TRUE(picture::pic_cach_list.empty());

  // A place without a mask: unclipped at the point, its picture deleted at the end.
  auto free = std::make_shared<click_kani_eff::set>();
  free->taget_set = std::make_shared<click_kani_eff::set::taget>();
  free->taget_set->zahyou = {300, 200};
  click_kani_eff::main2("クリック試験", free);
  EXPECT_EQ(free->END_FLAG, 2);
  EXPECT_EQ(free->pic_name_kiso, "簡易マスククリックアニメ");
  EXPECT_EQ(free->laner_no_kiso, 10);
  const std::string N = "簡易マスククリックアニメアニッmezikkou";
  EXPECT_EQ(free->pic_name_list, std::vector<std::string>{N});
  EXPECT_EQ(data(N).x, 300);
  EXPECT_EQ(data(N).y, 200);
  EXPECT_EQ(pic::get.layer_no(N, 0, 0), 11);
  frames(2 * updates_until(0.2f, dt()) + 3);
  EXPECT_EQ(free->END_FLAG, 0);
  EXPECT_TRUE(picture::pic_cach_list.empty());

  // Over a named picture: a mask box of its size, all pictures deleted at the end.
  button("target");
  auto over = std::make_shared<click_kani_eff::set>();
  over->taget_pic_name = "target";
  over->pic_name_kiso = "F";
  click_kani_eff::main2("クリック試験", over);
  EXPECT_EQ(over->pic_name_list,
            (std::vector<std::string>{"Fクリックアニメ_親", "Fアニッマスク", "Fアニッmezikkou"}));
  EXPECT_EQ(pic::get.size("Fアニッマスク", 0, 1), (platform::Vec2{200, 60}));
  pic::del("target");
  frames(1);
  EXPECT_EQ(over->END_FLAG, 0);
  EXPECT_TRUE(picture::pic_cach_list.empty());
}

}  // namespace
}  // namespace grotto
