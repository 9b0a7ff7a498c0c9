// After-images behind a moving picture (names, layers, tint, timing, takeover and end), shakes
// in slot 2, the zoom container's errors and home, and the cancel button's geometry and entry.
#include <gtest/gtest.h>

#include "capture_fixture.hpp"
#include "picture/pic_extras.hpp"

namespace grotto {
namespace {

using platform::Vec2;

class Extras : public testing::CaptureFixture {
 protected:
  ~Extras() override { pic::extras_hooks = {}; }
  static std::string trail(int n) { return "ざんぞおおおmover_" + std::to_string(n); }
};

TEST_F(Extras, AfterImagesCycleTheirNamesAndLayersTintedAndFading) {
  sprite("mover", "asset/pic/red", 100, 50, 20);
  pic::zanzou_set s;
  s.roop_layer_no = 2;
  pic::zanzou_syori({"mover"}, "mover", 20, {}, s);
  // The first one at once, at the picture's centre, on layer 20 - 1 - 1.
  ASSERT_TRUE(pic::chk(trail(1)));
  EXPECT_EQ(point(trail(1), 0), (Vec2{100, 50}));
  EXPECT_EQ(data(trail(1)).layer_no, 18);
  EXPECT_EQ(data(trail(1)).color255_b, 255);
  EXPECT_EQ(data(trail(1)).color255_r, 0);
  EXPECT_EQ(data(trail(1)).color255_a, 100);
  // Every 0.25 s the next name: 2, then 0 (on layer 19), then 1 again.
  pic::idou("mover", 200, 50, 0, 0, 0);
  const int interval = updates_until(0.25f, dt());
  frames(interval);
  ASSERT_TRUE(pic::chk(trail(2)));
  const std::string second = picture::iD_name_get(trail(2));
  EXPECT_EQ(point(trail(2), 0), (Vec2{200, 50}));
  EXPECT_EQ(data(trail(2)).layer_no, 17);
  EXPECT_LT(data(trail(1)).color255_a, 100);  // fading
  frames(interval);
  ASSERT_TRUE(pic::chk(trail(0)));
  EXPECT_EQ(data(trail(0)).layer_no, 19);
  // Each lives zanzou_sec x roop_layer_no = 0.5 s.
  frames(updates_until(0.5f, dt()) - interval - 1);
  EXPECT_TRUE(pic::chk(trail(2), second));
  frames(2);
  EXPECT_FALSE(pic::chk(trail(2), second));

  // A second loop for the same picture takes over; stopping ends it; made ones fade away.
  pic::zanzou_set other;
  other.zanzou_sec = 10;
  other.zanzou_sec_nokosi = 1;
  pic::zanzou_syori({"mover"}, "mover", 40, {}, other);
  ASSERT_TRUE(pic::chk(trail(1)));
  EXPECT_EQ(data(trail(1)).layer_no, 38);
  frames(20);  // the first loop's next pass has come and gone
  ASSERT_TRUE(pic::chk(trail(1)));
  EXPECT_EQ(data(trail(1)).layer_no, 38);  // the first loop made no more
  EXPECT_FALSE(pic::chk(trail(2)));
  pic::zanzou_syori_stop("mover");
  frames(400);
  EXPECT_FALSE(pic::chk(trail(1)));
  EXPECT_FALSE(pic::chk(trail(2)));
}

TEST_F(Extras, DeletingTheFollowedPictureEndsItsLoop) {
  sprite("mover", "asset/pic/red", 100, 50, 20);
  pic::zanzou_syori({"mover"}, "mover", 20, {}, pic::zanzou_set{});
  pic::del("mover");
  frames(updates_until(0.25f, dt()) + 1);
  EXPECT_FALSE(pic::chk(trail(2)));
}

TEST_F(Extras, ShakesAreMovesOfSlotTwoEndingWhereTheyBegan) {
  make("p");
  pic::idou("p", 50, 60, 0, 0, 0);
  pic::syaiku_set s;
  s.set(1);
  s.syori_sec = 1;
  s.hanten_flag_X = 1;
  auto handles = pic::syaiku("p", s);
  EXPECT_EQ(handles.size(), 5u);
  frames(5);  // 0.2 s: the first move (mirrored) has arrived
  EXPECT_NEAR(data("p").x_itchizi[2], -30, 1e-3);
  frames(40);
  EXPECT_EQ(data("p").x_itchizi[2], 0);
  EXPECT_EQ(data("p").y_itchizi[2], 0);
  EXPECT_EQ(point("p", 0), (Vec2{50, 60}));

  struct Case {
    int type;
    std::vector<Vec2> offsets;
  };
  for (const Case& k :
       {Case{2, {{0, 30}, {0, -30}, {0, 10}, {0, -10}}}, Case{3, {{-5, 10}, {5, 10}, {-5, 10}}},
        Case{4, {{30, 20}, {-30, -20}, {10, 0}, {-10, 0}}}, Case{9, {}}}) {
    s.set(k.type);
    EXPECT_EQ(s.zahyou, k.offsets) << k.type;
  }
  // No offsets: one move back to (0, 0) over the whole time.
  EXPECT_EQ(pic::syaiku("p", s).size(), 1u);
}

TEST_F(Extras, TheZoomContainer) {
  make("p");
  d::d_data_list.clear();
  pic::zoom::add_pic("zoom", "p");
  EXPECT_EQ(lines_containing("ズームキャンバスの無いエラー！[zoom]  pic:p"), 1u);
  picture::zoom_canvas("zoom");
  pic::zoom::add_pic("zoom", "absent");
  EXPECT_EQ(lines_containing("ズームキャンバスのピクチャがないほうのエラー！pic:absent [zoom]"),
            1u);
  pic::idou("p", 30, 40, 0, 0, 0);
  pic::zoom::add_pic("zoom", "p");
  EXPECT_EQ(sc.parent(entry("p").group_obj), entry("zoom").group_obj);
  // At home the container leaves its pictures where they were.
  EXPECT_EQ(sc.world_position(entry("p").pic_obj_zahyou).x, 30);
  pic::idou("zoom", 0, 0, 0, 0, 0);
  pic::zoom::start_zahyo("zoom", 1);
  frames(40);
  EXPECT_EQ(point("zoom", -1), (Vec2{400, 300}));
}

TEST_F(Extras, TheCancelButtonsGeometryAndClickBox) {
  pic::extras_hooks.click_box_list_ko = [] {
    auto box = std::make_shared<sub::str_dic>();
    (*box)["配列NO"] = "";
    return box;
  };
  pic::cansel_botn_cls b = pic::cansel_botn("menu", 100, {1240, 680}, 0, "キャンセル");
  const std::string base = "menu_共通キャンセル_";
  EXPECT_EQ(b.pic_name_list,
            (std::vector<std::string>{base + "_文字", base + "_枠", base + "_クリック"}));
  Vec2 text = pic::get.size(base + "_文字", 0, 1);
  ASSERT_GT(text.x, 0);
  EXPECT_EQ(data(base + "_文字").layer_no, 101);
  EXPECT_EQ(data(base + "_枠").layer_no, 100);
  EXPECT_EQ(data(base + "_クリック").layer_no, 103);
  EXPECT_TRUE(near(point(base + "_文字", 0), {1240, 680}));
  EXPECT_TRUE(near(point(base + "_クリック", 0), {1240, 680}));
  EXPECT_TRUE(near(pic::get.size(base + "_クリック", 0, 1), {text.x + 20, text.y + 20}));
  EXPECT_TRUE(near(pic::get.size(base + "_枠", 0, 1), {text.x + 20, text.y + 20}));

  ASSERT_EQ(b.click_box_datas.size(), 1u);
  const sub::str_dic& entry = **b.click_box_datas.find(0);
  EXPECT_EQ(entry.keys().front(), "配列NO");  // the input layer's entry, filled in
  EXPECT_EQ(*entry.find("配列NO"), base + "_クリック");
  EXPECT_EQ(*entry.find("左クリック"), "キャンセル");
  EXPECT_EQ(*entry.find("優先順位"), "0");
  EXPECT_EQ(*entry.find("右クリック"), "");
  EXPECT_EQ(*entry.find("マウス重ね"), "");
  EXPECT_EQ(*entry.find("ID"), "");
}

}  // namespace
}  // namespace grotto
