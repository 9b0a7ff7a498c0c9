// The hub's side menu on fake save and option screens: every button's outcome (the hub's flags,
// whether the menu stays open, its group emptied), its slide, and the exits that skip the
// 0.6 s wait when a curtain is already up.
#include <gtest/gtest.h>

#include "tests/flow/hub_fixture.hpp"

namespace grotto::testing {
namespace {

// Drives the hub's side menu through real clicks and keys while the fixture's fake save and option
// screens record their calls. Each scenario opens a fresh hub, slides the menu in, picks a button
// and then reads the hub's end and load flags, the "予備" picture group and the curtain. Curtain
// state is global, so scenarios that share a test must stop the flow, drop the hub and clear
// pictures and curtain before the next one opens.
class HubSideMenu : public HubFixture {
 protected:
  // The hub with its side menu open and slid in.
  void open_menu() {
    record(1, 2, 0, 0, 0, 0);
    open_hub();
    click_box("サブメニュー");
    ASSERT_TRUE(until([&] { return exists(yobi_panel); }, 30));
    frames(10);
  }
  std::size_t yobi_size() {
    // A group that was never registered counts as 0, the same as an emptied one.
    const auto* list = hub->pic_name_list_dic.find("予備");
    return list ? list->size() : 0;
  }
};

TEST_F(HubSideMenu, EveryButtonsOutcome) {
  struct Case {
    const char* result;
    int load_result;
    const char* answer;  // "" no question; else the keys answering it
    bool done;
    int end, load;
    std::vector<int> saves;
    int options;
  };
  // Loading ends the hub only when the load screen answers 1, which sets both flags; an answer of
  // 0 leaves the menu open.
  const Case cases[] = {
      {"キャンセル", 0, "", false, 0, 0, {}, 0},
      {"セーブメニュー", 0, "", false, 0, 0, {1}, 0},
      {"ロードメニュー", 1, "", true, 1, 1, {0}, 0},
      {"ロードメニュー", 0, "", false, 0, 0, {0}, 0},
      {"ゲーム終了", 0, "はい", true, 1, 0, {}, 0},
      {"ゲーム終了", 0, "いいえ", false, 0, 0, {}, 0},
      {"オプション", 0, "", false, 0, 0, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.result << " " << c.load_result << " " << c.answer);
    save_calls.clear();
    option_calls = 0;
    load_result = c.load_result;
    open_menu();
    EXPECT_EQ(yobi_size(), 16u);  // five buttons of three pictures and the panel
    click_box(c.result);
    if (std::string(c.answer) != "") {
      frames(20);
      // The question starts on "いいえ", so "はい" needs one step left before Z.
      if (std::string(c.answer) == "はい") key("LeftArrow");
      key("Z");
    }
    // The result is ignored on purpose: cases that keep the hub running use up all 40 frames,
    // about 1 s, which outlasts the 0.6 s wait.
    until([&] { return flow.done(); }, 40);
    frames(5);
    EXPECT_EQ(flow.done(), c.done);
    EXPECT_EQ(hub->game_END_flag, c.end);
    EXPECT_EQ(hub->game_LOAD_flag, c.load);
    EXPECT_EQ(save_calls, c.saves);
    EXPECT_EQ(option_calls, c.options);
    const bool open = std::string(c.result) != "キャンセル" && !c.done;
    EXPECT_EQ(exists(yobi_panel), open);
    if (!open) {
      EXPECT_EQ(yobi_size(), 0u);
    }
    if (c.done) {
      EXPECT_TRUE(hub_pictures().empty());
      EXPECT_EQ(g::anmaku_nameing, g::anmaku_name);
    }
    // The flow runs inside the hub, so it has to stop before the hub is destroyed.
    stop();
    hub.reset();
    clear_pictures();
    g::anmaku_nameing.clear();
    pic_effect::anmaku_list.clear();
  }
}

TEST_F(HubSideMenu, TheButtonsStackUnderTheCloseButtonAndTheGameEndSitsAtTheBottom) {
  open_menu();
  const std::string P = "洞窟メニュー予備";
  // Corner 2 is the top right and y grows upwards, so (1240, 680) is 40 in from both edges of a
  // 1280 x 720 screen.
  const platform::Vec3 close = point(P + "＿通常メニュー_サイドメニュー_終わり_枠", 2);
  const platform::Vec3 save = point(P + "＿セーブ_枠", 2);
  const platform::Vec3 load = point(P + "＿ロードメニュー_枠", 2);
  const float h = pic_get().size(P + "＿セーブ_枠", 0, 1).y;
  EXPECT_NEAR(close.x, 1240, 0.01);
  EXPECT_NEAR(close.y, 680, 0.01);
  EXPECT_NEAR(close.y - save.y, h + 40, 0.01);
  EXPECT_NEAR(save.y - load.y, h + 20, 0.01);
  EXPECT_NEAR(point(P + "＿ゲーム終了_枠", 2).y, 60, 0.01);
  EXPECT_NEAR(point(yobi_panel, 3).x, 1280, 0.01);
  EXPECT_NEAR(point(yobi_panel, 3).y, 0, 0.01);
  EXPECT_NEAR(pic_get().col255(yobi_panel, 0).a, 200, 0.01);
}

TEST_F(HubSideMenu, NoWaitForTheCurtainWhenOneIsAlreadyUp) {
  int frames_taken[2] = {0, 0};
  for (int up = 0; up < 2; ++up) {
    open_menu();
    click_box("ゲーム終了");
    frames(20);
    key("LeftArrow");
    // Raised before Z, so the curtain is already up when the answer is taken.
    if (up == 1) g::anmaku(0, 255);
    frame([](platform::InputState& in) { in.press("Z"); });
    frame([](platform::InputState& in) { in.release("Z"); });
    for (; !flow.done() && frames_taken[up] < 60; ++frames_taken[up]) frame();
    EXPECT_TRUE(flow.done());
    stop();
    hub.reset();
    clear_pictures();
    g::anmaku_nameing.clear();
    pic_effect::anmaku_list.clear();
  }
  // At 40 frames a second the skipped 0.6 s is about 24 frames; 15 leaves a margin.
  EXPECT_GE(frames_taken[0] - frames_taken[1], 15);
}

}  // namespace
}  // namespace grotto::testing
