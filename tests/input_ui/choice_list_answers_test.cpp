// The choice list's answers: deciding with its sound, a disabled choice that buzzes, cancels,
// click-only mode, the pause that drops input, ending from outside, hiding, item sizing and the
// empty list.
#include <gtest/gtest.h>

#include "choice_fixture.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/str_rendered_width.hpp"

namespace grotto::testing {
namespace {

// Runs a sentakusi list as a task: sentaku() draws the choices and waits, stepped frames feed it
// keys and clicks, and the answer is left in kaeri.kekka once the task is done. fill() gives
// choice i the text "ci" and the answer "ki", so an expected answer names its choice directly.
// Sounds are checked through heard(), which empties the player table as it reads; a test therefore
// calls it once just before the action it measures, to drop what opening the list or moving the
// cursor played. Pictures are found by names built from the prefix P and the item's number.
class ChoiceAnswers : public ChoiceFixture {
 protected:
  static constexpr const char* P = "答え_";

  void fill(sentakusi& list, int n) {
    list.syoki.sentaku_pic_name_kiso = P;
    for (int i = 0; i < n; ++i) list.kani_add("c" + std::to_string(i), "k" + std::to_string(i));
  }
  // The number is the position on the page shown, which equals the choice's index on the first
  // page.
  static std::string item(int i, const char* part) {
    return std::string(P) + "選択項目＿" + std::to_string(i) + part;
  }
  // Clicks the centre of the item's click box, so the list must have been drawn; hence the frames
  // stepped after sentaku() in the tests.
  void click_item(int i, const char* button = "Mouse0") {
    const platform::Vec3 b = point(item(i, "_クリック"), 0);
    click(b.x, b.y, button);
  }
  static float alpha_of(const std::string& name) { return pic_get().col255(name, 0).a; }
};

TEST_F(ChoiceAnswers, ClickingAChoiceAnswersItsKetteiAfterItsSoundAndDeletesThePictures) {
  sentakusi list;
  fill(list, 3);
  list.sentaku_list[2].koukaon = "決定_小";
  auto asking = list.sentaku();
  frames(2);
  heard();
  click_item(2);
  // No further frame is stepped: the frame of the release already decides, answers and deletes the
  // pictures.
  ASSERT_TRUE(asking.done());
  EXPECT_EQ(list.kaeri.kekka, "k2");
  EXPECT_EQ(list.sentaku_iti, 2);
  // Hovered in the press frame, decided at the release; the row "決定_小" plays decide.wav.
  EXPECT_EQ(heard(), (std::vector<std::string>{"cursor", "decide"}));
  EXPECT_FALSE(exists(item(0, "_枠")));
  EXPECT_FALSE(exists(name_of_cursor()));

  // The decide key answers the choice under the cursor; SE_NASI_FLAG 1 keeps it silent;
  // auto_end_flag 0 leaves the pictures to the caller.
  frame([&](platform::InputState& in) { InputFixture::point(in, 1200, 100); });
  sentakusi quiet;
  fill(quiet, 3);
  quiet.syoki.SE_NASI_FLAG = 1;
  quiet.syoki.auto_end_flag = 0;
  auto second = quiet.sentaku();
  frames(2);
  // The pointer was moved to (1200, 100), off the items, so hovering does not pull the cursor
  // away. It starts on choice 0, and one step down makes the answer k1.
  key("DownArrow");
  // Clears whatever the move played, so that the silence checked below is that of the decision
  // alone.
  heard();
  key("Return");
  ASSERT_TRUE(second.done());
  EXPECT_EQ(quiet.kaeri.kekka, "k1");
  EXPECT_EQ(heard(), std::vector<std::string>{});
  EXPECT_TRUE(exists(item(0, "_枠")));
  // With auto_end_flag 0 the finished task left its pictures behind; a fade time of 0 removes them
  // at once.
  quiet.end(0);
  EXPECT_FALSE(exists(item(0, "_枠")));
}

TEST_F(ChoiceAnswers, ADisabledChoiceIsGreyBuzzesAndTheListStaysOpen) {
  sentakusi list;
  fill(list, 3);
  // One choice is disabled and another given the type 赤, so the grey of the first can be told from
  // a colour chosen by type.
  list.sentaku_list[1].not_sentaku_flag = 1;
  list.sentaku_list[2].print_type = "赤";
  auto asking = list.sentaku();
  frames(2);
  const platform::Color grey = pic_get().col255(item(1, "_枠"), 0);
  EXPECT_FLOAT_EQ(grey.r, 125);
  EXPECT_FLOAT_EQ(grey.g, 125);
  EXPECT_FLOAT_EQ(grey.b, 125);
  const platform::Color red = pic_get().col255(item(2, "_枠"), 0);
  EXPECT_FLOAT_EQ(red.r, 255);
  EXPECT_FLOAT_EQ(red.g, 0);
  heard();
  click_item(1);
  frames(2);
  EXPECT_FALSE(asking.done());
  EXPECT_EQ(list.kaeri.kekka, "");
  // The buzzer, and the hover again (each result starts a new hover list).
  std::vector<std::string> sounds = heard();
  // Sorted because the test asks which sounds were played, not in what order.
  std::sort(sounds.begin(), sounds.end());
  EXPECT_EQ(sounds, (std::vector<std::string>{"buzzer", "cursor"}));
  // A disabled choice still takes the cursor; it is only kept from answering.
  EXPECT_EQ(list.sentaku_iti, 1);
  click_item(0);
  EXPECT_TRUE(asking.done());
  EXPECT_EQ(list.kaeri.kekka, "k0");
}

TEST_F(ChoiceAnswers, CancelsByRightClickAndEscapeUnlessTheCancelAnswerIsEmpty) {
  // Each row sets the cancel answer and the right click's role, then sends Escape or a right
  // click. An empty cancel answer turns cancelling off for both. With 決定 the right click decides
  // the choice under the cursor, which is still 0, and gives k0.
  struct Case {
    const char* cansel_kaeriti;
    const char* migi_click_kotei;
    bool escape;
    const char* answer;  // nullptr: the list stays open
  } cases[] = {
      {"キャンセル", "", false, "キャンセル"},
      {"キャンセル", "", true, "キャンセル"},
      {"やめる", "", false, "やめる"},
      {"", "", false, nullptr},
      {"", "", true, nullptr},
      {"キャンセル", "決定", false, "k0"},  // the right click now decides
  };
  for (const Case& c : cases) {
    sentakusi list;
    fill(list, 2);
    list.syoki.cansel_kaeriti = c.cansel_kaeriti;
    list.syoki.migi_click_kotei = c.migi_click_kotei;
    auto asking = list.sentaku();
    frames(2);
    heard();
    if (c.escape)
      key("Escape");
    else
      click(1200, 100, "Mouse1");
    frames(1);
    if (!c.answer) {
      EXPECT_FALSE(asking.done()) << c.cansel_kaeriti;
      EXPECT_EQ(heard(), std::vector<std::string>{});
      // This list is still waiting, so it is ended by hand; the key and the frame let the task
      // reach its end before the next row starts, with the answer still empty.
      list.end(0);
      key("Z");
      frames(1);
      ASSERT_TRUE(asking.done());
      EXPECT_EQ(list.kaeri.kekka, "");
      continue;
    }
    ASSERT_TRUE(asking.done()) << c.cansel_kaeriti;
    // The click lies off every item, so k0 can come only from the cursor's position and not from a
    // hit on a box.
    EXPECT_EQ(list.kaeri.kekka, c.answer);
    EXPECT_EQ(heard(),
              std::vector<std::string>{std::string(c.answer) == "k0" ? "decide" : "cancel"});
  }
}

TEST_F(ChoiceAnswers, ClickOnlyModeIgnoresKeysDrawsNoCursorAndAnswersAfterTheEffect) {
  sentakusi list;
  fill(list, 3);
  list.syoki.type_click = 1;
  auto asking = list.sentaku();
  frames(2);
  EXPECT_FALSE(exists(name_of_cursor()));
  key("DownArrow");
  key("Return");
  frames(2);
  // Both keys were ignored: the position has not moved, and Return did not answer k0.
  EXPECT_EQ(list.sentaku_iti, 0);
  EXPECT_FALSE(asking.done());
  // Hovering moves the position silently.
  heard();
  const platform::Vec3 b = point(item(2, "_クリック"), 0);
  frame([&](platform::InputState& in) { InputFixture::point(in, b.x, b.y); });
  frames(2);
  EXPECT_EQ(list.sentaku_iti, 2);
  EXPECT_EQ(heard(), std::vector<std::string>{});

  click_item(2);
  // The sound starts with the click, but the answer waits for the effect, so the task is still
  // open here.
  EXPECT_FALSE(asking.done());
  EXPECT_EQ(heard(), std::vector<std::string>{"decide"});
  const std::string effect = item(2, "_クリック") + "アニッmezikkou";
  EXPECT_TRUE(exists(effect));
  // The effect picture is entered in the cursor's list of picture names although no cursor is
  // drawn, and it is gone once the answer has come.
  const std::vector<std::string>& cursor = *list.pic_name_list_dic.find("選択一覧_カーソル");
  EXPECT_NE(std::find(cursor.begin(), cursor.end(), effect), cursor.end());
  EXPECT_FALSE(exists(name_of_cursor()));
  // 0.2 s: the answer comes six frames after the click.
  int n = run_until(asking);
  // One frame of slack on either side of six, for rounding in the animation's timing.
  EXPECT_GE(n, 5);
  EXPECT_LE(n, 7);
  EXPECT_EQ(list.kaeri.kekka, "k2");
  EXPECT_FALSE(exists(effect));
}

TEST_F(ChoiceAnswers, WhilePausedAClickIsDroppedAndTheNextOneCounts) {
  sentakusi list;
  fill(list, 3);
  auto asking = list.sentaku();
  frames(2);
  list.itizi_teisi = 1;
  click_item(1);
  frames(3);
  EXPECT_FALSE(asking.done());
  // While paused the click does not even move the position onto item 1.
  EXPECT_EQ(list.sentaku_iti, 0);
  list.itizi_teisi = 0;
  // Frames after the pause give a click that had been kept back the chance to act; none may, since
  // dropped input must not be replayed.
  frames(4);
  EXPECT_FALSE(asking.done());
  click_item(2);
  EXPECT_TRUE(asking.done());
  EXPECT_EQ(list.kaeri.kekka, "k2");
}

TEST_F(ChoiceAnswers, EndFromOutsideStopsTheLoopAtItsNextCheckWithoutAnAnswer) {
  sentakusi list;
  fill(list, 3);
  // Keeps the list from removing its own pictures, so their disappearance below is the work of
  // end().
  list.syoki.auto_end_flag = 0;
  auto asking = list.sentaku();
  frames(2);
  // end() returns the fade time it was given. Half a second is about 15 frames: the pictures are
  // still there after 5 and gone after 20.
  EXPECT_FLOAT_EQ(list.end(0.5f), 0.5f);
  EXPECT_EQ(list.END_syori_flag, 1);
  frames(5);
  EXPECT_TRUE(exists(item(0, "_枠")));  // fading
  frames(15);
  EXPECT_FALSE(exists(item(0, "_枠")));
  key("Z");
  EXPECT_TRUE(asking.done());
  EXPECT_EQ(list.kaeri.kekka, "");
}

TEST_F(ChoiceAnswers, HidingWorksThroughAlphaSlotTwoAndAPageDrawShowsTheListAgain) {
  sentakusi list;
  // Eight choices make two pages, which the page turn near the end of this test needs.
  fill(list, 8);
  auto asking = list.sentaku();
  frames(2);
  EXPECT_FLOAT_EQ(list.itizi_kesi(0), 0);
  frames(1);
  EXPECT_EQ(list.itizi_kesi_flag, 1);
  EXPECT_FLOAT_EQ(pic_get().col255(item(0, "_枠"), 3).a, -500);
  EXPECT_LE(alpha_of(item(0, "_文字")), 0);
  list.itizi_kesi(0);  // once hidden, nothing more
  // The cursor's pulse rests meanwhile, so the cursor stays hidden too.
  for (int i = 0; i < 40; ++i) {
    // Forty frames are enough for a pulse that kept running to raise the alpha above 0 at some
    // point.
    frames(1);
    ASSERT_LE(alpha_of(name_of_cursor()), 0) << i;
  }
  // A pass of the loop while hidden draws the cursor and the description hidden too.
  key("DownArrow");
  frames(1);
  // Hiding does not stop input: the cursor moved to choice 1 while nothing could be seen.
  EXPECT_EQ(list.sentaku_iti, 1);
  EXPECT_LE(alpha_of(name_of_cursor()), 0);
  EXPECT_LE(alpha_of(std::string(P) + "_説明_文字"), 0);
  list.itizi_kesi_SYUURYOU(0);
  frames(1);
  // Taken one frame after showing again, as the value the pulse must have fallen below five frames
  // later.
  const float shown = alpha_of(name_of_cursor());
  EXPECT_GT(shown, 0);
  frames(5);
  EXPECT_LT(alpha_of(name_of_cursor()), shown);  // pulsing again
  list.itizi_kesi(0);
  key("RightArrow");
  frames(1);
  EXPECT_EQ(list.index_iti, 1);
  // Turning the page draws the items anew, and that draw clears the hidden state without a call of
  // itizi_kesi_SYUURYOU.
  EXPECT_EQ(list.itizi_kesi_flag, 0);
  list.itizi_kesi(0);
  list.itizi_kesi_SYUURYOU(0);
  frames(1);
  EXPECT_FLOAT_EQ(pic_get().col255(item(0, "_枠"), 3).a, 0);
}

TEST_F(ChoiceAnswers, ItemWidthFollowsTheWidestTextWithinThreeHundredPlusTwenty) {
  struct Case {
    const char* text;
    int settei_musi;
    float start;
    bool wide;  // whether the text is wider than 270 (then the width ends at 320)
  } cases[] = {
      {"あいうえおかきくけこさしすせそたちつてとなにぬねの", 0, 160, true},
      {"短い", 0, 160, false},
      {"短い", 1, 160, false},
      {"短い", 0, 20, false},
  };
  for (const Case& c : cases) {
    sentakusi list;
    list.kani_add("a");
    list.kani_add(c.text);
    list.syoki.ko_whindow_sizu_x = c.start;
    // Measures the text the way the list does, so the expected widths follow the font and hold no
    // fixed numbers.
    const float w = str::mozi_size(std::string(c.text), 100);
    ASSERT_EQ(w > 270, c.wide) << c.text << " " << w;
    list.main_whindow_sizu_x_syutoku(c.settei_musi);
    // The field is both input and result: the text's width plus 30 replaces the start when the
    // text is wider or settei_musi is 1, then the cap of 300 applies and 20 is added. A text no
    // wider than 160 with a start of 160 gives 180; the long one is capped at 300 and gives 320.
    float expected = (c.settei_musi == 1 || w > c.start) ? w + 30 : c.start;
    expected = std::min(expected, 300.0f) + 20;
    EXPECT_FLOAT_EQ(list.syoki.ko_whindow_sizu_x, expected) << c.text;
    if (c.wide) {
      EXPECT_FLOAT_EQ(list.syoki.ko_whindow_sizu_x, 320);
    }
    // The second call starts from the first result, so 180 becomes 200, while 320 is capped to 300
    // and comes out as 320 again.
    list.main_whindow_sizu_x_syutoku(0);  // each call adds 20 more (within the cap)
    EXPECT_FLOAT_EQ(list.syoki.ko_whindow_sizu_x,
                    std::min(expected > w ? expected : w + 30, 300.0f) + 20)
        << c.text;
  }
}

TEST_F(ChoiceAnswers, TextsWiderThanTheItemLimitAreSqueezedHorizontally) {
  sentakusi list;
  fill(list, 1);
  list.kani_add("あいうえおかきくけこさしすせそたちつてとなにぬねの");
  auto asking = list.sentaku();
  frames(2);
  const float wide = pic_get().size(item(1, "_文字"), 0, 1).x;
  // The long text is fitted by its x scale alone: its y scale stays at 100, and the short text
  // beside it is not scaled at all.
  EXPECT_NEAR(wide, 280, 0.5);
  EXPECT_FLOAT_EQ(pic_get().bairitu100(item(1, "_文字"), 0).y, 100);
  EXPECT_FLOAT_EQ(pic_get().bairitu100(item(0, "_文字"), 0).x, 100);
}

TEST_F(ChoiceAnswers, AnEmptyListAnswersTheCancelAtOnceWithoutDrawing) {
  d::debag_flag = 1;
  platform::LogCapture log;
  sentakusi list;
  list.syoki.cansel_kaeriti = "なし";
  // sentaku() runs at once up to its first wait; an empty list never reaches one, so the task is
  // done before any frame is stepped.
  auto asking = list.sentaku();
  EXPECT_TRUE(asking.done());
  EXPECT_EQ(list.kaeri.kekka, "なし");
  EXPECT_TRUE(picture::pic_cach_list.empty());
  EXPECT_EQ(log.count_containing("選択肢がひとつもありません"), 1u);
}

}  // namespace
}  // namespace grotto::testing
