/*
 * Records the loopback mix to a WAV file and reads it back with libsndfile, so the file is checked
 * apart from the code that wrote it. The step count is the clock: ten steps with the tone and five
 * after stopping must give fifteen frames' worth of samples, silence included. The WAV writer's
 * failure path and the level helpers are then tested without a device.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdio>
#include <vector>

#include "platform/audio/audio.hpp"
#include "tests/platform/audio/test_tones.hpp"

namespace grotto {
namespace {

using platform::audio;

TEST(LoopbackMixRecording, EachFrameRendersOneFrameOfSamplesIntoTheWav) {
  const char* path = "loopback_mix_recording_test.wav";
  {
    test::LoopbackAudio dev;
    ASSERT_TRUE(dev.ok);
    ASSERT_TRUE(audio().record_to(path));
    auto clip = audio().decode_clip("tone", test::tone_bytes(1.f, 2, 0.5f));
    auto src = audio().create_source("p");
    src.set_clip(clip);
    src.play();
    for (int i = 0; i < 10; ++i) {
      audio().step_frame();
      // Samples are interleaved stereo, hence twice the number of frames.
      EXPECT_EQ(audio().last_frame().size(),
                static_cast<std::size_t>(platform::kAudioFramesPerStep) * 2);
    }
    src.stop();
    for (int i = 0; i < 5; ++i) audio().step_frame();
    EXPECT_EQ(test::frame_peak(), 0.f);
  }  // closing the device finishes the file

  SF_INFO info{};
  SNDFILE* f = sf_open(path, SFM_READ, &info);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(info.samplerate, 44100);
  EXPECT_EQ(info.channels, 2);
  EXPECT_EQ(info.frames, 15 * platform::kAudioFramesPerStep);
  std::vector<float> data(static_cast<std::size_t>(info.frames) * 2);
  sf_readf_float(f, data.data(), info.frames);
  sf_close(f);
  std::remove(path);
  // Counted in samples over both channels, so 10 * per is the point where the tone was stopped.
  const std::size_t per = static_cast<std::size_t>(platform::kAudioFramesPerStep) * 2;
  EXPECT_NEAR(platform::peak_level(std::span(data).subspan(0, 10 * per)), 0.5f, 0.02f);
  EXPECT_EQ(platform::peak_level(std::span(data).subspan(10 * per)), 0.f);
}

TEST(LoopbackMixRecording, WavWriterRefusesAnUnwritablePath) {
  platform::WavWriter w;
  std::vector<std::string> lines;
  platform::set_audio_log([&](bool, std::string_view l) { lines.emplace_back(l); });
  EXPECT_FALSE(w.open("/no/such/folder/mix.wav", 44100, 2));
  platform::set_audio_log(nullptr);
  EXPECT_FALSE(w.is_open());
  EXPECT_EQ(lines.size(), 1u);
}

TEST(LoopbackMixRecording, LevelsOfABlock) {
  const std::vector<float> block = {0.f, -0.5f, 0.25f, 0.5f};
  EXPECT_FLOAT_EQ(platform::peak_level(block), 0.5f);
  // The mean square is (0 + 0.25 + 0.0625 + 0.25) / 4 = 0.140625, whose root is 0.375.
  EXPECT_NEAR(platform::rms_level(block), 0.375f, 1e-6f);
  // An empty block has level zero and must not end in a division by its size.
  EXPECT_EQ(platform::rms_level({}), 0.f);
}

}  // namespace
}  // namespace grotto
