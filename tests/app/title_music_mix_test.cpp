// A headless run records its mix: the title music starts under the curtain with a 0.5 s fade-in
// that a 2 s fade-in takes over, so it rises for two seconds and then holds.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "platform/audio/audio.hpp"

namespace grotto {
namespace {

TEST(TitleMusicMix, RisesOverTwoSecondsAndThenHolds) {
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("grotto_title_mix_" + std::to_string(getpid()));
  // The folder carries the process id, so parallel runs keep apart. Clearing it first matters
  // because ids are reused, and an old mix.wav could otherwise be read in place of this run's.
  std::filesystem::remove_all(dir);
  const std::string cmd = std::string(GROTTO_EXE) + " --headless --frames 120 --data-dir " +
                          dir.string() + " --audio-out " + (dir / "mix.wav").string() +
                          " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);

  SF_INFO info{};
  SNDFILE* f = sf_open((dir / "mix.wav").c_str(), SFM_READ, &info);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(info.channels, 2);
  ASSERT_EQ(info.samplerate, 44100);
  // The exact length ties the file to the run: one audio block per frame, so block k below is the
  // sound of frame k.
  ASSERT_EQ(info.frames, 120 * platform::kAudioFramesPerStep);
  std::vector<float> mix(static_cast<std::size_t>(info.frames) * 2);
  sf_readf_float(f, mix.data(), info.frames);
  sf_close(f);
  std::filesystem::remove_all(dir);

  // This counts floats, not audio frames: left and right are interleaved, so a block is twice
  // kAudioFramesPerStep and block k starts at k * per.
  const std::size_t per = static_cast<std::size_t>(platform::kAudioFramesPerStep) * 2;
  std::vector<float> level;
  for (std::size_t k = 0; k < 120; ++k)
    level.push_back(platform::rms_level(std::span(mix).subspan(k * per, per)));
  // The range is half open, so mean(0, 15) and mean(15, 30) share no block.
  auto mean = [&](std::size_t from, std::size_t to) {
    return std::accumulate(level.begin() + from, level.begin() + to, 0.f) / (to - from);
  };
  // The held level is taken from block 70 on, ten blocks after the last rising window ends, which
  // keeps the tail of the fade out of it.
  const float held = mean(70, 120);
  // A silent mix would also hold perfectly steady, so the level needs a floor of its own.
  EXPECT_GT(held, 0.02f);
  EXPECT_LT(mean(0, 15), mean(15, 30));
  EXPECT_LT(mean(15, 30), mean(30, 45));
  EXPECT_LT(mean(30, 45), mean(45, 60));
  EXPECT_LT(mean(0, 15), held / 4);
  for (std::size_t k = 70; k < 120; ++k) EXPECT_NEAR(level[k], held, held * 0.3f) << k;
}

}  // namespace
}  // namespace grotto
