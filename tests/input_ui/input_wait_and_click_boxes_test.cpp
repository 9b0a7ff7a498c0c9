// The input wait: box order and hover, clicks through boxes and the release map, repeats and
// their timing, one-pass waits, the wheel, touch results, the focus lock, cancellation, the
// immediate reading and the debugging pauses.
#include <gtest/gtest.h>

#include "input_fixture.hpp"
#include "input_ui/key_end.hpp"

namespace grotto {
namespace {

class InputWait : public testing::InputFixture {
 protected:
  InputWait() { start_samplers(); }
  // Frames a bare 0.1 s wait takes at the fixed frame time.
  int tenth_of_a_second_frames() {
    auto t = wait::s(0.1, 1, std::string());
    return frames_until_done(t);
  }
};

TEST_F(InputWait, OverlappingBoxesAnswerByPriorityThenByTableOrder) {
  picture_box("a", 100, 100, 200, 200);
  picture_box("b", 150, 150, 200, 200);
  picture_box("c", 180, 180, 200, 200);
  struct Box {
    int number;
    const char* picture;
    const char* priority;
  };
  const struct {
    std::vector<Box> boxes;
    const char* winner;
  } rows[] = {
      {{{1, "a", "5"}, {2, "b", "10"}, {3, "c", "10"}}, "決定＿b"},
      {{{1, "a", "10"}, {2, "b", "5"}}, "決定＿a"},
      {{{7, "c", "10"}, {1, "b", "10"}}, "決定＿c"},  // listed first, whatever its number
      {{{1, "a", "abc"}, {2, "b", ""}, {3, "c", "-1"}}, "決定＿a"},  // non-numbers count 0
      {{{1, "gone", "99"}, {2, "b", "1"}}, "決定＿b"},  // a box without picture is skipped
  };
  for (const auto& r : rows) {
    sub::click_box_table table = key_get::click_box_list_oya();
    for (const Box& b : r.boxes)
      table[b.number] = box(b.picture, b.priority, "", std::string("決定＿") + b.picture);
    key_get k = key_get::key(0);
    auto t = k.get(table);
    click(200, 200);  // inside all three
    ASSERT_TRUE(t.done()) << r.winner;
    EXPECT_EQ(k.key_kekka, r.winner);
    EXPECT_EQ((*k.key_kekka_box_ko)["配列NO"] + "", std::string(r.winner).substr(9));
  }
}

TEST_F(InputWait, HoverIsReportedOnceAndTheBoxStillTakesClicks) {
  picture_box("p1", 0, 0, 100, 100);
  picture_box("p2", 200, 0, 100, 100);
  sub::click_box_table table;
  table[1] = box("p1", "0", "移動＿1", "決定＿1");
  table[2] = box("p2", "0", "移動＿2", "決定＿2");
  key_get k = key_get::key(0);
  auto over = [&](float x) { frame([&](platform::InputState& in) { point(in, x, 50); }); };

  auto t = k.get(table);
  over(50);
  ASSERT_TRUE(t.done());
  EXPECT_EQ(k.key_kekka, "移動＿1");
  EXPECT_EQ(k.mausu_gasane_out_list, std::vector<std::string>{"移動＿1"});

  t = k.get(table);
  frames(5);
  EXPECT_FALSE(t.done());  // still over the same box: nothing new
  EXPECT_EQ((*k.key_kekka_box_ko)["ID"] + (*k.key_kekka_box_ko)["マウス重ね"], "移動＿1");
  click(50, 50);
  ASSERT_TRUE(t.done());
  EXPECT_EQ(k.key_kekka, "決定＿1");

  for (auto [x, result] : {std::pair{250.0f, "移動＿2"}, std::pair{50.0f, "移動＿1"}}) {
    t = k.get(table);
    over(x);
    ASSERT_TRUE(t.done()) << result;
    EXPECT_EQ(k.key_kekka, result);
  }

  // Without the memory the hover is reported by every wait.
  k.kani_no_renzoku_carrsol = 0;
  k.mausu_gasane_out_list.clear();
  for (int i = 0; i < 2; ++i) {
    t = k.get(table);
    frame();
    ASSERT_TRUE(t.done());
    EXPECT_EQ(k.key_kekka, "移動＿1");
  }
  EXPECT_TRUE(k.mausu_gasane_out_list.empty());
}

TEST_F(InputWait, PointerOnTheEdgesIsInsideAndTheReferencePointOnlyClicks) {
  picture_box("p", 0, 0, 100, 50);
  key_get k;
  const struct {
    float x, y;
    const char* on;
  } rows[] = {{0, 0, "クリックのみ"}, {100, 50, "OK"}, {0, 50, "OK"},
              {100.5f, 20, ""},       {50, -0.5f, ""}, {50, 51, ""}};
  for (const auto& r : rows) {
    k.mause_zahyou = {r.x, r.y, 0};
    EXPECT_EQ(k.mause_on("p"), r.on) << r.x << ", " << r.y;
  }
  EXPECT_EQ(k.mause_on("missing"), "");
}

TEST_F(InputWait, EmptyLeftClickFallsThroughToTheReleaseMap) {
  picture_box("p", 0, 0, 100, 100);
  sub::click_box_table table;
  table[1] = box("p", "0", "", "", "右＿1");
  key_get k = key_get::key(0);
  platform::CancellationSource first;
  k.con = first;
  auto t = k.get(table);
  click(50, 50);
  frames(3);
  EXPECT_FALSE(t.done());  // hidari_click is empty: nothing
  first.cancel();
  frame();
  ASSERT_TRUE(t.done());
  k.con.reset();
  k.hidari_click = "外れ";
  t = k.get(table);
  click(50, 50);
  ASSERT_TRUE(t.done());
  EXPECT_EQ(k.key_kekka, "外れ");
  t = k.get(table);
  click(50, 50, "Mouse1");
  ASSERT_TRUE(t.done());
  EXPECT_EQ(k.key_kekka, "右＿1");
  EXPECT_EQ((*k.key_kekka_box_ko)["配列NO"], "p");
}

TEST_F(InputWait, RightAndMiddleClicksOutsideTheBoxes) {
  const struct {
    const char* button;
    const char* result;
  } rows[] = {{"Mouse1", "キャンセル"}, {"Mouse2", "決定"}};
  for (const auto& r : rows) {
    key_get k = key_get::key(0);
    auto t = k.get();
    click(640, 360, r.button);
    ASSERT_TRUE(t.done()) << r.button;
    EXPECT_EQ(k.key_kekka, r.result);
    EXPECT_TRUE(k.key_kekka_box_ko->empty());
  }
  // A keyboard key in the release map never matches: only mouse buttons are released there.
  key_get k = key_get::key(-1);
  k.key_type_string_hanasita["V"] = "サブキー";
  auto t = k.get();
  frame([](platform::InputState& in) { in.press("V"); });
  frame([](platform::InputState& in) { in.release("V"); });
  frames(2);
  EXPECT_FALSE(t.done());
}

TEST_F(InputWait, HeldKeysRepeatOnlyWithAPermissionAfterTheRepeatWait) {
  const int tenth = tenth_of_a_second_frames();
  key_get plain = key_get::key(0);
  platform::CancellationSource plain_con;
  plain.con = plain_con;
  auto t = plain.get();
  frame([](platform::InputState& in) { in.press("Z"); });  // hold count 0
  ASSERT_TRUE(t.done());
  EXPECT_EQ(plain.key_kekka, "決定");
  t = plain.get();
  frames(40);
  EXPECT_FALSE(t.done());  // held without a permission: never again
  plain_con.cancel();
  frame();
  ASSERT_TRUE(t.done());
  rt.host().stop_all();

  // With a permission of 10 frames: the wait sees hold count 11 on the 12th frame of holding,
  // waits 0.1 s, and answers one frame after that.
  start_samplers();
  frame([](platform::InputState& in) { in.release("Z"); });
  key_get k = key_get::key(0);
  k.renda_kekka_add("決定", 10);
  t = k.get();
  frame([](platform::InputState& in) { in.press("Z"); });
  ASSERT_TRUE(t.done());
  t = k.get();
  frames(10);  // hold counts 1 to 10
  EXPECT_FALSE(t.done());
  frame();  // hold count 11: the repeat wait begins
  EXPECT_EQ(key_get_st::now_key()->count_flm_dic.at("Z"), 11);
  EXPECT_EQ(frames_until_done(t), tenth + 1);
  EXPECT_EQ(k.key_kekka, "決定");
  // Every further wait with the key still held: a frame, 0.1 s, a frame.
  t = k.get();
  EXPECT_EQ(frames_until_done(t), 1 + tenth + 1);
  EXPECT_EQ(k.key_kekka, "決定");

  // A permission for one key name; a fresh press of another key wins over the repeat.
  key_get by_key = key_get::key(0);
  by_key.renda_key_add("Z", 0);
  by_key.no_wait_flag = 1;
  auto once = by_key.get();
  EXPECT_EQ(by_key.key_kekka, "決定");
  frame([](platform::InputState& in) { in.press("X"); });
  once = by_key.get();
  EXPECT_EQ(by_key.key_kekka, "キャンセル");
}

TEST_F(InputWait, NoWaitFlagMakesOnePassInTheSameFrame) {
  key_get k = key_get::key(0);
  k.no_wait_flag = 1;
  auto t = k.get();
  EXPECT_TRUE(t.done());
  EXPECT_EQ(k.key_kekka, "");
  frame([](platform::InputState& in) { in.press("Z"); });
  t = k.get();
  EXPECT_TRUE(t.done());
  EXPECT_EQ(k.key_kekka, "決定");

  // no_fiarst_wait_flag reads the current sample at once but keeps waiting frame by frame.
  key_get first = key_get::key(0);
  first.no_fiarst_wait_flag = 1;
  frame([](platform::InputState& in) { in.press("X"); });
  t = first.get();
  EXPECT_TRUE(t.done());
  EXPECT_EQ(first.key_kekka, "キャンセル");
  t = first.get();
  EXPECT_TRUE(t.done());  // the same sample again: what the first-frame wait prevents
  frame();
  t = first.get();
  EXPECT_FALSE(t.done());
  frame([](platform::InputState& in) { in.press("C"); });
  EXPECT_TRUE(t.done());
  EXPECT_EQ(first.key_kekka, "サブキー");
}

TEST_F(InputWait, WheelNotchUnlessScrollingIsRefused) {
  key_get k = key_get::key(0);
  auto t = k.get();
  frame([](platform::InputState& in) { in.add_wheel(1); });
  ASSERT_TRUE(t.done());
  EXPECT_EQ(k.key_kekka, "上_1_スクロール");
  k.mouse_scroll_kyoka_NO = 1;
  t = k.get();
  frame([](platform::InputState& in) { in.add_wheel(-1); });
  frames(2);
  EXPECT_FALSE(t.done());
}

TEST_F(InputWait, FocusLockHoldsOtherWaits) {
  d::debag_flag = 1;
  platform::LogCapture log;
  key_get_groval::move_key = "メニュー";
  key_get other = key_get::key(0), owner = key_get::key(0);
  owner.my_move_key = "メニュー";
  auto t_other = other.get();
  auto t_owner = owner.get();
  frame([](platform::InputState& in) { in.press("Z"); });
  EXPECT_TRUE(t_owner.done());
  EXPECT_FALSE(t_other.done());
  EXPECT_GE(log.count_containing("tesisityuuAAA  +  メニュー"), 1u);
  key_get_groval::move_key.clear();
  frames(3);
  frame([](platform::InputState& in) { in.press("X"); });
  EXPECT_TRUE(t_other.done());
  EXPECT_EQ(other.key_kekka, "キャンセル");
}

TEST_F(InputWait, CancellingTheSourceEndsTheWaitingFlow) {
  key_get k = key_get::key(0);
  platform::CancellationSource own;
  k.con = own;
  auto t = k.get();
  frame();
  own.cancel();
  frame();
  ASSERT_TRUE(t.done());
  EXPECT_THROW(t.get(), platform::OperationCancelled);
}

TEST_F(InputWait, KeyDownReadsAtOncePressOverRepeatOverRelease) {
  key_get k = key_get::key(1);
  k.renda_kekka_add("加速", 0);
  frame([](platform::InputState& in) {
    in.press("Mouse1");
    in.press("Q");
  });
  EXPECT_EQ(k.key_down(), "加速");  // pressed
  frame([](platform::InputState& in) { in.release("Mouse1"); });
  EXPECT_EQ(k.key_down(), "加速");  // held beyond its permission, over the release
  frame([](platform::InputState& in) { in.release("Q"); });
  EXPECT_EQ(k.key_down(), "");
  frame([](platform::InputState& in) {
    in.press("Mouse1");
    in.release("Mouse1");
    in.press("Z");
  });
  EXPECT_EQ(k.key_down(), "決定");
  frame([](platform::InputState& in) { in.release("Z"); });
  frame([](platform::InputState& in) {
    in.press("Mouse2");
    in.release("Mouse2");
  });
  EXPECT_EQ(k.key_down(), "決定");  // the release map, without the wait's click fields
}

class TouchWait : public testing::InputFixture {
 protected:
  TouchWait() {
    d::andoro_flag = 1;
    start_samplers();
  }
};

TEST_F(TouchWait, TwoFingersAccelerateAndAFlickCancels) {
  key_get k = key_get::key(1);
  auto t = k.get();
  frame([](platform::InputState& in) {
    in.touch_down(1, 100, 100);
    in.touch_down(2, 200, 100);
  });
  frame();  // the touch result is kept a pass and answered in the next
  ASSERT_TRUE(t.done());
  EXPECT_EQ(k.key_kekka, "加速");
  frame([](platform::InputState& in) {
    in.touch_up(1, 100, 100);
    in.touch_up(2, 200, 100);
  });
  frames(2);

  key_get flick = key_get::key(0);
  t = flick.get();
  frame([](platform::InputState& in) { in.touch_down(1, 300, 300); });
  for (int i = 1; i <= 9; ++i)
    frame([&](platform::InputState& in) { in.touch_move(1, 300 + 10.0f * i, 300); });
  frame([](platform::InputState& in) { in.touch_up(1, 400, 300); });
  EXPECT_FALSE(t.done());
  frame();
  ASSERT_TRUE(t.done());
  EXPECT_EQ(flick.key_kekka, "キャンセル");  // migi_click, as "右に同じ" says
}

TEST_F(TouchWait, TapsAndDragsAndNoBoxClickWithTwoFingers) {
  picture_box("p", 0, 0, 400, 400);
  sub::click_box_table table;
  table[1] = box("p", "0", "", "決定＿1");
  key_get k = key_get::key(0);
  auto t = k.get(table);
  frame([](platform::InputState& in) {
    in.touch_down(1, 100, 100);
    in.touch_down(2, 300, 300);
  });
  frame([](platform::InputState& in) { in.touch_up(1, 100, 100); });  // "Mouse0" released
  frames(3);
  EXPECT_FALSE(t.done());  // two fingers: no box click, and set 0 has no "Q"
  frame([](platform::InputState& in) { in.touch_up(2, 300, 300); });
  frames(2);

  // One finger tapping the box clicks it.
  frame([](platform::InputState& in) { in.touch_down(3, 100, 100); });
  frame([](platform::InputState& in) { in.touch_up(3, 100, 100); });
  ASSERT_TRUE(t.done());
  EXPECT_EQ(k.key_kekka, "決定＿1");

  // A tap outside the boxes gives pad_tuchi one pass later.
  k.pad_tuchi = "タップ";
  t = k.get(table);
  frame([](platform::InputState& in) { in.touch_down(4, 800, 100); });
  frame([](platform::InputState& in) { in.touch_up(4, 800, 100); });
  EXPECT_FALSE(t.done());
  frame();
  ASSERT_TRUE(t.done());
  EXPECT_EQ(k.key_kekka, "タップ");

  // A drag up the screen by 130 units over ten frames scrolls down one step.
  t = k.get();
  frame([](platform::InputState& in) { in.touch_down(5, 800, 100); });
  for (int i = 1; i <= 10; ++i)
    frame([&](platform::InputState& in) { in.touch_move(5, 800, 100 + 13.0f * i); });
  frame();
  ASSERT_TRUE(t.done());
  EXPECT_EQ(k.key_kekka, "下_1_スクロール");
}

TEST_F(TouchWait, KeyDownCountsFingersAndTheirDistanceInScreenPixels) {
  rt.input.set_screen_size(2560, 1440);
  key_get k = key_get::key(0);
  const struct {
    float second_x;
    bool third;
    const char* result;
  } rows[] = {{400, false, "加速"}, {700, false, "超加速"}, {300, true, "超加速"}};
  for (const auto& r : rows) {
    frame([&](platform::InputState& in) {
      in.touch_down(1, 100, 100);
      in.touch_down(2, r.second_x, 100);  // 300 or 600 pixels apart (150 or 300 game units)
      if (r.third) in.touch_down(3, 50, 50);
    });
    EXPECT_EQ(k.key_down(), r.result) << r.second_x;
    frame([](platform::InputState& in) {
      for (int id = 1; id <= 3; ++id) in.touch_up(id, 0, 0);
    });
    frame();
  }
}

TEST_F(InputWait, DebugPauseEndsOnXOrNAndTheKeyLoggerNamesHeldKeys) {
  d::debag_flag = 1;
  platform::LogCapture log;
  auto pause = key_end::w("ここで停止");
  frame();
  EXPECT_EQ(log.count_containing("テストウェイト中"), 1u);
  frame([](platform::InputState& in) { in.press("Z"); });
  frames(3);
  EXPECT_FALSE(pause.done());
  frame([](platform::InputState& in) { in.press("N"); });
  EXPECT_EQ(frames_until_done(pause), 2);

  auto logger = key_get::KEY_TEST();
  frame([](platform::InputState& in) { in.press("A"); });
  EXPECT_GE(log.count_containing("押したキー:「A」"), 1u);
  EXPECT_GE(log.count_containing("押したキー:「N」"), 1u);
}

TEST_F(TouchWait, AndroidPauseEndsOnThreeFingers) {
  d::debag_flag = 1;
  platform::LogCapture log;
  auto pause = key_end::w("指で停止");
  frames(2);
  EXPECT_EQ(log.count_containing("アンドロイドテストウェイト中"), 1u);
  frame([](platform::InputState& in) {
    for (int id = 1; id <= 3; ++id) in.touch_down(id, 100.0f * id, 100);
  });
  EXPECT_EQ(frames_until_done(pause), 2);
}

}  // namespace
}  // namespace grotto
