// The scenario option screen: the eight rows at their offsets on both panel heights; which keys
// and which playing sounds a moved base or scenario music slider changes under each bgm_type;
// the percentages of stored values; a right click writes base, scenario and live keys.

#include <gtest/gtest.h>

#include <string>

#include "adv_menus/play_text_option_menu_tokusyu.hpp"
#include "data/mz.hpp"
#include "option_fixture.hpp"
#include "platform/render/slider.hpp"
#include "sound/sound.hpp"

namespace grotto::testing {
namespace {

// Opens the scenario option screen, moves its sliders and compares the percentages, the keys in
// save::g and the volume of the playing music. The volumes exist in three sets: base keys,
// scenario keys and the live keys that follow what is playing. A slider writes its own key, and
// bgm_type decides whether the live key follows: 0 ties the music to the base slider, 1 to the
// scenario slider and 2 to neither.
class ScenarioOptions : public OptionFixture {
 protected:
  // Reads the volume from the playing sound itself and needs the player to be in the list.
  float music_volume() { return sound::sound_cach_list.find("BGMプレイヤー")->volume; }
};

TEST_F(ScenarioOptions, EightRowsFiftyApartOnAPanelOf520Or500) {
  for (int andoro : {0, 1}) {
    SCOPED_TRACE(andoro);
    d::andoro_flag = andoro;
    play_text_option_menu_tokusyu screen;
    auto t = open(screen, 0, 1);  // voice_NO_flag is not read: the voice row is drawn
    const float panel_h = andoro == 0 ? 520 : 500;
    EXPECT_NEAR(pic_get().size(std::string(Q) + "_後ろ枠", 0, 1).y, panel_h, 0.01);
    // The panel is centred on y = 360. At a height of 520 its top is 620 and the rows run from 580
    // down to 230; at 500 they run from 570 to 220.
    const float top = 360 + panel_h / 2;
    const char* keys[] = {"音量",         "効果音",      "VOICE",      "テキスト速度",
                          "未読スキップ", "シナリオbgm", "シナリオse", "シナリオvoice"};
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(keys[i]);
      EXPECT_NEAR(point(pic(keys[i], "文字"), 0).y, top - 40 - 50 * i, 0.01);
      EXPECT_TRUE(screen.bar_cls_dic.contains(keys[i]));
    }
    EXPECT_EQ(screen.bar_cls_dic.size(), 8u);
    EXPECT_EQ(text_of(pic("シナリオbgm", "文字")), mz::text("ADVメニュー_シナリオbgm音量"));
    EXPECT_EQ(text_of(pic("シナリオvoice", "てきすと")), "35%");
    EXPECT_EQ(text_of(pic("未読スキップ", "てきすと")), "OFF");
    // The screen is a local object, so its task has to finish before the loop body ends.
    click(640, 360, "Mouse1");
    frames_until_done(t, 40);
  }
}

TEST_F(ScenarioOptions, OnlyASliderOfTheLiveSetChangesTheLiveKeyAndTheMusic) {
  struct Case {
    int bgm_type;
    const char* row;
    const char* own_key;
    bool live;
  };
  const Case cases[] = {
      {0, "音量", "基本bgm", true},     {0, "シナリオbgm", "シナリオbgm", false},
      {1, "音量", "基本bgm", false},    {1, "シナリオbgm", "シナリオbgm", true},
      {2, "音量", "基本bgm", false},    {2, "シナリオbgm", "シナリオbgm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bgm_type) + " " + c.row);
    // Record and playing volume outlive a case, so both go back to 0.35 before the next slider
    // moves.
    save::g = save_g();
    save::g.syoki_data();
    sound::volume_ch_all(0.35f, 0);
    play_text_option_menu_tokusyu screen;
    screen.bgm_type = c.bgm_type;
    auto t = open(screen, 0, 0);
    slider_of(pic(c.row, "入力"))->set_value(0.2f);
    frame();
    EXPECT_EQ(save::g.data(c.own_key), "0.2");
    // With type 1 the base slider stores 0.2 under its own key, while the live key and the music
    // stay at 0.35.
    EXPECT_EQ(save::g.data("bgm"), c.live ? "0.2" : "0.35");
    EXPECT_FLOAT_EQ(music_volume(), c.live ? 0.2f : 0.35f);
    EXPECT_EQ(text_of(pic(c.row, "てきすと")), "20%");
    // The other music slider's key stays.
    EXPECT_EQ(save::g.data(std::string(c.own_key) == "基本bgm" ? "シナリオbgm" : "基本bgm"),
              "0.35");
    click(640, 360, "Mouse1");
    frames_until_done(t, 40);
  }
}

TEST_F(ScenarioOptions, StoredVolumesShowTruncatedARightClickWritesEverySet) {
  save::g.data("シナリオse", std::string("0.53"));
  save::g.data("基本voice", std::string("音"));
  play_text_option_menu_tokusyu screen;
  // Makes the scenario set the live one, so the effect slider below also changes "se".
  screen.bgm_type = 1;
  auto t = open(screen, 0, 0);
  EXPECT_EQ(text_of(pic("シナリオse", "てきすと")), "53%");
  // A stored value that is not a number shows as 0%.
  EXPECT_EQ(text_of(pic("VOICE", "てきすと")), "0%");
  slider_of(pic("シナリオse", "入力"))->set_value(0.8f);
  frame();
  click(900, 100, "Mouse1");
  EXPECT_LE(frames_until_done(t, 40), 30);
  EXPECT_EQ(stored().data("シナリオse"), "0.8");
  EXPECT_EQ(stored().data("se"), "0.8");
  // The base key keeps its value although the live key has moved.
  EXPECT_EQ(stored().data("基本se"), "0.35");
}

}  // namespace
}  // namespace grotto::testing
