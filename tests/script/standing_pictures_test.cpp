// Standing pictures: the position table, the tint and opacity sums with what the pictures get
// (clamped to 0-255 while the record keeps the script's values), the pictures one character is
// drawn with, shows and deletions by position, own copies of database parts, and a database
// change that resets the flip but keeps scale, tint and opacity.

#include <gtest/gtest.h>

#include "platform/text/number_format.hpp"
#include "tatie_fixture.hpp"

namespace grotto {
namespace {

using play_text_com::tatieno_idousaki_get;

class StandingPictures : public testing::TatieFixture {};

// Numbers with no entry, here 8, 9 and -1, still get the common y and pivot, but x 0, no flip and
// no layer correction. Positions 6 and 7 share their x with 0 and 5 and differ in the layer
// correction.
TEST(StandingPositions, Table) {
  struct Case {
    int iti;
    float x;
    int hanten;
    int hosei;
  };
  const Case cases[] = {{0, -100, 1, 0},  {1, 320, 1, 15}, {2, 460, 1, 30},  {3, 840, 0, 30},
                        {4, 980, 0, 15},  {5, 1380, 0, 0}, {6, -100, 1, 13}, {7, 1380, 0, 13},
                        {10, 640, 0, 30}, {9, 0, 0, 0},    {8, 0, 0, 0},     {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    play_text_com::idousaki_data d = tatieno_idousaki_get(c.iti);
    EXPECT_EQ(d.x, c.x) << c.iti;
    EXPECT_EQ(d.y, 60) << c.iti;
    EXPECT_EQ(d.pivot, 7) << c.iti;
    EXPECT_EQ(d.hanten_flag, c.hanten) << c.iti;
    EXPECT_EQ(d.layer_hosei, c.hosei) << c.iti;
  }
}

// A part's value is whole + part - 255, plus the type value if there is one. With whole 255, part
// 128 and type -100 this gives 28; with type -300 on a part of 255 it gives -45, which the picture
// receives as 0.
TEST_F(StandingPictures, TintAndOpacitySumsAndWhatThePictureGets) {
  struct Case {
    const char* whole;
    const char* part;
    const char* type;  // value of the part's colour type, "" none
    std::array<float, 3> sum;
    platform::Color sent;
  };
  const Case colours[] = {
      {"255_255_255", "255_128_128", "", {255, 128, 128}, {255, 128, 128, 255}},
      {"255_255_255", "255_128_128", "0_0_-100", {255, 128, 28}, {255, 128, 28, 255}},
      {"255_255_255", "255_255_255", "100_0_-300", {355, 255, -45}, {255, 255, 0, 255}},
      {"128_255_0", "255_255_255", "", {128, 255, 0}, {128, 255, 0, 255}},
  };
  int n = 0;
  for (const Case& c : colours) {
    // The counter runs on through the opacity rows, and a new name makes sure that no tint set for
    // an earlier row is still in the record.
    const std::string A = "A" + platform::number_text(n++);  // a fresh character per case
    run("＄立ち絵個別表示＿" + A + "＆1\nbody.png＆カラー" + c.part + "＆カラータイプ＿t");
    if (*c.type) run("＄立ち絵カラー＿" + A + "＠" + c.type + "＆t");
    // Set after the type value, so the picture is right only if changing the whole tint computes
    // the full sum again, type included.
    run("＄立ち絵カラー＿" + A + "＠" + c.whole);
    const auto& t = *rec(A);
    EXPECT_EQ(play_text_com::tatie_parts_color(t, *t.parts_dic.find(0)), c.sum) << c.type;
    platform::Color got = pic::get.col255("P_" + A + "_0", 0);
    // The picture's alpha is replaced by 255 for the comparison, because these rows are about the
    // three colour channels only.
    EXPECT_EQ((platform::Color{got.r, got.g, got.b, 255}), c.sent) << c.type;
    if (*c.type) {
      EXPECT_EQ(*t.RGB_kobetu.find("t"), c.type);  // kept as the script set it
    }
  }

  struct Alpha {
    float whole;
    float part;
    // A negative number serves as "none" because 0 would be a legal opacity for a type.
    float type;  // -1: no type value
    float sum;
    float sent;
  };
  const Alpha alphas[] = {{128, 255, -1, 128, 128},
                          {255, 200, -1, 200, 200},
                          {255, 255, 100, 355, 255},
                          {0, 100, -1, -155, 0}};
  for (const Alpha& c : alphas) {
    const std::string B = "B" + platform::number_text(n++);
    run("＄立ち絵個別表示＿" + B + "＆2\nbody.png＆透明度" + platform::number_text(c.part) +
        "＆透明度タイプ＿a");
    if (c.type >= 0) run("＄立ち絵透明度＿" + B + "＠" + platform::number_text(c.type) + "＆a");
    run("＄立ち絵透明度＿" + B + "＠" + platform::number_text(c.whole));
    const auto& t = *rec(B);
    // The sum itself is not clamped: 255 + 255 - 255 + 100 is 355, and 0 + 100 - 255 is -155. Only
    // the picture's alpha is held to 0-255, as the next check shows.
    EXPECT_EQ(play_text_com::tatie_parts_alfa(t, *t.parts_dic.find(0)), c.sum) << c.whole;
    EXPECT_EQ(pic::get.col255("P_" + B + "_0", 0).a, c.sent) << c.whole;
    EXPECT_EQ(t.alfa_ALL, c.whole);
  }
}

TEST_F(StandingPictures, PicturesOfOneCharacter) {
  run("＄立ち絵表示＿少年＠少年＆4");
  const auto& t = *rec("少年");
  EXPECT_EQ(t.oya_pic_name, "P少年_親");
  EXPECT_EQ(t.pic_name_kihon, "P_少年_");
  EXPECT_EQ(t.layer_no_kihon, 300);
  EXPECT_EQ(t.parts_dic.keys(), (std::vector<int>{0, 2}));
  // Base layer 300 plus the correction 15 of position 4.
  EXPECT_EQ(pic::get.layer_no("P少年_親", 0, 0), 315);
  for (int no : {0, 2}) {
    std::string part = "P_少年_" + platform::number_text(no);
    ASSERT_TRUE(pic::chk(part));
    // Asked this way, a part answers with its own part number, while the parent above holds the
    // summed layer.
    EXPECT_EQ(pic::get.layer_no(part, 1, 0), no);
    EXPECT_EQ(picture::pic_cach_list.find(part)->data->pivot, 7);
    // The parent has to know its parts as children, so that they follow it when it is placed.
    EXPECT_TRUE(picture::pic_cach_list.find("P少年_親")->ko_pic.contains(part));
  }
  // The face carries its own offset (0, -4) from the anchor (980, 60).
  platform::Vec3 face = pic::get.zahyou("P_少年_2", 7, 0, 0, 0, 1);
  EXPECT_FLOAT_EQ(face.x, 980);
  EXPECT_FLOAT_EQ(face.y, 56);
  // The two lists hold different things: the scene's list names only the parent picture, and the
  // photo list names the parts without the parent.
  EXPECT_EQ(*player.pic_name_list_dic.find("scene"), (std::vector<std::string>{"P少年_親"}));
  EXPECT_EQ(save::adv.photo_list, (std::vector<std::string>{"P_少年_0", "P_少年_2"}));

  // One deletion by name has to clear the part pictures, the parent picture and the record
  // together.
  run("＄立ち絵削除＿少年");
  EXPECT_FALSE(pic::chk("P_少年_0"));
  EXPECT_FALSE(pic::chk("P少年_親"));
  EXPECT_TRUE(names().empty());
}

TEST_F(StandingPictures, ShowsAndDeletionsByPosition) {
  // The marker lets B join A at position 3. C needs none, because nobody stands at 1 yet.
  run("＄立ち絵表示＿A＠少女＆3\n＄立ち絵表示＿B＠少女＆3＜削除しない＞\n＄立ち絵表示＿C＠少女＆1");
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(play_text_com::chara_tatiiti_name(3), (std::vector<std::string>{"A", "B"}));

  // Without the marker whoever stands at 3 goes, and C wherever it stood.
  run("＄立ち絵表示＿C＠少女＆3");
  EXPECT_EQ(names(), (std::vector<std::string>{"C"}));
  EXPECT_FALSE(pic::chk("P_A_0"));
  EXPECT_TRUE(pic::chk("P_C_0"));

  // Position 0 is a real place and not "no position": D and E both stand there and go with one
  // command, while C at 3 stays.
  run("＄立ち絵表示＿D＠少女＆0\n＄立ち絵表示＿E＠少女＆0＜削除しない＞");
  run("＄立ち絵削除＿0");
  EXPECT_EQ(names(), (std::vector<std::string>{"C"}));
}

TEST_F(StandingPictures, EveryCharacterOwnsItsParts) {
  run("＄立ち絵表示＿A＠少女＆1\n＄立ち絵表示＿B＠少女＆4");
  EXPECT_EQ(rec("A")->parts_dic.find(0)->pic_name, "P_A_0");
  EXPECT_EQ(rec("B")->parts_dic.find(0)->pic_name, "P_B_0");
  // Written straight into A's record, past the commands, so B could only change if the two shared
  // the same part data.
  rec("A")->parts_dic.find(1)->alfa = 10;
  EXPECT_EQ(rec("B")->parts_dic.find(1)->alfa, 255);
  const auto& entry = *DB_tuika_temp::tatie_db_list.find("少女");
  // The database entry still has no picture name although both characters' parts were given one,
  // so the names were written to copies.
  EXPECT_EQ(entry.pic_data_dic.find(0)->pic_name, "");
}

TEST_F(StandingPictures, DatabaseChangeResetsTheFlipAndKeepsTheRest) {
  run("＄立ち絵表示＿少女＠少女＆1\n＄立ち絵反転＿少女＠左\n＄立ち絵サイズ＿少女＠120_110\n"
      "＄立ち絵カラー＿少女＠200_200_200\n＄立ち絵透明度＿少女＠100");
  // Position 1 would give 1, so the flip is first set against it; otherwise the reset below could
  // not be seen.
  EXPECT_EQ(rec("少女")->hanten_flag, 0);
  run("＄立ち絵変更＿少女＠少年");
  const auto& t = *rec("少女");
  EXPECT_EQ(t.hanten_flag, 1);  // position 1 faces the other way
  EXPECT_EQ(picture::pic_cach_list.find("P_少女_2")->data->hanten, 1);
  EXPECT_EQ(t.main_size, (platform::Vec2{120, 110}));
  EXPECT_EQ(t.RGB_ALL, "200_200_200");
  EXPECT_EQ(t.alfa_ALL, 100);
  // The new entry holds the parts 0 and 2 only. These are replaced or added, and part 1 of the old
  // entry stays with its old file.
  EXPECT_EQ(t.parts_dic.find(0)->full_path, "asset/pic/adv_c_pic/boy/body.png");
  EXPECT_EQ(t.parts_dic.find(1)->full_path, "asset/pic/adv_c_pic/girl/face.png");  // kept
  EXPECT_EQ(t.parts_dic.find(2)->full_path, "asset/pic/adv_c_pic/boy/face.png");
  // Part 2 did not exist before the change, so its scale, tint and opacity show that the kept
  // values are applied to new pictures too.
  platform::Vec3 scale = pic::get.bairitu100("P_少女_2", 0);
  EXPECT_FLOAT_EQ(scale.x, 120);
  EXPECT_FLOAT_EQ(scale.y, 110);
  EXPECT_FLOAT_EQ(pic::get.col255("P_少女_2", 0).r, 200);
  EXPECT_FLOAT_EQ(pic::get.col255("P_少女_2", 0).a, 100);

  // A name that the database does not hold is reported in the log, exactly once.
  run("＄立ち絵変更＿少女＠誰か");
  EXPECT_EQ(logged("立ち絵DBにない名義だよ！！:誰か"), 1u);
}

}  // namespace
}  // namespace grotto
