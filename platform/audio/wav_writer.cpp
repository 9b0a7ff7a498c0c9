/*
 * Streams float samples into a 16-bit WAV file through libsndfile. A null file_ means closed, and
 * write and close then do nothing. The header is complete only after close, which the destructor
 * and a repeated open also run.
 */
#include <sndfile.h>

#include <string>

#include "platform/audio/audio.hpp"
#include "platform/audio/audio_internal.hpp"

namespace grotto::platform {

WavWriter::~WavWriter() {
  close();
}

bool WavWriter::open(const std::string& path, int sample_rate, int channels) {
  close();
  SF_INFO info{};
  info.samplerate = sample_rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    detail::audio_log(true,
                      "audio: cannot write the mix to \"" + path + "\": " + sf_strerror(nullptr));
    return false;
  }
  // Floats outside -1..1 are clipped rather than wrapped round.
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  file_ = file;
  channels_ = channels;
  return true;
}

void WavWriter::write(std::span<const float> interleaved) {
  if (!file_ || channels_ <= 0) return;
  // libsndfile counts frames here: 2940 stereo floats are 1470 frames. The division drops a
  // trailing partial frame.
  sf_writef_float(static_cast<SNDFILE*>(file_), interleaved.data(),
                  static_cast<sf_count_t>(interleaved.size() / channels_));
}

void WavWriter::close() {
  if (!file_) return;
  sf_close(static_cast<SNDFILE*>(file_));
  file_ = nullptr;
}

}  // namespace grotto::platform
