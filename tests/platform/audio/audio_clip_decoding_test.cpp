/*
 * Turns generated square tones into WAV and Ogg bytes, has the audio device decode them, and
 * compares the clip with the parameters the tone was made from. Inputs that must yield no clip
 * follow: junk, empty bytes and a closed device. The tests share the one audio() object, so a
 * LoopbackAudio local opens it and closes it again when the test ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio.hpp"
#include "tests/platform/audio/test_tones.hpp"

namespace grotto {
namespace {

using platform::audio;

struct DecodeCase {
  const char* label;
  float seconds;
  int channels;
  bool ogg;
  int rate;
};

TEST(AudioClipDecoding, WavAndOggDecodeWithLengthAndChannels) {
  test::LoopbackAudio dev;
  ASSERT_TRUE(dev.ok);
  const DecodeCase cases[] = {
      {"wav mono", 1.0f, 1, false, 44100},
      {"wav stereo 22050", 0.25f, 2, false, 22050},
      {"ogg mono", 0.5f, 1, true, 44100},
      {"ogg stereo", 2.0f, 2, true, 44100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto bytes = test::tone_bytes(c.seconds, c.channels, 0.5f, c.ogg, c.rate);
    ASSERT_FALSE(bytes.empty());
    const std::string path = std::string("asset/sound/se/") + c.label;
    auto clip = audio().decode_clip(path, bytes);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels, c.channels);
    EXPECT_EQ(clip->sample_rate, c.rate);
    // The 22050 Hz case holds 0.25 * 22050 = 5512 whole frames, or 0.24998 s, so the length needs
    // a tolerance.
    EXPECT_NEAR(clip->length(), c.seconds, 0.01f);
    EXPECT_EQ(audio().find_clip(path), clip);
  }
}

TEST(AudioClipDecoding, UndecodableBytesGiveNoClipAndALine) {
  test::LoopbackAudio dev;
  std::vector<std::string> lines;
  platform::set_audio_log([&](bool, std::string_view l) { lines.emplace_back(l); });
  const char junk[] = "this is not a sound file at all";
  auto clip =
      audio().decode_clip("asset/sound/se/junk", std::as_bytes(std::span(junk, sizeof junk)));
  // Detached before the assertions, because the sink refers to the local vector and a failing
  // ASSERT leaves the test at once.
  platform::set_audio_log(nullptr);
  EXPECT_EQ(clip, nullptr);
  EXPECT_EQ(audio().find_clip("asset/sound/se/junk"), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("asset/sound/se/junk"), std::string::npos);
}

TEST(AudioClipDecoding, EmptyBytesAndClosedDeviceGiveNoClip) {
  EXPECT_EQ(audio().decode_clip("x", {}), nullptr);  // device closed
  test::LoopbackAudio dev;
  // With the device open, the empty input alone must be enough to give no clip.
  EXPECT_EQ(audio().decode_clip("x", {}), nullptr);
}

}  // namespace
}  // namespace grotto
