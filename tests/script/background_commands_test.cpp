// Background commands on the picture layer: the argument table ("秒" and "ディレイ" anywhere,
// pairs, each command's effect times for the block and the timer), the path rule of 背景 and
// 背景フォルダ, the slot that every block starts at, timed moves, 背景削除 with and without a
// fade and on an empty slot, 背景全削除 keeping curtains, 枠画像 alone, the double registration,
// and random slot sequences that come back unchanged through the slot text and pic_saihyouzi.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/save.hpp"
#include "picture/pic.hpp"
#include "platform/text/number_format.hpp"
#include "staging_fixture.hpp"

namespace grotto {
namespace {

using testing::kiroku;

// The tests feed script text to run and compare what it leaves in three places: the slot records
// in save::adv, the pictures of the layer, read through pic::chk and pic::get, and the times. The
// test command ＄記録 notes the block's state in kiroku where it stands, so it comes last in a
// script. Deletions and timed changes need frames before the layer shows them. Tables of cases
// reset save::adv for each row because records outlive a run. The last test runs nothing and only
// compares generated script text.
class BackgroundCommands : public testing::StagingFixture {};

const std::string slot0 = "P_背景_0";

TEST_F(BackgroundCommands, ArgumentTable) {
  struct Case {
    std::string command;  // after "＄背景＿a"
    float x, y, size_x, size_y, alpha;
    std::string rgb;
    int pivot;
    float block, timer;  // effect times
  };
  // A position or size is read from the first argument only, so "ディレイ1＿秒0.5＿-5_7" moves to 0, 0,
  // and a missing second number counts as 0. The unit must come before its number: "2秒" gives no
  // time. Seconds and delay add up differently per command: a move with 2 and 1 gives 3 for block
  // and timer, 透明度 with 1 and 1 gives 2 for the block but 1 for the timer, and カラー with 1 and 5
  // leaves the delay out of both.
  const Case cases[] = {
      {"＄背景移動＿100_200＿秒2＿ディレイ1", 100, 200, 100, 100, 255, "255_255_255", 0, 3, 3},
      {"＄背景移動＿100", 100, 0, 100, 100, 255, "255_255_255", 0, 0, 0},
      {"＄背景移動＿10_20＿2秒", 10, 20, 100, 100, 255, "255_255_255", 0, 0, 0},
      {"＄背景移動＿10_20\n秒1.5", 10, 20, 100, 100, 255, "255_255_255", 0, 1.5f, 1.5f},
      {"＄背景移動＿ディレイ1＿秒0.5＿-5_7", 0, 0, 100, 100, 255, "255_255_255", 0, 1.5f, 1.5f},
      {"＄背景サイズ＿50_60＿秒1", 640, 360, 50, 60, 255, "255_255_255", 0, 1, 1},
      {"＄背景透明度＿0＿秒1＿ディレイ1", 640, 360, 100, 100, 0, "255_255_255", 0, 2, 1},
      {"＄背景カラー＿255_0_0＿秒1＿ディレイ5", 640, 360, 100, 100, 255, "255_0_0", 0, 1, 1},
      {"＄背景ピボット＿3", 640, 360, 100, 100, 255, "255_255_255", 3, 0, 0},
      {"＄背景対象＿2＄背景移動＿5_5＿秒1", 640, 360, 100, 100, 255, "255_255_255", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    save::adv = save_adv();
    // Times left by the previous row would otherwise still be in the list when this row reads its
    // timer.
    wait::time_count_list.clear();
    ASSERT_TRUE(run("＄背景＿a" + c.command + "＄記録"));
    const auto* r = slot(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->haikei_type, 0);
    EXPECT_FLOAT_EQ(r->x, c.x);
    EXPECT_FLOAT_EQ(r->y, c.y);
    EXPECT_FLOAT_EQ(r->size_x, c.size_x);
    EXPECT_FLOAT_EQ(r->size_y, c.size_y);
    EXPECT_FLOAT_EQ(r->alpha, c.alpha);
    EXPECT_EQ(r->RGB, c.rgb);
    EXPECT_EQ(r->pivot, c.pivot);
    EXPECT_FLOAT_EQ(kiroku.effect_sec, c.block);
    EXPECT_NEAR(timer(), c.timer, 1e-4);
    EXPECT_EQ(save::adv.s_d.haikei_pic_data.size(), 1u);  // 背景対象＿2 made no slot 2
  }
}

TEST_F(BackgroundCommands, PathRule) {
  struct Case {
    std::string script;
    std::string path, folder;
  };
  // A path that begins with asset is taken as it is, any other gets the current folder in front.
  // The text is cut at the first dot, even one inside a folder name, so "asset/a.b/c.png" becomes
  // "asset/a". 背景フォルダ adds a missing slash at the end, and without an argument it goes back to the
  // default folder.
  const Case cases[] = {
      {"＄背景＿bg/sky.png", "asset/pic/picture/bg/sky", "asset/pic/picture/"},
      {"＄背景＿asset/x/y", "asset/x/y", "asset/pic/picture/"},
      {"＄背景＿asset/a.b/c.png", "asset/a", "asset/pic/picture/"},
      {"＄背景フォルダ＿asset/pic/picture/demo＄背景＿room", "asset/pic/picture/demo/room",
       "asset/pic/picture/demo/"},
      {"＄背景フォルダ＿x/＄背景フォルダ＄背景＿r", "asset/pic/picture/r", "asset/pic/picture/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    save::adv = save_adv();
    ASSERT_TRUE(run(c.script));
    ASSERT_NE(slot(0), nullptr);
    EXPECT_EQ(slot(0)->haikei_full_path, c.path);
    EXPECT_EQ(save::adv.s_d.haikei_folder, c.folder);
    // The record and the cached picture must name the same path, or a reloaded slot would show
    // something else than the running scene.
    EXPECT_EQ(picture::pic_cach_list.find(slot0)->data->file_path, c.path);
  }
}

TEST_F(BackgroundCommands, EveryBlockStartsAtSlotZero) {
  ASSERT_TRUE(run("＄背景対象＿3＄記録"));
  EXPECT_EQ(kiroku.haikei_no, 3);
  // This block names no slot, so a 3 here would mean that the target leaked out of the block
  // before.
  ASSERT_TRUE(run("＄記録"));
  EXPECT_EQ(kiroku.haikei_no, 0);
}

TEST_F(BackgroundCommands, MoveWaitsForItsDelayThenTakesItsTime) {
  ASSERT_TRUE(run("＄背景＿a＄背景移動＿100_200＿秒2＿ディレイ1"));
  // The position is read from the layer because the record is no help here: it already holds the
  // target 100, 200 right after the command, as the argument table shows.
  auto at = [] { return pic::get.zahyou(slot0, 9, 0, 0, 0, 1); };
  // The clock runs at 30 frames a second. The checks fall at 27, 60 and 100 frames, that is 0.9 s,
  // 2 s and about 3.3 s, around a move that starts at 1 s and ends at 3 s.
  frames(27);  // 0.9 s: still waiting
  EXPECT_FLOAT_EQ(at().x, 640);
  frames(33);  // 2 s: under way
  EXPECT_GT(at().x, 100);
  EXPECT_LT(at().x, 640);
  frames(40);  // past 3 s: there
  EXPECT_FLOAT_EQ(at().x, 100);
  EXPECT_FLOAT_EQ(at().y, 200);
}

TEST_F(BackgroundCommands, ReadBlockFinishesChangesAtOnce) {
  // These two fields are set by hand to what play() gives a block that was read before; the string
  // is the key under which the factor is looked up. With a factor of 10000 the 3 s of delay and
  // move fit into the two frames below.
  data->kidoku_flag = 1;
  data->kasoku_str = "ADV加速";
  g::kasoku_keisu_dic["ADV加速"] = 10000;
  ASSERT_TRUE(run("＄背景＿a＄背景移動＿100_200＿秒2＿ディレイ1"));
  frames(2);
  EXPECT_FLOAT_EQ(pic::get.zahyou(slot0, 9, 0, 0, 0, 1).x, 100);
}

TEST_F(BackgroundCommands, Delete) {
  // A fade: the record goes at once, the picture after the seconds.
  ASSERT_TRUE(run("＄背景＿a＄背景削除＿透明2＄記録"));
  EXPECT_EQ(slot(0), nullptr);
  EXPECT_FLOAT_EQ(kiroku.effect_sec, 2);
  EXPECT_NEAR(timer(), 2, 1e-4);
  // 45 frames are 1.5 s, still inside the fade of 2 s; the next 30 reach 2.5 s.
  frames(45);
  EXPECT_TRUE(pic::chk(slot0));
  frames(30);
  EXPECT_FALSE(pic::chk(slot0));

  // Without an argument: at once. A new picture in the slot outlives an older delayed deletion.
  ASSERT_TRUE(run("＄背景＿a＄背景削除"));
  frames(1);
  EXPECT_FALSE(pic::chk(slot0));
  // The deletion of the first picture would fall due after 30 frames. Waiting 45 shows that it no
  // longer applies once b has taken the slot.
  ASSERT_TRUE(run("＄背景＿a＄背景削除＿透明1＄背景＿b"));
  frames(45);
  EXPECT_TRUE(pic::chk(slot0));
  EXPECT_NE(slot(0), nullptr);

  // An empty slot: an error line and nothing else.
  ASSERT_TRUE(run("＄背景対象＿7＄背景削除"));
  EXPECT_EQ(logged("ADVエラー　背景削除　NOがない「7」"), 1u);
}

TEST_F(BackgroundCommands, DeleteAllKeepsCurtains) {
  // Slot 1 holds a text picture, slot 2 an effect made as a curtain, and ＄暗幕＿0 puts its curtain
  // into slot 500. Only the two curtains may survive.
  ASSERT_TRUE(
      run("＄背景＿a＄背景対象＿1＄文字画像\nhello\n＄背景対象＿2＄エフェクト＿暗幕＄暗幕＿0"
          "＄背景全削除"));
  EXPECT_EQ(logged("はいけいぜんぶさくじょ！"), 1u);
  EXPECT_EQ(slot(0), nullptr);
  EXPECT_EQ(slot(1), nullptr);
  EXPECT_NE(slot(2), nullptr);
  EXPECT_NE(slot(500), nullptr);
  frames(1);
  EXPECT_FALSE(pic::chk(slot0));
  EXPECT_TRUE(pic::chk("P_背景_2"));
  EXPECT_TRUE(pic::chk("P_背景_500"));

  play_text player;
  // With 1 as the argument the curtains go too. A fresh player can do this because the records
  // live in save::adv and not in the player.
  player.all_haikei_del(1);
  EXPECT_TRUE(save::adv.s_d.haikei_pic_data.empty());
}

TEST_F(BackgroundCommands, TextPictureAndFrames) {
  ASSERT_TRUE(run("＄枠画像"));
  ASSERT_NE(slot(0), nullptr);
  EXPECT_EQ(slot(0)->haikei_type, 3);
  EXPECT_FLOAT_EQ(slot(0)->x, 640);
  EXPECT_FLOAT_EQ(slot(0)->size_x, 100);
  EXPECT_FLOAT_EQ(slot(0)->size_y, 100);

  // Blank lines are dropped from the text, so the two lines end up joined by one line break. The
  // frame goes into slot 1 and takes its measure from the text picture in slot 0.
  ASSERT_TRUE(run("＄文字画像\nline one\n\n\nline two\n\n＄背景対象＿1＄枠画像"));
  EXPECT_EQ(slot(0)->haikei_type, 2);
  EXPECT_EQ(slot(0)->haikei_full_path, "line one\nline two");
  platform::Vec2 text = pic::get.size(slot0, 0, 1);
  // The frame is 30 wider and 20 higher than the text: a text of 200 by 50 would get a frame of
  // 230 by 70.
  EXPECT_FLOAT_EQ(slot(1)->size_x, text.x + 30);
  EXPECT_FLOAT_EQ(slot(1)->size_y, text.y + 20);
}

TEST_F(BackgroundCommands, PicturesAreRegisteredOnce) {
  play_text player;
  // The commands register their pictures with the player set here, under the block's list name.
  data->now_main_play = &player;
  ASSERT_TRUE(run("＄背景＿a＄背景＿b＄背景対象＿1＄エフェクト"));
  // Slot 0 is filled twice, by a and then by b, yet its name may stand only once in the player's
  // group and once in the saved list.
  const auto* group = player.pic_name_list_dic.find(data->pic_list_name);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(*group, (std::vector<std::string>{"P_背景_0", "P_背景_1"}));
  EXPECT_EQ(save::adv.photo_list, (std::vector<std::string>{"P_背景_0", "P_背景_1"}));
  // Ending the group deletes its pictures, which are gone from the layer after the next frame.
  player.end_pic();
  frames(1);
  EXPECT_FALSE(pic::chk("P_背景_0"));
  EXPECT_FALSE(pic::chk("P_背景_1"));
}

// A random background command for slots 0-3.
std::string random_command(std::mt19937& rng) {
  auto n = [&rng](int lo, int hi) {
    return platform::number_text(std::uniform_int_distribution<int>(lo, hi)(rng));
  };
  switch (std::uniform_int_distribution<int>(0, 11)(rng)) {
    case 0:
      return "＄背景対象＿" + n(0, 3);
    case 1:
      return "＄背景＿demo/bg" + n(0, 9) + ".png";
    case 2:
      return "＄文字画像\ntext " + n(0, 99) + "\nline\n";
    case 3:
      return "＄枠画像";
    case 4:
      return "＄エフェクト" + std::string(n(0, 1) == "1" ? "＿暗幕" : "");
    case 5:
      return "＄暗幕＿レイヤー";
    case 6:
      return "＄背景移動＿" + n(-300, 1500) + "_" + n(-300, 900) + "＿秒" + n(0, 2);
    case 7:
      return "＄背景サイズ＿" + n(10, 300) + "_" + n(10, 300);
    case 8:
      return "＄背景透明度＿" + n(0, 255) + "＿秒1＿ディレイ" + n(0, 1);
    case 9:
      return "＄背景カラー＿" + n(0, 255) + "_" + n(0, 255) + "_" + n(0, 255);
    case 10:
      return "＄背景ピボット＿" + n(0, 8);
    default:
      return "＄背景削除";
  }
}

TEST_F(BackgroundCommands, RandomSequencesComeBackThroughTheSlotText) {
  // The fixed seed repeats the same scripts from run to run, though another standard library may
  // draw other numbers from it.
  std::mt19937 rng(20261230);
  for (int round = 0; round < 40; ++round) {
    save::adv = save_adv();
    std::string script;
    for (int i = 0; i < 25; ++i) {
      // Slot commands address the block's current slot; start each line group anew.
      script += random_command(rng) + "\n";
    }
    SCOPED_TRACE(script);
    ASSERT_TRUE(run(script));
    // This has to be a copy, since the map itself is cleared before the second run.
    auto before = save::adv.s_d.haikei_pic_data;

    auto entries = save::get_deta_dic(save::adv.save_syori());
    play_text player;
    std::string again = player.pic_saihyouzi(save::adv.s_d, entries);
    // The clearing comes after the slot text was written and turned back into script, so whatever
    // is found afterwards was made by that script alone.
    save::adv.s_d.haikei_pic_data.clear();
    ASSERT_TRUE(run(again));
    const auto& after = save::adv.s_d.haikei_pic_data;
    // Equal sizes together with every old slot being found prove that no slot was lost and none
    // was added.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [n, b] : before) {
      const auto* a = after.find(n);
      ASSERT_NE(a, nullptr) << n;
      EXPECT_EQ(a->haikei_type, b.haikei_type);
      EXPECT_EQ(a->haikei_full_path, b.haikei_full_path);
      EXPECT_EQ(a->pic_name, b.pic_name);
      EXPECT_NEAR(a->x, b.x, 1e-3);            // saved with 7 digits
      EXPECT_NEAR(a->y, b.y, 1e-3);            // saved with 7 digits
      EXPECT_NEAR(a->size_x, b.size_x, 1e-3);  // saved with 7 digits
      EXPECT_NEAR(a->size_y, b.size_y, 1e-3);  // saved with 7 digits
      EXPECT_EQ(a->pivot, b.pivot);
      EXPECT_NEAR(a->alpha, b.alpha, 1e-3);  // saved with 7 digits
      EXPECT_EQ(a->RGB, b.RGB);
      EXPECT_EQ(a->anmaku_flag, b.anmaku_flag);
    }
  }
}

TEST_F(BackgroundCommands, RedisplayScriptText) {
  platform::OrderedMap<std::string, std::string> entries;
  // ＠＠ opens a slot, ＆ parts its fields, ＠ parts name and value, and ％ parts the two numbers of a
  // pair. Slot 0 has no type and comes back as ＄背景; slot 500 has type 1 and the curtain flag and
  // comes back as ＄エフェクト＿暗幕.
  entries["背景データ"] =
      "＠＠0＆ピクチャpasu＠asset/pic/picture/demo/"
      "room＆ピボット＠0＆座標＠640％360＆サイズ＠100％100"
      "＆透明度＠255＆カラー＠255_0_0"
      "＠＠500＆背景タイプ＠1＆暗幕フラグ＠1＆ピクチャpasu＠＆ピボット＠0＆座標＠640％360"
      "＆サイズ＠1280％720＆透明度＠255＆カラー＠0_0_0";
  // An entry with a name and number first gets a ＄立ち絵個別表示 line and then its history. The third has
  // neither, so its motion command stands alone.
  entries["立ち絵データ"] =
      "＆タチ＆A＿3＆＆＄立ち絵変更＿A＠1＆タチ＆B＿3＆＆＄立ち絵透明度＿B＠100"
      "＆タチ＆＆＆＄モーション表示＿C＠人形＆3＜削除しない＞";
  play_text player;
  // The command that makes the picture has to lead each slot's group, because a change to an empty
  // slot makes no record and would be lost.
  EXPECT_EQ(
      player.pic_saihyouzi(save::adv.s_d, entries),
      "＄背景対象＿0\n＄背景＿asset/pic/picture/demo/room\n＄背景ピボット＿0\n"
      "＄背景移動＿640_360\n＄背景サイズ＿100_100\n＄背景透明度＿255\n＄背景カラー＿255_0_0\n\n"
      "＄背景対象＿500\n＄エフェクト＿暗幕\n＄背景ピボット＿0\n＄背景移動＿640_360\n"
      "＄背景サイズ＿1280_720\n＄背景透明度＿255\n＄背景カラー＿0_0_0\n\n"
      "＄立ち絵個別表示＿A＆3＜削除しない＞\n＄立ち絵変更＿A＠1\n\n"
      "＄立ち絵個別表示＿B＆3＜削除しない＞\n＄立ち絵透明度＿B＠100\n\n"
      "＄モーション表示＿C＠人形＆3＜削除しない＞\n\n");
  EXPECT_TRUE(player.pic_name_list_dic.contains("ロードピクチャ"));
}

}  // namespace
}  // namespace grotto
