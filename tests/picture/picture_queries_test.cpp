// Queries: points at pivots by kind, parent offsets, sizes in the scene, layers and listings,
// durations and fitting scales, and the guards against a size of zero.
#include <gtest/gtest.h>

#include <memory>

#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture_fixture.hpp"

namespace grotto {
namespace {

using platform::Vec2;
using platform::Vec3;

// Fixture for the queries, with two pictures of known size: "wide" has half sizes 100 and 50,
// "box" 5 and 5. Many tests write straight into the picture's data without moving its nodes, which
// shows whether a query reads the data or the scene.
class Queries : public testing::PictureFixture {
 protected:
  Queries() {
    add_picture("asset/pic/picture/wide", 200, 100, {255, 255, 255, 255});
    add_picture("asset/pic/picture/box", 10, 10, {255, 255, 255, 255});
  }

  // A composite-character container of that size, its position stored at `pivot`.
  void chara(const std::string& name, Vec2 size, int pivot, float x, float y) {
    // A container needs two records under one name: the entry made by chara_chah_sets and the
    // chara_cach that holds its size. The position goes into the data alone; the nodes stay where
    // they are.
    platform::Scene& sc = platform::scene();
    platform::Node oya = sc.create(name), ko = sc.create("ko", oya);
    picture::chara_chah_sets(name, oya, ko, "", 0);
    auto record = std::make_shared<picture::chara_cach>();
    record->chara_size = size;
    picture::pic_Zchara_cach_list.insert_or_assign(name, record);
    data(name).pivot = pivot;
    data(name).x = x;
    data(name).y = y;
  }

  // Leaves z out; depth has its own checks where it matters.
  void expect_xy(Vec3 got, float x, float y) {
    EXPECT_FLOAT_EQ(got.x, x);
    EXPECT_FLOAT_EQ(got.y, y);
  }

  platform::Scene& sc = platform::scene();
  pic_get get;
};

TEST_F(Queries, PointsOfASpriteAndACharacterContainer) {
  picture::print("s", "wide", 0);
  chara("c", {40, 30}, 1, 10, 20);
  chara("m", {40, 30}, 1, 10, 20);
  data("m").hanten = 1;
  struct Row {
    const char* name;
    int type;
    float x_point, y_point;
    float x, y;
  };
  // For "s", x_point and y_point are half sizes from the centre with the sign turned round:
  // x_point 1 gives -100. Type 9 ignores them. "c" keeps its top-left corner at (10, 20), so its
  // centre is 10 + 40 / 2 = 30 and 20 - 30 / 2 = 5. The mirrored "m" lies a whole width, 40,
  // further right, with its centre at 70.
  const Row rows[] = {
      {"s", 1, 0, 0, -100, 50}, {"s", 3, 0, 0, 100, -50}, {"s", 0, 1, 0, -100, 0},
      {"s", 0, 0, 0, 0, 0},     {"s", 9, 1, 1, 0, 0},     {"s", -5, -1, 1, 100, -50},
      {"c", 0, 0, 0, 30, 5},    {"c", 2, 0, 0, 50, 20},   {"c", 9, 0, 0, 30, 5},
      {"c", 7, 0, 0, 30, -10},  {"m", 0, 0, 0, 70, 5},    {"m", 1, 0, 0, 50, 20},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.name) + " " + std::to_string(r.type));
    expect_xy(get.zahyou(r.name, r.type, 0, r.x_point, r.y_point, 1), r.x, r.y);
  }
  EXPECT_FLOAT_EQ(get.zahyou("s", 1, 0, 0, 0, 1).z, 0);
  picture::print("deep", "wide", 12);
  // The depth is the negated layer, for whichever point is asked.
  EXPECT_FLOAT_EQ(get.zahyou("deep", 0, 0, 0, 0, 1).z, -12);
}

TEST_F(Queries, ChildAddsItsParentsRawPositionOnlyForTheEffectiveValueWithOyaFlag) {
  picture::print("parent", "box", 0);
  picture::print("child", "box", 0);
  pic::oya_set("parent", "child", 0);
  data("parent").x = 100;
  data("child").x = 5;
  data("child").x_itchizi[1] = 2;
  // The parent's 100 plus the child's own 5 plus 2 from its offset slot. Without the last flag the
  // parent drops out and 7 remains.
  expect_xy(get.zahyou("child", -1, 0, 0, 0, 1), 107, 0);
  expect_xy(get.zahyou("child", 0, 0, 0, 0, 1), 107, 0);
  expect_xy(get.zahyou("child", -1, 0, 0, 0, 0), 7, 0);
  // 1 asks for the base position alone and 2 for the slot x_itchizi[1] alone. The parent is left
  // out here even though the flag is set.
  expect_xy(get.zahyou("child", -1, 1, 0, 0, 1), 5, 0);
  expect_xy(get.zahyou("child", -1, 2, 0, 0, 1), 2, 0);
  // The parent's parent counts too; a cycle of parents does not recurse for ever.
  picture::print("top", "box", 0);
  pic::oya_set("top", "parent", 0);
  data("top").x = 1000;
  expect_xy(get.zahyou("child", -1, 0, 0, 0, 1), 1107, 0);
  // Closes the ring child, parent, top, child by hand. The next two calls check no value; they
  // pass by returning.
  entry("top").parent_pic_name = "child";
  get.zahyou("child", -1, 0, 0, 0, 1);
  get.layer_no("child", 0, 1);
}

TEST_F(Queries, SpriteSizeIsItsBoxInTheSceneWithRotationAndParentScale) {
  picture::print("parent", "box", 0);
  picture::print("s", "wide", 0);
  EXPECT_EQ(get.size("s", 0, 1), Vec2({200, 100}));
  // Turned by 90 degrees, the 200 x 100 picture covers a box of 100 x 200. The parent's scale of 2
  // then makes it 200 x 400.
  sc.set_local_euler(entry("s").pic_obj_rote, {0, 0, 90});
  pic::oya_set("parent", "s", 0);
  // The child hangs under the group's holder, the parent's root object now.
  sc.set_local_scale(entry("parent").group_obj, {2, 2, 1});
  Vec2 size = get.size("s", 0, 1);
  // A tolerance is needed because the turn goes through float trigonometry and does not give exact
  // corners.
  EXPECT_NEAR(size.x, 200, 1e-3);
  EXPECT_NEAR(size.y, 400, 1e-3);
}

TEST_F(Queries, SizesByKindAndUnscaled) {
  picture::print_nyuryoku_old("in", 0, 9);  // 123 x 35
  data("in").bairitu_x = 200;
  data("in").bairitu_y = 0;
  // Scales are percentages: 123 at 200 is 246, and 35 at 0 is 0. The unscaled query on the next
  // line gives 123 again on x, but the height cannot be won back from a scale of 0.
  EXPECT_EQ(get.size("in", 0, 1), Vec2({246, 0}));
  EXPECT_EQ(get.size("in", 1, 1), Vec2({123, 0}));  // scale 0 on y gives 0 there
  chara("c", {40, 30}, 0, 0, 0);
  data("c").bairitu_x = 50;
  EXPECT_EQ(get.size("c", 0, 1), Vec2({20, 30}));
  EXPECT_EQ(get.size("c", 1, 1), Vec2({40, 30}));
  // The entry is still there, but without its chara_cach there is no size to read, and the answer
  // is zero instead of a failure.
  picture::pic_Zchara_cach_list.erase("c");
  EXPECT_EQ(get.size("c", 0, 1), Vec2({}));
  picture::print("t", "wide", 0);
  auto group = std::make_shared<pic_data::tokusyu_text_data>();
  group->moto_size = {50, 20};
  // With this flag the group's own size, 50 x 20, counts instead of the sprite's 200 x 100. At 200
  // percent the width is 100.
  group->moto_size_kotei_flag = 1;
  data("t").tokusyu_text = group;
  data("t").bairitu_x = 200;
  EXPECT_EQ(get.size("t", 0, 1), Vec2({100, 20}));
  EXPECT_EQ(get.size("t", 1, 1), Vec2({50, 20}));
  // With the text group gone the sprite's size in the scene counts again, 200 x 100, and this flag
  // halves it. bairitu_x is still 200 but does not enter, since the nodes were not scaled.
  entry("t").tokusyu_waku_bai_hyouzi = 1;
  data("t").tokusyu_text = nullptr;
  EXPECT_EQ(get.size("t", 0, 1), Vec2({100, 50}));  // halved
}

TEST_F(Queries, CameraKindsAnswerFromTheirRecords) {
  picture::print("cam", "box", 0);
  // The entry is made as an ordinary picture and then relabelled, so the query has to go by
  // obj_oya_type. With no camera record yet, the size is zero.
  entry("cam").obj_oya_type = "type_main_camera";
  EXPECT_EQ(get.size("cam", 0, 0), Vec2({}));
  auto record = std::make_shared<camera_sub::camera_cach>();
  record->camera_obj = sc.create("Camera");
  sc.add<platform::Camera>(record->camera_obj)->orthographic_size = 250;
  record->camera_main_size = 300;
  camera_sub::camera_cach_list.insert_or_assign("cam", record);
  // The scaled query reads the live camera, 250, the unscaled one the stored main size, 300.
  // Either value stands for both width and height.
  EXPECT_EQ(get.size("cam", 0, 0), Vec2({250, 250}));
  EXPECT_EQ(get.size("cam", 1, 0), Vec2({300, 300}));

  picture::print("raw", "box", 0);
  entry("raw").obj_oya_type = "type_main_camera_canvas";
  data("raw").bairitu_x = 50;
  camera_sub::rawImage_cach raw;
  raw.Mask_obj = sc.create("mask_image");
  raw.Raw_obj = sc.create("RawImage");
  sc.add<platform::UiImage>(raw.Mask_obj);
  sc.set_rect_size(raw.Mask_obj, {400, 200});
  sc.set_rect_size(raw.Raw_obj, {800, 600});
  camera_sub::rawImage_cach_list.insert_or_assign("raw", raw);
  EXPECT_EQ(get.size("raw", 1, 0), Vec2({800, 600}));  // the mask shows no sprite
  EXPECT_EQ(get.size("raw", 0, 0), Vec2({400, 600}));
  // Once the mask shows a sprite, the mask's size, 400 x 200, takes over from the raw image's 800
  // x 600.
  sc.get<platform::UiImage>(raw.Mask_obj)->sprite = picture::load_sprite("box");
  EXPECT_EQ(get.size("raw", 1, 0), Vec2({400, 200}));
}

TEST_F(Queries, PercentOfTheParentWritesTwoLinesAndGuardsAZeroParent) {
  picture::print("parent", "wide", 0);
  picture::print("child", "box", 0);
  pic::oya_set("parent", "child", 0);
  d::d_data_list.clear();
  // With 0 as the last argument the size comes in percent of the parent: 10 / 200 is 5 and 10 /
  // 100 is 10.
  EXPECT_EQ(get.size("child", 0, 0), Vec2({5, 10}));
  ASSERT_EQ(d::d_data_list.size(), 2u);
  EXPECT_NE(d::d_data_list[0].msg.find("syutokuサイズ：(10, 10)"), std::string::npos);
  EXPECT_NE(d::d_data_list[1].msg.find("親サイズ：(200, 100)"), std::string::npos);
  EXPECT_EQ(d::d_data_list[0].err_flag, 0);  // dumps, not errors: no run shows them
  EXPECT_EQ(d::d_data_list[1].err_flag, 0);
  // Gives the parent a width of 0, by which the child's width cannot be divided. The answer is
  // then 0 on that axis.
  sc.set_local_scale(entry("parent").pic_obj_childe, {0, 1, 1});
  sc.set_local_scale(entry("child").pic_obj_childe, {1, 1, 1});
  Vec2 guarded = get.size("child", 0, 0);
  EXPECT_EQ(guarded.x, 0);
}

TEST_F(Queries, EnclosingBoxOfSeveralPictures) {
  picture::print("a", "box", 0);  // -5..5
  picture::print("b", "wide", 0);
  data("b").x = 100;  // 0..200 by -50..50
  // The unknown name is passed over. The other two span -5 to 200 by -50 to 50, hence the width of
  // 205 and the middle at 97.5.
  std::vector<std::string> names{"a", "b", "absent"};
  expect_xy(get.zahyou(names, 1), -5, 50);
  expect_xy(get.zahyou(names, 3), 200, -50);
  expect_xy(get.zahyou(names, 6), 200, 0);
  expect_xy(get.zahyou(names, 0), 97.5f, 0);
  EXPECT_EQ(get.size(names), Vec2({205, 100}));
  EXPECT_EQ(get.size(std::vector<std::string>{"absent"}), Vec2({}));
}

TEST_F(Queries, LayersListingsAndDescendants) {
  for (auto [name, layer] : std::vector<std::pair<const char*, int>>{
           {"l3", 3}, {"l5", 5}, {"l10", 10}, {"l11", 11}, {"lm5", -5}}) {
    picture::print(name, "box", layer);
  }
  // The two bounds may come in either order and both count as inside, so 3 and 11 are out while 5
  // and 10 are in.
  EXPECT_EQ(get.layer_picname(10, 5), (std::vector<std::string>{"l5", "l10"}));
  EXPECT_EQ(get.layer_picname(5, 5), (std::vector<std::string>{"l5"}));
  EXPECT_EQ(get.max_layer(), 11);
  data("l11").not_layer_get_flag = 1;
  EXPECT_EQ(get.max_layer(), 10);
  data("l11").not_layer_get_flag = -1;  // only > 0 leaves the search
  EXPECT_EQ(get.max_layer(), 11);
  // Matches the start of the name, so "l1" finds "l10" and "l11" although no picture is called
  // just that.
  EXPECT_EQ(get.pic_serch_front("l1"), (std::vector<std::string>{"l10", "l11"}));

  picture::pic_cach_list.clear();
  picture::print("a", "box", -5);
  picture::print("b", "box", -2);
  // The layers here are -5 and -2, yet the answer is 0: the maximum does not go below zero.
  EXPECT_EQ(get.max_layer(), 0);
  pic::oya_set("a", "b", 0);
  data("b").layer_no_itichizi = 1;
  // The child's -2, its temporary 1 and the parent's -5 make -6. With 2 the temporary part is
  // returned alone, without the parent.
  EXPECT_EQ(get.layer_no("b", 0, 1), -6);
  EXPECT_EQ(get.layer_no("b", 2, 1), 1);
}

TEST_F(Queries, KoListOnACycleListsEachPictureOnce) {
  for (const char* n : {"p", "c1", "c2", "g"}) picture::print(n, "box", 0);
  pic::oya_set("p", "c1", 0);
  pic::oya_set("p", "c2", 0);
  pic::oya_set("c1", "g", 0);
  // g lists its grandparent again.
  entry("g").ko_pic.insert_or_assign("p", "p");
  std::vector<std::string> excluded{"c2"};
  // The walk goes down one branch before the next: c1, then its child g, then p, which g lists.
  // The starting picture appears because it is reached again as a child.
  EXPECT_EQ(get.ko_list("p", &excluded), (std::vector<std::string>{"c1", "g", "p"}));
  // The caller's list also serves as the record of what was visited: names found are appended to
  // it, so a list passed in does not come back unchanged.
  EXPECT_EQ(excluded, (std::vector<std::string>{"c2", "c1", "g", "p"}));
  EXPECT_EQ(get.ko_list("p", nullptr), (std::vector<std::string>{"c1", "g", "p", "c2"}));
}

TEST_F(Queries, DurationsOfMoves) {
  pic::set request;
  request.x = -300;
  request.y = 10;
  // The longer axis decides: 300 / 100 = 3, cut to the maximum of 2. The sign of a distance does
  // not matter, and a tiny move is raised to the minimum of 0.1.
  EXPECT_FLOAT_EQ(get.sokudo_get(request, 100, 0.1f, 2), 2);
  EXPECT_FLOAT_EQ(get.sokudo_get(50, 100, 0.1f, 2), 0.5f);
  EXPECT_FLOAT_EQ(get.sokudo_get(-50, 100, 0.1f, 2), 0.5f);
  EXPECT_FLOAT_EQ(get.sokudo_get(1, 100, 0.1f, 2), 0.1f);
  // 120 / 100 = 1.2. The length of the diagonal, about 123.7, would give 1.24.
  EXPECT_FLOAT_EQ(get.sokudo_get(Vec2{30, -120}, 100, 0.1f, 2), 1.2f);
}

TEST_F(Queries, FittingScalesAndTheirZeroGuards) {
  picture::print_nyuryoku_old("t", 0, 34);  // 389.5 wide
  platform::Scene& s = sc;
  s.set_rect_size(entry("t").pic_obj_childe, {400, 50});
  // 200 of 400 is 50 percent, and -1 sets no limit on the height. The next line shows that a text
  // which already fits is not enlarged: a limit of 500 leaves 100.
  EXPECT_EQ(get.mozi_tyousei_size("t", 200, -1, 0), Vec2({50, 100}));
  EXPECT_EQ(get.mozi_tyousei_size("t", 500, 25, 0), Vec2({100, 50}));
  // Unlike the fitting above, this one also enlarges: a height of 50 brought to 100 is 200
  // percent.
  EXPECT_EQ(get.size_biritu("t", 200, 100), Vec2({50, 200}));
  // A width of 0 would be a divisor in both functions. That axis falls back to 100 percent, while
  // the height is still worked out.
  s.set_rect_size(entry("t").pic_obj_childe, {0, 50});
  EXPECT_EQ(get.mozi_tyousei_size("t", -0.5f, -1, 0), Vec2({100, 100}));
  EXPECT_EQ(get.size_biritu("t", 200, 100), Vec2({100, 200}));
  EXPECT_EQ(get.size_biritu("absent", 200, 100), Vec2({100, 100}));
}

TEST_F(Queries, DifferencesAndSmallHelpers) {
  picture::print("s", "wide", 0);
  data("s").x = 10;
  EXPECT_EQ(get.zahyou_sabun(Vec2{1, 2}, Vec2{4, 6}), Vec2({3, 4}));
  // The difference is target less point. The top-left corner lies at 10 - 100 = -90 and 50, so
  // reaching (0, 0) takes (90, -50).
  EXPECT_EQ(get.zahyou_sabun("s", 1, Vec2{0, 0}), Vec2({90, -50}));
  EXPECT_EQ(get.zahyou_sabun("s", 3), Vec2({-100, 50}));
  EXPECT_EQ(get.zahyou_sabun("s", 0), Vec2({}));
  EXPECT_EQ(get.zahyou_sabun("absent", 3), Vec2({}));
  // An unknown picture counts as standing at the origin, so the target itself comes back.
  EXPECT_EQ(get.zahyou_sabun("absent", 3, Vec2{4, 5}), Vec2({4, 5}));
  platform::scene().set_local_position(entry("s").pic_obj, {7, 8, 0});
  // This one adds the node's local position, (7, 8), to the numbers given. The x of 10 stored in
  // the data plays no part.
  EXPECT_EQ(picture::get_pic_zahyou_sabun("s", 1, 2), Vec2({8, 10}));
  EXPECT_EQ(picture::get_pic_zahyou_sabun("absent", 1, 2), Vec2({1, 2}));
  // Swaps left and right: 6 with 8, 3 to 4. The top-centre 5 and numbers without a mirrored
  // partner come back as they are.
  EXPECT_EQ(get.pivot_reavece(6), 8);
  EXPECT_EQ(get.pivot_reavece(5), 5);
  EXPECT_EQ(get.pivot_reavece(3), 4);
  EXPECT_EQ(get.pivot_reavece(12), 12);
  EXPECT_EQ(picture::set_col_no(255, 0, 51), platform::Color({1, 0, 0.2f, 1}));
  EXPECT_EQ(picture::set_col_no(platform::Color{0, 0, 0, 51}), platform::Color({0, 0, 0, 0.2f}));
}

TEST_F(Queries, RotationToShowFollowsMirroring) {
  picture::print("s", "box", 0);
  data("s").rol_z = 30;
  data("s").rol_y = 45;
  // A quaternion and its negative are the same turn, so the absolute value of the dot product is
  // compared with 1.
  auto same = [](platform::Quat a, platform::Quat b) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::fabs(std::fabs(dot) - 1) < 1e-5f;
  };
  // rol_y is 45 but stays out unless the last argument is 1.
  EXPECT_TRUE(same(get.rol_quate("s", 0, 0), platform::Quat::euler({0, 0, 30})));
  EXPECT_TRUE(same(get.rol_quate("s", 0, 1), platform::Quat::euler({0, 45, 30})));
  data("s").hanten = 1;
  // Mirroring is a half turn about y, and the z angle changes its sign with it: 30 becomes -30.
  EXPECT_TRUE(same(get.rol_quate("s", 0, 0), platform::Quat::euler({0, 180, -30})));
  EXPECT_TRUE(same(get.rol_quate("absent", 0, 0), platform::Quat{}));
}

}  // namespace
}  // namespace grotto
