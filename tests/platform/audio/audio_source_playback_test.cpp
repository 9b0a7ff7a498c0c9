/*
 * Drives audio sources by calling step_frame by hand, so playback advances in fixed steps and not
 * with the wall clock. Results are read from two sides: the state the source reports, and the peak
 * of the frame rendered last. The fixture gives each of its tests an open loopback device and one
 * stopped source holding a half-second stereo tone of amplitude 0.5. The tests at the end do
 * without the fixture, since they count sources themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio.hpp"
#include "tests/platform/audio/test_tones.hpp"

namespace grotto {
namespace {

using platform::audio;
using platform::AudioSource;
using platform::kAudioFramesPerStep;
using platform::kAudioSampleRate;

// Seconds of audio in one step: sixteen steps make 0.533 s, so one is about 1/30 s.
constexpr float kFrame = static_cast<float>(kAudioFramesPerStep) / kAudioSampleRate;

class AudioSourcePlayback : public ::testing::Test {
 protected:
  // A fatal failure in here makes GoogleTest skip the test body, so the tests can use clip and src
  // without checking them again.
  void SetUp() override {
    ASSERT_TRUE(dev.ok);
    // Stereo so the tone reaches both output channels at its own amplitude.
    clip = audio().decode_clip("tone", test::tone_bytes(0.5f, 2, 0.5f));
    ASSERT_NE(clip, nullptr);
    src = audio().create_source("player");
    ASSERT_TRUE(src.valid());
    src.set_clip(clip);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) audio().step_frame();
  }
  // Declared first, so it is constructed before clip and src and destroyed after them: the device
  // is still open when they go away.
  test::LoopbackAudio dev;
  platform::AudioClipPtr clip;
  AudioSource src;
};

TEST_F(AudioSourcePlayback, PlaysAtOnceAndPositionFollowsTheFrameClock) {
  src.play();
  EXPECT_TRUE(src.is_playing());  // before any sample was rendered
  frames(6);
  EXPECT_NEAR(src.time(), 6 * kFrame, 1e-3f);
  EXPECT_NEAR(test::frame_peak(), 0.5f, 0.02f);
  EXPECT_NEAR(src.length(), 0.5f, 1e-3f);
}

TEST_F(AudioSourcePlayback, OneShotEndsAndLoopGoesOn) {
  src.play();
  frames(16);  // 0.533 s > 0.5 s
  EXPECT_FALSE(src.is_playing());
  // The sixteenth step starts at 15/30 = 0.5 s, just where the clip ends, so its frame holds no
  // tone at all and the peak is exactly zero.
  EXPECT_EQ(test::frame_peak(), 0.f);

  src.set_loop(true);
  EXPECT_TRUE(src.loop());
  src.play();
  // 40 steps are 1.33 s, more than two passes through the clip.
  frames(40);
  EXPECT_TRUE(src.is_playing());
  EXPECT_GT(test::frame_peak(), 0.4f);
}

TEST_F(AudioSourcePlayback, PauseHoldsThePositionAndResumeContinues) {
  src.play();
  frames(3);
  src.pause();
  EXPECT_FALSE(src.is_playing());
  const float held = src.time();
  frames(5);
  EXPECT_FLOAT_EQ(src.time(), held);
  EXPECT_EQ(test::frame_peak(), 0.f);
  src.resume();
  EXPECT_TRUE(src.is_playing());
  frames(2);
  EXPECT_NEAR(src.time(), held + 2 * kFrame, 1e-3f);
}

TEST_F(AudioSourcePlayback, SeekIsClampedIntoTheClip) {
  struct Case {
    float asked;
    // Requests below zero land on the start, and those past the end on the clip's length.
    float expected;
  } cases[] = {{0.25f, 0.25f}, {-1.f, 0.f}, {9.f, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    src.set_time(c.asked);
    EXPECT_NEAR(src.time(), c.expected, 1e-3f);
  }
  src.set_time(0.25f);
  // Playing starts from the position set beforehand and does not rewind: 0.25 s plus three steps
  // is 0.35 s.
  src.play();
  frames(3);
  EXPECT_NEAR(src.time(), 0.25f + 3 * kFrame, 1e-3f);
}

TEST_F(AudioSourcePlayback, GainScalesTheMixAndMuteSilencesWithoutStopping) {
  src.set_loop(true);
  src.set_gain(0.5f);
  src.play();
  frames(2);
  // Tone amplitude 0.5 times gain 0.5.
  EXPECT_NEAR(test::frame_peak(), 0.25f, 0.02f);
  src.set_mute(true);
  frames(2);
  EXPECT_EQ(test::frame_peak(), 0.f);
  EXPECT_TRUE(src.is_playing());
  // Muting leaves the stored gain alone, which is why unmuting brings back the same 0.25 peak.
  EXPECT_FLOAT_EQ(src.gain(), 0.5f);
  src.set_mute(false);
  frames(2);
  EXPECT_NEAR(test::frame_peak(), 0.25f, 0.02f);
}

TEST_F(AudioSourcePlayback, PitchOfZeroIsClampedWithALine) {
  std::vector<std::string> lines;
  platform::set_audio_log([&](bool, std::string_view l) { lines.emplace_back(l); });
  src.set_pitch(0.f);
  platform::set_audio_log(nullptr);
  EXPECT_FLOAT_EQ(src.pitch(), 0.01f);
  EXPECT_EQ(lines.size(), 1u);
  src.set_pitch(2.f);
  src.play();
  frames(3);
  // At double pitch, three steps use up six steps' worth of the clip, about 0.2 s.
  EXPECT_NEAR(src.time(), 6 * kFrame, 2e-3f);
}

TEST_F(AudioSourcePlayback, DestroyedSourceIsAStaleHandle) {
  const std::size_t before = audio().live_sources();
  src.play();
  audio().destroy_source(src);
  EXPECT_EQ(audio().live_sources(), before - 1);
  EXPECT_FALSE(src.valid());
  EXPECT_FALSE(src.is_playing());
  src.set_gain(1.f);  // no effect, no crash
  EXPECT_EQ(src.time(), 0.f);
  // A new source may reuse the slot; the old handle stays stale.
  AudioSource next = audio().create_source("next");
  EXPECT_TRUE(next.valid());
  EXPECT_FALSE(src.valid());
  frames(1);
  // The new source was given no clip, so a sound here could come only from the destroyed one.
  EXPECT_EQ(test::frame_peak(), 0.f);
}

// Made without the fixture, whose own source would take one of the max_sources() places that the
// loop has to fill.
TEST(AudioSources, ManyMoreThanTheDefaultAndNoneLeftLogsAndPlaysNothing) {
  test::LoopbackAudio dev;
  ASSERT_TRUE(dev.ok);
  ASSERT_GT(audio().max_sources(), 256u);
  std::vector<AudioSource> made;
  for (std::size_t i = 0; i < audio().max_sources(); ++i) {
    made.push_back(audio().create_source("s"));
    ASSERT_TRUE(made.back().valid()) << i;
  }
  std::vector<std::string> lines;
  // Attached only around the failing call, so the single line expected below belongs to it.
  platform::set_audio_log([&](bool, std::string_view l) { lines.emplace_back(l); });
  AudioSource extra = audio().create_source("one too many");
  platform::set_audio_log(nullptr);
  EXPECT_FALSE(extra.valid());
  extra.play();
  EXPECT_FALSE(extra.is_playing());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("one too many"), std::string::npos);
}

TEST(SoundObjects, DestroyReleasesTheSource) {
  test::LoopbackAudio dev;
  const std::size_t before = audio().live_sources();
  auto obj = platform::SoundObject::create("BGMプレイヤー");
  EXPECT_TRUE(obj.exists());
  EXPECT_EQ(obj.name(), "BGMプレイヤー");
  EXPECT_EQ(obj.source().name(), "BGMプレイヤー");
  EXPECT_EQ(audio().live_sources(), before + 1);
  obj.destroy();
  EXPECT_FALSE(obj.exists());
  EXPECT_EQ(audio().live_sources(), before);
}

}  // namespace
}  // namespace grotto
