// The sort-key picker on the headless screen: adding keys, a greyed key refused, a full right
// pane buzzing, direction change and removal through the row's box, finishing and cancelling.
#include <gtest/gtest.h>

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
  click_box("キャンセル");
  frames(30);
  key("DownArrow");
  key("Z");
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

}  // namespace
}  // namespace grotto::testing
