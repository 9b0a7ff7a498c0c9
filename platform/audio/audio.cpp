/*
 * Plays decoded clips through OpenAL, either on a sound device or on a loopback device that mixes
 * only when step_frame asks for it. Audio::open must succeed before clips are decoded or sources
 * created, since both need a current context. A clip is cached by path and its buffer can serve
 * many sources. An AudioSource is just an index and a generation: its methods look up the slot in
 * the shared audio() instance and do nothing, or return a default, when the handle is out of date.
 * Audio::close ends all sources and clips together.
 */
#include "platform/audio/audio.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <unordered_map>

#include "platform/audio/audio_internal.hpp"

namespace grotto::platform {

namespace {

std::function<void(bool, std::string_view)>& log_sink() {
  // A local static is built on first use, so logging also works while other globals are still
  // being constructed.
  static std::function<void(bool, std::string_view)> sink;
  return sink;
}

// OpenAL Soft's own default is 256 sources in all. The game's players (music, effects, voices,
// loops) use far fewer at once, but players are not limited by count, so the context is asked
// for 512 in all: room to spare, while every source costs mixing memory (4,096 took 8.7 MB).
// When none is left, create_source logs and plays nothing.
constexpr ALCint kRequestedMonoSources = 256;
constexpr ALCint kRequestedStereoSources = 256;

// State of one source that OpenAL does not keep in the form needed here. Slots stay in the vector
// after their source is gone and are used again; the generation tells the new owner's handle from
// older ones. It starts at 1 because 0 marks a handle that refers to nothing.
struct Slot {
  ALuint id = 0;
  std::uint32_t generation = 1;
  bool live = false;
  bool muted = false;
  // The wanted gain, kept while muted, when OpenAL itself is given 0.
  float gain = 1.f;
  float pitch = 1.f;
  // Position set while not playing or paused: OpenAL applies it at the next play but reports 0.
  float pending_time = -1.f;
  // Shared ownership keeps the clip record alive for as long as it is attached.
  AudioClipPtr clip;
  std::string name;
};

}  // namespace

namespace detail {

void audio_log(bool error, std::string_view line) {
  // A sink gets the bare line and the error flag; the "[error] " mark is added only for the
  // standard error stream.
  if (log_sink()) {
    log_sink()(error, line);
    return;
  }
  std::cerr << (error ? "[error] " : "") << line << '\n';
}

}  // namespace detail

void set_audio_log(std::function<void(bool error, std::string_view line)> sink) {
  // Passing an empty function brings back output to the standard error stream.
  log_sink() = std::move(sink);
}

// Holds the OpenAL objects and the slot table. free_slots lists the indices of slots without a
// source, and `live` counts the others, so creating and destroying must update both.
struct Audio::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  LPALCRENDERSAMPLESSOFT render = nullptr;
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free_slots;
  std::size_t live = 0;
  std::size_t max_sources = 0;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
  WavWriter wav;

  Slot* slot(const AudioSource& s) {
    // A handle for slot 3 with generation 1 stops matching once that source is destroyed, because
    // the slot moves on to 2. The pointer returned goes into a vector that create_source may grow,
    // so it must not be kept across such a call.
    if (s.generation_ == 0 || s.index_ >= slots.size()) return nullptr;
    Slot& sl = slots[s.index_];
    return sl.live && sl.generation == s.generation_ ? &sl : nullptr;
  }

  bool open_loopback() {
    // Loopback is an extension, so its functions are fetched at run time rather than linked.
    auto open_fn = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open_fn || !render) {
      detail::audio_log(true, "audio: OpenAL Soft offers no loopback device (ALC_SOFT_loopback)");
      return false;
    }
    device = open_fn(nullptr);
    if (!device) {
      detail::audio_log(true, "audio: cannot open the OpenAL loopback device");
      return false;
    }
    // Channels and sample type must agree with the float stereo buffer that step_frame hands to
    // the renderer. HRTF is turned off, so no headphone filtering alters the mix. The list ends at
    // the 0.
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,
                            ALC_FREQUENCY,
                            kAudioSampleRate,
                            ALC_HRTF_SOFT,
                            ALC_FALSE,
                            ALC_MONO_SOURCES,
                            kRequestedMonoSources,
                            ALC_STEREO_SOURCES,
                            kRequestedStereoSources,
                            0};
    context = alcCreateContext(device, attrs);
    if (!context) {
      detail::audio_log(true, "audio: the loopback device refuses 44100 Hz float stereo");
      alcCloseDevice(device);
      // is_open judges by this pointer, so it must be null again after a failed open.
      device = nullptr;
      return false;
    }
    loopback = true;
    return true;
  }

  bool open_device() {
    // Failure is not logged here; Audio::open reports it and tries the loopback device.
    device = alcOpenDevice(nullptr);
    if (!device) return false;
    const ALCint attrs[] = {ALC_MONO_SOURCES, kRequestedMonoSources, ALC_STEREO_SOURCES,
                            kRequestedStereoSources, 0};
    context = alcCreateContext(device, attrs);
    if (!context) {
      alcCloseDevice(device);
      device = nullptr;
      return false;
    }
    loopback = false;
    return true;
  }
};

Audio::Audio() : impl_(std::make_unique<Impl>()) {}

Audio::~Audio() {
  close();
}

bool Audio::open(AudioOutput output) {
  // Opening again first drops every source and clip of the previous session.
  close();
  bool ok = false;
  if (output == AudioOutput::device) {
    ok = impl_->open_device();
    if (!ok) {
      detail::audio_log(true, "audio: no sound device; running silent on the loopback device");
      // A request for a sound device can therefore succeed without being audible; is_loopback
      // tells the two cases apart.
      ok = impl_->open_loopback();
    }
  } else {
    ok = impl_->open_loopback();
  }
  if (!ok) return false;
  // The al calls act on the current context, so this has to come before the first of them.
  alcMakeContextCurrent(impl_->context);
  // Without a distance model, a source's position never lowers its volume.
  alDistanceModel(AL_NONE);
  ALCint mono = 0, stereo = 0;
  alcGetIntegerv(impl_->device, ALC_MONO_SOURCES, 1, &mono);
  alcGetIntegerv(impl_->device, ALC_STEREO_SOURCES, 1, &stereo);
  // If the device grants both requests as made, this is 256 + 256 = 512. The max calls keep a
  // negative answer from becoming a huge unsigned count.
  impl_->max_sources = static_cast<std::size_t>(std::max(0, mono) + std::max(0, stereo));
  return true;
}

void Audio::close() {
  if (!impl_ || !impl_->device) return;
  // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached.
  // Both need the context, which in turn must be destroyed before its device can be closed.
  // Raising the generation makes handles from this session out of date for the next one.
  for (Slot& s : impl_->slots) {
    if (s.live) {
      alSourceStop(s.id);
      alSourcei(s.id, AL_BUFFER, 0);
      alDeleteSources(1, &s.id);
      s.live = false;
      ++s.generation;
      s.clip.reset();
    }
  }
  impl_->free_slots.clear();
  // Every slot is free now, so the list is rebuilt from all indices; entries already in it would
  // otherwise appear twice.
  for (std::uint32_t i = 0; i < impl_->slots.size(); ++i) impl_->free_slots.push_back(i);
  impl_->live = 0;
  for (auto& [path, clip] : impl_->clips) {
    if (clip->buffer) alDeleteBuffers(1, &clip->buffer);
  }
  impl_->clips.clear();
  impl_->wav.close();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(impl_->context);
  alcCloseDevice(impl_->device);
  impl_->context = nullptr;
  impl_->device = nullptr;
  impl_->loopback = false;
  impl_->max_sources = 0;
  last_frame_.clear();
}

bool Audio::is_open() const {
  return impl_->device != nullptr;
}

bool Audio::is_loopback() const {
  return impl_->device && impl_->loopback;
}

void Audio::step_frame() {
  // A real device mixes by itself, so there is nothing to pull and last_frame_ is left alone.
  if (!is_loopback()) return;
  // The samples are interleaved, hence frames times channels; the renderer is given the count in
  // frames.
  last_frame_.assign(static_cast<std::size_t>(kAudioFramesPerStep) * kAudioChannels, 0.f);
  impl_->render(impl_->device, last_frame_.data(), kAudioFramesPerStep);
  impl_->wav.write(last_frame_);
}

bool Audio::record_to(const std::string& wav_path) {
  if (!is_loopback()) {
    detail::audio_log(true, "audio: the mix can only be written in headless runs (loopback)");
    return false;
  }
  return impl_->wav.open(wav_path, kAudioSampleRate, kAudioChannels);
}

void Audio::stop_recording() {
  impl_->wav.close();
}

AudioClipPtr Audio::find_clip(const std::string& path) const {
  auto it = impl_->clips.find(path);
  return it == impl_->clips.end() ? nullptr : it->second;
}

AudioClipPtr Audio::decode_clip(const std::string& path, std::span<const std::byte> bytes) {
  // The cache is consulted only after decoding and upload, so find_clip is the cheap way to ask
  // for a path that may already be loaded.
  if (!is_open()) {
    detail::audio_log(true, "audio: cannot load \"" + path + "\": the audio device is not open");
    return nullptr;
  }
  detail::DecodedPcm pcm = detail::decode_pcm16(bytes);
  if (!pcm.error.empty()) {
    detail::audio_log(true, "audio: cannot decode \"" + path + "\": " + pcm.error);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->path = path;
  clip->channels = pcm.channels;
  clip->sample_rate = pcm.sample_rate;
  // A frame holds one sample per channel: 88,200 stereo samples are 44,100 frames.
  clip->frames = static_cast<std::int64_t>(pcm.samples.size()) / pcm.channels;
  // Clears any earlier error, so that the check below reports only on these two buffer calls.
  alGetError();
  alGenBuffers(1, &clip->buffer);
  alBufferData(clip->buffer, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               pcm.samples.data(), static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)),
               pcm.sample_rate);
  if (alGetError() != AL_NO_ERROR) {
    detail::audio_log(true, "audio: OpenAL refused the samples of \"" + path + "\"");
    if (clip->buffer) alDeleteBuffers(1, &clip->buffer);
    return nullptr;
  }
  if (auto old = impl_->clips.find(path); old != impl_->clips.end()) {
    // A clip already cached under this path stays in use by its sources; keep the old one.
    alDeleteBuffers(1, &clip->buffer);
    return old->second;
  }
  impl_->clips.emplace(path, clip);
  return clip;
}

AudioSource Audio::create_source(const std::string& name) {
  if (!is_open()) {
    detail::audio_log(true, "audio: no source for \"" + name + "\": the audio device is not open");
    return {};
  }
  alGetError();
  ALuint id = 0;
  alGenSources(1, &id);
  if (alGetError() != AL_NO_ERROR || id == 0) {
    detail::audio_log(true, "audio: no source left for \"" + name + "\" (" +
                                std::to_string(impl_->live) + " in use); it plays nothing");
    return {};
  }
  // A position of zero relative to the listener keeps mono clips centred wherever the listener is.
  alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(id, AL_POSITION, 0.f, 0.f, 0.f);
  std::uint32_t index;
  // A freed slot is taken before the table grows. Its generation was already raised when the old
  // source went, so it is used as it stands, while the other fields are set anew.
  if (!impl_->free_slots.empty()) {
    index = impl_->free_slots.back();
    impl_->free_slots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(impl_->slots.size());
    impl_->slots.emplace_back();
  }
  Slot& s = impl_->slots[index];
  s.id = id;
  s.live = true;
  s.muted = false;
  s.gain = 1.f;
  s.pitch = 1.f;
  s.pending_time = -1.f;
  s.clip.reset();
  s.name = name;
  ++impl_->live;
  return AudioSource(index, s.generation);
}

void Audio::destroy_source(AudioSource source) {
  Slot* s = impl_->slot(source);
  // A second destroy with the same handle ends here, so a slot cannot enter the free list twice.
  if (!s) return;
  alSourceStop(s->id);
  alSourcei(s->id, AL_BUFFER, 0);
  alDeleteSources(1, &s->id);
  s->id = 0;
  s->live = false;
  s->clip.reset();
  ++s->generation;
  // After 4,294,967,295 the counter wraps to 0, which slot() takes for an empty handle, so that
  // value is skipped.
  if (s->generation == 0) s->generation = 1;
  impl_->free_slots.push_back(source.index_);
  --impl_->live;
}

std::size_t Audio::live_sources() const {
  return impl_->live;
}

std::size_t Audio::max_sources() const {
  return impl_->max_sources;
}

Audio& audio() {
  // Created on first use but not opened; open has to be called separately.
  static Audio instance;
  return instance;
}

// ---- AudioSource ----

bool AudioSource::valid() const {
  // All handles are resolved in the shared instance, so only sources created through audio() are
  // found.
  return audio().impl_->slot(*this) != nullptr;
}

std::string AudioSource::name() const {
  const Slot* s = audio().impl_->slot(*this);
  return s ? s->name : std::string();
}

void AudioSource::set_clip(const AudioClipPtr& clip) {
  Slot* s = audio().impl_->slot(*this);
  if (!s) return;
  // OpenAL does not accept a new buffer on a playing or paused source, so it is stopped first. A
  // null clip just detaches the old one; gain, pitch and looping stay as set.
  alSourceStop(s->id);
  alSourcei(s->id, AL_BUFFER, clip ? static_cast<ALint>(clip->buffer) : 0);
  s->clip = clip;
  s->pending_time = -1.f;
}

AudioClipPtr AudioSource::clip() const {
  const Slot* s = audio().impl_->slot(*this);
  return s ? s->clip : nullptr;
}

float AudioSource::length() const {
  const Slot* s = audio().impl_->slot(*this);
  return s && s->clip ? s->clip->length() : 0.f;
}

void AudioSource::set_gain(float gain) {
  Slot* s = audio().impl_->slot(*this);
  if (!s) return;
  if (!std::isfinite(gain) || gain < 0.f) gain = 0.f;
  s->gain = gain;
  // While muted, the new gain is only remembered, and set_mute(false) applies it.
  alSourcef(s->id, AL_GAIN, s->muted ? 0.f : gain);
}

float AudioSource::gain() const {
  const Slot* s = audio().impl_->slot(*this);
  return s ? s->gain : 0.f;
}

void AudioSource::set_pitch(float pitch) {
  Slot* s = audio().impl_->slot(*this);
  if (!s) return;
  // Written as a negated comparison so that NaN is caught along with 0 and negative values.
  if (!(pitch > 0.f)) {
    detail::audio_log(false, "audio: pitch " + std::to_string(pitch) + " of \"" + s->name +
                                 "\" is not above 0; using 0.01");
    pitch = 0.01f;
  }
  s->pitch = pitch;
  alSourcef(s->id, AL_PITCH, pitch);
}

float AudioSource::pitch() const {
  const Slot* s = audio().impl_->slot(*this);
  return s ? s->pitch : 1.f;
}

void AudioSource::set_loop(bool loop) {
  Slot* s = audio().impl_->slot(*this);
  if (s) alSourcei(s->id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool AudioSource::loop() const {
  const Slot* s = audio().impl_->slot(*this);
  if (!s) return false;
  // Looping has no copy in the slot, so OpenAL is asked.
  ALint v = AL_FALSE;
  alGetSourcei(s->id, AL_LOOPING, &v);
  return v == AL_TRUE;
}

void AudioSource::set_time(float seconds) {
  Slot* s = audio().impl_->slot(*this);
  if (!s || !s->clip) return;
  // The latest position allowed is one frame before the end, since OpenAL refuses offsets beyond
  // the clip: for 2 seconds at 44,100 Hz that is about 1.99998. The outer max gives 0 for a clip
  // without frames.
  const float last =
      std::max(0.f, s->clip->length() - 1.f / static_cast<float>(s->clip->sample_rate));
  if (!std::isfinite(seconds) || seconds < 0.f) seconds = 0.f;
  seconds = std::min(seconds, last);
  alSourcef(s->id, AL_SEC_OFFSET, seconds);
  ALint state = AL_INITIAL;
  alGetSourcei(s->id, AL_SOURCE_STATE, &state);
  // Playing and paused sources report the new offset themselves, so a remembered value would only
  // hide their progress.
  s->pending_time = (state == AL_PLAYING || state == AL_PAUSED) ? -1.f : seconds;
}

float AudioSource::time() const {
  const Slot* s = audio().impl_->slot(*this);
  if (!s) return 0.f;
  // A negative value means nothing is pending; 0 is a real position.
  if (s->pending_time >= 0.f) return s->pending_time;
  ALfloat t = 0.f;
  alGetSourcef(s->id, AL_SEC_OFFSET, &t);
  return t;
}

void AudioSource::set_mute(bool mute) {
  Slot* s = audio().impl_->slot(*this);
  if (!s) return;
  s->muted = mute;
  alSourcef(s->id, AL_GAIN, mute ? 0.f : s->gain);
}

bool AudioSource::mute() const {
  const Slot* s = audio().impl_->slot(*this);
  return s && s->muted;
}

void AudioSource::play() {
  Slot* s = audio().impl_->slot(*this);
  if (!s || !s->clip) return;
  ALint state = AL_INITIAL;
  alGetSourcei(s->id, AL_SOURCE_STATE, &state);
  // Playing a source that already plays would restart it from the beginning. A paused one carries
  // on from where it was.
  if (state == AL_PLAYING) return;
  alSourcePlay(s->id);
  s->pending_time = -1.f;
}

void AudioSource::pause() {
  Slot* s = audio().impl_->slot(*this);
  if (s) alSourcePause(s->id);
}

void AudioSource::resume() {
  Slot* s = audio().impl_->slot(*this);
  if (!s || !s->clip) return;
  ALint state = AL_INITIAL;
  alGetSourcei(s->id, AL_SOURCE_STATE, &state);
  // Only a paused source goes on; the same call would start a stopped one, which is left to
  // play().
  if (state == AL_PAUSED) alSourcePlay(s->id);
}

void AudioSource::stop() {
  Slot* s = audio().impl_->slot(*this);
  if (!s) return;
  alSourceStop(s->id);
  s->pending_time = -1.f;
}

bool AudioSource::is_playing() const {
  const Slot* s = audio().impl_->slot(*this);
  if (!s) return false;
  ALint state = AL_INITIAL;
  alGetSourcei(s->id, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// ---- SoundObject ----

SoundObject SoundObject::create(const std::string& name) {
  SoundObject o;
  o.name_ = name;
  o.source_ = audio().create_source(name);
  // Set even when no source could be had: the object then exists but stays silent, as its handle
  // matches no slot.
  o.exists_ = true;
  return o;
}

void SoundObject::destroy() {
  if (!exists_) return;
  audio().destroy_source(source_);
  source_ = {};
  exists_ = false;
}

// ---- levels ----

float peak_level(std::span<const float> samples) {
  // Measures the sample furthest from 0 in either direction: 0.6 and -0.8 give 0.8, an empty span
  // 0.
  float peak = 0.f;
  for (float v : samples) peak = std::max(peak, std::fabs(v));
  return peak;
}

float rms_level(std::span<const float> samples) {
  if (samples.empty()) return 0.f;
  // Summed in double so that many small squares are not lost to rounding. For 0.6 and -0.8 the sum
  // is 1.0, the mean 0.5 and the result about 0.707.
  double sum = 0.0;
  for (float v : samples) sum += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

}  // namespace grotto::platform
