// The cave hub: the face names of a play record, the layout over mode, turn, seeds and gauges
// (entries, faces on their room points, gauges, boxes, buttons, "new!"), the gauge's fill and
// back, a repaired turn, a scripted choice and confirm, the pass question both ways, the maid's
// remark, and input that must change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sound/sound.hpp"
#include "tests/flow/hub_fixture.hpp"

namespace grotto::testing {
namespace {

// Writes a play record, runs the hub's main() as a flow on it, and compares the pictures, click
// boxes and save values that result with the expected ones. Input goes in as clicks and keys, and
// frames are stepped until the hub has answered. A test that opens several hubs ends each round
// with stop(), hub.reset() and clear_pictures(), in that order, because the flow runs inside the
// hub object and the next round must find no pictures of the last. Save data and curtain state are
// global, so each round sets what it depends on.
class CaveHub : public HubFixture {};

// With seed 0 the gauge has no effect and the name ends in "通常". With seed 1 the gauge picks one
// of three faces: 0 to 49 gives _01, 50 to 99 gives _02 and 100 gives _03, so the cases sit on
// both sides of each step. A name that is not one of the two heroines, such as "ショタ通常", comes back
// unchanged. No hub is opened for this.
TEST_F(CaveHub, FaceNamesFollowTheSeedFlagAndTheGauge) {
  struct Case {
    int seed, gauge;
    const char* swordsman;
    const char* mage;
  };
  const Case cases[] = {
      {0, 0, "剣士通常", "魔導士通常"},     {0, 100, "剣士通常", "魔導士通常"},
      {1, 0, "01剣士_01", "02魔導士_01"},   {1, 49, "01剣士_01", "02魔導士_01"},
      {1, 50, "01剣士_02", "02魔導士_02"},  {1, 99, "01剣士_02", "02魔導士_02"},
      {1, 100, "01剣士_03", "02魔導士_03"},
  };
  for (const Case& c : cases) {
    record(1, 1, c.seed, c.gauge, c.seed, c.gauge);
    EXPECT_EQ(doukutu_menu::kao_giura_syutoku(save::l, "剣士"), c.swordsman) << c.gauge;
    EXPECT_EQ(doukutu_menu::kao_giura_syutoku(save::l, "魔導士"), c.mage) << c.gauge;
    EXPECT_EQ(doukutu_menu::kao_giura_syutoku(save::l, "ショタ通常"), "ショタ通常");
  }
}

TEST_F(CaveHub, LayoutOverModeTurnSeedsAndGauges) {
  struct Group {
    const char* type;  // the group's name; "" when not drawn
    const char* room;
    int gauge;  // -1: none
  };
  struct Case {
    int mode, turn, seed_a, gauge_a, seed_b, gauge_b, maid_flag;
    const char* seen;  // the maid's seen list
    std::vector<std::string> entries;
    std::vector<Group> groups;
    std::vector<std::string> boxes;  // left-click results of the face boxes
    bool buttons, maid, fresh, shade;
  };
  // A heroine with seed 1 and gauge 100 is no longer drawn, and box numbers close up while main
  // IDs stay with their entry: on turn 4 the swordsman is gone, so the mage has box 0 but still ID
  // 1. A gauge is expected only with seed 1. The maid needs her flag and a screen that has the
  // buttons, so turn 5 and mode 0 show none even with the flag set, and her "new!" mark goes once
  // all three remarks are in the seen list.
  const Case cases[] = {
      {1,
       2,
       0,
       0,
       0,
       0,
       1,
       "",
       {"剣士", "魔導士", "ショタ"},
       {{"剣士", "左2", -1}, {"魔導士", "右2", -1}, {"ショタ通常", "中央2", -1}},
       {"決定＿ボックス0＿メインID0", "決定＿ボックス1＿メインID1"},
       true,
       true,
       true,
       false},
      {1,
       3,
       1,
       37,
       1,
       100,
       1,
       "＿001はじめまして＿002洞窟の話＿003ごはん＿",
       {"剣士", "魔導士", "ショタ"},
       {{"剣士", "左3", 37}, {"ショタ通常", "中央3", -1}},
       {"決定＿ボックス0＿メインID0"},
       true,
       true,
       false,
       false},
      {1,
       4,
       1,
       100,
       1,
       50,
       0,
       "",
       {"剣士", "魔導士", "ショタ"},
       {{"魔導士", "右4", 50}, {"ショタ通常", "中央3", -1}},
       {"決定＿ボックス0＿メインID1"},
       true,
       false,
       false,
       false},
      {1,
       5,
       1,
       100,
       0,
       0,
       1,
       "",
       {"門"},
       {{"ショタ剣士魔導士", "門前", -1}},
       {"決定＿ボックス0＿メインID0"},
       false,
       false,
       false,
       false},
      {0,
       1,
       0,
       0,
       0,
       0,
       1,
       "",
       {"ショタ"},
       {{"チュートリアル", "中央1", -1}},
       {"決定＿ボックス0＿メインID0"},
       false,
       false,
       false,
       true},
      {0,
       4,
       0,
       0,
       0,
       0,
       0,
       "",
       {"門"},
       {{"チュートリアル", "門前", -1}},
       {"決定＿ボックス0＿メインID0"},
       false,
       false,
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " turn " << c.turn);
    record(c.mode, c.turn, c.seed_a, c.gauge_a, c.seed_b, c.gauge_b);
    save::g.data("メイドの小言_フラグ", static_cast<float>(c.maid_flag));
    save::g.data("メイドの小言", std::string(c.seen));
    open_hub();
    std::vector<std::string> entries;
    for (const auto& e : hub->kettei_data_list) entries.push_back(e.kettei_naiyou);
    EXPECT_EQ(entries, c.entries);
    for (const Group& g : c.groups) {
      const std::string N = std::string("洞窟メニューメイン表示部顔_") + g.type;
      const platform::Vec3 corner = pic_get().zahyou(pic_get().pic_serch_front(N), 4);
      const platform::Vec2 room = *hub->heya_zahyou.find(g.room);
      EXPECT_NEAR(corner.x, room.x, 0.01) << g.type;
      EXPECT_NEAR(corner.y, room.y, 0.01) << g.type;
      EXPECT_EQ(exists(N + "ゲージ上"), g.gauge >= 0) << g.type;
      if (g.gauge >= 0) {
        EXPECT_EQ(text_of(N + "_文字_闇数値"), std::to_string(g.gauge) + "%");
      }
    }
    int faces = 0;
    // The three tests are joined before the addition, so a picture adds one at most; the suffix
    // numbers the faces within a group.
    for (const std::string& name : hub_pictures())
      faces += name.ends_with("顔_0") || name.ends_with("顔_1") || name.ends_with("顔_2");
    // The tutorial group has three faces, and the group at the gate has one plus one for each
    // heroine whose gauge is below 100. On turn 5 with gauges 100 and 0 that is 1 + 0 + 1 = 2.
    int expected = 0;
    for (const Group& g : c.groups)
      expected += std::string(g.type) == "チュートリアル" ? 3
                  : std::string(g.type) == "ショタ剣士魔導士"
                      ? 1 + (c.gauge_a < 100) + (c.gauge_b < 100)
                      : 1;
    EXPECT_EQ(faces, expected);
    std::vector<std::string> boxes;
    for (const auto& [k, b] : hub->click_box_datas)
      boxes.push_back(sub::GET_hensu_dic(*b, "左クリック", ""));
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(exists("洞窟メニューパス＿パス_枠"), c.buttons);
    EXPECT_EQ(exists("洞窟メニューメイド＿パス_枠"), c.maid);
    EXPECT_EQ(exists("洞窟メニューメイド＿パス_文字_tyousen"), c.fresh);
    EXPECT_TRUE(exists("洞窟メニューサイドメニュー＿サイフォメヌー_枠"));
    EXPECT_EQ(exists("洞窟メニュー背景背景影かけ"), c.shade);
    stop();
    hub.reset();
    clear_pictures();
  }
}

// The fill is 40 wide at a full gauge, so 37 gives 14.8. The back darkens by 3.55 per point: 37
// gives about 123.65, while 99 would fall below zero and is held at 0. A gauge of 100 is left out
// because its face is not drawn.
TEST_F(CaveHub, GaugeFillWidthAndBackColour) {
  for (int v : {0, 37, 99}) {
    record(1, 1, 1, v, 0, 0);
    open_hub();
    const std::string N = "洞窟メニューメイン表示部顔_剣士";
    EXPECT_NEAR(pic_get().size(N + "ゲージ上", 0, 1).x, 40.0f * v / 100, 0.01) << v;
    const platform::Color back = pic_get().col255(N + "ゲージ下", 0);
    const float grey = std::max(0.0f, 255 - 3.55f * v);
    EXPECT_NEAR(back.r, grey, 0.01) << v;
    EXPECT_NEAR(back.b, grey, 0.01) << v;
    EXPECT_NEAR(pic_get().col255(N + "ゲージ上", 0).g, 123, 0.01);
    // Layers over the faces' base F = L + 10.
    const int F = hub->layer_no_kiso + 10;
    // The number has the highest layer, and the fill is two above its back, which shares a layer
    // with the click picture. The values are relative to the hub's own base, so moving that base
    // does not break the test.
    const std::pair<std::string, int> layers[] = {
        {face("剣士"), F + 2},    {N + "_クリック", F + 10}, {N + "ゲージ上", F + 12},
        {N + "ゲージ下", F + 10}, {N + "ゲージ枠", F + 4},   {N + "_文字_闇数値", F + 14}};
    for (const auto& [name, layer] : layers)
      EXPECT_EQ(pic_get().layer_no(name, 0, 0), layer) << name;
    stop();
    hub.reset();
    clear_pictures();
  }
}

TEST_F(CaveHub, ATurnBelowOneOrUnreadableIsShownAsOneAndWrittenBack) {
  for (const char* turn : {"0", "", "abc"}) {
    record(1, 1, 0, 0, 0, 0);
    // Written after record(), whose own turn of 1 would otherwise hide the value under test.
    save::l.data("現在ターン", std::string(turn));
    open_hub();
    EXPECT_EQ(hub->now_trun, 1);
    EXPECT_EQ(save::l.data("現在ターン"), "1");
    EXPECT_TRUE(exists(face("剣士")));
    stop();
    hub.reset();
    clear_pictures();
  }
}

// The hub is started by hand so that its state can be checked before a single frame has run.
// Without a curtain the side menu is offered at once. With either kind of curtain, the plain one
// or the effect line, the name is already cleared but the menu must stay unoffered for 17 frames
// and appear within the next three.
TEST_F(CaveHub, TheCurtainLeftByTheLastScreenGoesItsOwnWayAndOnlyThenTheHubWaits) {
  record(1, 2, 0, 0, 0, 0);
  hub = std::make_unique<doukutu_menu>();
  flow = hub->main();
  EXPECT_FALSE(offered("サブメニュー").empty());  // no curtain: waiting at once
  stop();
  hub.reset();
  clear_pictures();
  for (int kind = 0; kind < 2; ++kind) {
    if (kind == 0)
      g::anmaku(0, 255);
    else
      g::koukasen(0, 1);
    hub = std::make_unique<doukutu_menu>();
    flow = hub->main();
    EXPECT_TRUE(offered("サブメニュー").empty()) << kind;
    EXPECT_TRUE(g::anmaku_nameing.empty()) << kind;  // taken down, the 0.6 s wait running
    frames(17);
    EXPECT_TRUE(offered("サブメニュー").empty()) << kind;
    EXPECT_TRUE(until_offered("サブメニュー", 3)) << kind;
    stop();
    hub.reset();
    clear_pictures();
    // This global outlives the hub, so it is put back to -1 to keep one kind of curtain from
    // reaching the next round or test.
    g::anmaku_kouksen_HOZON = -1;
  }
}

TEST_F(CaveHub, AFaceShowsTheConfirmButtonWhichFollowsTheLastFaceAndConfirmsIt) {
  record(1, 2, 0, 0, 0, 0);
  g::anmaku(0, 255);
  open_hub();
  EXPECT_FALSE(exists(kettei_frame));
  for (const char* who : {"剣士", "魔導士"}) {
    click_picture(face_box(who));
    ASSERT_TRUE(until([&] { return exists(kettei_frame); }));
    // In the second round the confirm button already exists from the first face, so the wait above
    // ends at once; these frames give the button time to move to the new face.
    frames(2);
    const platform::Vec3 A = point(face_box(who), 8);
    const platform::Vec3 at = point(kettei_frame, 6);
    EXPECT_NEAR(at.x, A.x - 20, 0.01) << who;
    EXPECT_NEAR(at.y, A.y, 0.01) << who;
    EXPECT_TRUE(exists("洞窟メニューカーソル_カーソル_真ん中"));
  }
  click_picture("洞窟メニュー決定＿確定_クリック");
  ASSERT_TRUE(until([&] { return flow.done(); }, 60));
  EXPECT_EQ(hub->kaeri_str, "魔導士");
  EXPECT_EQ(hub->game_END_flag, 0);
  // The hub leaves with the curtain up again and its kind kept for the next screen, and its music
  // is still registered.
  EXPECT_EQ(g::anmaku_nameing, g::anmaku_name);
  EXPECT_NE(g::anmaku_kouksen_HOZON, -1);
  EXPECT_TRUE(hub_pictures().empty());
  EXPECT_TRUE(sound::chk("洞窟メニューBGM"));
}

// The answer is a static that keeps its last value, so it is checked after each question. An
// accepted pass ends the flow with an empty kaeri_str, which is how it differs from a confirmed
// face, whose name is returned.
TEST_F(CaveHub, ThePassAsksFirstDeclinedItStaysAcceptedItReturnsNothing) {
  record(1, 2, 0, 0, 0, 0);
  open_hub();
  click_picture("洞窟メニューパス＿パス_クリック");
  frames(20);
  key("Z");  // "いいえ", where the question starts
  frames(20);
  EXPECT_EQ(sentakusi::yes_no_kekka, "いいえ");
  EXPECT_FALSE(flow.done());
  EXPECT_TRUE(exists(face("剣士")));
  click_picture("洞窟メニューパス＿パス_クリック");
  frames(20);
  key("LeftArrow");
  key("Z");
  ASSERT_TRUE(until([&] { return flow.done(); }, 60));
  EXPECT_EQ(sentakusi::yes_no_kekka, "はい");
  EXPECT_EQ(hub->kaeri_str, "");
  EXPECT_EQ(hub->game_END_flag, 0);
  EXPECT_EQ(g::anmaku_nameing, g::anmaku_name);
  EXPECT_TRUE(hub_pictures().empty());
}

// The cursor position stays at -1 while no face is chosen, and neither a decision nor a cancel may
// move it, draw a picture or end the flow.
TEST_F(CaveHub, KeysAndAMiddleClickWithNoFaceToChooseChangeNothing) {
  record(1, 2, 1, 100, 1, 100);  // both heroines fallen: no face box
  open_hub();
  ASSERT_TRUE(hub->click_box_datas.empty());
  const std::size_t pictures = hub_pictures().size();
  key("Z");
  key("Escape");
  click(640, 360, "Mouse2");  // "決定" naming no box
  click(640, 360, "Mouse1");
  frames(5);
  EXPECT_FALSE(flow.done());
  EXPECT_FALSE(exists(kettei_frame));
  EXPECT_EQ(hub->carsol_iti, -1);
  EXPECT_EQ(hub_pictures().size(), pictures);
}

// Only remark 002 is missing from the seen list, so the one heard is known in advance. Hearing it
// adds it to the list and completes the set, which takes the mark away but leaves the maid's
// button and the hub running.
TEST_F(CaveHub, TheMaidsRemarkIsHeardAndItsNewMarkGoesWithTheLastUnheardOne) {
  record(1, 2, 0, 0, 0, 0);
  save::g.data("メイドの小言_フラグ", 1.0f);
  save::g.data("メイドの小言", std::string("＿001はじめまして＿003ごはん＿"));
  open_hub();
  ASSERT_TRUE(exists("洞窟メニューメイド＿パス_文字_tyousen"));
  click_picture("洞窟メニューメイド＿パス_クリック");
  ASSERT_TRUE(until([&] { return !exists("洞窟メニューメイド＿パス_文字_tyousen"); }, 90));
  EXPECT_NE(save::g.data("メイドの小言").find("＿002洞窟の話＿"), std::string::npos);
  EXPECT_TRUE(exists("洞窟メニューメイド＿パス_枠"));
  EXPECT_FALSE(flow.done());
}

}  // namespace
}  // namespace grotto::testing
