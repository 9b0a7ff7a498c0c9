// Screen effect commands: the curtain table (slot, seconds and the delay read from the first
// argument only), 暗幕終了 over every curtain, the white plate, 効果線 then 効果線終了 with the
// commands they dispatch, the global curtain allowing speed-up in an unread block, the waits
// timed on the fixed frame clock, and the special choice with its jump.

#include <gtest/gtest.h>

#include <string>

#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "script/adv_menu_photo_kiso.hpp"
#include "script/play_text_menu_kiso.hpp"
#include "staging_fixture.hpp"

namespace grotto {
namespace {

using testing::kiroku;

class ScreenEffectCommands : public testing::StagingFixture {
 protected:
  ScreenEffectCommands() {
    g::anmaku_nameing.clear();
    g::anmaku_kouksen_HOZON = -1;
  }
  ~ScreenEffectCommands() override { g::anmaku_nameing.clear(); }
  float alpha(const std::string& name) { return pic::get.col255(name, 0).a; }
};

TEST_F(ScreenEffectCommands, CurtainTable) {
  struct Case {
    std::string command;
    int slot;
    float sec, delay;
  };
  const Case cases[] = {
      {"＄暗幕＿1", 500, 1, 0},
      {"＄暗幕＿1前", 540, 1, 0},
      {"＄暗幕＿前1", 540, 0, 0},
      {"＄暗幕＿レイヤー＿秒1", 3, 1, 0},
      {"＄暗幕＿1＿ディレイ2", 500, 1, 0},
      {"＄暗幕＿ディレイ2", 500, 0, 2},
      {"＄暗幕＿レイヤーディレイ1.5", 3, 0, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    save::adv = save_adv();
    wait::time_count_list.clear();
    clear_pictures();
    ASSERT_TRUE(run("＄背景対象＿3" + c.command + "＄記録"));
    ASSERT_EQ(save::adv.s_d.haikei_pic_data.size(), 1u);
    const auto* r = slot(c.slot);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->haikei_type, 1);
    EXPECT_EQ(r->anmaku_flag, 1);
    EXPECT_EQ(r->haikei_iti, 3);  // the current slot, wherever the curtain is kept
    EXPECT_EQ(r->RGB, "0_0_0");
    EXPECT_FLOAT_EQ(r->size_x, 1280);
    EXPECT_FLOAT_EQ(r->size_y, 720);
    EXPECT_FLOAT_EQ(kiroku.effect_sec, c.sec + c.delay);
    EXPECT_NEAR(timer(), c.sec + c.delay, 1e-4);
    std::string name = "P_背景_" + std::to_string(c.slot);
    EXPECT_EQ(pic::get.layer_no(name, 0, 0), c.slot);
    frames(static_cast<int>((c.sec + c.delay) * 30) + 3);
    EXPECT_FLOAT_EQ(alpha(name), 255);
  }
}

TEST_F(ScreenEffectCommands, CurtainFadesInAfterItsDelay) {
  ASSERT_TRUE(run("＄暗幕＿ディレイ2"));
  frames(45);
  EXPECT_FLOAT_EQ(alpha("P_背景_500"), 0);
  frames(20);
  EXPECT_FLOAT_EQ(alpha("P_背景_500"), 255);
}

TEST_F(ScreenEffectCommands, CurtainEndAndPlates) {
  ASSERT_TRUE(run("＄背景＿a＄背景対象＿1＄エフェクト＄背景対象＿2＄エフェクト＿暗幕＄暗幕＿0前"));
  const auto* plate = slot(1);
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->haikei_type, 1);
  EXPECT_EQ(plate->anmaku_flag, 0);
  EXPECT_FLOAT_EQ(plate->size_x, 1300);
  EXPECT_FLOAT_EQ(plate->size_y, 740);
  EXPECT_EQ(plate->RGB, "255_255_255");
  EXPECT_FLOAT_EQ(alpha("P_背景_1"), 255);
  EXPECT_EQ(slot(2)->anmaku_flag, 1);

  ASSERT_TRUE(run("＄暗幕終了＿1＿ディレイ2＄記録"));
  EXPECT_FLOAT_EQ(kiroku.effect_sec, 1);  // the delay counts for neither time
  EXPECT_NEAR(timer(), 1, 1e-4);
  EXPECT_EQ(slot(2), nullptr);
  EXPECT_EQ(slot(540), nullptr);
  EXPECT_NE(slot(0), nullptr);
  EXPECT_NE(slot(1), nullptr);
  frames(40);  // deleted after the seconds, the start delay not counted
  EXPECT_FALSE(pic::chk("P_背景_540"));
  EXPECT_TRUE(pic::chk("P_背景_1"));

  // No curtain at all: the times still follow.
  ASSERT_TRUE(run("＄暗幕終了＿秒0.5＄記録"));
  EXPECT_FLOAT_EQ(kiroku.effect_sec, 0.5f);
}

TEST_F(ScreenEffectCommands, SpeedLinesInThenOut) {
  ASSERT_TRUE(run("＄背景＿a＄効果線＿1右＄記録"));
  EXPECT_FLOAT_EQ(kiroku.effect_sec, 1);
  ASSERT_TRUE(pic::chk("_すぴーどせん"));
  // The curtain it dispatched replaced the background of the current slot, black after the sweep.
  const auto* r = slot(0);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->anmaku_flag, 1);
  EXPECT_EQ(r->haikei_full_path, "");
  float start = pic::get.zahyou("_すぴーどせん", 9, 0, 0, 0, 1).x;
  frames(15);
  EXPECT_GT(pic::get.zahyou("_すぴーどせん", 9, 0, 0, 0, 1).x, start);  // sweeping right
  EXPECT_FLOAT_EQ(alpha("P_背景_0"), 0);
  frames(20);
  EXPECT_FALSE(pic::chk("_すぴーどせん"));
  EXPECT_FLOAT_EQ(alpha("P_背景_0"), 255);

  ASSERT_TRUE(run("＄効果線終了＿1右＄記録"));
  EXPECT_TRUE(save::adv.s_d.haikei_pic_data.empty());  // every curtain at once
  EXPECT_TRUE(pic::chk("_すぴーどせん"));
  frames(2);
  EXPECT_FALSE(pic::chk("P_背景_0"));
  frames(33);
  EXPECT_FALSE(pic::chk("_すぴーどせん"));
}

TEST_F(ScreenEffectCommands, GlobalCurtainIsSpedUpInAnUnreadBlock) {
  data->kidoku_flag = 0;
  data->kasoku_str = "ADV加速";
  g::kasoku_keisu_dic["ADV加速"] = 10000;
  ASSERT_TRUE(run("＄G暗幕＿1＿ディレイ1＄記録"));
  EXPECT_FLOAT_EQ(kiroku.effect_sec, 2);
  EXPECT_NEAR(timer(), 1, 1e-4);
  frames(2);
  EXPECT_FLOAT_EQ(alpha(g::anmaku_name), 255);
  // A second curtain while one is up records nothing.
  wait::time_count_list.clear();
  ASSERT_TRUE(run("＄G暗幕＿1＄記録"));
  EXPECT_FLOAT_EQ(kiroku.effect_sec, 0);
  ASSERT_TRUE(run("＄G暗幕終了＿1＄記録"));
  EXPECT_FLOAT_EQ(kiroku.effect_sec, 1);
  frames(3);
  EXPECT_TRUE(g::anmaku_nameing.empty());
  ASSERT_TRUE(run("＄G暗幕終了＿1＄記録"));
  EXPECT_FLOAT_EQ(kiroku.effect_sec, 0);
}

TEST_F(ScreenEffectCommands, WaitDurations) {
  struct Case {
    std::string script;
    int min_frames, max_frames;  // frames the block takes
  };
  const Case cases[] = {
      {"＄ウェイト＿1", 30, 31},
      {"＄ウェイト＿abc", 1, 1},
      {"＄背景＿a＄背景移動＿0_0＿秒2＄ウェイト", 60, 61},
      {"＄背景＿a＄背景透明度＿0＿秒1＿ディレイ1＄ウェイトエフェクト", 30, 31},
      {"＄背景＿a＄背景透明度＿0＿秒1＿ディレイ1＄ウェイト", 60, 61},
      {"＄ウェイトエフェクト", 0, 0},
      {"＄背景＿a＄背景移動＿0_0＿秒2＄ウェイト＿1.5＄ウェイト", 60, 62},  // 1.5 then the rest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    wait::time_count_list.clear();
    auto t = data->syori(c.script);
    int n = 0;
    while (!t.done() && n < 200) {
      rt.step();
      ++n;
    }
    EXPECT_TRUE(t.done());
    EXPECT_GE(n, c.min_frames);
    EXPECT_LE(n, c.max_frames);
  }
}

TEST_F(ScreenEffectCommands, WaitWithoutArgumentEmptiesThePlayersMotions) {
  play_text player;
  data->now_main_play = &player;
  player.motion_syori_list.push_back(std::make_shared<cls_temp::motion_syori_data>());
  ASSERT_TRUE(run("＄ウェイト＿0"));
  EXPECT_EQ(player.motion_syori_list.size(), 1u);  // a wait with a time leaves them
  ASSERT_TRUE(run("＄ウェイト"));
  EXPECT_TRUE(player.motion_syori_list.empty());
}

TEST_F(ScreenEffectCommands, SpecialChoice) {
  data->load_str("a＊＊＊＊＄GOTOEND＿右へ\n＊＊＊＊b");
  int asked = -1;
  adv_menu_photo_kiso::hooks.tokusyu_sentaku = [&asked](int type) -> platform::Task<void> {
    asked = type;
    adv_menu_photo_kiso::sentaku_kaeriti = "右へ";
    co_return;
  };
  data->now_index_iti = 0;
  ASSERT_TRUE(run("＄特殊演出＿特殊選択B＿x＿y＄記録"));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(data->now_index_iti, 0);  // the label's block minus one: the jump after this block
  EXPECT_EQ(kiroku.effect_sec, 0);    // the rest of the block ran
  EXPECT_EQ(logged("とくしゅえんしゅつ（特殊選択B）：x＿y"), 1u);
  EXPECT_EQ(logged("選択結果：右へ"), 1u);

  // The stand-in answers "スキップ", which this file lacks; an unknown name does nothing.
  adv_menu_photo_kiso::hooks = {};
  data->now_index_iti = 2;
  ASSERT_TRUE(run("＄特殊演出＿特殊選択A＄特殊演出＿謎"));
  EXPECT_EQ(data->now_index_iti, 2);
  EXPECT_EQ(logged("GOTO文エラー；とび先がない：「スキップ」"), 1u);
}

}  // namespace
}  // namespace grotto
