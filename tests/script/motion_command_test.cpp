// The composite-character command: the record a show makes, expressions written both ways,
// motions (skipped, listed for saving and for the wait), a motion on an image character,
// sub-commands shared with the standing-picture command, body changes remembered as parts, the
// tint sent to every picture of the character, and a cleared expression that is not saved.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/save.hpp"
#include "picture/chara_mo_motions.hpp"
#include "tatie_fixture.hpp"

namespace grotto {
namespace {

class MotionCommand : public testing::TatieFixture {};

TEST_F(MotionCommand, ShowExpressionsAndASkippedMotion) {
  run("＄立ち絵表示＿B＠少女＆4\n＄モーション表示＿A＠人形＆4");
  EXPECT_EQ(names(), (std::vector<std::string>{"A"}));  // B stood at 4
  const auto& t = *rec("A");
  EXPECT_EQ(t.tatie_type, 1);
  EXPECT_EQ(t.oya_pic_name, "PA_親");
  EXPECT_EQ(t.layer_no_kihon, 300);
  EXPECT_EQ(t.layer_hosei, 15);
  EXPECT_EQ(t.motion_parts_DB_list, (std::vector<std::string>{"人形"}));
  ASSERT_TRUE(t.motin_rireki_list);
  EXPECT_TRUE(t.motin_rireki_list->empty());
  const auto& body = *t.parts_dic.find(0);
  EXPECT_EQ(body.full_path, "人形");
  EXPECT_EQ(body.pic_name, "PA_親");
  EXPECT_EQ(body.zahyou_zurasi, (platform::Vec2{0, 60}));
  EXPECT_TRUE(pic::chk_chara("PA_親"));
  EXPECT_EQ(pic::get.layer_no("PA_親", 0, 0), 315);
  platform::Vec3 at = pic::get.zahyou("PA_親", 7, 0, 0, 0, 1);
  EXPECT_FLOAT_EQ(at.x, 980);
  EXPECT_FLOAT_EQ(at.y, 120);
  EXPECT_EQ(player.pic_name_list_dic.find("scene")->back(), "PA_親");
  for (const std::string& pic_name :
       picture::pic_Zchara_cach_list.find("PA_親")->get()->pic_name_list) {
    EXPECT_NE(std::ranges::find(save::adv.photo_list, pic_name), save::adv.photo_list.end());
  }

  run("＄モーション表情＿A＠DIC笑顔");
  EXPECT_EQ(t.motion_last_hyouzyou, "笑顔");
  run("＄モーション表情初期化＿A\n＄モーション表情＿A＠＆笑顔");
  EXPECT_EQ(t.motion_last_hyouzyou, "笑顔");

  run("＄モーション＿A＠手を振る＜スキップ＞");
  EXPECT_EQ(*t.motin_rireki_list, (std::vector<std::string>{"手を振る"}));
  ASSERT_EQ(player.motion_syori_list.size(), 1u);
  EXPECT_EQ(player.motion_syori_list[0]->SKIP_FLAG, 1);
  frames(3);
  EXPECT_FALSE(chara_mo::chk_motion(player.motion_syori_list[0], 1));

  run("＄モーション追加＿A＠人形\n＄モーション追加＿Z＠人形");
  EXPECT_EQ(t.motion_parts_DB_list, (std::vector<std::string>{"人形"}));  // not listed twice
  EXPECT_EQ(logged("エラー！　立ち絵のキャラ名がないよ！Z "), 1u);
}

TEST_F(MotionCommand, AMotionOnAnImageCharacterDoesNothing) {
  run("＄立ち絵表示＿B＠少女＆1\n＄モーション＿B＠手を振る");
  EXPECT_FALSE(rec("B")->motin_rireki_list);
  EXPECT_TRUE(player.motion_syori_list.empty());
}

TEST_F(MotionCommand, SharedSubCommandsAndBodyChanges) {
  run("＄モーション表示＿A＠人形＆4\n＄モーション表示＿C＠人形＆4＜削除しない＞\n"
      "＄モーション移動＿A＆1");
  const auto& t = *rec("A");
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(t.tati_iti, 1);
  EXPECT_EQ(t.hanten_flag, 1);
  EXPECT_EQ(pic::get.layer_no("PA_親", 0, 0), 315);
  EXPECT_FLOAT_EQ(pic::get.zahyou("PA_親", 7, 0, 0, 0, 1).x, 320);

  run("＄立ち絵変更＿A＠人形\n＄モーション変更＿A＠人形＆5\n＄立ち絵変更＿A＠人形＆0");
  EXPECT_EQ(t.parts_dic.keys(), (std::vector<int>{0, 1, 5}));
  EXPECT_EQ(t.parts_dic.find(5)->full_path, "人形");
  EXPECT_EQ(t.parts_dic.find(0)->pic_name, "PA_親");

  // The first part's tint on every picture of the character, clamped.
  run("＄モーションカラー＿A＠300_100_-5");
  EXPECT_EQ(t.RGB_ALL, "300_100_-5");
  for (const std::string& pic_name :
       picture::pic_Zchara_cach_list.find("PA_親")->get()->pic_name_list) {
    platform::Color c = pic::get.col255(pic_name, 0);
    EXPECT_EQ((std::array<float, 3>{c.r, c.g, c.b}), (std::array<float, 3>{255, 100, 0}))
        << pic_name;
  }
  // Without its character the record logs per part.
  pic::del("PA_親");
  run("＄モーション透明度＿A＠10");
  EXPECT_EQ(logged("えらー！ 存在しないキャラの親名PA_親 "), 1u);  // told once
  EXPECT_EQ(in_debug_log("えらー！ 存在しないキャラの親名PA_親 "), 3u);
}

TEST_F(MotionCommand, AClearedExpressionIsNotSaved) {
  run("＄モーション表示＿A＠人形＆3\n＄モーション表情＿A＠DIC笑顔");
  auto saved = [] { return *save::get_deta_dic(save::adv.save_syori()).find("立ち絵データ"); };
  EXPECT_NE(saved().find("＄モーション表情＿A＠笑顔"), std::string::npos);
  run("＄モーション表情初期化＿A");
  EXPECT_EQ(rec("A")->motion_last_hyouzyou, "");
  EXPECT_EQ(saved().find("＄モーション表情"), std::string::npos);
}

}  // namespace
}  // namespace grotto
