// The key-driven waits and routines: wait::key (skip ends at once, decide or scroll after one
// frame, acceleration only shortens), wait::key_end (acceleration held at the end leaves
// key_end_push alone, else the key is stored), wait::key_end22 (decide in the timed phase needs a
// second press, acceleration ends it), the speed factor of sub::kasoku_key and the skip flag of
// sub::seiking_key.

#include <gtest/gtest.h>

#include "input_fixture.hpp"
#include "input_ui/sub_key.hpp"
#include "input_ui/wait_key.hpp"

namespace grotto {
namespace {

class KeyWaits : public testing::InputFixture {
 protected:
  KeyWaits() {
    start_samplers();
    wait::key_end_push.clear();
    frames(2);
  }
  void press(const char* key) {
    frame([&](platform::InputState& in) { in.press(key); });
  }
  void release(const char* key) {
    frame([&](platform::InputState& in) { in.release(key); });
  }
  void start_speed_keys() {
    g::main_mono->start(sub::kasoku_key());
    g::main_mono->start(sub::seiking_key());
  }
};

TEST_F(KeyWaits, KeyWaitEndsAtOnceOnSkipAndAfterAFrameOnDecideCancelOrScroll) {
  struct Case {
    const char* name;
    std::function<void(platform::InputState&)> input;
    int frames_after;  // frames the wait runs on after the input's frame
  };
  const Case cases[] = {
      {"S", [](platform::InputState& in) { in.press("S"); }, 0},
      {"right click", [](platform::InputState& in) { in.press("Mouse1"); }, 0},
      {"Z", [](platform::InputState& in) { in.press("Z"); }, 1},
      {"left click", [](platform::InputState& in) { in.press("Mouse0"); }, 1},
      {"X", [](platform::InputState& in) { in.press("X"); }, 1},
      {"wheel", [](platform::InputState& in) { in.add_wheel(1); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = wait::key(10);
    frames(2);
    ASSERT_FALSE(t.done());
    frame(c.input);
    int n = frames_until_done(t);
    EXPECT_EQ(n, c.frames_after);
    frame([](platform::InputState& in) { in.release_all(); });
    frames(2);
  }
}

TEST_F(KeyWaits, AccelerationOnlyShortensTheKeyWait) {
  start_speed_keys();
  auto plain = wait::key(1);
  int plain_frames = frames_until_done(plain);
  EXPECT_GE(plain_frames, 30);
  EXPECT_LE(plain_frames, 31);

  auto fast = wait::key(1);
  press("Q");
  int fast_frames = 1 + frames_until_done(fast);
  EXPECT_GE(fast_frames, 15);
  EXPECT_LE(fast_frames, 16);
  release("Q");

  auto fastest = wait::key(1);
  press("W");
  EXPECT_FALSE(fastest.done());  // the press itself does not end it
  EXPECT_LE(frames_until_done(fastest), 1);
}

TEST_F(KeyWaits, KeyEndStoresTheKeyUnlessAccelerationIsHeldWhenTheTimeRunsOut) {
  start_speed_keys();
  wait::key_end_push["t"] = "前";
  press("Q");
  auto held = wait::key_end(0.5, 1, {}, std::nullopt, "t");
  EXPECT_LE(frames_until_done(held, 40), 10);
  EXPECT_EQ(wait::key_end_push["t"], "前");
  release("Q");

  auto t = wait::key_end(0.1, 1, {}, std::nullopt, "t");
  frames(10);
  EXPECT_FALSE(t.done());
  EXPECT_EQ(wait::key_end_push["t"], "");
  press("Z");
  frames(1);
  EXPECT_TRUE(t.done());
  EXPECT_EQ(wait::key_end_push["t"], "決定");
}

TEST_F(KeyWaits, KeyEnd22DecideInTheTimedPhaseNeedsASecondPressAccelerationEndsIt) {
  auto t = wait::key_end22(10, 0, "m");
  EXPECT_EQ(wait::key_end_push["m"], "");
  frames(2);
  press("Z");
  release("Z");
  frames(3);
  EXPECT_FALSE(t.done());
  press("Z");
  frames(1);
  EXPECT_TRUE(t.done());
  EXPECT_EQ(wait::key_end_push["m"], "決定");

  for (const char* key : {"Q", "W", "Mouse1"}) {
    SCOPED_TRACE(key);
    auto a = wait::key_end22(10, 0, "m");
    frames(2);
    press(key);
    EXPECT_TRUE(a.done());
    EXPECT_EQ(wait::key_end_push["m"], "加速");
    release(key);
  }

  // The timed phase runs on plain frame time: held W does not shorten it.
  start_speed_keys();
  auto timed = wait::key_end22(0.5, 0, "m");
  press("W");
  EXPECT_TRUE(timed.done());  // ... but ends it as an acceleration result
  release("W");
  auto plain = wait::key_end22(0.5, 0, "");
  int n = frames_until_done(plain, 20);
  EXPECT_GE(n, 15);
  EXPECT_FALSE(plain.done());  // the time is out: it waits for one more key
}

TEST_F(KeyWaits, SpeedFactorFollowsTheHeldKeys) {
  start_speed_keys();
  struct Step {
    const char* down;
    const char* up;
    float kasoku;
  };
  const Step steps[] = {{nullptr, nullptr, 1}, {"Q", nullptr, 2}, {nullptr, nullptr, 2},
                        {"W", nullptr, 100},   {nullptr, "W", 2}, {nullptr, "Q", 1}};
  for (const Step& s : steps) {
    frame([&](platform::InputState& in) {
      if (s.down) in.press(s.down);
      if (s.up) in.release(s.up);
    });
    EXPECT_EQ(sub::kasoku, s.kasoku) << (s.down ? s.down : "") << (s.up ? s.up : "");
  }
}

TEST_F(KeyWaits, SkipFlagAfterMoreThanNinetyHeldFrames) {
  start_speed_keys();
  press("S");
  EXPECT_EQ(sub::skip_flag, 1);  // the frame it goes down
  std::vector<int> flags;
  for (int i = 0; i < 92; ++i) {
    frame();
    flags.push_back(static_cast<int>(sub::skip_flag));
  }
  // flags[i]: held for i + 1 frames after the one it went down in.
  EXPECT_EQ(flags[0], 0);
  EXPECT_EQ(flags[89], 0);
  EXPECT_EQ(flags[90], 1);
  EXPECT_EQ(flags[91], 1);
  release("S");
  EXPECT_EQ(sub::skip_flag, 0);
}

}  // namespace
}  // namespace grotto
