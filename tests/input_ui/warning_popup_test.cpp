// The warning pop-up: its pictures, layers and layout, the staging requests, its sound (silent
// names, "-1"), the curtain, and whether held fast-forward keys may dismiss it.
#include <gtest/gtest.h>

#include "input_ui/keikoku.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic_effect.hpp"
#include "picture/picture.hpp"
#include "text_window_fixture.hpp"

namespace grotto::testing {
namespace {

class WarningPopup : public TextWindowFixture {
 protected:
  const std::string text = "警告表示＿0＿文字";
  const std::string window = "警告表示＿0ウィンドウ";
  const std::string curtain = "簡易anmaku警告表示";
};

TEST_F(WarningPopup, NamesLayersAndTheWindowThirtyLargerThanTheText) {
  picture::text_print("下の絵", "x", 40);
  auto popup = keikoku::kani_print("二行の\n知らせ", 0, "警告", 1);
  ASSERT_TRUE(exists(text));
  ASSERT_TRUE(exists(window));
  EXPECT_EQ(layer(text), 52);
  EXPECT_EQ(layer(window), 51);
  EXPECT_EQ(text_of(text), "二行の\n知らせ");
  EXPECT_FLOAT_EQ(point(text, 0).x, 640);
  EXPECT_FLOAT_EQ(point(text, 0).y, 360);
  EXPECT_FLOAT_EQ(point(window, 0).x, 640);
  // Laid out alone (without the pop of temporary slot 1), the window is 30 larger.
  keikoku k;
  k.msg = "二行の\n知らせ";
  k.pic_name_kihon = "別の警告";
  k.get_layer_no();
  k.print();
  EXPECT_FLOAT_EQ(size_of(k.wind_pic_name).x, size_of(k.mozi_pic_name).x + 30);
  EXPECT_FLOAT_EQ(size_of(k.wind_pic_name).y, size_of(k.mozi_pic_name).y + 30);
  EXPECT_EQ(k.all_pic_name_list, (std::vector<std::string>{k.mozi_pic_name, k.wind_pic_name}));
  pic::del(k.all_pic_name_list);
  frames(3);
  key("Z");
  EXPECT_LT(frames_until_done(popup), 10);
  EXPECT_FALSE(exists(text));
  EXPECT_FALSE(exists(window));
}

TEST_F(WarningPopup, TopLeftPivotPutsTheTextInsideTheWindowCorner) {
  keikoku k;
  k.msg = "左上";
  k.pivot = 1;
  k.get_layer_no();
  k.print();
  EXPECT_FLOAT_EQ(point(k.wind_pic_name, 1).x, 640);
  EXPECT_FLOAT_EQ(point(k.wind_pic_name, 1).y, 360);
  EXPECT_FLOAT_EQ(point(k.mozi_pic_name, 1).x, 655);
  EXPECT_FLOAT_EQ(point(k.mozi_pic_name, 1).y, 347);
}

TEST_F(WarningPopup, StagingRequestsInTheirOrderAndTiming) {
  keikoku k;
  k.msg = "あ";
  k.get_layer_no();
  k.print();
  const float t = 0.3f;
  k.print_ensyutu(t, 0);
  EXPECT_FLOAT_EQ(slot_alpha(k.mozi_pic_name, 1), -255);  // hidden at once
  // Flattened at once to -50, the pop has taken its first step from there.
  EXPECT_LT(pic_get().bairitu100(k.mozi_pic_name, 2).x, -30);
  EXPECT_GT(pic_get().bairitu100(k.mozi_pic_name, 2).y, 0);
  frames(9);  // the pop runs over t: 0.3 s
  EXPECT_FLOAT_EQ(pic_get().bairitu100(k.mozi_pic_name, 2).x, 50);
  EXPECT_FLOAT_EQ(pic_get().bairitu100(k.mozi_pic_name, 2).y, 50);
  EXPECT_FLOAT_EQ(slot_alpha(k.mozi_pic_name, 1), 0);  // shown again two thirds in
  k.print_ensyutu(t, 1);
  frames(9);
  EXPECT_FLOAT_EQ(pic_get().bairitu100(k.mozi_pic_name, 2).x, 25);

  k.end_ensyut(t);
  frames(4);  // the text is hidden a third in
  EXPECT_FLOAT_EQ(slot_alpha(k.mozi_pic_name, 1), -255);
  EXPECT_TRUE(exists(k.mozi_pic_name));
  frames(6);  // squashed and deleted after t
  EXPECT_FALSE(exists(k.mozi_pic_name));
  EXPECT_FALSE(exists(k.wind_pic_name));
}

TEST_F(WarningPopup, SilentNamesAndTheMinusOnePlayerName) {
  struct Case {
    const char* se;
    const char* player;  // SOUND_name
    const char* plays;   // the player that exists afterwards, "" for none
  } cases[] = {{" ", "", ""}, {"", "", ""}, {"警告", "-1", "警告"}, {"セーブ", "保存音", "保存音"}};
  for (const Case& c : cases) {
    sound::sound_cach_list.clear();
    keikoku::kani_set set;
    set.se_db_name = c.se;
    set.SOUND_name = c.player;
    auto popup = keikoku::kani_print("音", set);
    if (*c.plays)
      EXPECT_TRUE(sound::chk(c.plays)) << c.se;
    else
      EXPECT_TRUE(sound::sound_cach_list.empty()) << c.se;
    frames(3);
    key("Z");
    frames_until_done(popup);
    EXPECT_TRUE(popup.done()) << c.se;
  }
}

TEST_F(WarningPopup, HeldFastForwardEndsItOnlyWhenSkippingIsAllowed) {
  frame([](platform::InputState& in) { in.press("Q"); });
  auto skippable = keikoku::kani_print("飛ばせる", 0, "", 1);
  EXPECT_LT(frames_until_done(skippable, 30), 30);

  auto kept = keikoku::kani_print("飛ばせない", 0, "", 0);
  frames(60);  // Q is still held
  EXPECT_FALSE(kept.done());
  frame([](platform::InputState& in) {
    in.release("Q");
    in.press("Z");
  });
  frame([](platform::InputState& in) { in.release("Z"); });
  EXPECT_LT(frames_until_done(kept), 10);
}

TEST_F(WarningPopup, TheCurtainLiesUnderThePopUpAndFadesOut) {
  keikoku::kani_set set;
  set.anmaku_flag = 1;
  set.se_db_name = "";
  auto popup = keikoku::kani_print("暗い", set);
  ASSERT_TRUE(exists(curtain));
  EXPECT_EQ(layer(curtain), 10);
  EXPECT_EQ(layer(window), 21);  // raised by 10 over the curtain
  frames(3);
  key("Z");
  frames_until_done(popup);
  frames(5);
  EXPECT_FALSE(exists(curtain));
}

}  // namespace
}  // namespace grotto::testing
