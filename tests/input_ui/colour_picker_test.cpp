// The colour picker: padding of the record list, slider width, the numbers of a start colour,
// deciding and cancelling, the keys it ignores and its end when the caller deletes it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/game_settings.hpp"
#include "data/db.hpp"

#include "input_ui/bar_change.hpp"
#include "tests/input_ui/lies_inside.hpp"
#include "widget_fixture.hpp"

namespace grotto::testing {
namespace {

using bar_change::bar_kanri_cls;
using bar_change::kanri;
using bar_change::kanri_list;

class Picker : public WidgetFixture {
 protected:
  kanri_list list_of(int n, float size_x = 100) {
    auto list = std::make_shared<std::vector<kanri>>();
    for (int i = 0; i < n; ++i) list->push_back(std::make_shared<bar_kanri_cls>());
    (*list)[0]->pic_name = "色";
    (*list)[0]->hyouzi_x = 100;
    (*list)[0]->hyouzi_y = 600;
    (*list)[0]->size_x = size_x;
    return list;
  }
  static float channel(const kanri_list& list, int i) { return (*list)[i]->get_data_bar() * 255; }
};

TEST_F(Picker, ListIsPaddedToFourRecordsAndShortSlidersWiden) {
  struct Case {
    int records;
    float size_x, want_size_x;
  } cases[] = {{1, 100, 200}, {4, 101, 101}, {2, 0, 200}};
  for (const Case& c : cases) {
    kanri_list list = list_of(c.records, c.size_x);
    std::vector<kanri> before = *list;
    auto picker = bar_change::bar_sun_strt(10, list, {0, 0, 0, 255});
    frames(2);
    ASSERT_EQ(list->size(), 4u);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ((*list)[i], before[i]);
    EXPECT_FLOAT_EQ((*list)[0]->size_x, c.want_size_x);
    EXPECT_FLOAT_EQ(pic_get().size("色_2_入力", 0, 1).x, c.want_size_x);
    EXPECT_EQ((*list)[0]->max_data, 255);
    key("Escape");
    frames(2);
    EXPECT_TRUE(picker.done());
    for (const std::string& name : (*list)[0]->pic_name_list) pic::del(name);
  }
}

TEST_F(Picker, StartColourShowsItsNumbersAndDecideKeepsTheChosenColour) {
  kanri_list list = list_of(1);
  auto picker = bar_change::bar_sun_strt(10, list, {255, 128, 0, 255});
  frames(2);
  EXPECT_EQ(text_of("色_0_入力値"), "255");
  EXPECT_EQ(text_of("色_1_入力値"), "128");
  EXPECT_EQ(text_of("色_2_入力値"), "0");
  EXPECT_EQ(bar_change::kirisute((*list)[2]->get_data_bar(), 255), 128);
  EXPECT_EQ((*list)[0]->pic_name_list.size(), 13u);
  EXPECT_EQ((*list)[0]->pic_name_list.back(), "色枠");
  // The frame's top-left corner stands where the base record asks.
  EXPECT_FLOAT_EQ(point("色枠", 1).x, 100);
  EXPECT_FLOAT_EQ(point("色枠", 1).y, 600);

  // Drag blue to a fifth and decide with the button.
  platform::Vec3 left = point("色_2_入力", 8);
  // The knob's centre runs from 10 to 190; a press on it keeps its offset.
  drag(left.x + 11, left.x + 47, left.y);
  frames(2);
  EXPECT_EQ(text_of("色_2_入力値"), "51");
  platform::Vec3 button = point("色＿決定_クリック", 0);
  click(button.x, button.y);
  frames(2);
  ASSERT_TRUE(picker.done());
  EXPECT_EQ((*list)[0]->kekka, 0);
  EXPECT_EQ(bar_change::kirisute((*list)[3]->get_data_bar(), 255), 51);
  EXPECT_TRUE(exists("色枠"));  // the caller deletes the pictures
}

TEST_F(Picker, CancelPutsTheSlidersBackAndOnlyItsOwnKeysEndIt) {
  struct Case {
    const char* ends_with;
    int kekka;
  } cases[] = {{"Escape", 1}, {"F1", 0}, {"End", 0}, {"cancel button", 1}};
  for (const Case& c : cases) {
    kanri_list list = list_of(1);
    auto picker = bar_change::bar_sun_strt(10, list, {10, 20, 30, 255});
    frames(2);
    platform::Vec3 left = point("色_0_入力", 8);
    drag(left.x + 100, left.x + 145, left.y);  // (145 - 10) / 180 = 0.75
    frames(2);
    // Return (a standard decide key) and a right click do nothing here.
    key("Return");
    click(1200, 50, "Mouse1");
    frames(2);
    EXPECT_FALSE(picker.done()) << c.ends_with;
    if (std::string(c.ends_with) == "cancel button") {
      platform::Vec3 b = point("色＿キャンセル_クリック", 0);
      click(b.x, b.y);
    } else {
      key(c.ends_with);
    }
    frames(2);
    ASSERT_TRUE(picker.done()) << c.ends_with;
    EXPECT_EQ((*list)[0]->kekka, c.kekka) << c.ends_with;
    float red = channel(list, 1);
    if (c.kekka == 1)
      EXPECT_NEAR(red, 10, 1e-3) << c.ends_with;
    else
      EXPECT_NEAR(red, 191.25f, 1e-2) << c.ends_with;  // three quarters along
    EXPECT_NEAR(channel(list, 2), 20, 1e-3);
    EXPECT_NEAR(channel(list, 3), 30, 1e-3);
    for (const std::string& name : (*list)[0]->pic_name_list) pic::del(name);
  }
}

TEST_F(Picker, EndsCancelledWhenTheCallerDeletesItsPictures) {
  kanri_list list = list_of(1);
  auto picker = bar_change::bar_sun_strt(10, list, {1, 2, 3, 255});
  frames(2);
  for (const std::string& name : (*list)[0]->pic_name_list) pic::del(name);
  frames(2);
  EXPECT_TRUE(picker.done());
  EXPECT_EQ((*list)[0]->kekka, 1);
}

TEST_F(Picker, ButtonLabelsFitInsideTheirFrames) {
  // The shipped labels: "キャンセル" is wider than its 100-wide button at the text size.
  d::asseting_flag = 0;
  game_settings::resources_folder =
      std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/content/resources";
  db::BD_CSV_GET("asset/db/項目用名");
  kanri_list list = list_of(1);
  auto picker = bar_change::bar_sun_strt(10, list, {0, 0, 0, 255});
  frames(2);
  for (const char* button : {"色＿決定", "色＿キャンセル"}) {
    const std::string label = std::string(button) + "_文字";
    EXPECT_EQ(text_of(label), std::string(button).ends_with("決定") ? "決定" : "キャンセル");
    EXPECT_TRUE(lies_inside(label, std::string(button) + "_文字_waku", 5));
  }
  key("Escape");
  frames(2);
  EXPECT_TRUE(picker.done());
  game_settings::resources_folder.clear();
}

}  // namespace
}  // namespace grotto::testing
