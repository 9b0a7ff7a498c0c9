/*
 * Turns a WAV or Ogg Vorbis file held in memory into one run of interleaved 16-bit samples.
 * libsndfile pulls the bytes through callbacks that work on a MemoryFile cursor, handed to them as
 * the user pointer. Decoding failures come back as text in the result's error field, so that field
 * has to be checked before the samples are used.
 */
#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "platform/audio/audio_internal.hpp"

namespace grotto::platform::detail {
namespace {

// Read-only cursor over the clip bytes for libsndfile's virtual I/O.
struct MemoryFile {
  std::span<const std::byte> bytes;
  sf_count_t pos = 0;
};

sf_count_t mem_length(void* user) {
  return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t mem_seek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(f->bytes.size());
  sf_count_t base = 0;
  if (whence == SEEK_CUR) base = f->pos;
  if (whence == SEEK_END) base = size;
  const sf_count_t target = base + offset;
  // The end itself is a valid target: with 1000 bytes, offset -44 from SEEK_END gives 956 and
  // offset 0 gives 1000. A refused seek leaves pos where it was.
  if (target < 0 || target > size) return -1;
  f->pos = target;
  return f->pos;
}

sf_count_t mem_read(void* out, sf_count_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(f->bytes.size());
  // Cuts the request to what is left: 100 bytes with pos at 90 and a count of 32 give 10. The
  // inner max keeps the upper bound at 0 or more, as std::clamp needs.
  const sf_count_t n = std::clamp<sf_count_t>(size - f->pos, 0, std::max<sf_count_t>(count, 0));
  if (n > 0) std::memcpy(out, f->bytes.data() + f->pos, static_cast<std::size_t>(n));
  f->pos += n;
  return n;
}

sf_count_t mem_write(const void*, sf_count_t, void*) {
  return 0;
}

sf_count_t mem_tell(void* user) {
  return static_cast<MemoryFile*>(user)->pos;
}

}  // namespace

DecodedPcm decode_pcm16(std::span<const std::byte> bytes) {
  DecodedPcm out;
  MemoryFile file{bytes, 0};
  SF_VIRTUAL_IO io{mem_length, mem_seek, mem_read, mem_write, mem_tell};
  SF_INFO info{};
  SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
  if (!sf) {
    out.error = sf_strerror(nullptr);
    return out;
  }
  if (info.channels < 1 || info.channels > 2) {
    out.error = "unsupported channel count " + std::to_string(info.channels);
    sf_close(sf);
    return out;
  }
  if (info.samplerate <= 0) {
    out.error = "no sample rate";
    sf_close(sf);
    return out;
  }
  out.channels = info.channels;
  out.sample_rate = info.samplerate;
  // Ogg files may report no frame count; read in blocks until the end either way.
  std::vector<std::int16_t> block(4096 * static_cast<std::size_t>(info.channels));
  for (;;) {
    // Counts are in frames: 1000 stereo frames are 2000 values, hence the scaling in the insert.
    const sf_count_t got = sf_readf_short(sf, block.data(), 4096);
    if (got <= 0) break;
    out.samples.insert(out.samples.end(), block.begin(),
                       block.begin() + static_cast<std::ptrdiff_t>(got * info.channels));
  }
  sf_close(sf);
  if (out.samples.empty()) out.error = "the file holds no samples";
  return out;
}

}  // namespace grotto::platform::detail
