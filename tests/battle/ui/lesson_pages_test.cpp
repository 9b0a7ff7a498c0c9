// The lesson pages: the reader of a lesson file, the background of a page key, and lessons shown
// and paged by clicks (buttons, sounds, layout, music, reminder picture, missing file).
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/ui/battele_player_sub.hpp"
#include "core/d.hpp"
#include "platform/runtime/log.hpp"
#include "sound/sound.hpp"
#include "tests/battle/ui/lesson_fixture.hpp"

namespace grotto::testing {
namespace {

using page = battele_player_sub::tyuto_rial_text;

// txt_data takes the file's text itself, so the whole grammar is checked on strings with no
// battle, picture or file read. Each row names its rule, and that name is printed when a check
// fails.
TEST(LessonText, PagesOfAFile) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<page> pages;
  };
  // The three key marks that txt_data reads. Expected pages list their fields in a fixed order of
  // picture path, text, sound and background type, whatever order the keys have in the text: the
  // row that starts with H still expects its value last.
  const std::string G = "＆グラフィック＿", S = "＆SE＿", H = "＆背景タイプ＿";
  const Case cases[] = {
      {"four, five and seven stars separate alike",
       G + "a\nA\n＊＊＊＊" + G + "b\nB\n＊＊＊＊＊\n" + G + "c\nC\n＊＊＊＊＊＊＊\n" + G + "d\nD",
       {{"a", "A", "", ""}, {"b", "B", "", ""}, {"c", "C", "", ""}, {"d", "D", "", ""}}},
      {"a piece without ＆ is no page", "only text\n＊＊＊＊\n" + G + "a\nA", {{"a", "A", "", ""}}},
      {"keys in any order, values to the line end",
       H + "カード選択 x\n" + S + "チュート進める\n" + G + "asset/f\n本文",
       {{"asset/f", "本文", "チュート進める", "カード選択 x"}}},
      {"a missing key stays empty", S + "s\n本文", {{"", "本文", "s", ""}}},
      {"the text follows the line of the last ＆, trimmed, line breaks doubled",
       G + "a\n\n一行目\n二行目＆まだ\n三行目\n\n", {{"a", "三行目", "", ""}}},
      {"line breaks doubled", G + "a\r\n一\r\n二\r\n", {{"a", "一\n\n二", "", ""}}},
      {"comments go before the keys are read",
       "// note ＆グラフィック＿x\n" + G + "a /* b */\n本文 // tail\n", {{"a ", "本文 ", "", ""}}},
      {"a header without text", G + "a", {{"a", "", "", ""}}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    const std::vector<page> got = battele_player_sub::txt_data(c.text);
    // An assertion, because the loop below indexes both lists by the size of the one received.
    ASSERT_EQ(got.size(), c.pages.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].pic__path, c.pages[i].pic__path) << c.name;
      EXPECT_EQ(got[i].print_str, c.pages[i].print_str) << c.name;
      EXPECT_EQ(got[i].se, c.pages[i].se) << c.name;
      EXPECT_EQ(got[i].haikei_type, c.pages[i].haikei_type) << c.name;
    }
  }
}

// A background key must match exactly. "カード選択 " with a trailing space and フォルダ表示剣士, which only
// begins like a known key, both fall back to the picture of the empty key, 01基本暗幕.
TEST(LessonText, BackgroundOfAKey) {
  const std::string E = "asset/pic/tyuto/ensyutu/";
  const std::pair<const char*, const char*> cases[] = {
      {"フォルダ表示", "02フォルダ"},     {"フォルダ表示ショタ", "02フォルダsyota"},
      {"ステップ説明ryouhou", "04ステップ_ryouho"}, {"50距離_特殊", "50_2_距離"},
      {"55私のカード", "55私のカード"},   {"", "01基本暗幕"},
      {"カード選択 ", "01基本暗幕"},      {"フォルダ表示剣士", "01基本暗幕"},
  };
  for (const auto& [key, pic] : cases) EXPECT_EQ(battele_player_sub::haikei_pic(key), E + pic) << key;
  // This lookup goes by the lesson's name, not by a page's key, and finds the picture that stays
  // after the lesson.
  EXPECT_EQ(battele_player_sub::tyuto_nokosi_pic("01フォルダ選択_間違え"),
            E + "02_Zフォルダsyota_nokosi");
  // There is no fallback picture here: a lesson without a reminder gives an empty string.
  EXPECT_EQ(battele_player_sub::tyuto_nokosi_pic("05_1ターン後"), "");
}

class LessonPages : public LessonFixture {
 protected:
  LessonPages() { battle("チュートリアル1"); }
  // The lesson runs as a coroutine held in flow, so nothing after its first wait happens until a
  // test advances frames.
  void lesson(const std::string& name) { flow = battele_player_sub::tyuto_rial(*bt, name); }
  static std::string next_text() { return text_of("チュートリアル_枠次へ_文字"); }
  static bool has_back() { return exists("チュートリアル_枠戻る_枠"); }
  // Gives the file playing under the battle music's name, or an empty string when nothing is
  // registered there, which is how the empty lesson is shown to start no music.
  static std::string music() {
    const sound::sound_cach* s = sound::sound_cach_list.find("戦闘BGM");
    return s ? s->file_name : "";
  }
  bool heard_clip(const std::string& clip) {
    const std::vector<std::string> h = heard();
    return std::find(h.begin(), h.end(), clip) != h.end();
  }
};

// The lesson has three pages. The clicks move the page index 0, 1, 0, 1, 2, and one more click on
// the last page ends it.
TEST_F(LessonPages, PagingByClicks) {
  sound::bgm("チュートリアル_選択", "戦闘BGM", 0, 1);
  // Moved away from the start so that a restart would show: after the change of track the position
  // must still be near 2.5, not near 0.
  sound::time("戦闘BGM", 2.5f);
  lesson("04ステップ見る");
  ASSERT_TRUE(until_offered("次へ"));
  EXPECT_EQ(music(), "tutorial_explain");
  EXPECT_NEAR(sound::get_time("戦闘BGM"), 2.5f, 0.1f);
  EXPECT_EQ(next_text(), "NEXT >>");
  EXPECT_FALSE(has_back());
  EXPECT_TRUE(exists("戦闘チュートリアル0"));
  // The result is dropped; the call is made for its effect on the record of sounds, so that the
  // next check concerns the click and not the opening of the lesson.
  heard();
  click_box("次へ");
  EXPECT_TRUE(heard_clip("tutorial_next"));
  EXPECT_TRUE(has_back());
  click_box("戻る");
  EXPECT_TRUE(heard_clip("tutorial_back"));
  EXPECT_FALSE(has_back());
  click_box("次へ");
  click_box("次へ");
  EXPECT_EQ(next_text(), "END ");
  heard();
  click_box("次へ");
  // The end is waited for, because the window and the background are checked only once the
  // coroutine has finished.
  ASSERT_TRUE(until([&] { return flow.done(); }));
  EXPECT_FALSE(exists("チュートリアル_枠"));
  EXPECT_FALSE(exists("戦闘チュートリアル0"));
  // The reminder outlives the lesson, so its name is kept in this list for a later removal.
  EXPECT_EQ(battele::nokosi_pic_name_list, std::vector<std::string>{"残し画像"});
  EXPECT_TRUE(exists("残し画像"));
  EXPECT_EQ(music(), "tutorial_select");
}

TEST(LessonText, BackStaysOnTheFirstPageSilently) {
  // Pairs of the index before and after. From 3 the index becomes 2 and the call returns true;
  // from 0 it stays 0 and returns false, which tells the caller that no page was turned.
  const std::pair<int, int> moves[] = {{0, 0}, {1, 0}, {3, 2}};
  for (const auto& [from, to] : moves) {
    // The page index is static, so it can be set with no lesson running.
    battele_player_sub::text_list_i = from;
    EXPECT_EQ(battele_player_sub::modoru_keisan(), from > 0) << from;
    EXPECT_EQ(battele_player_sub::text_list_i, to) << from;
  }
}

TEST_F(LessonPages, CardChoiceLayoutFromAMentionAnywhere) {
  struct Case {
    const char* lesson;
    float centre_x;
    float width;
  };
  // With a width of 640 around 900 the window covers x 580 to 1220; the other layout, 740 around
  // 640, covers 270 to 1010.
  for (const Case& c : {Case{"02カード選択", 900, 640}, Case{"05_1ターン後", 640, 740}}) {
    lesson(c.lesson);
    ASSERT_TRUE(until_offered("次へ")) << c.lesson;
    EXPECT_NEAR(point("チュートリアル_枠", 0).x, c.centre_x, 1) << c.lesson;
    EXPECT_NEAR(pic_get().size("チュートリアル_枠", 0, 1).x, c.width, 1) << c.lesson;
    // Clicks through however many pages the lesson has. It must end before the next round puts
    // another lesson into flow.
    while (!flow.done()) {
      click_box("次へ");
      frame();
    }
  }
}

TEST_F(LessonPages, TwoLinePagesStandOneLineHeightApartInsideTheWindow) {
  // Lessons whose first page holds two lines, the last one in the card-choice layout.
  for (const char* name : {"01フォルダ選択", "01フォルダ選択_間違え", "03カード選択_決定"}) {
    lesson(name);
    ASSERT_TRUE(until_offered("次へ")) << name;
    // The first line's picture ends in 99 and the second's in 98, so the numbers fall as the text
    // goes down.
    const std::string first = "チュートリアル_文字_99", second = "チュートリアル_文字_98";
    ASSERT_TRUE(exists(first) && exists(second)) << name;
    const float height = pic_get().size(first, 0, 1).y;
    // Keeps the bounds below meaningful: with a height of 0, two lines on the same spot would
    // pass. At a height of 30 the lines may stand 30 to 66 apart.
    ASSERT_GT(height, 10) << name;
    // The second line at least one line height under the first (they once stood 3 apart), and
    // no more than the empty line between them adds.
    const float apart = point(first, 4).y - point(second, 4).y;
    EXPECT_GE(apart, height) << name;
    EXPECT_LE(apart, 2 * height + 6) << name;
    // The block (the group of both lines) inside the window, 30 right of its left edge and
    // centred on its middle line.
    const std::string block = "チュートリアル_文字";
    const platform::Vec3 tl = point("チュートリアル_枠", 1), br = point("チュートリアル_枠", 3);
    EXPECT_NEAR(point(block, 1).x, tl.x + 30, 1) << name;
    EXPECT_NEAR(point(block, 0).y, point("チュートリアル_枠", 0).y, 1) << name;
    // y grows upwards, so being inside means a smaller y than the top edge and a greater one than
    // the bottom edge.
    EXPECT_LT(point(block, 1).y, tl.y) << name;
    EXPECT_GT(point(block, 3).y, br.y) << name;
    EXPECT_LT(point(block, 3).x, br.x) << name;
    while (!flow.done()) {
      click_box("次へ");
      frame();
    }
  }
}

TEST_F(LessonPages, OnePageLessonEndsAtOnceAndAnExtensionIsCut) {
  // The name is given with its extension on purpose. It must lead to the lesson's page, as the
  // offered button shows, and not to the missing-file path, which ends with no click.
  lesson("06_1_勝利した.txt");
  ASSERT_TRUE(until_offered("次へ"));
  EXPECT_EQ(next_text(), "END ");
  EXPECT_FALSE(has_back());
  click_box("次へ");
  EXPECT_TRUE(until([&] { return flow.done(); }));
  EXPECT_TRUE(battele::nokosi_pic_name_list.empty());
}

TEST_F(LessonPages, AnEmptyNameOnlyRemovesTheReminder) {
  // Puts up a reminder directly, as an earlier lesson would leave it, so there is something to
  // remove.
  battele_player_sub::print_gazou2("asset/pic/tyuto/ensyutu/05OGボタン_nokosi");
  ASSERT_TRUE(exists("残し画像"));
  lesson("");
  // No frame is advanced: with an empty name the coroutine finishes inside the call.
  EXPECT_TRUE(flow.done());
  EXPECT_FALSE(exists("残し画像"));
  EXPECT_TRUE(battele::nokosi_pic_name_list.empty());
  EXPECT_EQ(music(), "");
}

TEST_F(LessonPages, AMissingFileShowsTheDarkBackgroundAndEnds) {
  platform::LogCapture log;
  // The debug flag is global. It is raised before the lesson so that the log can be checked, and
  // lowered again for the tests that follow.
  d::debag_flag = 1;
  lesson("無い課題");
  EXPECT_FALSE(flow.done());
  EXPECT_TRUE(exists("戦闘チュートリアル0"));
  // No click is given, so the lesson must end by itself within the limit of 60.
  ASSERT_TRUE(until([&] { return flow.done(); }, 60));
  EXPECT_FALSE(exists("戦闘チュートリアル0"));
  EXPECT_EQ(music(), "tutorial_select");
  d::debag_flag = 0;
  // The path is reported once, not again on each frame the background stands.
  EXPECT_EQ(log.count_containing("asset/text/02チュートリアル/無い課題"), 1u);
}

}  // namespace
}  // namespace grotto::testing
