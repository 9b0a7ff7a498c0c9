#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Shared by the audio sources only; not part of the platform interface.
namespace grotto::platform::detail {

void audio_log(bool error, std::string_view line);

struct DecodedPcm {
  int channels = 0;
  int sample_rate = 0;
  std::vector<std::int16_t> samples;  // interleaved
  std::string error;                  // empty on success
};

// Decodes a whole WAV or Ogg Vorbis file held in memory (libsndfile virtual I/O).
DecodedPcm decode_pcm16(std::span<const std::byte> bytes);

}  // namespace grotto::platform::detail
