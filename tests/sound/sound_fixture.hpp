/*
 * Gives the sound tests real clips and tables on disk and an audio output that needs no device.
 * The suite set-up writes the tones and the CSV tables once into a folder named after the process,
 * and the suite tear-down removes it. Before each test SetUp opens the loopback output, points the
 * game's globals at that folder, loads the tables and resets the player list and master levels.
 * Tests then start sounds, advance time with frames() and read the result through player(),
 * gain(), logged() and mix_peak().
 */
#pragma once

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "core/sub.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "platform/audio/audio.hpp"
#include "platform/runtime/runtime.hpp"
#include "sound/sound.hpp"

namespace grotto::test {


// Tables of the sound tests, in the table text format.
inline const char* kSeTable =
    "#<#se#>#\n"
    "名義,ファイル名,音量,ピッチ変更,ランダムピッチ\n"
    "決定,abc.ogg,,,\n"
    "半分,abc,50,,\n"
    "短い,short,,,\n"
    "ループ,loop,,,\n"
    "別フォルダ,x/abc,,,\n"
    "ないファイル,nofile,,,\n"
    "ピッチ,abc,,1.5,\n"
    "一つのランダム,abc,,,0.3\n"
    "二つのランダム,abc,,,0.5＿0.25";
inline const char* kBgmTable =
    "#<#bgm#>#\n"
    "名義,ファイル名,音量\n"
    "タイトル画面,title.ogg,\n"
    "洞窟,cave,80";
inline const char* kVoiceTable =
    "#<#voice_DB#>#\n"
    "名義,ファイル名\n"
    "あ,a";

// A constant-magnitude square tone written as WAV or Ogg Vorbis.
inline void write_tone(const std::filesystem::path& file, float seconds, float amplitude) {
  // sf_open does not create folders, so the parent has to exist first.
  std::filesystem::create_directories(file.parent_path());
  const bool ogg = file.extension() == ".ogg";
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 2;
  info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
  ASSERT_NE(f, nullptr) << file;
  // Counts frames, not samples: 0.5 s gives 22050 frames, and the stereo buffer holds twice as
  // many floats.
  const auto frames = static_cast<sf_count_t>(seconds * 44100);
  std::vector<float> data(static_cast<std::size_t>(frames) * 2);
  // The sign flips every 50 frames, a 441 Hz square wave. Its magnitude is the same in each
  // sample, so a peak measured anywhere in a WAV clip shows the applied gain directly.
  for (sf_count_t i = 0; i < frames; ++i)
    data[static_cast<std::size_t>(i) * 2] = data[static_cast<std::size_t>(i) * 2 + 1] =
        ((i / 50) % 2 == 0) ? amplitude : -amplitude;
  sf_writef_float(f, data.data(), frames);
  sf_close(f);
}

// Headless loopback audio, the sound tables, a resource root with a few clips, and empty sound
// state for every test.
class SoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running side by side out of each other's folders;
    // remove_all clears what an aborted run with the same id left behind.
    root() = std::filesystem::current_path() / ("sound_fixture_" + std::to_string(getpid()));
    std::filesystem::remove_all(root());
    const auto sound = root() / "asset" / "sound";
    write_tone(sound / "se" / "abc.wav", 0.5f, 0.5f);
    write_tone(sound / "se" / "short.wav", 0.2f, 0.5f);
    write_tone(sound / "se" / "loop.wav", 0.5f, 0.5f);
    write_tone(sound / "x" / "abc.wav", 0.5f, 0.5f);
    write_tone(sound / "music" / "title.ogg", 3.f, 0.5f);
    write_tone(sound / "music" / "cave.wav", 3.f, 0.5f);
    write_tone(sound / "voice" / "a.wav", 0.3f, 0.5f);
    const auto tables = root() / "asset" / "db";
    std::filesystem::create_directories(tables);
    std::ofstream(tables / "se.csv") << kSeTable;
    std::ofstream(tables / "bgm.csv") << kBgmTable;
    std::ofstream(tables / "voice_db.csv") << kVoiceTable;
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(root()); }
  static std::filesystem::path& root() {
    static std::filesystem::path r;
    return r;
  }

  void SetUp() override {
    ASSERT_TRUE(platform::audio().open(platform::AudioOutput::loopback));
    // Ties the audio to the scheduler, so frames(n) moves the mix along with the game and no real
    // time has to pass.
    rt.scheduler.add_audio_hook([] { platform::audio().step_frame(); });
    g::main_mono = &rt.host();
    g::tsk_con = platform::CancellationSource();
    // Fixes the frame time, so a fade of one second takes 30 steps and the tests can work out
    // levels by frame count.
    g::flame_time = 1.0f / 30;
    sub::kasoku = 1;
    // The debug log is on so that its lines can be checked; its file goes to a temporary folder.
    d::debag_flag = 1;
    data_folder =
        std::filesystem::path(::testing::TempDir()) / ("grotto_sound_" + std::to_string(getpid()));
    rt.data_folder = data_folder.string();
    d::asseting_flag = 0;
    game_settings::resources_folder = root().string();
    save::g = save_g();
    save::g.syoki_data();
    db::all_db.clear();
    db::db_name_iti_alls.clear();
    for (const char* table : {"asset/db/se", "asset/db/bgm", "asset/db/voice_db"})
      db::BD_CSV_GET(table);
    sound::sound_cach_list.clear();
    sound::master_feed_id_dic.clear();
    sound::master_BGM = sound::master_SE = sound::master_VOICE = 1;
    sound::itizi_onryo_zero_flag = 0;
    baseline_sources = platform::audio().live_sources();
  }

  // The order matters: the scheduler stops first so that no task still uses a player, then the
  // sound objects are destroyed while the audio is open, and only then is it closed.
  void TearDown() override {
    rt.scheduler.shutdown();
    for (auto& [name, rec] : sound::sound_cach_list) rec.sound_obj.destroy();
    sound::sound_cach_list.clear();
    platform::audio().close();
    d::debag_flag = 0;
    g::main_mono = nullptr;
    game_settings::resources_folder.clear();
    std::filesystem::remove_all(data_folder);
  }

  void frames(int n) { rt.run_frames(n); }
  const sound::sound_cach* player(const std::string& name) {
    return sound::sound_cach_list.find(name);
  }
  // -1 marks an unknown player, which keeps it distinct from a silent one at 0.
  float gain(const std::string& name) {
    const sound::sound_cach* p = player(name);
    return p ? p->audio.gain() : -1.f;
  }
  // A debug line holding `text`, written as an error line when err_flag is 1.
  bool logged(const std::string& text, int err_flag) {
    for (const auto& l : log.lines())
      if (l.text.find(text) != std::string::npos &&
          (l.level == platform::LogLevel::error) == (err_flag == 1))
        return true;
    return false;
  }
  float mix_peak() { return platform::peak_level(platform::audio().last_frame()); }

  platform::ScopedRuntime scoped;
  // Refers into scoped, so it must be declared after it: members are initialised in declaration
  // order.
  platform::Runtime& rt = scoped.get();
  platform::LogCapture log;
  std::filesystem::path data_folder;
  std::size_t baseline_sources = 0;
};

}  // namespace grotto::test
