// Composite characters: the node tree and its names, counter-offsets and layer depths, the size,
// set imports, temporary pictures replacing and restoring standing ones, temporary layers, the
// limited parts, an unknown body, linked copies, part patterns and deleting the container.

#include <gtest/gtest.h>

#include "chara_fixture.hpp"

namespace grotto {
namespace {

using platform::Vec3;

class Characters : public testing::CharaFixture {
 protected:
  platform::Scene& sc() { return platform::scene(); }
  Vec3 world(platform::Node n) { return sc().world_position(n); }
};

TEST_F(Characters, TreeNamesOffsetsLayersAndSize) {
  auto chara = make_chara();
  ASSERT_NE(chara, nullptr);
  EXPECT_TRUE(pic::chk_chara("C"));
  EXPECT_EQ(entry("C").obj_print_type, "cha_mi");
  EXPECT_EQ(entry("C").pivot_type, 7);
  EXPECT_EQ(chara->sotai_mode, "通常");
  EXPECT_EQ(chara->chara_parts_pic_data_dic.keys(),
            (std::vector<std::string>{"基本", "体", "腕", "目", "左目", "表情"}));
  for (const auto& [part, name] : chara->chara_parts_pic_data_dic) {
    EXPECT_EQ(name, "C_" + part);
    EXPECT_TRUE(pic::chk(name)) << name;
    EXPECT_TRUE(entry("C").ko_pic.contains(name)) << name;
  }

  // The templates' nesting: the body's part hangs under "基本"'s "main", its children under its.
  platform::Node root = node("C");
  platform::Node kihon_main = sc().find(root, "zurasi_syusei/size_obj/size_syusei/rol_obj/main");
  ASSERT_FALSE(kihon_main.empty());
  EXPECT_EQ(sc().find(kihon_main, "体/ugoki"), node("C_体"));
  EXPECT_EQ(sc().find(kihon_main, "体/ugoki/main/目/ugoki"), node("C_目"));
  EXPECT_EQ(*chara->chara_parts_layer_dic.find("目"),
            sc().find(kihon_main, "体/ugoki/main/目/ugoki/main/layer"));

  // Offsets at the pivots, every "main" counter-offset but the one of the part marked "B".
  struct Case {
    const char* part;
    float x, y, main_x, main_y, z;
  };
  for (const Case& c : {Case{"体", 0, -40, 0, 40, -1}, Case{"腕", 30, 10, -30, -10, -3},
                        Case{"目", 0, 50, 0, 0, -4}, Case{"左目", -10, 50, 10, -50, -4}}) {
    Vec3 at = sc().local_position(*chara->chara_parts_zurasi_dic.find(c.part));
    Vec3 main = sc().local_position(*chara->chara_parts_main_oya_dic.find(c.part));
    Vec3 layer = sc().local_position(*chara->chara_parts_layer_dic.find(c.part));
    EXPECT_EQ(at.x, c.x) << c.part;
    EXPECT_EQ(at.y, c.y) << c.part;
    EXPECT_EQ(main.x, c.main_x) << c.part;
    EXPECT_EQ(main.y, c.main_y) << c.part;
    EXPECT_EQ(layer.z, c.z) << c.part;
  }
  // So the images of parts share the body image's space; those of "B" sit at their pivot.
  Vec3 origin = world(kihon_main);
  for (const char* name : {"C_画像_体", "C_画像_腕", "C_画像_左目_1"}) {
    Vec3 w = world(node(name));
    EXPECT_FLOAT_EQ(w.x, origin.x) << name;
    EXPECT_FLOAT_EQ(w.y, origin.y) << name;
  }
  EXPECT_FLOAT_EQ(world(node("C_画像_目")).y, origin.y + 50);

  // Images at their own layers inside their part's layer node.
  EXPECT_EQ(sc().parent(node("C_画像_目")), *chara->chara_parts_layer_dic.find("目"));
  EXPECT_EQ(sc().local_position(node("C_画像_目")).z, -2);
  EXPECT_EQ(chara->parts_pic_data_list.keys(),
            (std::vector<std::string>{"体", "腕", "目", "目_1", "左目_1", "表情"}));
  EXPECT_EQ(chara->parts_pic_data_list.find("目_1")->pic_name, "C_画像_目_1");
  EXPECT_EQ(entry("C_画像_目").pattern_x, 4);

  // Size, body offset and the container's pivot (bottom-centre) at its position.
  EXPECT_EQ(chara->chara_size.x, 100);
  EXPECT_EQ(chara->chara_size.y, 200);
  EXPECT_EQ(pic::get.size("C", 1, 1).y, 200);
  EXPECT_EQ(sc().local_position(sc().find(root, "zurasi_syusei")).x, 5);
  pic::idou("C", 640, 100, 0, 0, 0);
  EXPECT_FLOAT_EQ(pic::get.zahyou("C", 7, 0, 0, 0, 1).y, 100);
  // The body's centre is half its height above the container's position.
  EXPECT_FLOAT_EQ(origin.y, 100);
  EXPECT_FLOAT_EQ(world(kihon_main).x, 645);
  EXPECT_FLOAT_EQ(world(kihon_main).y, 200);
}

TEST_F(Characters, UnknownBodyOrModeKeepsTheContainerWithItsBaseNode) {
  body("戦闘だけ", "戦闘", "体＠＃t/body");
  struct Case {
    const char* name;
    const char* body;
    const char* line;
  };
  for (const Case& c :
       {Case{"U", "無い体", "素体変更エラー　DBがないU % 無い体"},
        Case{"V", "戦闘だけ", "素体変更エラー　モード名がDBにないoya:V % db名:戦闘だけ("}}) {
    auto chara = chara_mo::chara_print(c.name, 3, c.body, {});
    ASSERT_NE(chara, nullptr) << c.name;
    EXPECT_EQ(lines_containing(c.line), 1u) << c.name;
    EXPECT_EQ(chara->chara_parts_pic_data_dic.keys(), (std::vector<std::string>{"基本"}));
    EXPECT_TRUE(pic::chk(std::string(c.name) + "_基本"));
    EXPECT_TRUE(chara->parts_pic_data_list.empty());
    EXPECT_TRUE(pic::chk_chara(c.name));
  }
  EXPECT_EQ(lines_containing("):素体モード：通常"), 1u);
}

TEST_F(Characters, ASetReferringToItselfIsImportedOnce) {
  auto chara = make_chara();
  // «missing» names a file that is not there, so every placing loads it again.
  loads.clear();
  chara_mo::gazou_torikomi("C", "missing", 1, nullptr);
  EXPECT_EQ(loads["asset/pic/t/none"], 1);
  EXPECT_TRUE(pic::chk("C_画像_表情"));

  // 笑顔 refers to itself between its two pictures: each is placed, the reference not followed.
  chara_mo::gazou_torikomi("C", "笑顔", 1, nullptr);
  EXPECT_EQ(file_of("C_画像_表情"), "asset/pic/t/smile");
  EXPECT_EQ(file_of("C_画像_左目_1"), "asset/pic/t/smile2");
  EXPECT_EQ(chara->parts_pic_data_list_itizi.keys(), (std::vector<std::string>{"表情", "左目_1"}));
}

TEST_F(Characters, TemporaryPictureReplacesAndItsRemovalRestoresTheStandingOne) {
  auto chara = make_chara();
  chara_mo::copy_chara_make("D", "C", 5, {});
  ASSERT_TRUE(pic::chk_chara("D"));
  EXPECT_EQ(chara->rendou_pic_name_list, (std::vector<std::string>{"D"}));

  chara_mo::gazou_torikomi("C", "目＠P1L1＃asset/pic/t/smile＆左目＠P1＃asset/pic/t/smile2", 1,
                           nullptr);
  for (const char* c : {"C", "D"}) {
    EXPECT_EQ(file_of(std::string(c) + "_画像_目_1"), "asset/pic/t/smile") << c;
    EXPECT_EQ(file_of(std::string(c) + "_画像_左目_1"), "asset/pic/t/smile2") << c;
  }
  EXPECT_TRUE(chara->parts_pic_data_list_itizi.contains("目_1"));

  // A number without a temporary picture does nothing, on the copy neither.
  chara_mo::tuika_parts_del("C", "目", 3);
  EXPECT_EQ(file_of("D_画像_目_1"), "asset/pic/t/smile");

  // «目» takes «目_1» with it but not «左目_1».
  chara_mo::tuika_parts_del("C", "目", 0);
  for (const char* c : {"C", "D"}) {
    EXPECT_EQ(file_of(std::string(c) + "_画像_目_1"), "asset/pic/t/eye1") << c;
    EXPECT_EQ(file_of(std::string(c) + "_画像_左目_1"), "asset/pic/t/smile2") << c;
  }
  // The standing picture is back in its part and plays its "基本".
  EXPECT_EQ(sc().parent(node("C_画像_目_1")), *chara->chara_parts_layer_dic.find("目"));
  const auto* anime = chara->parts_pic_anime.find("目_1");
  ASSERT_NE(anime, nullptr);
  EXPECT_EQ(anime->now_move_meirei, "基本");
  EXPECT_TRUE(pic_move::chk_syori_move("C_画像_目_1", anime->now_move, 0, 0).kekka);

  chara_mo::tuika_parts_del("C", "", -1);
  EXPECT_EQ(file_of("C_画像_左目_1"), "asset/pic/t/leye1");
}

TEST_F(Characters, TemporaryLayersAndTheirResetOfOnePart) {
  make_chara();
  chara_mo::gazou_torikomi("C", "目＠P1L1＃asset/pic/t/smile", 1, nullptr);
  chara_mo::layer_henkou("C", "目_1＠6＆左目_1＠7＆目＠2", 1);
  EXPECT_EQ(pic::get.layer_no("C_画像_目_1", 2, 0), 6);
  EXPECT_EQ(sc().local_position(node("C_画像_目_1")).z, -7);
  EXPECT_EQ(pic::get.layer_no("C_画像_左目_1", 2, 0), 7);

  chara_mo::layer_henkou_del("C", "目", 0);
  EXPECT_EQ(pic::get.layer_no("C_画像_目_1", 2, 0), 0);
  EXPECT_EQ(pic::get.layer_no("C_画像_目", 2, 0), 0);
  EXPECT_EQ(sc().local_position(node("C_画像_目_1")).z, -1);
  EXPECT_EQ(pic::get.layer_no("C_画像_左目_1", 2, 0), 7);

  chara_mo::layer_henkou_del("C", "", -1);
  EXPECT_EQ(pic::get.layer_no("C_画像_左目_1", 2, 0), 0);
}

TEST_F(Characters, LimitedPartsEndAListAtTheFirstPartOutsideThem) {
  auto part = [](const char* spec) { return *chara_mo::parts_gazou_yomikomi_data_get(spec); };
  struct Case {
    std::vector<std::string> gentei;
    std::vector<std::string> placed, absent;
  };
  const Case cases[] = {
      {{"顔"}, {}, {"G_画像_腕", "G_画像_体"}},
      {{"体"}, {"G_画像_体"}, {"G_画像_腕", "G_画像_目"}},
  };
  for (const Case& c : cases) {
    auto chara = chara_mo::chara_print("G", 1, "テスト体", c.gentei);
    chara_mo::chara_parts_set_one("G",
                                  {part("体＠＃asset/pic/t/body"), part("腕＠＃asset/pic/t/arm"),
                                   part("目＠＃asset/pic/t/eye")},
                                  0, nullptr);
    for (const std::string& name : c.placed) EXPECT_TRUE(pic::chk(name)) << name;
    for (const std::string& name : c.absent) EXPECT_FALSE(pic::chk(name)) << name;
  }
  EXPECT_EQ(lines_containing("ありえないパーツ名"), 0u);
  chara_mo::chara_parts_set_one("G", {part("尻尾＠＃asset/pic/t/arm")}, 0, nullptr);
  EXPECT_EQ(lines_containing("えらー！ ありえないパーツ名尻尾  pic_nameG"), 1u);
}

TEST_F(Characters, ModeChangeMovesTheCopyAlong) {
  make_chara();
  chara_mo::copy_chara_make("D", "C", 5, {});
  chara_mo::sotai_mode_chang("C", "戦闘");
  for (const char* c : {"C", "D"}) {
    EXPECT_EQ((*picture::pic_Zchara_cach_list.find(c))->sotai_mode, "戦闘") << c;
    EXPECT_EQ(file_of(std::string(c) + "_画像_体"), "asset/pic/t/body2") << c;
    // Pictures the new mode does not name stay.
    EXPECT_EQ(file_of(std::string(c) + "_画像_腕"), "asset/pic/t/arm") << c;
  }
  chara_mo::sotai_mode_chang("C", "無いモード");
  EXPECT_EQ(lines_containing("素体変更エラー　モード名がDBにないoya:C % db名:テスト体("), 1u);
}

TEST_F(Characters, PartPatternsKeepARunningEndlessCommandAndEndInSkipMode) {
  auto chara = make_chara();
  auto syori = std::make_shared<cls_temp::motion_syori_data>();
  chara_mo::anime_meirei_zikkou("C", "目", "基本", syori);
  auto first = chara->parts_pic_anime.find("目")->now_move;
  ASSERT_NE(first, nullptr);
  chara_mo::anime_meirei_zikkou("C", "目", "基本", syori);
  EXPECT_EQ(chara->parts_pic_anime.find("目")->now_move, first);

  syori->SKIP_FLAG = 1;
  chara_mo::anime_meirei_zikkou("C", "目", "瞬き", syori);
  const auto* anime = chara->parts_pic_anime.find("目");
  EXPECT_EQ(anime->now_move_meirei, "瞬き");
  EXPECT_EQ(anime->now_move->SKIP_END_FLAG, 1);
  EXPECT_FALSE(pic_move::chk_syori_move("C_画像_目", first, 0, 0).kekka);

  // Back to rest: a one-shot pattern shows its last cell, and the entry is clear.
  chara_mo::parts_anime_defalt("C", "目", 0, 0);
  anime = chara->parts_pic_anime.find("目");
  EXPECT_EQ(anime->now_move, nullptr);
  EXPECT_EQ(anime->now_move_meirei_type, -1);
  EXPECT_EQ(entry("C_画像_目").now_pattern_x, 1);
}

TEST_F(Characters, DeletingTheContainerDropsTheRecordAndEveryPart) {
  make_chara();
  pic::del("C");
  EXPECT_FALSE(picture::pic_Zchara_cach_list.contains("C"));
  for (const char* name : {"C", "C_体", "C_基本", "C_画像_体", "C_画像_目_1"})
    EXPECT_FALSE(pic::chk(name)) << name;
  // A new character under a name in use replaces the old one.
  auto first = make_chara();
  auto second = make_chara();
  EXPECT_NE(first, second);
  EXPECT_EQ(*picture::pic_Zchara_cach_list.find("C"), second);
}

}  // namespace
}  // namespace grotto
