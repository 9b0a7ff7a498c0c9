// The key and touch samplers (holds, releases, wheel texts, the ring, taps, flicks, drags, one
// sampler per frame across a soft reset) and the key map sets.
#include <gtest/gtest.h>

#include "core/start_sc.hpp"
#include "input_fixture.hpp"

namespace grotto {
namespace {

using Names = std::vector<std::string>;

class KeySampling : public testing::InputFixture {
 protected:
  key_get_st::key_naiyou_ptr newest() { return key_get_st::now_key(-1, 0); }
};

TEST_F(KeySampling, ReadsBeforeTheFirstStepGiveAnEmptySampleAndClearTheBrowserFlag) {
  d::deb_brauza_flag = 1;
  auto k = newest();
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(k->now.empty());
  EXPECT_EQ(key_get_st::key_fle_list.size(), 120u);
  EXPECT_EQ(d::deb_brauza_flag, 0);
}

TEST_F(KeySampling, HoldSequenceCountsFromTheSecondFrameAndReleasedButtonsInOrder) {
  start_samplers();
  frame([](platform::InputState& in) { in.press("Z"); });
  auto k = newest();
  EXPECT_EQ(k->on, Names{"Z"});
  EXPECT_EQ(k->now, Names{"Z"});
  EXPECT_TRUE(k->osippa.empty());
  EXPECT_TRUE(k->count_flm_dic.empty());

  frame([](platform::InputState& in) { in.press("Return"); });
  k = newest();
  EXPECT_EQ(k->on, Names{"Return"});
  EXPECT_EQ(k->now, (Names{"Return", "Z"}));  // in the platform's key order
  EXPECT_EQ(k->osippa, Names{"Z"});
  EXPECT_EQ(k->count_flm_dic.at("Z"), 1);

  frame([](platform::InputState& in) {
    in.release("Return");
    in.press("Mouse2");
    in.press("Mouse0");
  });
  k = newest();
  EXPECT_EQ(k->count_flm_dic.at("Z"), 2);
  EXPECT_EQ(k->on, (Names{"Mouse0", "Mouse2"}));

  frame([](platform::InputState& in) {
    in.release("Z");
    in.release("Mouse2");
    in.release("Mouse0");
    in.press("Mouse1");
    in.release("Mouse1");  // pressed and released between two samples
  });
  k = newest();
  EXPECT_EQ(k->hanasita, (Names{"Mouse0", "Mouse1", "Mouse2"}));
  EXPECT_EQ(k->on, Names{"Mouse1"});
  EXPECT_EQ(k->now, Names{"Mouse1"});

  frame();
  k = newest();
  EXPECT_TRUE(k->hanasita.empty());
  EXPECT_TRUE(k->now.empty());
  EXPECT_TRUE(k->on.empty());
}

TEST_F(KeySampling, PointerAndWheelTexts) {
  start_samplers();
  const struct {
    float notches;
    float scroll;
    const char* text;
  } rows[] = {{1, 0.1f, "上_1_スクロール"},
              {-2, -0.2f, "下_2_スクロール"},
              {3, 0.3f, "上_3_スクロール"},
              {0, 0, ""}};
  for (const auto& r : rows) {
    frame([&](platform::InputState& in) {
      in.add_wheel(r.notches);
      in.set_pointer(100.4f, 200);
    });
    auto k = newest();
    EXPECT_FLOAT_EQ(k->mausu_scroll, r.scroll);
    EXPECT_EQ(k->mausu_scroll_str, r.text);
    EXPECT_FLOAT_EQ(k->mause_zahyou.x, 101);  // rounded up
    EXPECT_FLOAT_EQ(k->mause_zahyou.y, 195);  // lowered by 5 on the desktop
  }
}

TEST_F(KeySampling, RingWrapsAfter120FramesAndTheNewestSampleIsStillRead) {
  start_samplers();
  for (int n = 1; n <= 121; ++n) {
    frame([&](platform::InputState& in) { in.set_pointer(static_cast<float>(n), 10); });
    EXPECT_FLOAT_EQ(newest()->mause_zahyou.x, static_cast<float>(n)) << n;
    EXPECT_EQ(newest(), key_get_st::now_key(-1, -1)) << n;  // stored twice
  }
  EXPECT_EQ(key_get_st::key_fle_index, 1);
  EXPECT_EQ(newest()->now_time_tr, "0");
  EXPECT_FLOAT_EQ(key_get_st::now_key(119, 0)->mause_zahyou.x, 120);
  const struct {
    int now, zurasi, position;
  } rows[] = {{5, 1, 6}, {119, 1, 0}, {0, -1, 119}, {120, 0, 0}, {3, -2, 1}};
  for (const auto& r : rows)
    EXPECT_EQ(key_get_st::key_fle_index_g(r.now, r.zurasi), r.position) << r.now << r.zurasi;
}

TEST_F(KeySampling, MapSetsAndTheReleaseMap) {
  const struct {
    int set;
    const char* key;
    const char* logical;
  } rows[] = {
      {0, "Z", "決定"},
      {0, "KeypadEnter", "決定"},
      {0, "Backspace", "キャンセル"},
      {0, "RightControl", "キャンセル"},
      {0, "RightShift", "サブキー"},
      {0, "V", "メッセージ消し"},
      {0, "R", "ページ次へ"},
      {0, "L", "ページ前へ"},
      {0, "Keypad8", "上"},
      {0, "DownArrow", "下"},
      {0, "Keypad4", "左"},
      {0, "RightArrow", "右"},
      {0, "W", nullptr},
      {1, "W", "超加速"},
      {1, "Q", "加速"},
      {1, "S", nullptr},
      {2, "S", "スキップ"},
      {2, "Z", "決定"},
  };
  const key_get_groval::key_map* sets[] = {&key_get_groval::key_type_string,
                                           &key_get_groval::key_type_string2,
                                           &key_get_groval::key_type_string3};
  for (const auto& r : rows) {
    const std::string* found = sets[r.set]->find(r.key);
    if (!r.logical) {
      EXPECT_EQ(found, nullptr) << r.set << " " << r.key;
    } else {
      ASSERT_NE(found, nullptr) << r.set << " " << r.key;
      EXPECT_EQ(*found, r.logical) << r.set << " " << r.key;
    }
  }
  const auto& release = key_get_groval::key_type_string_hanasita;
  EXPECT_EQ(release.keys(), (Names{"Mouse0", "Mouse1", "Mouse2"}));
  EXPECT_EQ(*release.find("Mouse0"), "");
  EXPECT_EQ(*release.find("Mouse1"), "キャンセル");
  EXPECT_EQ(*release.find("Mouse2"), "決定");

  // Set 0 is written into the existing map; sets 1 and 2 are rebuilt from it.
  d::debag_flag = 1;
  platform::LogCapture log;
  key_get_groval::key_type_string["F1"] = "独自";
  key_get_groval::key_type_string2["F2"] = "消える";
  key_get_groval::key_set();
  EXPECT_EQ(log.count_containing("キー初期化"), 1u);
  EXPECT_EQ(*key_get_groval::key_type_string3.find("F1"), "独自");
  EXPECT_FALSE(key_get_groval::key_type_string2.contains("F2"));
}

TEST_F(KeySampling, EitherOfTwoBoundKeysGivesTheResult) {
  start_samplers();
  key_get k = key_get::key(0);
  frame([](platform::InputState& in) { in.press("Return"); });
  EXPECT_EQ(k.key_down(), "決定");
  frame([](platform::InputState& in) { in.press("Z"); });
  EXPECT_EQ(k.key_down(), "決定");
  frame([](platform::InputState& in) { in.press("W"); });
  EXPECT_EQ(k.key_down(), "");
  frame([](platform::InputState& in) { in.press("Q"); });
  EXPECT_EQ(key_get::key(1).key_down(), "加速");
}

TEST_F(KeySampling, ASecondStartAndASoftResetLeaveExactlyOneStepPerFrame) {
  start_sc::hooks.main_start = []() -> platform::Task<void> {
    key_pad::start();
    key_get_groval::key_set();
    key_get_st::start();
    co_return;
  };
  start_sc::create();
  key_get_st::start();  // already running: nothing happens
  key_pad::start();
  frame([](platform::InputState& in) { in.press("Z"); });
  frames(2);
  EXPECT_EQ(newest()->count_flm_dic.at("Z"), 2);
  EXPECT_EQ(key_get_st::key_fle_index, 3);

  g::reset_flag = 1;
  // The reset frame samples first (input phase), then stops every routine; the chain runs again
  // four frames later.
  frames(5);
  EXPECT_EQ(key_get_st::key_fle_index, 4);
  for (int count = 1; count <= 3; ++count) {
    frame();
    EXPECT_EQ(newest()->count_flm_dic.at("Z"), count);  // the ring was made anew
    EXPECT_EQ(key_get_st::key_fle_index, 4 + count);
  }
}

// Touch: the sampler runs only on Android; the tests force the flag as that build sets it.
class TouchSampling : public KeySampling {
 protected:
  TouchSampling() { d::andoro_flag = 1; }
  const key_pad::pad_naiyou& pad() { return key_pad::log_at(0); }
  // Finger 1 down at game x, then moves by dx / steps per frame for `steps` frames, then lifts.
  void stroke(float x, float y, float dx, float dy, int steps) {
    frame([&](platform::InputState& in) { in.touch_down(1, x, y); });
    for (int i = 1; i <= steps; ++i)
      frame([&](platform::InputState& in) {
        in.touch_move(1, x + dx * static_cast<float>(i) / steps, y + dy * i / steps);
      });
    frame([&](platform::InputState& in) { in.touch_up(1, x + dx, y + dy); });
  }
};

TEST_F(TouchSampling, OffAndroidTheRingStaysZero) {
  d::andoro_flag = 0;
  start_samplers();
  frame([](platform::InputState& in) { in.touch_down(1, 50, 50); });
  EXPECT_EQ(pad().sawatteru_flag, 0);
  EXPECT_EQ(pad().tatch_su, 0);
  EXPECT_EQ(key_pad::get_hurikku(), 0);
}

TEST_F(TouchSampling, FlickMustExceed30Units) {
  const struct {
    float dx;
    int hurikku;
  } rows[] = {{30, 0}, {31, 1}, {-30, 0}, {-31, -1}};
  for (const auto& r : rows) {
    start_samplers();
    // Down, nine moves and the lift: the sample ten frames before the lift is the touch-down.
    stroke(600, 300, r.dx, 0, 9);
    EXPECT_EQ(pad().hanasita_flag, 1);
    EXPECT_EQ(key_pad::get_hurikku(), r.hurikku) << r.dx;
    rt.host().stop_all();
  }
}

TEST_F(TouchSampling, TapUnlessTheFingerMovedForTheLast60Frames) {
  const struct {
    int moving_frames;
    int tap;
  } rows[] = {{58, 1}, {59, 0}, {100, 0}};
  for (const auto& r : rows) {
    start_samplers();
    frames(70);  // no finger: samples without contact
    // The touch-down frame and the moving frames are the contact samples before the lift.
    stroke(100, 100, 0, 1, r.moving_frames);
    EXPECT_EQ(pad().TAP_flag, r.tap) << r.moving_frames;
    rt.host().stop_all();
  }
  // A finger resting in place leaves samples without contact, so its lift is a tap.
  start_samplers();
  frame([](platform::InputState& in) { in.touch_down(1, 100, 100); });
  frames(90);
  frame([](platform::InputState& in) { in.touch_up(1, 100, 100); });
  EXPECT_EQ(pad().TAP_flag, 1);
}

TEST_F(TouchSampling, PositionsAreGameCoordinatesSoDragsAndFlicksCountGameUnits) {
  rt.input.set_screen_size(2560, 1440);  // two pixels a game unit
  start_samplers();
  frame([](platform::InputState& in) {
    in.touch_down(1, 400, 300);
    in.touch_down(2, 900, 300);
  });
  EXPECT_FLOAT_EQ(pad().zahyou.x, 200);
  EXPECT_FLOAT_EQ(pad().zahyou.y, 150);
  EXPECT_EQ(pad().tatch_su, 2);
  // Up the screen by 130 game units (260 pixels) over ten moving frames: one step, negative.
  for (int i = 1; i <= 10; ++i)
    frame([&](platform::InputState& in) { in.touch_move(1, 400, 300 + 26.0f * i); });
  EXPECT_EQ(pad().sawatteru_flag, 1);
  EXPECT_EQ(pad().zyouge_scroll, -1);
  frame([](platform::InputState& in) { in.touch_move(1, 400, 560); });
  EXPECT_EQ(pad().zyouge_scroll, 0);  // 117 units since ten frames ago: less than one step
  // 25 game units sideways (50 pixels) is below the flick distance.
  frame([](platform::InputState& in) { in.touch_up(1, 450, 560); });
  EXPECT_EQ(key_pad::get_hurikku(), 0);
}

}  // namespace
}  // namespace grotto
