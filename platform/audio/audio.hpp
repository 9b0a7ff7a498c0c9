#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Sound output over OpenAL Soft: clips decoded by libsndfile, one source per player, and the
// loopback device that renders exactly one frame of samples per frame in headless runs.
//
// Audio (the one instance is audio()) owns the device and context, the clip cache and the source
// pool. open(AudioOutput::device) takes the default playback device and falls back, with one log
// line, to the silent loopback device; open(AudioOutput::loopback) is the headless form
// (ALC_SOFT_loopback, 44100 Hz float stereo), where step_frame() renders exactly
// kAudioFramesPerStep (1470) samples per frame, so source positions follow the frame clock and
// last_frame() can be measured. record_to appends every rendered frame to a 16-bit WAV
// (--audio-out).
//
// Clips: decode_clip(path, bytes) decodes WAV or Ogg Vorbis bytes with libsndfile's virtual I/O
// (clip_decoder.cpp) into one 16-bit buffer, cached by the resolved path for the whole run
// (find_clip).
//
// Sources: AudioSource is a generation-checked handle (index and generation into the pool), so a
// handle kept after its source was destroyed is stale and harmless. It has gain, pitch (0 or below
// is clamped to 0.01 with a log line), loop, seek (clamped into the clip), pause and resume, a
// play state that is false once ended or paused, its own mute (the gain is kept), and the clip
// length. The context is asked for 512 sources (OpenAL Soft's default is 256); when none is left
// create_source logs and returns a stale handle, which plays nothing. SoundObject is the named
// object that carries one player's source; destroy() releases it.
//
// Log lines go to standard error, or to the sink set by set_audio_log.
namespace grotto::platform {

inline constexpr int kAudioSampleRate = 44100;
inline constexpr int kAudioChannels = 2;
// Samples per channel rendered by one frame at 30 frames per second.
inline constexpr int kAudioFramesPerStep = kAudioSampleRate / 30;

enum class AudioOutput {
  device,    // the default playback device; silent loopback when there is none
  loopback,  // headless: the mix is rendered one frame at a time by step_frame()
};

// A decoded clip, uploaded to one OpenAL buffer. Clips are cached by path for the whole run.
struct AudioClip {
  std::string path;
  int channels = 0;
  int sample_rate = 0;
  std::int64_t frames = 0;
  unsigned buffer = 0;

  // Seconds.
  float length() const {
    return sample_rate > 0 ? static_cast<float>(static_cast<double>(frames) / sample_rate) : 0.f;
  }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Handle of one OpenAL source. A handle whose source was destroyed (or never made) is stale:
// every setter does nothing and every query gives its default (not playing, time 0).
class AudioSource {
 public:
  AudioSource() = default;

  bool valid() const;
  std::string name() const;

  void set_clip(const AudioClipPtr& clip);
  AudioClipPtr clip() const;
  // Clip length in seconds; 0 without a clip.
  float length() const;

  // 0..1 (higher values are passed on; OpenAL clamps them to its own maximum).
  void set_gain(float gain);
  float gain() const;
  // A pitch of 0 or below is refused by OpenAL: it is clamped to 0.01 with a log line.
  void set_pitch(float pitch);
  float pitch() const;
  void set_loop(bool loop);
  bool loop() const;
  // Playing position in seconds; positions outside the clip are clamped into it.
  void set_time(float seconds);
  float time() const;
  // Muting keeps the source playing silently; the gain is kept for unmuting.
  void set_mute(bool mute);
  bool mute() const;

  // Starts from the current position (the start of the clip unless set_time moved it). The
  // source counts as playing from this call on, before any sample was rendered.
  void play();
  void pause();
  // Resumes a paused source; does nothing to one that is playing.
  void resume();
  void stop();
  // False once the clip has ended, and while paused or stopped.
  bool is_playing() const;

  friend bool operator==(const AudioSource&, const AudioSource&) = default;

 private:
  friend class Audio;
  AudioSource(std::uint32_t index, std::uint32_t generation)
      : index_(index), generation_(generation) {}
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;  // 0: never valid
};

// The object that carries one player's source, named after the player. Destroying it releases
// the source; handles to that source go stale.
class SoundObject {
 public:
  SoundObject() = default;
  // Makes an object named `name` with one source. When no source is left the object has a
  // stale source (a log line says so) and plays nothing.
  static SoundObject create(const std::string& name);
  void destroy();

  bool exists() const { return exists_; }
  const std::string& name() const { return name_; }
  AudioSource source() const { return source_; }

 private:
  std::string name_;
  AudioSource source_;
  bool exists_ = false;
};

// Writes interleaved float stereo frames as a 16-bit PCM WAV file.
class WavWriter {
 public:
  WavWriter() = default;
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // False (with a log line) when the file cannot be created.
  bool open(const std::string& path, int sample_rate, int channels);
  void write(std::span<const float> interleaved);
  // Finishes the header; also done by the destructor.
  void close();
  bool is_open() const { return file_ != nullptr; }

 private:
  void* file_ = nullptr;
  int channels_ = 0;
};

// The audio system: one device and context for the whole run.
class Audio {
 public:
  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the output. With AudioOutput::device and no usable device, the loopback device is
  // used instead (silent) and one log line says so. False when OpenAL cannot start at all.
  bool open(AudioOutput output);
  // Destroys every source and clip and closes the device and the WAV file.
  void close();
  bool is_open() const;
  // True when the mix is rendered by step_frame() (headless, or the fallback).
  bool is_loopback() const;

  // Loopback only: renders kAudioFramesPerStep samples of the mix, keeps them for
  // last_frame() and appends them to the WAV file being written. With a real device it
  // does nothing (the device mixes by itself).
  void step_frame();
  // Interleaved stereo floats of the last rendered frame (empty before the first).
  const std::vector<float>& last_frame() const { return last_frame_; }

  // Writes every frame rendered from now on to a WAV file (--audio-out).
  bool record_to(const std::string& wav_path);
  void stop_recording();

  // The cached clip of `path`, or none.
  AudioClipPtr find_clip(const std::string& path) const;
  // Decodes WAV or Ogg Vorbis bytes and caches the clip under `path`. None, with a log line
  // naming the path, when the bytes cannot be decoded or the device is not open.
  AudioClipPtr decode_clip(const std::string& path, std::span<const std::byte> bytes);

  AudioSource create_source(const std::string& name);
  void destroy_source(AudioSource source);
  // Sources made and not yet destroyed.
  std::size_t live_sources() const;
  // Sources the context grants (the most that can exist at once).
  std::size_t max_sources() const;

 private:
  friend class AudioSource;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<float> last_frame_;
};

// The one audio system of the process.
Audio& audio();

// Largest absolute sample of a block of samples.
float peak_level(std::span<const float> samples);
// Root mean square of a block of samples.
float rms_level(std::span<const float> samples);

// Where audio writes its log lines (standard error by default).
void set_audio_log(std::function<void(bool error, std::string_view line)> sink);

}  // namespace grotto::platform
