// The layer table and its records: registration identity and defaults, registration order,
// the selectors of base, slot and effective values, variant titles and part registration.
#include <gtest/gtest.h>

#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture_fixture.hpp"

namespace grotto {
namespace {

// Drives the picture layer table through its free functions and reads results back from three
// places: the table entry, the picture data it points to, and the scene. Tests first print a
// picture under a name, since the getters look everything up by that name, then change the data in
// place and compare what the getters compute. The later tests fill a character record by hand and
// check how it picks one title from a list and files its parts. The table and scene are global, so
// each test relies on the fixture for a known start.
class LayerTable : public testing::PictureFixture {
 protected:
  LayerTable() { add_picture("asset/pic/picture/box", 20, 10, {255, 255, 255, 255}); }
  pic_get get;
};

TEST_F(LayerTable, RecreatedNameGetsANewIdDefaultsAndTheLastPlace) {
  std::string first = picture::print("a", "box", 3);
  picture::print("b", "box", 3);
  // Position, colour and grid are moved off their defaults first, so the checks after the second
  // print show a fresh record and not leftovers of the old one.
  data("a").x = 50;
  data("a").color255_r = 10;
  entry("a").pattern_x = 4;
  std::string again = picture::print("a", "box", 7);

  EXPECT_NE(again, first);
  EXPECT_EQ(again.rfind("a", 0), 0u);  // name + time ID
  EXPECT_EQ(picture::iD_name_get("a"), again);
  EXPECT_EQ(picture::pic_cach_list.keys(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(platform::scene().roots().size(), 2u);  // the old root went with the old entry

  // Taken after the second print on purpose: that print replaces the entry, so a reference from
  // before it would not describe the new record.
  const picture::pic_cach& e = entry("a");
  EXPECT_EQ(e.pic_name, "a");
  EXPECT_EQ(std::vector<int>({e.pattern_x, e.pattern_y, e.now_pattern_x, e.now_pattern_y}),
            std::vector<int>({1, 1, 1, 1}));
  EXPECT_TRUE(e.ko_pic.empty());
  EXPECT_EQ(e.parent_pic_name, "");
  const pic_data& d = *e.data;
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(platform::Color({d.color255_r, d.color255_g, d.color255_b, d.color255_a}),
            platform::Color({255, 255, 255, 255}));
  EXPECT_EQ(d.bairitu_x, 100);
  EXPECT_EQ(d.bairitu_y, 100);
  EXPECT_EQ(d.layer_no, 7);
  EXPECT_EQ(d.pivot, 0);
  EXPECT_EQ(d.not_layer_get_flag, 0);
}

TEST_F(LayerTable, EntriesAreValuesAndShareTheirPictureState) {
  picture::print("a", "box", 0);
  // The copy has its own plain fields but points to the same picture data. A change to a plain
  // field such as delete_group therefore needs insert_or_assign to reach the table, while a change
  // through data is seen at once.
  picture::pic_cach copy = entry("a");
  copy.delete_group = "group";
  copy.data->x = 12;
  EXPECT_EQ(entry("a").delete_group, "");  // not stored back
  EXPECT_EQ(data("a").x, 12);              // shared
  picture::pic_cach_list.insert_or_assign("a", copy);
  EXPECT_EQ(entry("a").delete_group, "group");
}

TEST_F(LayerTable, IdNamesOfAbsentNamesAreEmpty) {
  picture::print("a", "box", 0);
  EXPECT_EQ(picture::iD_name_get("missing"), "");
  EXPECT_EQ(picture::iD_name_get(""), "");
  EXPECT_EQ(picture::iD_name_get_sokkou("missing"), "");
  EXPECT_EQ(picture::iD_name_get_sokkou("a"), entry("a").ID_name);
}

// Selector 1 reads the base, selector n from 2 up reads slot n - 2 + 1, and 0 combines base and
// slots. Position, colour and angle add up: x is 10 + 1 + 2 + 3 + 4 + 5 = 25. Scale multiplies
// instead: the slots sum to -50, so 200 * (100 - 50) / 100 = 100.
TEST_F(LayerTable, SelectorsReadTheBaseASlotOrTheEffectiveValue) {
  picture::print("a", "box", 0);
  pic_data& d = data("a");
  d.x = 10;
  d.x_itchizi = {1, 2, 3, 4, 5};
  d.y = -10;
  d.y_itchizi = {0, 0, 0, 0, 100};
  d.bairitu_x = 200;
  d.bairitu_x_itchizi = {10, 0, 0, 0, -60};  // (100 + -50) / 100
  d.bairitu_y = 50;
  d.color255_r = 200;
  d.color255_r_itchizi = {10, 20, 40};
  d.color255_a = 255;
  d.color255_a_itchizi = {0, 100, 0};  // not clamped
  d.rol_x = 5;
  d.rol_x_itchizi = 1;
  d.rol_y = 6;
  d.rol_y_itchizi = 2;
  d.rol_z = 30;
  d.rol_z_itchizi = {1, 2, 3, 4};
  d.layer_no = 10;
  d.layer_no_itichizi = 3;

  // One expected result per selector. The layer has a single temporary value, so selector 2 gives
  // that 3, while selector 5 gives the sum 10 + 3 = 13.
  struct Row {
    int selector;
    float x, y, scale_x, scale_y, red, alpha;
    platform::Vec3 angles;
    int layer;
  };
  const Row rows[] = {
      {1, 10, -10, 200, 50, 200, 255, {5, 6, 30}, 10},  // base
      {2, 2, 0, 0, 0, 20, 100, {1, 2, 2}, 3},           // slot 1 alone
      {5, 5, 100, -60, 0, 0, 0, {1, 2, 0}, 13},         // slot 4 (colour and angle
                                                        // have no slot 4)
      {0, 25, 90, 100, 50, 270, 355, {6, 8, 40}, 13},   // effective
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.selector);
    platform::Vec3 at = get.zahyou("a", -1, r.selector, 0, 0, 0);
    EXPECT_FLOAT_EQ(at.x, r.x);
    EXPECT_FLOAT_EQ(at.y, r.y);
    platform::Vec3 s = get.bairitu100("a", r.selector);
    EXPECT_FLOAT_EQ(s.x, r.scale_x);
    EXPECT_FLOAT_EQ(s.y, r.scale_y);
    EXPECT_FLOAT_EQ(s.z, 1);  // the local z scale of the scale transform
    EXPECT_FLOAT_EQ(get.col255("a", r.selector).r, r.red);
    EXPECT_FLOAT_EQ(get.col255("a", r.selector).a, r.alpha);
    EXPECT_EQ(get.rol("a", r.selector), r.angles);
    EXPECT_EQ(get.layer_no("a", r.selector, 0), r.layer);
  }
  // The 0-1 form is the effective 355 divided by 255, so it can exceed 1; a caller that needs a
  // real opacity has to clamp it.
  EXPECT_FLOAT_EQ(get.col01("a", 0).a, 355.0f / 255);
  EXPECT_FLOAT_EQ(get.bairitu01("a", 1).x, 2);
}

// A lookup that finds no entry returns zeros or an empty list instead of failing. For colours that
// means alpha 0 as well, and for scale 0 rather than 100, so a caller cannot tell a missing
// picture from one with zero values.
TEST_F(LayerTable, AbsentPicturesGiveNeutralValues) {
  EXPECT_EQ(get.zahyou("none", 1, 0, 0, 0, 1), platform::Vec3{});
  EXPECT_EQ(get.size("none", 0, 1), platform::Vec2{});
  EXPECT_EQ(get.bairitu100("none", 0), platform::Vec3{});
  EXPECT_EQ(get.col255("none", 0), platform::Color({0, 0, 0, 0}));
  EXPECT_EQ(get.col01("", 0), platform::Color({0, 0, 0, 0}));
  EXPECT_EQ(get.rol("none", 0), platform::Vec3{});
  EXPECT_EQ(get.layer_no("none", 0, 1), 0);
  EXPECT_EQ(get.pattern("none"), platform::Vec2{});
  EXPECT_TRUE(get.ko_list("none", nullptr).empty());
}

// Needs no printed picture: the title lists are filled directly on the record.
class VariantTitles : public testing::PictureFixture {
 protected:
  picture::chara_cach chara;
};

// The number picks the entry by remainder: 7 with three titles gives index 1, the second one. A
// title that is not registered, or whose list is empty, comes back unchanged, which also avoids a
// remainder by zero.
TEST_F(VariantTitles, ChooseByRanSuModuloTheCount) {
  chara.motion_data["歩く"] = {"歩く_1", "歩く_2", "歩く_3"};
  chara.motion_data["立つ"] = {"立つ_1"};
  chara.motion_data["空"] = {};
  chara.hyouzyou_data["笑う"] = {"笑う_a", "笑う_b", "笑う_c"};
  chara.buki_anime["斬る"] = {"斬る_a", "斬る_b", "斬る_c"};
  EXPECT_EQ(chara.get_motion_titile("歩く", 7), "歩く_2");
  // In C++ -1 % 3 is -1, which is no valid index; the result has to wrap to 2, the third title.
  EXPECT_EQ(chara.get_motion_titile("歩く", -1), "歩く_3");  // never outside the list
  EXPECT_EQ(chara.get_motion_titile("立つ", 7), "立つ_1");
  EXPECT_EQ(chara.get_motion_titile("立つ", 12345), "立つ_1");
  EXPECT_EQ(chara.get_motion_titile("座る", 7), "座る");
  EXPECT_EQ(chara.get_motion_titile("空", 7), "空");
  EXPECT_EQ(chara.get_hyouzyou_titile("笑う", 7), "笑う_b");
  EXPECT_EQ(chara.get_BUkianime_titile("斬る", 7), "斬る_b");
  EXPECT_EQ(lines_containing("モーションたいとる：斬るvs ランス7"), 1u);
  EXPECT_EQ(lines_containing("モーションたいとる：りすといち：1"), 1u);
  EXPECT_EQ(chara.get_BUkianime_titile("突く", 7), "突く");
  // Exactly one such line after all the calls above: the weapon lookup logs its miss, the motion
  // misses on 座る and 空 do not.
  EXPECT_EQ(lines_containing("モーションたいとる：ないよ"), 1u);
}

TEST_F(VariantTitles, VoicesDrawFromTheSeededSequence) {
  chara.VOICE_data["声"] = {"声_1", "声_2", "声_3"};
  chara.VOICE_data["一つ"] = {"一つ_1"};
  // Two generators with the same seed must give the same ten draws, so the choice depends on the
  // generator passed in and on nothing else.
  sub::ran_seed a(7), b(7);
  std::vector<std::string> first, second;
  for (int i = 0; i < 10; ++i) {
    first.push_back(chara.get_VOICE_titile("声", &a));
    second.push_back(chara.get_VOICE_titile("声", &b));
  }
  EXPECT_EQ(first, second);
  for (const std::string& v : first) EXPECT_TRUE(v == "声_1" || v == "声_2" || v == "声_3");
  EXPECT_EQ(chara.get_VOICE_titile("一つ", &a), "一つ_1");
  EXPECT_EQ(chara.get_VOICE_titile("なし", &a), "なし");
}

// The key is the main name plus "_" and the number, or the bare name when the number is 0. The
// third argument of add_pic replaces the record's own layer, and a last argument of 1 files the
// part in the temporary list, so 目_1 can stand in both lists at once.
TEST_F(VariantTitles, AddPicKeysPartsByMainNameAndNumber) {
  platform::Scene& sc = platform::scene();
  platform::Node oya = sc.create("oya"), ko = sc.create("ko", oya);
  // Registers the parent under the name set in pic_name_oya, so the parts added below have an
  // entry whose ko_pic can list them.
  picture::chara_chah_sets("chara", oya, ko, "", 0);
  chara.pic_name_oya = "chara";

  cls_temp::chara_parts_data eye;
  eye.main_parts_name = "目";
  eye.parts_no = 1;
  eye.layer_no = 99;
  cls_temp::chara_parts_data mouth;
  mouth.main_parts_name = "口";
  mouth.parts_no = 0;
  chara.add_pic("目pic", eye, 5, 0);
  chara.add_pic("口pic", mouth, 6, 0);
  chara.add_pic("目temp", eye, 7, 1);
  chara.add_pic("目pic", eye, 8, 0);  // replaces the standing record, lists the name once

  EXPECT_EQ(chara.parts_pic_data_list.keys(), (std::vector<std::string>{"目_1", "口"}));
  EXPECT_EQ(chara.parts_pic_data_list.find("目_1")->layer_no, 8);
  EXPECT_EQ(eye.layer_no, 99);  // the caller's record is copied
  EXPECT_EQ(chara.parts_pic_data_list_itizi.keys(), (std::vector<std::string>{"目_1"}));
  EXPECT_EQ(chara.parts_pic_data_list_itizi.find("目_1")->layer_no, 7);
  EXPECT_EQ(chara.pic_name_list, (std::vector<std::string>{"目pic", "口pic", "目temp"}));
  // Grouped by main name without the number, and across both the standing and the temporary list.
  EXPECT_EQ(*chara.chara_parts_dic_pic_name_list.find("目"),
            (std::vector<std::string>{"目pic", "目temp"}));
  EXPECT_EQ(entry("chara").ko_pic.keys(), (std::vector<std::string>{"目pic", "口pic", "目temp"}));
}

}  // namespace
}  // namespace grotto
