// The message window: the text-speed bands, the reveal's frames per character (also under the
// "ADV加速" factor), a newer line superseding a reveal, finishing mid-line, hiding and showing,
// the name plate's places and display names, and the clean-up of line ends.
#include <gtest/gtest.h>

#include <memory>

#include "input_ui/msg.hpp"
#include "text_window_fixture.hpp"

namespace grotto::testing {
namespace {

class MessageWindow : public TextWindowFixture {
 protected:
  MessageWindow() {
    w.pic_name_kiso = "窓";
    w.kasoku_dic_titile = {"ADV加速"};
  }
  // Frames from the start of a line until it is complete.
  int reveal_frames(const std::string& text, float wait_sec) {
    w.print_msg = text;
    w.mozi_wait_sec = wait_sec;
    w.main();
    int n = 0;
    while (w.print_end_FLAG == 0 && n < 500) {
      frame();
      ++n;
    }
    return n;
  }
  msg w;
  const std::string R = "窓_文字";
};

TEST_F(MessageWindow, TextSpeedBandsAndFramesPerCharacter) {
  struct Case {
    const char* speed;
    float seconds;
    int frames;  // for three characters
  } cases[] = {
      {"1.0", 0, 0},      {"0.95", 0, 0},     {"0.9", 0, 0},       {"0.89", 0.0165f, 3},
      {"0.6", 0.06f, 6},  {"0.5", 0.075f, 9}, {"0.45", 0.075f, 9}, {"0.3", 0.075f, 9},
      {"0.2", 0.12f, 12}, {"0", 0.15f, 15},   {"", 0.15f, 15},     {"abc", 0.15f, 15},
  };
  for (const Case& c : cases) {
    text_speed(c.speed);
    EXPECT_FLOAT_EQ(msg::get_mozi_sokudo(), c.seconds) << c.speed;
    EXPECT_EQ(reveal_frames("あいう", msg::get_mozi_sokudo()), c.frames) << c.speed;
  }
}

TEST_F(MessageWindow, TheSpeedFactorShortensEachCharacterToWholeFrames) {
  sub::kasoku_dic_set("ADV加速", 2);
  EXPECT_EQ(reveal_frames("あいう", 0.15f), 9);  // 0.075 s: 3 frames each
  sub::kasoku_dic_set("ADV加速", 3);
  EXPECT_EQ(reveal_frames("あいう", 0.15f), 6);  // 0.05 s: 2 frames each
  sub::kasoku_dic_set("ADV加速", 100);
  EXPECT_EQ(reveal_frames("あいう", 0.15f), 3);
  w.kasoku_dic_titile.clear();  // a window without the context ignores it
  EXPECT_EQ(reveal_frames("あいう", 0.15f), 15);
}

TEST_F(MessageWindow, IconsCountOneCharacterAndLineBreaksNone) {
  EXPECT_EQ(reveal_frames("あ\nい<?icon>火属性<?>う", 0.075f), 12);
}

TEST_F(MessageWindow, ANewerLineSupersedesTheRunningReveal) {
  w.print_msg = "ながいながいぎょう";
  w.mozi_wait_sec = 0.15f;
  w.main();
  frames(6);
  EXPECT_EQ(w.print_end_FLAG, 0);
  EXPECT_EQ(w.nowing_id, "0");
  reveal_frames("みじかい", 0.075f);
  EXPECT_EQ(w.nowing_id, "1");
  EXPECT_EQ(w.print_end_FLAG, 1);
  EXPECT_EQ(shown(R), "みじかい");  // the old text is gone
  w.print_end_FLAG = 0;
  frames(60);  // the first run has ended: it never completes its line
  EXPECT_EQ(w.print_end_FLAG, 0);
  EXPECT_EQ(shown(R), "みじかい");
}

TEST_F(MessageWindow, ZeroWaitMidLinePrintsTheRestInOneFrame) {
  w.print_msg = "あいうえおかきくけこ";
  w.mozi_wait_sec = 0.15f;
  w.main();
  frames(7);
  EXPECT_EQ(shown(R), "あい");
  w.mozi_wait_sec = 0;
  frame();
  EXPECT_EQ(w.print_end_FLAG, 1);
  EXPECT_EQ(shown(R), "あいうえおかきくけこ");
}

TEST_F(MessageWindow, HidingDuringARevealEndsHiddenAndShowingRestoresEveryPicture) {
  w.print_name = "アリサ";
  w.print_msg = "あいうえお";
  w.mozi_wait_sec = 0.15f;
  w.main();
  frames(2);
  w.itizi_taihi(0, 0);
  EXPECT_EQ(w.mozi_toumei_flag, 1);
  frame();
  EXPECT_EQ(w.print_end_FLAG, 1);
  EXPECT_EQ(shown(R), "あいうえお");
  const std::vector<std::string> all = {"窓親", "窓_枠", "窓名前_名", "窓名前枠", R};
  for (const std::string& name : all) EXPECT_FLOAT_EQ(slot_alpha(name, 1), -500) << name;
  w.itizi_taihi(1, 0);
  for (const std::string& name : all) EXPECT_FLOAT_EQ(slot_alpha(name, 1), 0) << name;
  EXPECT_EQ(w.mozi_toumei_flag, 0);

  w.itizi_taihi(0, 0);  // a line printed while hidden keeps its text hidden
  reveal_frames("つぎ", 0.075f);
  EXPECT_FLOAT_EQ(slot_alpha(R, 1), -500);
}

TEST_F(MessageWindow, FrameNamePlateAndTextPlaces) {
  w.print_name = "アリサ";
  reveal_frames("あ", 0);
  EXPECT_EQ(w.layer_no_kiso, 1000);  // nothing else on screen
  EXPECT_EQ(w.waku_pic_name, "窓_枠");
  EXPECT_EQ(w.oya_pic_name, "窓親");
  const platform::Vec3 T = point("窓_枠", 1);
  EXPECT_FLOAT_EQ(T.x, 200);
  EXPECT_FLOAT_EQ(T.y, 41 + 74);
  EXPECT_FLOAT_EQ(point("窓_枠", 7).x, 640);
  EXPECT_FLOAT_EQ(point("窓_枠", 7).y, 41);
  EXPECT_EQ(layer("窓_枠"), 1000);
  EXPECT_EQ(layer("窓名前_名"), 1007);
  EXPECT_EQ(layer("窓名前枠"), 1006);
  EXPECT_EQ(layer("窓名前マスク"), 1005);
  EXPECT_EQ(layer(R), 1002);
  // Both unset: the name's top-left 50 right of and 20 above the frame's top-left.
  EXPECT_FLOAT_EQ(point("窓名前_名", 1).x, 250);
  EXPECT_FLOAT_EQ(point("窓名前_名", 1).y, T.y + 20);
  EXPECT_EQ(text_of("窓名前_名"), "アリサ姫");
  const platform::Vec2 S = size_of("窓名前_名");
  EXPECT_FLOAT_EQ(point("窓名前枠", 0).x, point("窓名前_名", 0).x);
  EXPECT_FLOAT_EQ(size_of("窓名前枠").x, S.x + 40);
  EXPECT_FLOAT_EQ(size_of("窓名前枠").y, S.y + 20);
  // The text's top-left 20 right of and 10 below the frame's top-left.
  EXPECT_FLOAT_EQ(point(R, 1).x, 220);
  EXPECT_FLOAT_EQ(point(R, 1).y, T.y - 10);

  w.one_naiyou.name_x = 900;  // x set, y unset: centred on x, 11 above the frame's top
  w.print_name = "旅人";
  reveal_frames("い", 0);
  EXPECT_FLOAT_EQ(point("窓名前_名", 0).x, 900);
  EXPECT_FLOAT_EQ(point("窓名前_名", 0).y, T.y + 11);
  EXPECT_EQ(text_of("窓名前_名"), "旅人");  // not in the table: the script's name

  w.one_naiyou.name_y = 300;
  reveal_frames("う", 0);
  EXPECT_FLOAT_EQ(point("窓名前_名", 0).y, 300);
}

TEST_F(MessageWindow, NoSpeakerNoPlateTheRevealedTextStillInItsGroup) {
  w.print_name = "アリサ";
  reveal_frames("あ", 0);
  w.print_name = "";
  reveal_frames("い", 0);
  EXPECT_FALSE(exists("窓名前_名"));
  EXPECT_FALSE(exists("窓名前枠"));
  EXPECT_EQ(*w.pic_name_list_dic.find("名前表示"), std::vector<std::string>{R});
  EXPECT_TRUE(w.pic_name_list_dic.find("メイン表示")->empty());

  w.one_naiyou.tyuou_flag = 1;  // centred: shown at once in its own group
  reveal_frames("ちゅうおう", 0.15f);
  EXPECT_EQ(shown(R), "ちゅうおう");
  EXPECT_EQ(*w.pic_name_list_dic.find("メイン表示"), std::vector<std::string>{R});
  EXPECT_FLOAT_EQ(point(R, 0).x, point("窓_枠", 0).x);
  EXPECT_FLOAT_EQ(point(R, 0).y, point("窓_枠", 0).y);
}

TEST_F(MessageWindow, LineEndsAreCleanedAndAnEmptyLineCompletesAtOnce) {
  reveal_frames("あ\r\nい\rう\r\n\n\n", 0);
  EXPECT_EQ(w.print_msg, "あ\nいう");
  EXPECT_EQ(shown(R), "あ\nいう");
  EXPECT_EQ(reveal_frames("", 0.15f), 0);
  EXPECT_TRUE(exists(R));
}

TEST_F(MessageWindow, EndRemovesEverythingAndStopsTheRevealTheNextLineMakesTheFrame) {
  w.print_name = "アリサ";
  w.print_msg = "あいうえお";
  w.mozi_wait_sec = 0.15f;
  w.main();
  frames(3);
  w.end();
  for (const char* name : {"窓親", "窓_枠", "窓名前_名", "窓名前枠", "窓名前マスク", "窓_文字"})
    EXPECT_FALSE(exists(name)) << name;
  EXPECT_EQ(w.nowing_id, "");
  frames(30);
  EXPECT_FALSE(exists(R));  // the stopped run printed nothing more
  EXPECT_EQ(w.print_end_FLAG, 0);
  reveal_frames("つぎ", 0);
  EXPECT_TRUE(exists("窓_枠"));
}

TEST_F(MessageWindow, ARevealOutlivingItsWindowStops) {
  auto window = std::make_unique<msg>();
  window->pic_name_kiso = "消える窓";
  window->print_msg = "あいうえお";
  window->mozi_wait_sec = 0.15f;
  window->main();
  frames(2);
  window.reset();
  frames(30);  // the detached run must not touch the destroyed window
  EXPECT_EQ(shown("消える窓_文字"), "あ");
}

TEST_F(MessageWindow, DisplayNamesFollowTheLanguage) {
  EXPECT_EQ(msg::chara_print_name_GET("長老"), "村の長老");
  EXPECT_EQ(msg::chara_print_name_GET("旅人"), "旅人");
  g::eigo_FLAG = 1;
  db::all_db_get_eng_name();
  EXPECT_EQ(msg::chara_print_name_GET("長老"), "Village elder");
}

}  // namespace
}  // namespace grotto::testing
