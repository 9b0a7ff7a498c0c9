// The yes/no question: the list opens on "いいえ" under its title at the screen's centre, over a
// veil; its answers ("いいえ" at once, "はい" after a move, "キャンセル"); the pauses of the quick
// and the normal form, with and without the veil; click-only mode.
#include <gtest/gtest.h>

#include <functional>

#include "choice_fixture.hpp"
#include "input_ui/sentakusi.hpp"

namespace grotto::testing {
namespace {

class YesNo : public ChoiceFixture {
 protected:
  static std::string item(int i) {
    return "はいいいえ選択項目＿" + std::to_string(i) + "_クリック";
  }
  static constexpr const char* title = "はいいいえ_タイｔル_文字";
  static constexpr const char* veil = "はい_いいえ_選択暗幕";

  // Frames until `cond` holds (0 when it holds already), at most `limit`.
  int frames_until(const std::function<bool()>& cond, int limit = 60) {
    int n = 0;
    while (!cond() && n < limit) {
      frame();
      ++n;
    }
    return n;
  }
  bool list_shown() { return exists(title); }
  float veil_alpha() { return pic_get().col255(veil, 0).a; }
};

TEST_F(YesNo, OpensOnNoAndAnswersNoYesOrCancel) {
  struct Case {
    std::vector<const char*> keys;
    const char* answer;
  } cases[] = {
      {{"Z"}, "いいえ"},
      {{"LeftArrow", "Z"}, "はい"},
      {{"UpArrow", "Z"}, "いいえ"},  // up moves by two and wraps onto the last item
      {{"Escape"}, "キャンセル"},
  };
  for (const Case& c : cases) {
    auto asking = sentakusi::yes_no("よろしいですか", 1, 0, 0);
    EXPECT_EQ(sentakusi::yes_no_kekka, "");
    ASSERT_LT(frames_until([&] { return list_shown(); }), 60);
    frames(2);
    EXPECT_EQ(text_of(title), "よろしいですか");
    EXPECT_FLOAT_EQ(veil_alpha(), 120);
    const platform::Vec3 cursor = point(name_of_cursor(), 0);
    EXPECT_FLOAT_EQ(cursor.x, point(item(1), 0).x);  // on "いいえ"
    EXPECT_FLOAT_EQ(point("はいいいえ選択項目_背景ウィンドウ", 5).x, 640);
    EXPECT_FLOAT_EQ(point("はいいいえ選択項目_背景ウィンドウ", 5).y, 360);
    EXPECT_GT(pic_get().layer_no(title, 0, 0), pic_get().layer_no(veil, 0, 0));
    heard();
    for (const char* k : c.keys) key(k);
    EXPECT_FALSE(list_shown());
    EXPECT_FALSE(asking.done());  // the veil fades out over 0.5 s
    EXPECT_LE(run_until(asking), 17);
    EXPECT_FALSE(exists(veil));
    EXPECT_EQ(sentakusi::yes_no_kekka, c.answer);
    std::vector<std::string> sounds = heard();
    EXPECT_EQ(sounds.back(), std::string(c.answer) == "キャンセル" ? "cancel" : "decide");
  }
}

TEST_F(YesNo, QuickFormWithTheVeilPausesATenthOfASecondEachTime) {
  auto asking = sentakusi::yes_no("速い", 1, 1, 0);
  ASSERT_TRUE(exists(veil));
  EXPECT_LE(veil_alpha(), 40);  // the fade takes its first step inside the call
  const int faded = frames_until([&] { return veil_alpha() >= 120; });
  EXPECT_GE(faded, 2);
  EXPECT_LE(faded, 4);
  const int shown = frames_until([&] { return list_shown(); });
  EXPECT_GE(faded + shown, 5);
  EXPECT_LE(faded + shown, 8);
  frames(2);
  key("Z");
  ASSERT_FALSE(list_shown());
  const int gone = run_until(asking);
  EXPECT_LE(gone, 4);
  EXPECT_FALSE(exists(veil));
  EXPECT_EQ(sentakusi::yes_no_kekka, "いいえ");
}

TEST_F(YesNo, WithoutTheVeilTheHalfSecondPausesStayBeforeAndAfter) {
  auto asking = sentakusi::yes_no("暗幕なし", 0, 0, 0);
  EXPECT_FALSE(exists(veil));
  const int shown = frames_until([&] { return list_shown(); });
  EXPECT_GE(shown, 14);
  EXPECT_LE(shown, 17);
  EXPECT_FALSE(exists(veil));
  frames(2);
  key("Z");
  const int after = run_until(asking);
  EXPECT_GE(after, 13);
  EXPECT_LE(after, 17);
  EXPECT_EQ(sentakusi::yes_no_kekka, "いいえ");
}

TEST_F(YesNo, ClickOnlyIgnoresArrowKeysAndAClickOnYesAnswersYes) {
  auto asking = sentakusi::yes_no("クリックのみ", 1, 1, 1);
  ASSERT_LT(frames_until([&] { return list_shown(); }), 30);
  frames(2);
  EXPECT_FALSE(exists(name_of_cursor()));
  key("LeftArrow");
  key("Z");
  frames(2);
  EXPECT_TRUE(list_shown());
  const platform::Vec3 yes = point(item(0), 0);
  click(yes.x, yes.y);
  EXPECT_LE(run_until(asking), 14);
  EXPECT_EQ(sentakusi::yes_no_kekka, "はい");
}

}  // namespace
}  // namespace grotto::testing
