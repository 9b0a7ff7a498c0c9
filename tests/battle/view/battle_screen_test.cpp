// The battle screen over the game's own content: the set-up of two combatants (positions,
// mirroring, panel and HP number points, full and empty gauges, faces), a panel drawn twice, a
// class without a face, the status texts, the layer of a raised combatant, the phase boxes with
// a stub generator, the turn caption, END, and the whole set-up screen checked at a few points.
#include <gtest/gtest.h>

#include <fstream>

#include "battle/view/battele_print_const.hpp"
#include "battle/view/hp_gazi.hpp"
#include "core/str.hpp"
#include "picture/pic.hpp"
#include "platform/render/texture.hpp"
#include "view_fixture.hpp"

namespace grotto {
namespace {

using platform::Vec2;

class BattleScreen : public testing::ViewFixture {
 protected:
  Vec2 at(const std::string& name, int pivot) {
    platform::Vec3 p = pic::get.zahyou(name, pivot, 0, 0, 0, 1);
    return {p.x, p.y};
  }
  static ::testing::AssertionResult near(Vec2 got, Vec2 want, float tol = 0.01f) {
    if (std::abs(got.x - want.x) < tol && std::abs(got.y - want.y) < tol)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") is not ("
                                         << want.x << ", " << want.y << ")";
  }
  int count_with_prefix(const std::string& prefix) {
    int n = 0;
    for (const auto& [name, e] : picture::pic_cach_list) n += name.rfind(prefix, 0) == 0;
    return n;
  }
};

TEST_F(BattleScreen, SetUpPlacesBothCombatantsPanelsAndNumbers) {
  set_up();
  // Side 1 stands left and mirrored, side 0 right.
  EXPECT_TRUE(near(at(pics(1).chara_pic_name, -1), {-200, 5400}));
  EXPECT_TRUE(near(at(pics(0).chara_pic_name, -1), {200, 5400}));
  EXPECT_EQ(pics(1).now_hanten_flag, 1);
  EXPECT_EQ(pics(0).now_hanten_flag, 0);
  EXPECT_TRUE(near(*pics(1).status_pic.stetas_zahyou_dic.find("ステータス基本"), {120, 625}));
  EXPECT_TRUE(near(*pics(0).status_pic.stetas_zahyou_dic.find("ステータス基本"), {1165, 115}));
  // The HP number hangs from its right-middle point on side 1, its left-middle on side 0.
  EXPECT_TRUE(near(at(pics(1).status_pic.hp_gaze_data.HP_mozi_pic, 6), {110, 555}, 0.5f));
  EXPECT_TRUE(near(at(pics(0).status_pic.hp_gaze_data.HP_mozi_pic, 8), {1175, 45}, 0.5f));
  // The camera was put back to the stage's defaults and written back.
  EXPECT_EQ(battele_print_const::zahyou.main_camera_x, 640);
  EXPECT_EQ(battele_print_const::zahyou.main_camera_y, 5240);
  EXPECT_EQ(pt->camera_data.c_set->saitei_size, 400);
  EXPECT_EQ(pt->camera_data.c_set->yohaku_size, 100);
  // Layers: characters B + 1200 - 20 p, panels B + 3000.
  EXPECT_EQ(pics(1).pic_kihon.chara.layer_no_kihon, pt->layer_no_kiso + 1180);
  EXPECT_EQ(pics(0).pic_kihon.stats.layer_no_kihon, pt->layer_no_kiso + 3000);
  EXPECT_EQ(pics(1).pic_kihon.chara.pic_list_name, "キャラ_1");
}

TEST_F(BattleScreen, GaugesStartFullAndEmptyAndFacesAreMasked) {
  set_up();
  rt.run_frames(2);
  for (int p : {0, 1}) {
    auto& g = pics(p).status_pic.hp_gaze_data;
    platform::Scene& sc = platform::scene();
    auto* main = sc.get<platform::UiImage>(entry(g.HP_gazi_pic).pic_obj_childe);
    auto* dark = sc.get<platform::UiImage>(entry(g.yami_gazi_pic).pic_obj_childe);
    ASSERT_TRUE(main && dark);
    EXPECT_FLOAT_EQ(main->fill_amount, 1);
    EXPECT_EQ(main->fill_method, platform::FillMethod::horizontal);
    EXPECT_NEAR(dark->fill_amount, 0.185f, 1e-5);
    EXPECT_FALSE(pics(p).status_pic.kao_pic_name.empty());
    EXPECT_TRUE(pic::chk(pics(p).status_pic.kao_pic_name));
  }
}

TEST_F(BattleScreen, APanelDrawnTwiceIsOnePanel) {
  set_up();
  const std::string base = pics(0).pic_kihon.stats.pic_name_kihon;
  const int once = count_with_prefix(base);
  pt->pt_kiso.status_kiso(0);
  EXPECT_EQ(count_with_prefix(base), once);
  EXPECT_GT(once, 10);
}

TEST_F(BattleScreen, AClassWithoutAFaceGetsAWholePanelWithoutOne) {
  (*db::all_db.find("クラス"))[db::db_name_iti("クラス", "魔族")].insert_or_assign("ステ顔グラ", "");
  set_up();
  EXPECT_TRUE(pics(1).status_pic.kao_pic_name.empty());
  EXPECT_TRUE(pic::chk(pics(1).status_pic.kao_mask_pic_name));
  EXPECT_TRUE(pic::chk(pics(1).status_pic.hp_gaze_data.HP_gazi_pic));
}

TEST_F(BattleScreen, StatusTextsShowLevelsInTheirColours) {
  set_up();
  auto& rows = *db::all_db.find("状態異常");
  rows[db::db_name_iti("状態異常", "麻痺")].insert_or_assign("非表示フラグ", "1");
  // In display order: 攻撃 +3 white, 防御 -2 in blue, 不安 (no level text) without one; the
  // hidden 麻痺 and 威力 at a total of 0 (no display entry) are left out.
  const std::string shown = pt->zyoutai_text("4_2_1％％2_-2_1％％7_1_1％％3_0_1％％1_3_1％％");
  const std::string want =
      str::font_color("攻撃アップ", 255, 80, 80) + str::font_color("+3", 255, 255, 255) + " " +
      str::font_color("防御アップ", 80, 160, 255) + str::font_color("-2", 0, 145, 255) + " " +
      str::font_color("不安", 160, 100, 200) + " ";
  EXPECT_EQ(shown, want);
  EXPECT_EQ(pt->zyoutai_text(""), "");
  // Side 1's text hangs from its top-left corner, side 0's from its top-right.
  pt->zyoutai_print(1, "1_3_1％％");
  pt->zyoutai_print(0, "");
  EXPECT_TRUE(near(at(pics(1).status_pic.zyoutai_str_pic_name, 1), {15, 535}, 0.5f));
  EXPECT_TRUE(near(at(pics(0).status_pic.zyoutai_str_pic_name, 2), {1270, 25}, 0.5f));
}

TEST_F(BattleScreen, ARaisedCombatantDrawsAboveItsBase) {
  set_up();
  pics(1).kasan_layer_dic.insert_or_assign("かさ上げ", 50);
  EXPECT_EQ(battele_print::chara_layer_no_GET(pics(1)), pt->layer_no_kiso + 1230);
}

TEST_F(BattleScreen, PhaseBoxesFollowTheGeneratorAndTheStepCards) {
  set_up();
  bt->step_su = 2;
  int draws = 0;
  // Angle steps of 30 + 45: boxes at 75, 150, 225, 300, 375; the sixth reaches 450.
  battele_print::ran_for_tests = [&](int, int max) {
    ++draws;
    return max == 45 ? 45 : 100;
  };
  pt->phase_change_ensyutu_battele();
  int boxes = 0;
  for (int i = 0; i < 20; ++i)
    boxes += pic::chk(pt->pic_name_kiso + "フェイズ_箱" + std::to_string(i));
  EXPECT_EQ(boxes, 5);
  // No step cards: every box takes three random channels (plus one angle draw each, and the
  // angle draw that stopped the loop).
  EXPECT_EQ(draws, 5 * 4 + 1);
  battele_print::ran_for_tests = [](int, int) { return 0; };  // steps of 30: 13 boxes
  pt->phase_change_ensyutu_battele();
  boxes = 0;
  for (int i = 0; i < 20; ++i)
    boxes += pic::chk(pt->pic_name_kiso + "フェイズ_箱" + std::to_string(i));
  EXPECT_EQ(boxes, 13);
}

TEST_F(BattleScreen, TheTurnCaptionGoesAfterThreeSeconds) {
  set_up();
  EXPECT_TRUE(pt->trun_hyouzi(12).empty());
  const std::string T = pt->pic_name_kiso + "テロップ_文字";
  const std::string E = pt->pic_name_kiso + "テロップ_setumei";
  EXPECT_TRUE(pic::chk(T));
  EXPECT_TRUE(pic::chk(E));
  sub::kasoku = 10;  // acceleration does not shorten the deletion
  rt.run_frames(60);
  EXPECT_TRUE(pic::chk(T));
  rt.run_frames(35);
  EXPECT_FALSE(pic::chk(T));
  EXPECT_FALSE(pic::chk(E));
}

TEST_F(BattleScreen, EndLeavesNoBattlePicture) {
  set_up();
  pt->haikei_STEP_print();
  pt->trun_hyouzi(1);
  pt->END();
  EXPECT_EQ(count_with_prefix(pt->pic_name_kiso), 0);
  EXPECT_EQ(count_with_prefix("戦闘メインカメラ"), 0);
  EXPECT_TRUE(pt->pic_name_list_dic.empty());
}

TEST_F(BattleScreen, TheSetUpScreenShowsFieldPanelsAndFaces) {
  set_up();
  camera_sub::camera_tuidui(pt->camera_data.c_set);
  rt.run_frames(3);
  platform::Bitmap image = shot();
  const std::vector<std::uint8_t> png = platform::encode_png(image);
  std::ofstream(::testing::TempDir() + "battle_setup.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  auto px = [&](int x, int y) {
    const std::uint8_t* p = image.at(x, y);  // rows from the bottom, as y
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // Not a blank screen: the cave's opening is lit.
  auto mid = px(640, 420);
  EXPECT_GT(mid[0] + mid[1] + mid[2], 150);
}

}  // namespace
}  // namespace grotto
