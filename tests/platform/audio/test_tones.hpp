#pragma once

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/audio.hpp"

namespace grotto::test {

// Encodes a constant-amplitude square tone (so every rendered sample has the same magnitude)
// as WAV or Ogg Vorbis bytes through a temporary file.
inline std::vector<std::byte> tone_bytes(float seconds, int channels, float amplitude,
                                         bool ogg = false, int rate = 44100) {
  // Named by process and call, so tests run in parallel never share a file.
  static int calls = 0;
  const std::string path = "tone_" + std::to_string(getpid()) + "_" + std::to_string(++calls) +
                           (ogg ? ".ogg" : ".wav");
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!f) return {};
  const auto frames = static_cast<sf_count_t>(seconds * rate);
  std::vector<float> data(static_cast<std::size_t>(frames * channels));
  for (sf_count_t i = 0; i < frames; ++i) {
    const float v = ((i / 50) % 2 == 0) ? amplitude : -amplitude;
    for (int c = 0; c < channels; ++c) data[static_cast<std::size_t>(i * channels + c)] = v;
  }
  sf_writef_float(f, data.data(), frames);
  sf_close(f);
  std::ifstream in(path, std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  std::vector<std::byte> out(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) out[i] = static_cast<std::byte>(raw[i]);
  return out;
}

// Opens the loopback device for one test and closes it afterwards.
struct LoopbackAudio {
  LoopbackAudio() { ok = platform::audio().open(platform::AudioOutput::loopback); }
  ~LoopbackAudio() { platform::audio().close(); }
  bool ok = false;
};

inline float frame_peak() {
  return platform::peak_level(platform::audio().last_frame());
}

}  // namespace grotto::test
