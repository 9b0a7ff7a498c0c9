// The gauge dialog, the volume gauge and the switch: start values and what closing stores, the
// dialog's input, cancel restoring the start value, stepping a switch, and reading a closed
// gauge's value.
#include <gtest/gtest.h>

#include "input_ui/bar_change.hpp"
#include "widget_fixture.hpp"

namespace grotto::testing {
namespace {

using bar_change::bar_kanri_cls;
using bar_change::kanri;

// Opens gauges on a fresh fixture runtime and checks three places a value can show: the number
// text, the stored setting and the caller's record. The record is held by shared_ptr, so a test
// can still read the result after the gauge has closed.
class Gauges : public WidgetFixture {
 protected:
  // A music player of the sound table's kind, so the volume that reaches the channels shows.
  void add_music_player() {
    // The volume is not set here, so a test can tell an untouched player (0) from one that a gauge
    // has written to. insert_or_assign replaces a record of the same name.
    sound::sound_cach rec;
    rec.sound_name = "BGMプレイヤー";
    rec.type = 0;
    sound::sound_cach_list.insert_or_assign(rec.sound_name, rec);
  }
  // Needs add_music_player first, because the found record is dereferenced directly.
  static float music_volume() { return sound::sound_cach_list.find("BGMプレイヤー")->volume; }
};

// The volume gauge opened at (100, 100): frame 100..~250 x 100..140, slider 110..210 at y 120,
// its knob's centre running from 120 (0) to 200 (1).
constexpr float knob_zero = 120, slider_y = 120;

// 0.53f is stored slightly below 0.53, and times 100 it gives about 52.999996, which a plain cut
// would turn into 52. The tolerance must stay small, though: 0.999 has to give 99, so rounding to
// nearest would fail here.
TEST_F(Gauges, TruncationForgivesFloatErrorOfDecimalFractions) {
  struct Case {
    float v;
    int max, want;
  } cases[] = {{0.53f, 100, 53},         {0.555f, 100, 55}, {0.999f, 100, 99}, {0.29f, 100, 29},
               {128 / 255.0f, 255, 128}, {1, 255, 255},     {0, 100, 0}};
  for (const Case& c : cases) EXPECT_EQ(bar_change::kirisute(c.v, c.max), c.want) << c.v;
}

// Opening and deciding without a move still rewrites the setting: "0.555" is shown as 55％ and
// stored back as "0.55", so the third decimal is lost.
TEST_F(Gauges, VolumeStartsAtTheTruncatedPercentAndClosingUntouchedStoresIt) {
  struct Case {
    const char* stored;
    const char* shown;
    const char* after;
  } cases[] = {{"0.555", "55％", "0.55"}, {"0.53", "53％", "0.53"}, {"0.999", "99％", "0.99"}};
  for (const Case& c : cases) {
    save::g.data("bgm", c.stored);
    auto gauge = bar_change::volume(0, 100, 100);
    frames(2);
    EXPECT_EQ(text_of("音量調整入力値"), c.shown) << c.stored;
    click(700, 600);  // outside the gauge: decide
    // The helper also stops at its limit of 10 frames, so done() is checked separately.
    frames_until_done(gauge, 10);
    EXPECT_TRUE(gauge.done());
    EXPECT_EQ(save::g.data("bgm"), c.after) << c.stored;
    EXPECT_FALSE(exists("音量調整入力"));
  }
}

// The knob's centre is at 120 + 80 v, so 0.5 is at 160 and the release at 184 gives 0.8. Dragging
// saves and applies the value while the gauge is still open, so cancel has to undo both the
// setting and the player's volume.
TEST_F(Gauges, DraggingIsHeardAndCancelRestoresAndAppliesTheStartVolume) {
  add_music_player();
  save::g.data("bgm", "0.5");
  auto gauge = bar_change::volume(0, 100, 100);
  frames(2);
  drag(knob_zero + 40, knob_zero + 64, slider_y);  // from the knob at 0.5 to 0.8
  frames(2);
  EXPECT_EQ(text_of("音量調整入力値"), "80％");
  EXPECT_EQ(save::g.data("bgm"), "0.8");
  EXPECT_FLOAT_EQ(music_volume(), 0.8f);
  key("Escape");
  frames_until_done(gauge, 10);
  ASSERT_TRUE(gauge.done());
  EXPECT_EQ(save::g.data("bgm"), "0.5");
  EXPECT_FLOAT_EQ(music_volume(), 0.5f);
}

// Losing the slider is not a cancel: the dragged 0.3 stays stored and the start value 0.5 does not
// come back.
TEST_F(Gauges, VolumeEndsKeepingTheLastVolumeWhenItsSliderIsDeletedFromOutside) {
  add_music_player();
  save::g.data("se", "0.5");
  // First argument 1 works on the "se" setting, where 0 in the tests above works on "bgm".
  auto gauge = bar_change::volume(1, 100, 100);
  frames(2);
  drag(knob_zero + 40, knob_zero + 24, slider_y);  // from 0.5 to 0.3
  frames(2);
  EXPECT_EQ(save::g.data("se"), "0.3");
  pic::del("音量調整入力");
  frames_until_done(gauge, 10);
  EXPECT_TRUE(gauge.done());
  EXPECT_EQ(save::g.data("se"), "0.3");
  EXPECT_FALSE(exists("音量調整枠"));  // the dialog closed and took its pictures
  EXPECT_FLOAT_EQ(music_volume(), 0);  // music was never touched by the effects gauge
}

// kekka is 0 for a decision and 1 for a cancel. A right click follows migi_kulick_OK_FLAG: it
// decides with 1 and cancels with 0. Since no case moves the slider, the value stays 40 whatever
// the ending.
TEST_F(Gauges, DialogInputDecidesCancelsOrDoesNothing) {
  struct Case {
    const char* what;
    int migi_flag;
    int kekka;  // -1: still open
  } cases[] = {
      {"click in frame", 1, -1},
      {"click outside", 1, 0},
      {"Escape", 1, 1},
      {"F1", 1, 0},
      {"End", 1, 0},
      {"Return", 1, 0},
      {"X", 1, 1},
      {"right", 1, 0},
      {"right", 0, 1},
  };
  for (const Case& c : cases) {
    auto k = std::make_shared<bar_kanri_cls>();
    k->hyouzi_x = 100;
    k->hyouzi_y = 300;  // top-left of the frame
    k->migi_kulick_OK_FLAG = c.migi_flag;
    auto dialog = bar_change::bar_kani("試し", 10, 40, "", k);
    frames(2);
    std::string what = c.what;
    if (what == "click in frame")
      click(225, 280);  // right of the slider, on the number
    else if (what == "click outside")
      click(900, 100);
    else if (what == "right")
      click(900, 100, "Mouse1");
    else
      key(c.what);
    frames(2);
    EXPECT_EQ(k->kekka, c.kekka) << c.what << " " << c.migi_flag;
    EXPECT_EQ(dialog.done(), c.kekka != -1) << c.what;
    EXPECT_EQ(k->get_data(), 40) << c.what;
    // Only the click inside the frame leaves the dialog open; it is closed here because the next
    // case opens one under the same picture names.
    if (!dialog.done()) {
      key("Escape");
      frames(2);
    }
    EXPECT_TRUE(dialog.done());
  }
}

// The fourth argument of bar_kani is appended to the number, so 25 reads "25点".
TEST_F(Gauges, DialogPlacesItsFrameAtThePivotAndCancelAfterAMoveRestores) {
  auto k = std::make_shared<bar_kanri_cls>();
  k->pivot = 3;  // bottom-right corner at (1000, 200)
  k->hyouzi_x = 1000;
  k->hyouzi_y = 200;
  auto dialog = bar_change::bar_kani("試し", 10, 25, "点", k);
  frames(2);
  platform::Vec3 corner = point("試し_しゅうりょうちてｎクリック", 3);
  EXPECT_FLOAT_EQ(corner.x, 1000);
  EXPECT_FLOAT_EQ(corner.y, 200);
  EXPECT_EQ(text_of("試し入力値"), "25点");
  platform::Vec3 left = point("試し入力", 8);
  drag(left.x + 30, left.x + 82, left.y);  // the knob from 0.25 to 0.9 (10 + 80 v)
  frames(2);
  EXPECT_EQ(text_of("試し入力値"), "90点");
  key("Escape");
  frames(2);
  EXPECT_EQ(k->kekka, 1);
  EXPECT_EQ(k->get_data(), 25);
  // The record keeps the picture names after the dialog has closed. The comparison is by order
  // too, so a changed order of creation fails here.
  EXPECT_EQ(k->pic_name_list,
            (std::vector<std::string>{"試し入力", "試し入力値", "試し枠",
                                      "試し_しゅうりょうちてｎクリック", "試し_けっていクリック"}));
}

// The record must hold the last value itself, since the slider picture is gone once the dialog
// closes. get_data gives the truncated percent (99), get_data_bar the unrounded fraction (0.999).
TEST_F(Gauges, ClosedGaugeStillGivesItsLastValue) {
  auto k = std::make_shared<bar_kanri_cls>();
  EXPECT_EQ(k->get_data(), 0);  // no slider yet
  auto dialog = bar_change::bar_kani("試し", 10, 0, "", k);
  frames(2);
  k->set_data_bar(0.999f);
  click(900, 100);
  frames(2);
  ASSERT_TRUE(dialog.done());
  EXPECT_FALSE(exists("試し入力"));
  EXPECT_EQ(k->get_data(), 99);
  EXPECT_FLOAT_EQ(k->get_data_bar(), 0.999f);
}

TEST_F(Gauges, DialogClosesWithoutResultWhenItsSliderGoes) {
  auto k = std::make_shared<bar_kanri_cls>();
  auto dialog = bar_change::bar_kani("試し", 10, 50, "", k);
  frames(2);
  pic::del("試し入力");
  frames(2);
  EXPECT_TRUE(dialog.done());
  // Still -1, neither decided nor cancelled, so a caller that waits for the dialog has to expect a
  // third outcome. The colour picker reports 1 in the same situation.
  EXPECT_EQ(k->kekka, -1);
  EXPECT_FALSE(exists("試し枠"));
}

// In these cases a click moves to the next higher point and wraps to the first after the last. A
// start between points works too: 0.5 with {0, 1} goes to 1, then to 0.
TEST_F(Gauges, SwitchStepsThroughItsPointsOnEachClick) {
  struct Case {
    float start;
    std::vector<float> points;
    std::vector<float> after_clicks;
  } cases[] = {{1, {0, 1}, {0, 1}}, {0.5f, {0, 1}, {1, 0}}, {0, {0, 0.5f, 1}, {0.5f, 1, 0}}};
  for (const Case& c : cases) {
    auto k = std::make_shared<bar_kanri_cls>();
    k->pivot = 0;
    k->hyouzi_x = 600;
    k->hyouzi_y = 400;
    auto sw = bar_change::switi("スイッチ", 10, c.start, c.points, k, 0);
    frames(2);
    // The start value is taken as given, not moved to the nearest point.
    EXPECT_FLOAT_EQ(k->get_data_bar(), c.start);
    for (float want : c.after_clicks) {
      click(610, 400);  // the knob cannot be dragged: only the click counts
      frames(2);
      EXPECT_FLOAT_EQ(k->get_data_bar(), want) << c.start;
    }
    EXPECT_FALSE(sw.done());
    // Clicks never finish this switch; it runs until its pictures are deleted, and the key press
    // then wakes its wait so that it can notice.
    for (const std::string& name : k->pic_name_list) pic::del(name);
    key("Z");  // its next pass sees the slider gone
    frames(2);
    EXPECT_TRUE(sw.done());
  }
}

// With 1 as the last argument, where the test above passes 0, the task is done on return but the
// pictures stay, so they are examined without stepping a frame.
TEST_F(Gauges, SwitchIsNotDraggableNotGreyedAndEndsAtOnceWithNoMove) {
  auto k = std::make_shared<bar_kanri_cls>();
  auto sw = bar_change::switi("スイッチ", 10, 0, {0, 1}, k, 1);
  EXPECT_TRUE(sw.done());
  ASSERT_TRUE(exists("スイッチ入力"));
  platform::Slider* s = slider_of("スイッチ入力");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->interactable());
  // A slider that is not interactable takes its disabled colour; opaque white there keeps the
  // switch from looking greyed out.
  EXPECT_EQ(s->colors().disabled, (platform::Color{1, 1, 1, 1}));
  const auto* fill =
      platform::scene().get<platform::UiImage>(platform::scene().find(s->node(), "Fill Area/Fill"));
  EXPECT_EQ(fill->color, (platform::Color{1, 1, 0, 1}));  // yellow by default
  // Two pictures only: unlike the dialog, a switch has no number text, frame or decide area.
  EXPECT_EQ(k->pic_name_list,
            (std::vector<std::string>{"スイッチ入力", "スイッチ_しゅうりょうちてｎクリック"}));
}

}  // namespace
}  // namespace grotto::testing
