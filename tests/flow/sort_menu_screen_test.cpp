// The sort-key picker on the headless screen: adding keys, a greyed key refused, a full right
// pane buzzing, no maximum, direction change and removal through the row's box, finishing,
// cancelling and "変更しない", the cursor wrapping and moved by the wheel, plain mode, and the
// finish button on screen.
#include <gtest/gtest.h>

#include <cmath>

#include "flow/sort_menu.hpp"
#include "picture/pic_get.hpp"
#include "tests/flow/title_fixture.hpp"

namespace grotto::testing {
namespace {

class SortMenuScreen : public TitleFixture {
 protected:
  ~SortMenuScreen() override { stop(); }

  void open(const std::string& initial, int saidai = 0, int sort_mode = 1) {
    for (const char* k : {"威力", "名前", "属性"}) menu.kani_add(k, "", 0);
    menu.kani_add("距離", "", 1);
    menu.syoki_syutoku(initial);
    menu.syoki.sentaku_saidai_su = saidai;
    menu.syoki.sort_menyu_flag = sort_mode;
    flow = menu.sentaku();
    ASSERT_TRUE(until_offered("キャンセル"));
    heard();
  }
  void key(const char* name) {
    frame([&](platform::InputState& in) { in.press(name); });
    frame([&](platform::InputState& in) { in.release(name); });
    frames(3);
  }
  void decide_left(int row) {
    click_box("決定＿タイプ0＿位置" + std::to_string(row));
    frames(5);
  }
  void wheel(float notches) {
    frame([&](platform::InputState& in) { in.add_wheel(notches); });
    frames(3);
  }
  // The cursor sits on the row's click box.
  bool cursor_on(const std::string& box) const {
    const std::string cursor = menu.pic_name_cursor + "_カーソル_真ん中";
    const platform::Vec3 c = point(cursor, 0), b = point(box, 0);
    return std::abs(c.x - b.x) < 0.5f && std::abs(c.y - b.y) < 0.5f;
  }
  // The finish button's question: "待った" first, then down `downs` rows and decide.
  void finish_with(int downs) {
    click_box("キャンセル");
    frames(30);
    for (int i = 0; i < downs; ++i) key("DownArrow");
    key("Z");
  }
  std::string right_text(int row) const {
    return text_of("ソート選択メニュー_右メニュ" + std::to_string(row) + "_文字");
  }

  sort_menu menu;
};

TEST_F(SortMenuScreen, AddsGreysRefusesWhenFullAndFinishesWithTheRows) {
  open("威力#1＿＿無い#0", 2);
  EXPECT_EQ(right_text(0), "1.威力");
  EXPECT_EQ(text_of("ソート選択メニュー_右メニュ0_文字_順番"), "昇順");
  decide_left(1);  // "名前" joins, descending
  EXPECT_EQ(heard(), std::vector<std::string>{"decide"});
  EXPECT_EQ(right_text(1), "2.名前");
  EXPECT_EQ(text_of("ソート選択メニュー_右メニュ1_文字_順番"), "降順");
  // "威力" is greyed: no decision on its box, no ID.
  const sub::click_box& grey = *menu.hidari.click_box_oya.find(0);
  EXPECT_EQ((*grey)["ID"], "");
  EXPECT_EQ(grey->find("左クリック") == nullptr ? "" : (*grey)["左クリック"], "");
  decide_left(2);  // full: the buzzer, nothing added
  EXPECT_EQ(heard(), std::vector<std::string>{"buzzer"});
  EXPECT_EQ(menu.migi_data_list.size(), 2u);
  // Finish: the button asks, "待った" first; down onto "選択して終了".
  finish_with(1);
  ASSERT_TRUE(until([&] { return flow.done(); }, 200));
  EXPECT_EQ(menu.kaeri.cansel_flag, 0);
  EXPECT_EQ(menu.kaeri.kekka_str, "威力#1＿＿名前#0");
  ASSERT_EQ(menu.kaeri.kekka_list.size(), 2u);
  menu.end();
}

TEST_F(SortMenuScreen, CancelBeforeAnyDecisionReturnsTheInitialText) {
  open("名前#1＿＿無い#0＿＿威力");
  key("X");
  ASSERT_TRUE(until([&] { return flow.done(); }, 60));
  EXPECT_EQ(menu.kaeri.cansel_flag, 1);
  EXPECT_EQ(menu.kaeri.kekka_str, "名前#1＿＿威力#0");
  EXPECT_TRUE(menu.kaeri.kekka_list.empty());
  menu.end();
}

TEST_F(SortMenuScreen, PlainModeRemovesARightRowAtOnceWithoutNumbersOrLabels) {
  open("名前#1", 0, 0);
  EXPECT_EQ(right_text(0), "名前");
  EXPECT_EQ(pic::get.size("ソート選択メニュー_右メニュ0_文字_順番", 0, 1).x, 0);
  click_box("決定＿タイプ1＿位置0");
  frames(5);
  ASSERT_EQ(menu.migi_data_list.size(), 1u);
  EXPECT_EQ(menu.migi_data_list[0].id, -1);  // the placeholder is back
  EXPECT_EQ(menu.migi_not_datas, 1);
}


TEST_F(SortMenuScreen, TheRowBoxSetsTheDirectionAndDeletes) {
  open("威力#1＿＿名前#0");
  // "キャンセル", "昇順", "降順", "削除" (preselected): up twice onto "昇順".
  click_box("決定＿タイプ1＿位置1");
  frames(30);
  key("UpArrow");
  key("UpArrow");
  key("Z");
  frames(5);
  ASSERT_EQ(menu.migi_data_list.size(), 2u);
  EXPECT_EQ(menu.migi_data_list[1].syouzyun_kouzyun, 1);
  EXPECT_EQ(text_of("ソート選択メニュー_右メニュ1_文字_順番"), "昇順");
  // "削除" at once: the first row goes, the rest move up and are renumbered.
  click_box("決定＿タイプ1＿位置0");
  frames(30);
  key("Z");
  frames(5);
  ASSERT_EQ(menu.migi_data_list.size(), 1u);
  EXPECT_EQ(right_text(0), "1.名前");
  EXPECT_EQ(menu.kettei_kekka().kekka_str, "名前#1");
  // A key without a direction offers only "キャンセル" and "削除"; "キャンセル" keeps the row.
  decide_left(3);  // "距離"
  heard();
  click_box("決定＿タイプ1＿位置1");
  frames(30);
  key("UpArrow");
  key("Z");
  frames(5);
  EXPECT_EQ(menu.kettei_syori_kekka, "キャンセル");
  EXPECT_EQ(menu.migi_data_list.size(), 2u);
  EXPECT_EQ(pic::get.size("ソート選択メニュー_右メニュ1_文字_順番", 0, 1).x, 0);
  finish_with(1);
  ASSERT_TRUE(until([&] { return flow.done(); }, 200));
  EXPECT_EQ(menu.kaeri.kekka_str, "名前#1＿＿距離#0");
  menu.end();
}

TEST_F(SortMenuScreen, LeavingUnchangedAfterADecisionReturnsTheInitialText) {
  open("威力#1");
  decide_left(1);
  ASSERT_EQ(menu.migi_data_list.size(), 2u);
  finish_with(2);  // "変更しない"
  ASSERT_TRUE(until([&] { return flow.done(); }, 200));
  EXPECT_EQ(menu.kaeri.cansel_flag, 1);
  EXPECT_EQ(menu.kaeri.kekka_str, "威力#1");
  EXPECT_TRUE(menu.kaeri.kekka_list.empty());
  menu.end();
}

TEST_F(SortMenuScreen, TheCursorWrapsAndTheWheelMovesItByItsSteps) {
  open("威力#1");
  EXPECT_TRUE(cursor_on("ソート選択メニュー_左メニュ0_クリック"));
  key("UpArrow");  // from row 0 to the last row
  EXPECT_EQ(menu.hidari.sentaku_iti, 3);
  EXPECT_TRUE(cursor_on("ソート選択メニュー_左メニュ3_クリック"));
  key("DownArrow");  // and back over the end to row 0
  EXPECT_EQ(menu.hidari.sentaku_iti, 0);
  wheel(-3);  // "下_3_スクロール": three rows down
  EXPECT_EQ(menu.hidari.sentaku_iti, 3);
  EXPECT_TRUE(cursor_on("ソート選択メニュー_左メニュ3_クリック"));
  wheel(2);
  EXPECT_EQ(menu.hidari.sentaku_iti, 1);
  key("RightArrow");  // the right pane, its own row 0
  EXPECT_EQ(menu.sentaku_type, 1);
  EXPECT_TRUE(cursor_on("ソート選択メニュー_右メニュ0_クリック"));
}

TEST_F(SortMenuScreen, NoMaximumTakesEveryKey) {
  open("", 0);
  EXPECT_EQ(right_text(0), "");  // the placeholder
  for (int row = 0; row < 4; ++row) {
    decide_left(row);
    EXPECT_EQ(heard(), std::vector<std::string>{"decide"}) << row;
  }
  EXPECT_EQ(menu.migi_data_list.size(), 4u);
  EXPECT_EQ(menu.migi_not_datas, 0);
  EXPECT_EQ(right_text(3), "4.距離");
}

TEST_F(SortMenuScreen, TheFinishButtonStaysOnScreenBelowTheLeftFrame) {
  open("威力#1");
  const std::string button = "ソート選択メニュー_メインメニュ2300_文字_waku";
  const std::string left = "ソート選択メニュー_枠_左側";
  EXPECT_GE(point(button, 4).y, sort_menu::button_margin - 0.5f);
  EXPECT_LT(point(button, 1).y, point(left, 4).y);  // still below the frame
  EXPECT_NEAR(point(button, 1).x, point(left, 4).x + 20 - 7.5f, 0.5f);
  EXPECT_LE(point(left, 1).y, 720);
  EXPECT_NEAR(point(left, 1).y, point("ソート選択メニュー_メインメニュ2300_右側", 1).y, 0.5f);
}

}  // namespace
}  // namespace grotto::testing
