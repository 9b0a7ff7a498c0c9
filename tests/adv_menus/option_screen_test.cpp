// The option screen: its layout with and without the voice row and the to-title button, on both
// panel heights; a moved slider stored and applied in the same frame; the value texts of stored
// values (truncated without the single-precision loss, unreadable values as 0); a right click
// writes and closes; a failed write; the to-title question answered yes and no; the unread-skip
// switch on a record without it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "adv_menus/play_text_option_menu.hpp"
#include "core/file_cont.hpp"
#include "data/mz.hpp"
#include "data/save_g.hpp"
#include "input_ui/sentakusi.hpp"
#include "option_fixture.hpp"
#include "platform/files/file_system.hpp"
#include "platform/render/slider.hpp"

namespace grotto::testing {
namespace {

// These tests run the option screen frame by frame through the fixture: `open` returns its running
// task after the first poll, clicks, keys and slider values feed it, and the task ends when the
// screen closes. What a control changes goes into `save::g` at once, while the record file is
// written only on the way out through a right click. So the tests compare three things: the
// pictures and texts shown, the values in memory, and the record read back from disk.
class OptionScreen : public OptionFixture {};

TEST_F(OptionScreen, LayoutOverTheVoiceRowAndThePanelHeight) {
  struct Case {
    int voice_NO, andoro, titile_OK;
    float panel_h;
  };
  // The height follows `andoro` alone, 380 or 360. The four cases pair each height with and
  // without the voice row, and `voice_NO` 0 is the one that shows it.
  const Case cases[] = {{1, 0, 0, 380}, {0, 0, 1, 380}, {1, 1, 1, 360}, {0, 1, 0, 360}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.voice_NO) + " " + std::to_string(c.andoro));
    // Set before `open`, because the screen is laid out while it opens. The fixture's destructor
    // puts it back to 0.
    d::andoro_flag = c.andoro;
    play_text_option_menu screen;
    auto t = open(screen, c.titile_OK, c.voice_NO);
    // The screen moves itself up one layer from the 3000 it was given, which leaves 3000 to the
    // dark sheet behind the panel.
    EXPECT_EQ(screen.layer_no_kiso, 3001);
    EXPECT_EQ(pic_get().layer_no(screen.anmaku_name, 0, 0), 3000);
    EXPECT_FLOAT_EQ(pic_get().col255(screen.anmaku_name, 0).a, 125);
    const std::string panel = std::string(Q) + "_後ろ枠";
    EXPECT_EQ(pic_get().layer_no(panel, 0, 0), 3001);
    EXPECT_NEAR(pic_get().size(panel, 0, 1).y, c.panel_h, 0.01);
    EXPECT_NEAR(point(panel, 0).x, 640, 0.01);
    EXPECT_NEAR(point(panel, 0).y, 360, 0.01);
    // y grows upward and the panel is centred on 360. With a height of 380 the top is 550, so the
    // first row stands at 510.
    const float top = 360 + c.panel_h / 2;
    // The voice row takes the place 100 below the first row, which pushes text speed from 100 to
    // 150 and unread skip from 150 to 200.
    const float r = c.voice_NO == 0 ? 150 : 100;
    struct Row {
      const char* key;
      float d;
    };
    std::vector<Row> rows = {
        {"音量", 0}, {"効果音", 50}, {"テキスト速度", r}, {"未読スキップ", r + 50}};
    if (c.voice_NO == 0) rows.push_back({"VOICE", 100});
    for (const Row& row : rows) {
      SCOPED_TRACE(row.key);
      EXPECT_NEAR(point(pic(row.key, "文字"), 0).x, 530, 0.01);
      EXPECT_NEAR(point(pic(row.key, "文字"), 0).y, top - 40 - row.d, 0.01);
      EXPECT_NEAR(point(pic(row.key, "てきすと"), 0).x, 780, 0.01);
      EXPECT_NEAR(point(pic(row.key, "枠"), 0).x, 530, 0.01);
      EXPECT_NEAR(pic_get().size(pic(row.key, "枠"), 0, 1).x, 130, 0.01);
      EXPECT_TRUE(screen.bar_cls_dic.contains(row.key));
    }
    EXPECT_EQ(exists(pic("VOICE", "文字")), c.voice_NO == 0);
    // Together with the `contains` checks in the loop, equal sizes prove that no bar exists for a
    // row that is not shown.
    EXPECT_EQ(screen.bar_cls_dic.size(), rows.size());
    // Sliders start at their left-middle point beside the label, 140 x 20.
    EXPECT_NEAR(point(pic("音量", "入力"), 8).x, 600, 0.01);
    EXPECT_NEAR(point(pic("音量", "入力"), 8).y, top - 40, 0.01);
    EXPECT_NEAR(pic_get().size(pic("音量", "入力"), 0, 1).x, 140, 0.01);
    EXPECT_EQ(text_of(pic("音量", "文字")), mz::text("ADVメニュー_BGM音量"));
    EXPECT_EQ(text_of(pic("テキスト速度", "てきすと")), mz::text("ADVメニュー_テキスト速度_説明"));
    // The buttons: change-and-exit always, bottom-left; to-title only when asked, bottom-right.
    const float bottom = 360 - c.panel_h / 2;
    // The two buttons mirror each other around x 640: left edge at 640 - 180 = 460, right edge at
    // 640 + 180 = 820. Their lower edges lie 20 above the panel's bottom, at 190 for a height of
    // 380.
    EXPECT_NEAR(point(pic("終了", "枠"), 4).x, 460, 0.01);
    EXPECT_NEAR(point(pic("終了", "枠"), 4).y, bottom + 20, 0.01);
    EXPECT_EQ(text_of(pic("終了", "文字")), mz::text("ADVメニュー_変更して終了"));
    EXPECT_EQ(*screen.click_box_datas.find(0)->get()->find("左クリック"), "終了");
    EXPECT_EQ(exists(pic("タイトル", "枠")), c.titile_OK == 1);
    EXPECT_EQ(screen.click_box_datas.contains(1), c.titile_OK == 1);
    if (c.titile_OK == 1) {
      EXPECT_NEAR(point(pic("タイトル", "枠"), 3).x, 820, 0.01);
      EXPECT_NEAR(point(pic("タイトル", "枠"), 3).y, bottom + 20, 0.01);
    }
    // The screen must close before the next case, which opens another under the same picture
    // names.
    click(640, 360, "Mouse1");
    EXPECT_LE(frames_until_done(t, 40), 30);
    EXPECT_FALSE(exists(panel));
  }
}

TEST_F(OptionScreen, AMovedSliderIsStoredAndHeardInTheSameFrameARightClickWrites) {
  play_text_option_menu screen;
  auto t = open(screen, 0, 1);
  EXPECT_EQ(text_of(pic("音量", "てきすと")), "35%");
  slider_of(pic("音量", "入力"))->set_value(0.2f);
  // Exactly one frame: a second one would hide a value that is stored or applied late.
  frame();
  EXPECT_EQ(save::g.data("bgm"), "0.2");
  EXPECT_FLOAT_EQ(sound::sound_cach_list.find("BGMプレイヤー")->volume, 0.2f);
  EXPECT_EQ(text_of(pic("音量", "てきすと")), "20%");
  slider_of(pic("効果音", "入力"))->set_value(0.53f);
  frame();
  EXPECT_EQ(save::g.data("se"), "0.53");
  EXPECT_EQ(text_of(pic("効果音", "てきすと")), "53%");
  // Moving sliders changes memory only; no record exists until the screen closes.
  EXPECT_FALSE(std::filesystem::exists(record_file()));

  click(900, 100, "Mouse1");  // anywhere: the same as the change-and-exit button
  EXPECT_LE(frames_until_done(t, 40), 30);
  EXPECT_EQ(screen.END_FLAG, 0);
  // `stored` loads into a fresh `save_g`, so this reads the disk and not the values in `save::g`.
  EXPECT_EQ(stored().data("bgm"), "0.2");
  EXPECT_EQ(stored().data("se"), "0.53");
}

TEST_F(OptionScreen, StoredValuesShowTruncatedPercentsAndUnreadableOnesAsZero) {
  // In single precision 0.53 lies slightly below 0.53, and cutting off its product with 100 would
  // give 52. The 0.999 case shows that 99.9 is cut to 99, not rounded up.
  const std::pair<const char*, const char*> cases[] = {
      {"0.35", "35%"}, {"0.53", "53%"}, {"0.999", "99%"}, {"1", "100%"}, {"音", "0%"}, {"", "0%"}};
  for (const auto& [stored_value, shown] : cases) {
    SCOPED_TRACE(stored_value);
    save::g.data("bgm", std::string(stored_value));
    play_text_option_menu screen;
    auto t = open(screen, 0, 1);
    EXPECT_EQ(text_of(pic("音量", "てきすと")), shown);
    click(640, 360, "Mouse1");
    frames_until_done(t, 40);
  }
  // The text form must be short, "0.35" and not the longer digits of the nearest float.
  EXPECT_EQ(play_text_option_menu::value_text(0.35f), "0.35");
  EXPECT_EQ(play_text_option_menu::value_text(1.0f), "1");
  EXPECT_EQ(play_text_option_menu::value_text(0.0f), "0");
}

TEST_F(OptionScreen, AFailedWriteIsOneErrorLineTheScreenClosesTheValuesStay) {
  play_text_option_menu screen;
  auto t = open(screen, 0, 1);
  slider_of(pic("音量", "入力"))->set_value(0.2f);
  frame();
  // Set before the click, since closing is what writes.
  platform::inject_write_failure_for_tests(platform::WriteStep::rename);
  click(640, 360, "Mouse1");
  EXPECT_LE(frames_until_done(t, 40), 30);
  // The failed write must end as a log line and not as an error leaving the task.
  EXPECT_FALSE(t.failed());
  EXPECT_EQ(log.count_containing("オプションの保存に失敗しました"), 1u);
  EXPECT_FALSE(std::filesystem::exists(record_file()));
  EXPECT_EQ(save::g.data("bgm"), "0.2");
}

TEST_F(OptionScreen, ToTitleYesEndsWithoutWritingNoGoesOn) {
  play_text_option_menu screen;
  auto t = open(screen, 1, 0);
  slider_of(pic("音量", "入力"))->set_value(0.2f);
  frame();

  click_on(pic("タイトル", "クリック"));
  frames(12);
  EXPECT_EQ(text_of("はいいいえ_タイｔル_文字"), mz::text("ADVメニュー_タイトルへ", 1));
  key("Z");  // "いいえ", where the question opens
  frames(20);
  EXPECT_FALSE(t.done());
  EXPECT_TRUE(exists(pic("終了", "枠")));
  EXPECT_EQ(screen.END_FLAG, 0);

  click_on(pic("タイトル", "クリック"));
  frames(12);
  // Moves from "いいえ" to "はい", so the same decide key now confirms.
  key("LeftArrow");
  key("Z");
  EXPECT_LE(frames_until_done(t, 60), 50);
  EXPECT_EQ(screen.END_FLAG, 1);
  // Unlike the right click, leaving for the title skips the write.
  EXPECT_FALSE(std::filesystem::exists(record_file()));
  EXPECT_EQ(save::g.data("bgm"), "0.2");  // changed in memory all the same
}

TEST_F(OptionScreen, TheUnreadSkipSwitchOnARecordWithoutIt) {
  // An assertion that stops the test: with a value already stored, the change from OFF to ON below
  // would prove nothing.
  ASSERT_EQ(save::g.data("未読スキップ"), "");
  play_text_option_menu screen;
  auto t = open(screen, 0, 1);
  EXPECT_EQ(text_of(pic("未読スキップ", "てきすと")), "OFF");
  const std::string area = pic("未読スキップ", "入力") + "_しゅうりょうちてｎクリック";
  ASSERT_TRUE(exists(area));
  click_on(area);
  frames(3);
  EXPECT_EQ(save::g.data("未読スキップ"), "1");
  EXPECT_EQ(text_of(pic("未読スキップ", "てきすと")), "ON");
  EXPECT_FALSE(t.done());  // a click on the switch is no result of the screen
  click(640, 360, "Mouse1");
  frames_until_done(t, 40);
  // The switch follows the sliders' rule: memory on the click, disk on closing.
  EXPECT_EQ(stored().data("未読スキップ"), "1");
}

}  // namespace
}  // namespace grotto::testing
