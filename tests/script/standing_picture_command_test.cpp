// The standing-picture command: how each sub-command reads its arguments (markers, names or
// positions, "直後", types after "＆", seconds after "秒", a title followed by a line feed), the
// effect time it gives the block, 個別表示 on a shown name, and a name without a record.

#include <gtest/gtest.h>

#include <functional>

#include "core/wait.hpp"
#include "tatie_fixture.hpp"

namespace grotto {
namespace {

class StandingPictureCommand : public testing::TatieFixture {};

TEST_F(StandingPictureCommand, ArgumentsOfTheSubCommands) {
  // The checks are stored as functions because they must read the records after the row's script
  // has run, not while the table is being built.
  struct Case {
    const char* script;  // run after everyone is deleted
    std::function<void()> check;
  };
  const Case cases[] = {
      {"＄立ち絵表示＿A＠少女＆2\n＄立ち絵表示＿B＠少年＆2＜削除しない＞",
       [&] {
         EXPECT_EQ(play_text_com::chara_tatiiti_name(2), (std::vector<std::string>{"A", "B"}));
       }},
      {"＄立ち絵表示\nA＠少年＆3",  // the arguments on the next line
       [&] {
         // A failing ASSERT inside a lambda returns from that lambda only, so it protects the
         // lookups below it and the loop still goes on to the next row.
         ASSERT_TRUE(rec("A"));
         EXPECT_EQ(rec("A")->tati_iti, 3);
         EXPECT_EQ(rec("A")->parts_dic.keys(), (std::vector<int>{0, 2}));
       }},
      {"＄立ち絵表示＿A＠少女＆0\n＄立ち絵表示＿B＠少女＆0＜削除しない＞\n"
       "＄立ち絵表示＿C＠少女＆1\n＄立ち絵削除＿0",
       [&] { EXPECT_EQ(names(), (std::vector<std::string>{"C"})); }},
      {"＄立ち絵表示＿A＠少女＆3\n＄立ち絵表示＿B＠少女＆4\n＄立ち絵削除＿A",
       [&] { EXPECT_EQ(names(), (std::vector<std::string>{"B"})); }},
      {"＄立ち絵表示＿3A＠少女＆1\n＄立ち絵表示＿X＠少女＆3\n＄立ち絵削除＿3A",  // 3A reads as 3
       [&] { EXPECT_EQ(names(), (std::vector<std::string>{"3A"})); }},
      {"＄立ち絵表示＿A＠少女＆4\n＄立ち絵反転＿A＠右",
       [&] { EXPECT_EQ(rec("A")->hanten_flag, 1); }},
      {"＄立ち絵表示＿A＠少女＆1\n＄立ち絵反転＿A＠左",
       [&] { EXPECT_EQ(rec("A")->hanten_flag, 0); }},
      {"＄立ち絵表示＿A＠少女＆1\n＄立ち絵反転＿A", [&] { EXPECT_EQ(rec("A")->hanten_flag, 0); }},
      {"＄立ち絵表示＿A＠少女＆4\n＄立ち絵表示＿B＠少女＆4＜削除しない＞\n＄立ち絵反転＿4",
       [&] {
         // A position as argument reaches everybody standing there. With no side given the flip
         // toggles: position 4 starts at 0, so both end at 1.
         EXPECT_EQ(rec("A")->hanten_flag, 1);
         EXPECT_EQ(rec("B")->hanten_flag, 1);
       }},
      {"＄立ち絵表示＿A＠少女＆4\n＄立ち絵反転＿A＠右\n＄立ち絵反転解除＿A",
       [&] { EXPECT_EQ(rec("A")->hanten_flag, 0); }},
      {"＄立ち絵表示＿B＠少女＆1\n＄名前＿B\n＄立ち絵移動＿直後＆4",
       [&] { EXPECT_EQ(rec("B")->tati_iti, 4); }},
      {"＄立ち絵表示＿B＠少女＆1\n＄名前位置＿B\n＄名前＿C\n＄立ち絵移動＿直後＆4",
       [&] { EXPECT_EQ(rec("B")->tati_iti, 4); }},
      {"＄立ち絵表示＿A＠少女＆1\n＄立ち絵移動＿A＆4反転無し",
       [&] {
         // A plain move to 4 would take that position's flip, 0. The suffix behind the number
         // suppresses this without spoiling the number itself.
         EXPECT_EQ(rec("A")->tati_iti, 4);
         EXPECT_EQ(rec("A")->hanten_flag, 1);  // kept from position 1
         EXPECT_EQ(rec("A")->layer_hosei, 15);
       }},
      {"＄立ち絵表示＿A＠少女＆1\n＄立ち絵サイズ＿A＠120_130",
       [&] {
         EXPECT_EQ(rec("A")->main_size, (platform::Vec2{120, 130}));
       }},
      {"＄立ち絵表示＿A＠少女＆1\n＄立ち絵サイズ＿A＠20_10＆t",
       [&] {
         // With a type after "＆" the value is filed under that type, and the size of the whole
         // character stays at 100.
         EXPECT_EQ(rec("A")->main_size, (platform::Vec2{100, 100}));
         EXPECT_EQ(*rec("A")->Size_kobetu.find("t"), (platform::Vec2{20, 10}));
       }},
      {"＄立ち絵表示＿A＠少女＆1\n＄立ち絵カラー＿A＠10_20_30＆赤",
       [&] {
         // The whole tint keeps its default in the same way, and only the entry of the named type
         // is written.
         EXPECT_EQ(rec("A")->RGB_ALL, "255_255_255");
         EXPECT_EQ(*rec("A")->RGB_kobetu.find("赤"), "10_20_30");
       }},
      {"＄立ち絵表示＿A＠少女＆1\n＄立ち絵透明度＿A＠0", [&] { EXPECT_EQ(rec("A")->alfa_ALL, 0); }},
      {"＄立ち絵表示＿A＠少女＆1\n＄立ち絵ズラシ＿A＠10_-5秒1",
       [&] {
         // The seconds are cut off before the offset is read, so y is -5 and does not run on into
         // the "1".
         EXPECT_EQ(rec("A")->zahyou_zurasi, (platform::Vec2{10, -5}));
       }},
      {"＄立ち絵表示＿A＠少女＆1\n＄立ち絵レイヤー＿A＠7",
       [&] {
         EXPECT_EQ(rec("A")->layer_hosei_set, 7);
         // The sum of base layer 300, the correction 15 of position 1 and the 7 set by the script.
         EXPECT_EQ(pic::get.layer_no("PA_親", 0, 0), 322);
       }},
      {"＄立ち絵表示＿A＠少女＆1\n＄立ち絵表示＿B＠少女＆4\n＄立ち絵全削除",
       [&] {
         EXPECT_TRUE(names().empty());
         // Deleting everybody has to remove the pictures too, not just the records.
         EXPECT_FALSE(pic::chk("PB_親"));
       }},
      {"＄立ち絵謎＿A＠少女＆1", [&] { EXPECT_TRUE(names().empty()); }},
  };
  for (const Case& c : cases) {
    // All rows share one test and one fixture, so characters left by the row before must go first.
    run("＄立ち絵全削除");
    run(c.script);
    SCOPED_TRACE(c.script);
    c.check();
  }
}

TEST_F(StandingPictureCommand, SecondsGiveTheBlockItsEffectTime) {
  run("＄立ち絵表示＿A＠少女＆1");
  // The command is called directly with a block made here, so that the effect time it writes can
  // be read afterwards. The same block serves two calls, to show how their times combine.
  play_text_com::one_hensu_data block;
  interp->chara_pic_syori("立ち絵移動", "A＆4秒1.5", "A＆4秒1.5", block, "");
  EXPECT_EQ(rec("A")->tati_iti, 4);  // the number stops before "秒"
  EXPECT_FLOAT_EQ(block.effect_sec, 1.5f);
  EXPECT_NEAR(wait::time_count_get(interp->efect_wait_str_name), 1.5f, 1e-3);
  // The opacity is applied although its 0.5 s is shorter than the 1.5 s already held; only the
  // block's time ignores it.
  interp->chara_pic_syori("立ち絵透明度", "A＠100秒0.5", "A＠100秒0.5", block, "");
  EXPECT_FLOAT_EQ(block.effect_sec, 1.5f);  // the longer one stays
  EXPECT_EQ(rec("A")->alfa_ALL, 100);

  // A name without a record: the lookup's line, no wait.
  play_text_com::one_hensu_data other;
  // Drops the timer left by the moves above, so the zero read at the end shows that the failed
  // command started none.
  wait::time_count_list.clear();
  interp->chara_pic_syori("立ち絵移動", "Z＆4秒2", "Z＆4秒2", other, "");
  EXPECT_EQ(logged("エラー！　立ち絵のキャラ名がないよ！Z "), 1u);
  EXPECT_EQ(other.effect_sec, 0);
  EXPECT_EQ(wait::time_count_get(interp->efect_wait_str_name), 0);
}

TEST_F(StandingPictureCommand, SingleShowOnAShownNameReplacesOnlyTheGivenParts) {
  // Paths without a number take the parts 0 and 1 in turn, and "3＠" names its part itself, which
  // leaves number 2 unused.
  run("＄立ち絵個別表示＿A＆4\nadv_c_pic/girl/body.png\nadv_c_pic/girl/face.png＆移動0_5\n"
      "3＠adv_c_pic/boy/face.png");
  // The checks after the next commands read through this reference, so they rely on the record
  // being updated in place and not replaced.
  const auto& t = *rec("A");
  EXPECT_EQ(t.parts_dic.keys(), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(t.parts_dic.find(1)->zahyou_zurasi, (platform::Vec2{0, 5}));
  run("＄立ち絵移動＿A＆3\n＄立ち絵個別表示＿A＆1\n1＠adv_c_pic/boy/body.png");
  EXPECT_EQ(t.tati_iti, 3);  // keeps its position
  EXPECT_EQ(t.parts_dic.keys(), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(t.parts_dic.find(0)->full_path, "asset/pic/adv_c_pic/girl/body.png");
  EXPECT_EQ(t.parts_dic.find(1)->full_path, "asset/pic/adv_c_pic/boy/body.png");
  // A given part is replaced as a whole: the new line has no offset, so the former (0, 5) does not
  // carry over.
  EXPECT_EQ(t.parts_dic.find(1)->zahyou_zurasi, (platform::Vec2{0, 0}));
  EXPECT_EQ(t.parts_dic.find(3)->full_path, "asset/pic/adv_c_pic/boy/face.png");

  // A second character at the same position only with the marker.
  run("＄立ち絵個別表示＿B＆3＜削除しない＞\nadv_c_pic/boy/body.png");
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "B"}));
  // Without the marker both A and B leave, since each of them stands at position 3.
  run("＄立ち絵個別表示＿C＆3\nadv_c_pic/boy/body.png");
  EXPECT_EQ(names(), (std::vector<std::string>{"C"}));
}

}  // namespace
}  // namespace grotto
