// The wait after a text, on the fixed frame clock: automatic advance without a voice, with a
// voice longer than the print and with one that ends first; decide while printing and after;
// skip; the backlog hiding the window; the menu results that end the block (also in a choice,
// which closes the list); no menu at all.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/g.hpp"
#include "input_ui/msg.hpp"
#include "input_ui/sentakusi.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data.hpp"
#include "script_fixture.hpp"

namespace grotto {
namespace {

struct test_menu : play_text_menu_kiso {
  platform::Task<void> main() override { co_return; }
  void end() override {}
};

class TextWait : public testing::ScriptFixture {
 protected:
  TextWait() {
    player.now_msg = window;
    player.play_menu = menu;
    data->now_main_play = &player;
  }

  // Shows the text as the text command does and starts the wait; voice_time -1 is no voice.
  platform::Task<void> show(const std::string& text, float mozi_wait_sec, float voice_time) {
    window->print_msg = text;
    window->mozi_wait_sec = mozi_wait_sec;
    window->main();
    body.one_hensu.voice_time = voice_time;
    body.efkty_chk_time = voice_time <= 0 ? 1.5f : 0;
    body.frist_time = g::get_now_kidoutime();
    menu->sub_menu_OK_flag = 1;
    save::adv.s_d.onsei_file = "voice/a";
    return data->text_wait(body);
  }
  // Steps frames until the wait ends; the frame numbers of the end of the print and of the wait.
  void run(const platform::Task<void>& t, int& printed_at, int& done_at, int limit = 300) {
    printed_at = done_at = -1;
    for (int f = 1; f <= limit && !t.done(); ++f) {
      frames(1);
      if (printed_at < 0 && window->print_end_FLAG == 1) printed_at = f;
      if (t.done()) done_at = f;
    }
  }

  play_text player;
  std::shared_ptr<msg> window = std::make_shared<msg>();
  std::shared_ptr<test_menu> menu = std::make_shared<test_menu>();
  std::shared_ptr<play_text_data> data = std::make_shared<play_text_data>();
  play_text_data::syori_body body;
};

TEST_F(TextWait, AutomaticAdvance) {
  struct Case {
    const char* name;
    float mozi_wait_sec;  // three characters: 3 frames each at 0.09, 9 at 0.3
    float voice_time;
    bool from_print;  // the hold counts from the end of the print, else from the start
    float hold;
  };
  const Case cases[] = {
      {"no voice: 1.5 s after the print", 0.09f, -1, true, 1.5f},
      {"voice longer than the print: when it ends", 0.09f, 3.0f, false, 3.0f},
      {"voice ended first: 1.5 s after the print", 0.3f, 0.2f, true, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    menu->auto_flag = 1;
    auto t = show("あいう", c.mozi_wait_sec, c.voice_time);
    int printed_at, done_at;
    run(t, printed_at, done_at);
    ASSERT_GT(printed_at, 0);
    ASSERT_GT(done_at, 0);
    EXPECT_NEAR(printed_at, c.mozi_wait_sec < 0.1f ? 9 : 27, 1);
    int expected = (c.from_print ? printed_at : 0) + static_cast<int>(c.hold * 30);
    EXPECT_GE(done_at, expected);
    EXPECT_LE(done_at, expected + 2);
    EXPECT_EQ(menu->sub_menu_OK_flag, 0);
    EXPECT_EQ(save::adv.s_d.onsei_file, "");
    EXPECT_FALSE(body.block_end);
  }
}

TEST_F(TextWait, DecideWhilePrintingShowsTheRestThenDecideAdvances) {
  auto t = show("あいうえおかきくけこ", 0.09f, -1);
  frames(2);
  menu->kekka = "決定";
  frames(2);
  EXPECT_EQ(menu->kekka, "");
  EXPECT_EQ(window->print_end_FLAG, 1);
  EXPECT_FALSE(t.done());
  frames(30);
  EXPECT_FALSE(t.done());          // no automatic advance
  menu->sub_menu_zikkou_flag = 1;  // a decide while a sub-screen runs does not count
  menu->kekka = "決定";
  frames(2);
  EXPECT_FALSE(t.done());
  menu->sub_menu_zikkou_flag = 0;
  frames(1);
  EXPECT_TRUE(t.done());
  EXPECT_EQ(menu->sub_menu_OK_flag, 0);
}

TEST_F(TextWait, SkipSpeedsThePrintAndAdvancesAFrameAfterIt) {
  menu->skip_flag = 1;
  auto t = show("あいうえおかきくけこ", 0.09f, -1);  // 30 frames unskipped
  int printed_at, done_at;
  run(t, printed_at, done_at);
  EXPECT_LE(printed_at, 11);
  EXPECT_GE(done_at, printed_at + 1);
  EXPECT_LE(done_at, printed_at + 2);
  EXPECT_FLOAT_EQ(window->mozi_wait_sec, 0.01f);
}

TEST_F(TextWait, TheBacklogHidesTheWindowUntilItCloses) {
  auto t = show("あいう", 0.09f, -1);
  menu->sub_menu_type_str = "ログ";
  frames(3);
  EXPECT_EQ(window->mozi_toumei_flag, 1);
  EXPECT_FLOAT_EQ(window->mozi_wait_sec, 0);
  menu->sub_menu_type_str.clear();
  frames(2);
  EXPECT_EQ(window->mozi_toumei_flag, 0);
  EXPECT_FALSE(t.done());
}

TEST_F(TextWait, MenuResultsEndTheBlock) {
  struct Case {
    const char* kekka;
    bool load;
  };
  for (const Case& c :
       {Case{"ロード終了", true}, Case{"終了", false}, Case{"スキップ終了", false}}) {
    SCOPED_TRACE(c.kekka);
    player.load_data_str.clear();
    player.now_play_load_end = player.now_play_end = 0;
    data->END_FLAG = 0;
    body = {};
    save::adv.load_str = "SLOT";
    auto t = show("あいう", 0.09f, -1);
    menu->sub_menu_type_str = c.load ? "ロード" : "オプション";
    frames(1);
    menu->kekka = c.kekka;
    frames(1);
    ASSERT_TRUE(t.done());
    EXPECT_TRUE(body.block_end);
    EXPECT_EQ(data->END_FLAG, 1);
    EXPECT_EQ(menu->kekka, "");
    EXPECT_EQ(player.now_play_load_end, c.load ? 1 : 0);
    EXPECT_EQ(player.now_play_end, c.load ? 0 : 1);
    EXPECT_EQ(player.load_data_str, c.load ? "SLOT" : "");
    EXPECT_EQ(save::adv.load_str, c.load ? "" : "SLOT");
    menu->sub_menu_type_str.clear();
  }
}

TEST_F(TextWait, InAChoiceTheListClosesAndSkipEndIsNotActedOn) {
  body.sentaku = std::make_shared<sentakusi>();
  menu->kekka = "スキップ終了";
  EXPECT_FALSE(data->menu_kekka(body, 1));
  EXPECT_EQ(body.sentaku->END_syori_flag, 0);
  EXPECT_EQ(menu->kekka, "スキップ終了");
  menu->kekka = "終了";
  EXPECT_TRUE(data->menu_kekka(body, 1));
  EXPECT_EQ(body.sentaku->END_syori_flag, 1);
  EXPECT_EQ(player.now_play_end, 1);
}

TEST_F(TextWait, WithoutAMenuItGoesOnOnceThePrintEnds) {
  player.play_menu = nullptr;
  auto t = show("あいう", 0.09f, -1);
  int printed_at, done_at;
  run(t, printed_at, done_at);
  EXPECT_NEAR(done_at, printed_at, 1);
}

}  // namespace
}  // namespace grotto
