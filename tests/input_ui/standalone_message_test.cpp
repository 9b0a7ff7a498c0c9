// The standalone message window of the picture API: its pictures and defaults, the speed rule,
// decide completing and ending, the sub-key text, the defaults of an unset request, empty and
// many-line messages, hiding, the backlog and the in-play menu, and the auto close.
#include <gtest/gtest.h>

#include "input_ui/msg.hpp"
#include "input_ui/pic_msg.hpp"
#include "tests/input_ui/lies_inside.hpp"
#include "text_window_fixture.hpp"

namespace grotto::testing {
namespace {

int menu_opened = -1;  // the option flag the menu hook was called with

class StandaloneMessage : public TextWindowFixture {
 protected:
  static std::string line(int i) { return "会話文字_mozi" + std::to_string(i); }
  static pic::msg_set slow() {
    pic::msg_set s;
    s.wait_sec = 0.15f;
    return s;
  }
  // Frames until line 0 shows `text` (at most 200).
  int frames_until_shown(const std::string& text) {
    int n = 0;
    while (text_of(line(0)) != text && n < 200) {
      frame();
      ++n;
    }
    return n;
  }
};

TEST_F(StandaloneMessage, PicturesLayersAndPlacesOfTheDefaults) {
  pic::msg_set s;
  s.name = "アリサ";
  s.wait_sec = 0;
  auto shown = pic::msg("一行目\n二行目", s);
  EXPECT_EQ(pic::msg_layer, 1000);
  EXPECT_EQ(layer("会話文字_枠"), 1000);
  EXPECT_FLOAT_EQ(point("会話文字_枠", 7).x, 640);
  EXPECT_FLOAT_EQ(point("会話文字_枠", 7).y, 40);
  EXPECT_FLOAT_EQ(size_of("会話文字_枠").x, 880);
  EXPECT_FLOAT_EQ(size_of("会話文字_枠").y, 74);
  EXPECT_FLOAT_EQ(pic_get().col255("会話文字_枠", 1).a, 220);
  const platform::Vec3 T = point("会話文字_枠", 1);
  EXPECT_EQ(text_of("会話文字_name"), "アリサ");  // the name as given
  EXPECT_EQ(layer("会話文字_name"), 1003);
  EXPECT_EQ(layer("会話文字_name_枠"), 1002);
  EXPECT_EQ(layer("会話文字_name_枠_masuku"), 1001);
  EXPECT_FLOAT_EQ(point("会話文字_name", 1).x, T.x + 50);
  EXPECT_FLOAT_EQ(point("会話文字_name", 1).y, T.y + 20);
  EXPECT_EQ(text_of("会話文字_キー説明"), "Z 次へ");
  // The hint in the frame's bottom-right corner, clear of its border.
  EXPECT_FLOAT_EQ(point("会話文字_キー説明", 3).x, point("会話文字_枠", 3).x - 10);
  EXPECT_FLOAT_EQ(point("会話文字_キー説明", 3).y, point("会話文字_枠", 3).y + 5);
  EXPECT_TRUE(lies_inside("会話文字_キー説明", "会話文字_枠", 5));
  EXPECT_EQ(text_of(line(0)), "一行目");
  EXPECT_EQ(text_of(line(1)), "二行目");
  EXPECT_EQ(layer(line(0)), 1002);
  EXPECT_EQ(layer(line(1)), 1003);
  EXPECT_FLOAT_EQ(point(line(0), 1).x, T.x + 20);
  EXPECT_FLOAT_EQ(point(line(0), 1).y, T.y - 20);
  // The next line lies lower by the first line's height and the gap of 5.
  EXPECT_FLOAT_EQ(point(line(1), 1).y, T.y - 20 - size_of(line(0)).y - 5);
  key("Z");
  frames(2);
  EXPECT_TRUE(shown.done());
  EXPECT_FALSE(exists("会話文字_枠"));
  EXPECT_FALSE(exists(line(0)));
}

TEST_F(StandaloneMessage, TheKeyHintStaysInsideTheFrameAtAnyWidth) {
  for (float width : {880.0f, 200.0f, 80.0f}) {  // the narrowest is less wide than the hint
    SCOPED_TRACE(width);
    pic::msg_set s;
    s.wait_sec = 0;
    s.kiso_size_x = width;
    auto shown = pic::msg("一行", s);
    EXPECT_EQ(text_of("会話文字_キー説明"), "Z 次へ");
    EXPECT_TRUE(lies_inside("会話文字_キー説明", "会話文字_枠", 5));
    key("Z");
    frames(2);
    EXPECT_TRUE(shown.done());
  }
}

TEST_F(StandaloneMessage, SpeedFollowsTheSameRuleAsTheMessageWindow) {
  struct Case {
    const char* speed;
    int frames;  // for the third of three characters
  } cases[] = {{"0.9", 0}, {"0.89", 2}, {"0.6", 4}, {"0.5", 6}, {"0.3", 6}, {"0.2", 8}, {"0", 10}};
  for (const Case& c : cases) {
    text_speed(c.speed);
    pic::msg_set s;
    s.log_NO_flag = 1;
    auto shown = pic::msg("あいう", s);
    EXPECT_EQ(frames_until_shown("あいう"), c.frames) << c.speed;
    key("Z");
    frames_until_done(shown);
  }
  pic::msg_set given;
  given.wait_sec = 0.06f;  // a given time overrides the speed
  auto shown = pic::msg("あいう", given);
  EXPECT_EQ(frames_until_shown("あいう"), 4);
}

TEST_F(StandaloneMessage, DecideCompletesThenEndsAfterAPauseWhenTheBacklogIsAllowed) {
  pic::msg_set s = slow();
  s.log_NO_flag = 0;
  auto shown = pic::msg("あいうえおかきくけこ", s);
  frames(3);
  key("Z");
  EXPECT_EQ(text_of(line(0)), "あいうえおかきくけこ");
  EXPECT_FALSE(shown.done());
  frames(3);
  key("Z");
  EXPECT_FALSE(shown.done());  // 0.2 s
  EXPECT_GE(frames_until_done(shown), 4);
  EXPECT_EQ(pic::msg_kaeriti, "");
  EXPECT_FALSE(exists("会話文字_枠"));

  s.log_NO_flag = 1;  // without the backlog: at once
  auto quick = pic::msg("あいうえお", s);
  key("Z");
  frames(3);
  key("Z");
  EXPECT_TRUE(quick.done());
}

TEST_F(StandaloneMessage, ASubKeyTextEndsAtOnceAndLeavesTheWindow) {
  pic::msg_set s = slow();
  s.sab_key_tokusyu_syryo = "特別な終わり";
  auto shown = pic::msg("あいうえお", s);
  frames(2);
  key("C");  // during the reveal: the text completes and the sub key acts
  EXPECT_TRUE(shown.done());
  EXPECT_EQ(pic::msg_kaeriti, "特別な終わり");
  EXPECT_TRUE(exists("会話文字_枠"));
  EXPECT_EQ(text_of(line(0)), "あいうえお");

  auto again = pic::msg("かきく", s);  // a later call clears the result
  EXPECT_EQ(pic::msg_kaeriti, "");
  frames(20);
  frame([](platform::InputState& in) { in.press("LeftShift"); });
  EXPECT_TRUE(again.done());
  EXPECT_EQ(pic::msg_kaeriti, "特別な終わり");

  s.menyu_NO_FLAG = 1;  // sub key off: it ends the call like any key
  s.log_NO_flag = 1;
  auto plain = pic::msg("さ", s);
  frames(8);
  key("C");
  EXPECT_TRUE(plain.done());
  EXPECT_EQ(pic::msg_kaeriti, "");
}

TEST_F(StandaloneMessage, AnUnsetRequestTakesTheDefaultsAndShowsAllAtOnce) {
  pic::msg_set s(0);
  s.settei_flag = 0;
  s.name = "無視される";
  s.wait_sec = 5;
  auto shown = pic::msg("あいうえお", s);
  EXPECT_EQ(text_of(line(0)), "あいうえお");
  EXPECT_FALSE(exists("会話文字_name"));
  EXPECT_TRUE(exists("会話文字_キー説明"));
  key("Z");
  frames(2);
  EXPECT_TRUE(shown.done());
}

TEST_F(StandaloneMessage, EmptyAndBlankLinesShowASpaceAndTakeTheirPlace) {
  pic::msg_set s;
  s.wait_sec = 0;
  auto shown = pic::msg("", s);
  EXPECT_EQ(text_of(line(0)), " ");
  EXPECT_FALSE(shown.done());
  key("Z");
  frames(2);
  EXPECT_TRUE(shown.done());

  auto blank = pic::msg("上\n\n下", s);
  EXPECT_EQ(text_of(line(1)), " ");
  const float step = point(line(0), 1).y - point(line(1), 1).y;
  EXPECT_FLOAT_EQ(step, size_of(line(0)).y + 5);
  EXPECT_FLOAT_EQ(point(line(1), 1).y - point(line(2), 1).y, size_of(line(1)).y + 5);
  key("Z");
  frames(2);
}

TEST_F(StandaloneMessage, SixLinesLeaveNothingAfterDeletion) {
  pic::msg_set s;
  s.wait_sec = 0;
  s.waku_not_delete = 1;
  auto shown = pic::msg("1\n2\n3\n4\n5\n6\n7", s);
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(exists(line(i))) << i;
  key("Z");
  frames(2);
  EXPECT_TRUE(shown.done());
  EXPECT_TRUE(exists(line(6)));  // kept by waku_not_delete
  pic::msg_del(1);
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(exists(line(i))) << i;
  EXPECT_FALSE(exists("会話文字_枠"));
  EXPECT_FALSE(exists("会話文字_キー説明"));
}

TEST_F(StandaloneMessage, HidingWaitsForAKeyAndShowsTheWindowAgain) {
  pic::msg_set s;
  s.wait_sec = 0;
  auto shown = pic::msg("かくれる", s);
  key("V");
  frames(1);
  EXPECT_FLOAT_EQ(slot_alpha("会話文字_枠", 1), -500);
  EXPECT_FLOAT_EQ(slot_alpha(line(0), 1), -500);
  frames(40);  // 1 s, then the next key
  EXPECT_FLOAT_EQ(slot_alpha(line(0), 1), -500);
  key("Z");
  frames(2);
  EXPECT_FLOAT_EQ(slot_alpha("会話文字_枠", 1), 0);
  EXPECT_FLOAT_EQ(slot_alpha(line(0), 1), 0);
  EXPECT_FALSE(shown.done());
  frames(5);
  key("Z");
  frames(2);
  EXPECT_TRUE(shown.done());
}

TEST_F(StandaloneMessage, UpOpensTheBacklogOverTheHiddenWindow) {
  text_log::kakunou("前の行", "", "");
  pic::msg_set s;
  s.wait_sec = 0;
  s.log_NO_flag = 0;
  auto shown = pic::msg("ログを開く", s);
  key("UpArrow");
  frames(3);
  ASSERT_TRUE(exists("ログ表示_文字_0"));
  EXPECT_FLOAT_EQ(slot_alpha(line(0), 2), -500);
  EXPECT_FLOAT_EQ(slot_alpha("会話文字_枠", 2), -500);
  key("X");
  frames(2);
  EXPECT_FALSE(exists("ログ表示_文字_0"));
  EXPECT_FLOAT_EQ(slot_alpha(line(0), 2), 0);
  EXPECT_FALSE(shown.done());
  key("Z");
  frames(10);
  EXPECT_TRUE(shown.done());
}

TEST_F(StandaloneMessage, TheInPlayMenuIsReachedThroughItsHook) {
  pic::msg_set s;
  s.wait_sec = 0;
  s.migi_tokusyumenyu = 1;
  auto stand_in = pic::msg("メニュー", s);  // no menu yet: it answers "" and the window goes on
  click(640, 360, "Mouse1");
  frames(2);
  EXPECT_FALSE(stand_in.done());
  key("Z");
  frames(2);
  EXPECT_TRUE(stand_in.done());

  pic::msg_hooks.adv_old_menu = [](int opthin_flag) -> platform::Task<std::string> {
    menu_opened = opthin_flag;
    co_return "ロード終了";
  };
  auto loading = pic::msg("メニュー", s);
  click(640, 360, "Mouse1");
  EXPECT_TRUE(loading.done());
  EXPECT_EQ(menu_opened, 0);
  EXPECT_EQ(pic::msg_kaeriti, "ロード終了");
  EXPECT_TRUE(exists("会話文字_枠"));  // the window stays
}

TEST_F(StandaloneMessage, AutoCloseWaitsOneAndAHalfSecondsAfterALateText) {
  pic::msg_set s = slow();
  s.hyouzi_time_flag = 1;
  s.hyouzi_time = 0.1f;  // runs out during the reveal
  auto shown = pic::msg("あいうえお", s);
  const int reveal = frames_until_shown("あいうえお");
  EXPECT_EQ(reveal, 20);
  // The last character still waits its 5 frames; then 1.5 s (45 frames).
  const int closing = frames_until_done(shown);
  EXPECT_GE(closing, 49);
  EXPECT_LE(closing, 51);
  EXPECT_FALSE(exists("会話文字_枠"));

  s.hyouzi_time = 5;  // a key while waiting cancels the auto close
  auto kept = pic::msg("あ", s);
  frames(8);
  key("V");  // hide, then show again
  frames(40);
  key("Z");
  frames(200);
  EXPECT_FALSE(kept.done());
}

}  // namespace
}  // namespace grotto::testing
