// The hover help and the key-operation panel: where a tooltip opens near the screen edges,
// replacing and keeping tooltips, their names forgotten once they go, a new tooltip surviving the
// delayed deletion of an old one of the same name, and the panel's layers.
#include <gtest/gtest.h>

#include "core/uni_col.hpp"
#include "input_ui/help_window.hpp"
#include "widget_fixture.hpp"

namespace grotto::testing {
namespace {

class HelpWindow : public WidgetFixture {
 protected:
  HelpWindow() {
    help_window::list_chear();
    uni_col::main(help_window::mai());
  }
  // A target box picture with its bottom-left corner at (x, y).
  void target(const std::string& name, float x, float y, float w, float h) {
    picture_box(name, x, y, w, h);
    help_window::help entry;
    entry.pic_name = name;
    entry.print_str = name + "の説明";
    help_window::help_list.push_back(entry);
  }
  void hover(float x, float y, int n = 1) {
    frame([&](platform::InputState& in) { point(in, x, y); });
    frames(n - 1);
  }
  static std::string tip(const std::string& target) {
    return help_window::pic_name_main + target + "＿0";
  }
  static int pivot_of(const std::string& pic_name) {
    const picture::pic_cach* e = picture::pic_cach_list.find(pic_name);
    return e ? e->data->pivot : -1;
  }
};

TEST_F(HelpWindow, TooltipOpensAwayFromTheEdgesItWouldCross) {
  struct Case {
    float x, y;
    int pivot;
  } cases[] = {{100, 100, 4}, {1270, 100, 3}, {100, 710, 1}, {1270, 710, 2}};
  target("全面", 0, 0, 1280, 720);
  for (const Case& c : cases) {
    hover(c.x, c.y);
    ASSERT_TRUE(exists(tip("全面"))) << c.x << "," << c.y;
    EXPECT_EQ(pivot_of(tip("全面")), c.pivot) << c.x << "," << c.y;
    platform::Vec3 anchor = point(tip("全面"), c.pivot);
    EXPECT_FLOAT_EQ(anchor.x, c.x + 5);
    EXPECT_FLOAT_EQ(anchor.y, c.y + 5);
    // The frame surrounds the text by 10.
    platform::Vec2 text = pic_get().size(tip("全面"), 0, 1);
    platform::Vec2 frame = pic_get().size(tip("全面") + "ウィンドウ", 0, 1);
    EXPECT_FLOAT_EQ(frame.x, text.x + 20);
    EXPECT_FLOAT_EQ(frame.y, text.y + 20);
    hover(640, -50, 50);  // off every target: after the watcher's pause it fades and goes
    EXPECT_FALSE(exists(tip("全面")));
  }
}

TEST_F(HelpWindow, MovingToAnotherTargetReplacesTheTooltipAndRestingKeepsIt) {
  target("左", 100, 100, 200, 100);
  target("右", 600, 100, 200, 100);
  hover(150, 150, 3);
  ASSERT_TRUE(exists(tip("左")));
  std::string id = picture::iD_name_get(tip("左"));
  hover(160, 160, 20);
  EXPECT_EQ(picture::iD_name_get(tip("左")), id);  // not redrawn
  hover(650, 150, 2);
  EXPECT_TRUE(exists(tip("右")));
  EXPECT_EQ(help_window::help_window_list,
            (std::vector<std::string>{tip("右"), tip("右") + "ウィンドウ"}));
  hover(650, 150, 40);
  EXPECT_FALSE(exists(tip("左")));
  EXPECT_FALSE(exists(tip("左") + "ウィンドウ"));
  EXPECT_TRUE(exists(tip("右")));
}

TEST_F(HelpWindow, ATooltipShownAgainWithinASecondSurvivesTheOldDeletion) {
  target("左", 100, 100, 200, 100);
  hover(150, 150, 20);  // shown, and the watcher's half-second pause is over
  ASSERT_TRUE(exists(tip("左")));
  hover(500, 500, 2);  // off: the old one fades and is deleted after 1 s
  EXPECT_TRUE(help_window::help_window_list.empty());
  hover(150, 150, 6);  // back within the second
  std::string id = picture::iD_name_get(tip("左"));
  hover(150, 150, 60);
  EXPECT_TRUE(exists(tip("左")));
  EXPECT_TRUE(exists(tip("左") + "ウィンドウ"));
  EXPECT_EQ(picture::iD_name_get(tip("左")), id);
}

TEST_F(HelpWindow, OnlyThePlaceholderShowsNothing) {
  hover(0, 0, 3);
  hover(640, 360, 3);
  EXPECT_TRUE(help_window::help_window_list.empty());
  EXPECT_EQ(help_window::help_list.size(), 1u);
  EXPECT_TRUE(picture::pic_cach_list.empty());
}

TEST_F(HelpWindow, KeyPanelStandsAtItsCornerTenAboveEverything) {
  picture_box("下地", 0, 0, 10, 10);  // layer 1
  std::vector<std::string> names =
      help_window::key_sousa_setumei(0, "操作", "Z 決定", -11111, help_window::key_sousa_set(1));
  ASSERT_EQ(names, (std::vector<std::string>{"操作＿説明文字", "操作ウィンドウ"}));
  EXPECT_EQ(pic_get().layer_no("操作＿説明文字", 0, 0), 1 + 10 + 2);
  EXPECT_EQ(pic_get().layer_no("操作ウィンドウ", 0, 0), 1 + 10 + 1);
  EXPECT_FLOAT_EQ(point("操作ウィンドウ", 4).x, 20);
  EXPECT_FLOAT_EQ(point("操作ウィンドウ", 4).y, 0);
  EXPECT_FLOAT_EQ(point("操作＿説明文字", 4).x, 30);
  EXPECT_FLOAT_EQ(point("操作＿説明文字", 4).y, 10);
  // The frame does not count for the highest layer; the text does.
  EXPECT_EQ(pic_get().max_layer(), 1 + 10 + 2);
  // The text bobs: one unit up after half a second, back after one; the frame stays.
  frames(15);
  EXPECT_NEAR(point("操作＿説明文字", 4).y, 11, 0.1);
  frames(15);
  EXPECT_NEAR(point("操作＿説明文字", 4).y, 10, 0.1);
  EXPECT_FLOAT_EQ(point("操作ウィンドウ", 4).y, 0);

  // Sliding in: 100 to the right at once, then back over 2 s.
  std::vector<std::string> right = help_window::key_sousa_setumei(1, "右下", "X", 5);
  EXPECT_GT(point("右下ウィンドウ", 3).x, 870);  // the slide back starts at once
  frames(62);
  EXPECT_FLOAT_EQ(point("右下ウィンドウ", 3).x, 780);
  EXPECT_FLOAT_EQ(point("右下＿説明文字", 3).x, 770);
}

}  // namespace
}  // namespace grotto::testing
