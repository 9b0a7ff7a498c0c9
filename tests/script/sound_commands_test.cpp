// Sound commands on the headless sound layer (loopback output, short clips written for the
// test): the argument table with channel object names, the channel bookkeeping in the scene
// state (same file twice, volumes, stops, the saved play position), the voice path rule,
// end_sound, and idle voices: two quick lines where only the second restores, the volume form,
// a restart of the player dropping a pending restore, and a text without voice.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/db.hpp"
#include "platform/audio/audio.hpp"
#include "sound/sound.hpp"
#include "staging_fixture.hpp"

namespace grotto {
namespace {

// A mono 16-bit WAV of a quiet square tone.
void write_wav(const std::filesystem::path& file, float seconds) {
  // An output stream creates the file but not its folders, so these have to exist first.
  std::filesystem::create_directories(file.parent_path());
  const std::uint32_t rate = 8000;
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  // Numbers go out in the byte order of the host, which fits the little-endian WAV format on a
  // little-endian machine.
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The size field covers all that follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
  // data header, then two bytes per frame. A clip of 0.2 s has 1600 frames, so 3200 data bytes and
  // 3236 here.
  u32(36 + frames * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(frames * 2);
  // The sign flips every 20 frames, which makes a 40-frame period, 200 Hz at this rate. The cast
  // stores -3000 as its two's complement bit pattern.
  for (std::uint32_t i = 0; i < frames; ++i)
    u16((i / 20) % 2 ? 3000 : static_cast<std::uint16_t>(-3000));
}

class SoundCommands : public testing::StagingFixture {
 protected:
  SoundCommands() {
    // An ASSERT macro returns from the function and cannot be used in a constructor, hence EXPECT.
    EXPECT_TRUE(platform::audio().open(platform::AudioOutput::loopback));
    // Ties the loopback output to the scheduler, so that stepping frames in a test also moves play
    // positions and fades.
    rt.scheduler.add_audio_hook([] { platform::audio().step_frame(); });
    auto root = folder / "res";
    write_wav(root / "asset/sound/music/town.wav", 3);
    write_wav(root / "asset/sound/se/door.wav", 0.2f);
    write_wav(root / "asset/sound/se/rain.wav", 1);
    write_wav(root / "asset/sound/voice/breath.wav", 1);
    std::filesystem::create_directories(root / "asset/db");
    std::ofstream(root / "asset/db/bgm.csv") << "#<#bgm#>#\n名義,ファイル名,音量\ntown,town,\n";
    std::ofstream(root / "asset/db/se.csv")
        << "#<#se#>#\n名義,ファイル名,音量,ピッチ変更,ランダムピッチ\ndoor,door,,,\nrain,rain,,,\n";
    // Replaces the folder chosen by the script fixture and has to come before the two table loads,
    // whose paths are relative to it.
    game_settings::resources_folder = root.string();
    db::BD_CSV_GET("asset/db/bgm");
    db::BD_CSV_GET("asset/db/se");
    // The list is global and outlives a test, so it is emptied before the first command.
    sound::sound_cach_list.clear();
    sound::itizi_onryo_zero_flag = 0;
    player.mastr_VOIDE_IDLE_ID_name = "run1";
    data->now_main_play = &player;
  }
  // The scheduler goes down first, so no waiting task or audio step runs while the sound objects
  // are destroyed. The output closes last, after the objects that play on it.
  ~SoundCommands() override {
    rt.scheduler.shutdown();
    for (auto& [name, rec] : sound::sound_cach_list) rec.sound_obj.destroy();
    sound::sound_cach_list.clear();
    platform::audio().close();
  }
  // Null means that the object is gone, which the tests use to tell a deleted sound from one that
  // is only faded or lowered.
  const sound::sound_cach* obj(const std::string& name) {
    return sound::sound_cach_list.find(name);
  }

  play_text player;
};

// Channel 0 adds no number to the object name and channel 2 adds "_2"; voice loops end in "_roop"
// after that number.
TEST_F(SoundCommands, ArgumentTable) {
  struct Case {
    std::string command;
    std::string object;  // the sound object it plays on
    int dic;             // 0 music, 1 effect loops, 2 voice loops, -1 none
    int channel;
    std::string db_name;
    // The expected value is 0 without a marker, 101 for the plain idle marker and the given number
    // for the volume form, such as 30.
    int idle;
    // A fraction, not a percentage: ＠50 on an effect gives 0.5. ＠0 gives 1, so a zero there does
    // not mute.
    float volume_par;
  };
  const Case cases[] = {
      {"＄BGM＿town", "BGMプレイヤー", 0, 0, "town", 0, 1},
      {"＄BGM＿town＠2＆1", "BGMプレイヤー_1", 0, 1, "town", 0, 1},
      {"＄BGM＿town＆0％再生150", "BGMプレイヤー", 0, 0, "town", 0, 1},
      {"＄SEループ＿rain＠1＆2", "基本効果音_2", 1, 2, "rain", 0, 1},
      {"＄SEループ＿rain", "基本効果音", 1, 0, "rain", 0, 1},
      {"＄VOICEループ＿breath＆1＜アイドル＞", "基本音声_1_roop", 2, 1, "voice/breath", 101, 1},
      {"＄VOICEループ＿breath＜アイドル音量30＞", "基本音声_roop", 2, 0, "voice/breath", 30, 1},
      {"＄VOICEループ＿asset/sound/voice/breath＆3", "基本音声_3_roop", 2, 3,
       "asset/sound/voice/breath", 0, 1},
      {"＄SE＿door＠50", "play_text_se", -1, 0, "", 0, 0.5f},
      {"＄SE＿door＠0", "play_text_se", -1, 0, "", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Each row starts from empty records and no sound objects, otherwise channels of earlier rows
    // would break the checks for empty tables and for exactly one object.
    save::adv = save_adv();
    for (auto& [name, rec] : sound::sound_cach_list) rec.sound_obj.destroy();
    sound::sound_cach_list.clear();
    ASSERT_TRUE(run(c.command));
    const sound::sound_cach* o = obj(c.object);
    ASSERT_NE(o, nullptr);
    EXPECT_FLOAT_EQ(o->volume_par, c.volume_par);
    EXPECT_EQ(sound::sound_cach_list.size(), 1u);
    // The order matches the numbers in the row's dic field. With -1 no index matches, so all three
    // tables must be empty: a one-shot effect leaves no record.
    const platform::OrderedMap<int, c_temp::bgm_cls>* dics[] = {
        &save::adv.s_d.BGM_name_dic, &save::adv.s_d.se_roop_dic, &save::adv.s_d.voice_roop_dic};
    for (int d = 0; d < 3; ++d) {
      if (d != c.dic) {
        EXPECT_TRUE(dics[d]->empty()) << d;
        continue;
      }
      const c_temp::bgm_cls* r = dics[d]->find(c.channel);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->DB_name, c.db_name);
      EXPECT_EQ(r->volume, 100);
      EXPECT_EQ(r->idle_volume, c.idle);
    }
  }
}

TEST_F(SoundCommands, ChannelBookkeeping) {
  ASSERT_TRUE(run("＄BGM＿town"));
  // Copied as a string, so the second command cannot change the value it is compared with.
  std::string id = obj("BGMプレイヤー")->ID_name;
  ASSERT_TRUE(run("＄BGM＿town"));
  EXPECT_EQ(obj("BGMプレイヤー")->ID_name, id);  // the same music keeps playing

  // Both volume commands run in one block. Channel 0 goes to 60, which the object holds as 0.6;
  // channel 5 was never started, and setting its volume must not create a record.
  ASSERT_TRUE(run("＄BGM音量＿60＄BGM音量＿40＆5"));
  EXPECT_EQ(save::adv.s_d.BGM_name_dic.find(0)->volume, 60);
  EXPECT_FLOAT_EQ(obj("BGMプレイヤー")->volume_par, 0.6f);
  EXPECT_FALSE(save::adv.s_d.BGM_name_dic.contains(5));

  ASSERT_TRUE(run("＄BGMストップ＿0.5"));
  // The record goes as soon as the command has run, without waiting for the fade, so a save made
  // during the fade would not hold the music.
  EXPECT_TRUE(save::adv.s_d.BGM_name_dic.empty());
  frames(30);
  EXPECT_NE(obj("BGMプレイヤー"), nullptr);  // faded, not deleted

  ASSERT_TRUE(
      run("＄SEループ＿rain＆1＄VOICEループ＿breath＆1＄SEループ音量＿20＆1"
          "＄VOICEループ音量＿70＆1"));
  EXPECT_EQ(save::adv.s_d.se_roop_dic.find(1)->volume, 20);
  EXPECT_EQ(save::adv.s_d.voice_roop_dic.find(1)->volume, 70);
  // Ending a loop removes its object as well as its record, while stopped music keeps the object.
  // The 30 frames are 1 s, well past the fade of 0.2 s.
  ASSERT_TRUE(run("＄SEループ終了＿0.2＆1＄VOICEループ終了＿0.2＆1"));
  EXPECT_TRUE(save::adv.s_d.se_roop_dic.empty());
  EXPECT_TRUE(save::adv.s_d.voice_roop_dic.empty());
  frames(30);
  EXPECT_EQ(obj("基本効果音_1"), nullptr);
  EXPECT_EQ(obj("基本音声_1_roop"), nullptr);
}

TEST_F(SoundCommands, PlayPositions) {
  ASSERT_TRUE(run("＄BGM＿town％再生150"));
  // The number after the play marker counts hundredths of a second, so 150 starts at 1.5 s.
  EXPECT_NEAR(sound::get_time("BGMプレイヤー"), 1.5, 0.05);
  // Half a second at 30 frames per second, which moves the saved position from 1.5 to about 2.0.
  frames(15);
  // Kept in the block: ％再生0 starts there; in a later block the kept time is 0.
  ASSERT_TRUE(run("＄BGM再生保存＄BGM＿town＆1％再生0"));
  EXPECT_NEAR(sound::get_time("BGMプレイヤー_1"), 2.0, 0.1);
  EXPECT_EQ(logged("じょぞんたいむ　よびだし　"), 1u);
  ASSERT_TRUE(run("＄BGM＿town＆2％再生0"));
  EXPECT_NEAR(sound::get_time("BGMプレイヤー_2"), 0, 0.05);
  // A negative position starts the clip from its beginning.
  ASSERT_TRUE(run("＄BGM＿town＆3％再生-3"));
  EXPECT_NEAR(sound::get_time("BGMプレイヤー_3"), 0, 0.05);
}

TEST_F(SoundCommands, VoiceFileAndEndSound) {
  struct Case {
    std::string arg, file;
  };
  // A bare name gets the "voice/" folder in front, a name that already carries a path stays as it
  // is, and an empty argument stays empty instead of becoming "voice/".
  for (const Case& c : {Case{"line1", "voice/line1"}, Case{"voice/x", "voice/x"},
                        Case{"asset/sound/y", "asset/sound/y"}, Case{"", ""}}) {
    ASSERT_TRUE(run("＄音声＿" + c.arg));
    EXPECT_EQ(save::adv.s_d.onsei_file, c.file);
  }

  ASSERT_TRUE(run("＄BGM＿town＄SEループ＿rain＆2＄VOICEループ＿breath＄SE＿door"));
  // Fades all channels over 0.5 s. After 10 frames (0.33 s) the music object still exists; after
  // 25 (0.83 s) the objects are gone. Unlike the stop commands, this leaves the channel records
  // alone.
  player.end_sound(0.5f);
  frames(10);
  EXPECT_NE(obj("BGMプレイヤー"), nullptr);
  frames(15);
  EXPECT_EQ(obj("BGMプレイヤー"), nullptr);
  EXPECT_EQ(obj("基本効果音_2"), nullptr);
  EXPECT_EQ(obj("基本音声_roop"), nullptr);
  EXPECT_EQ(save::adv.s_d.BGM_name_dic.size(), 1u);  // kept for saving
  EXPECT_EQ(save::adv.s_d.se_roop_dic.size(), 1u);
  EXPECT_EQ(save::adv.s_d.voice_roop_dic.size(), 1u);
}

// Counted in frames from the first line: its end falls on 30 and the second line starts at 15 and
// ends on 45. The checks at 35 and 50 therefore show that the first restore is dropped and only
// the later one brings the loop back.
TEST_F(SoundCommands, IdleVoiceTwoQuickLines) {
  ASSERT_TRUE(run("＄VOICEループ＿breath＆1＜アイドル＞"));
  const std::string loop = "基本音声_1_roop";
  data->idle_voice(1, 0);  // first line, 1 s
  frames(1);
  EXPECT_EQ(obj(loop), nullptr);
  frames(14);
  data->idle_voice(1, 0);  // second line after 0.5 s
  frames(20);              // past the first line's end
  EXPECT_EQ(obj(loop), nullptr);
  frames(15);  // past the second's
  ASSERT_NE(obj(loop), nullptr);
  EXPECT_TRUE(save::adv.s_d.voice_roop_dic.find(1)->idle_ID_name.size() > 0);
}

TEST_F(SoundCommands, IdleVoiceVolumeAndTextWithoutVoice) {
  ASSERT_TRUE(run("＄VOICEループ＿breath＜アイドル音量30＞＄VOICEループ音量＿50"));
  // With an idle volume the loop object stays and is only turned down, where the plain marker
  // removes it until the restore.
  data->idle_voice(1, 0);
  frames(1);
  EXPECT_FLOAT_EQ(obj("基本音声_roop")->volume_par, 0.15f);  // 30 % of 50 %
  data->idle_voice(0, 1);                                    // a text without voice: back at once
  EXPECT_FLOAT_EQ(obj("基本音声_roop")->volume_par, 0.5f);
  EXPECT_TRUE(save::adv.s_d.voice_roop_dic.find(0)->idle_ID_name.empty());
}

TEST_F(SoundCommands, IdleVoiceDroppedByARestartOrAStop) {
  ASSERT_TRUE(run("＄VOICEループ＿breath＆1＜アイドル＞"));
  data->idle_voice(0.5f, 0);
  // The pending restore belongs to the run that was current when it began, so a changed ID makes
  // it end without starting the loop. 30 frames are 1 s, past the 0.5 s line.
  player.mastr_VOIDE_IDLE_ID_name = "run2";  // the player restarted
  frames(30);
  EXPECT_EQ(obj("基本音声_1_roop"), nullptr);

  // The player keeps "run2" from here on, so the ID no longer changes during the wait and only the
  // missing record can prevent the restore.
  ASSERT_TRUE(run("＄VOICEループ終了＿0＆1＄VOICEループ＿breath＆1＜アイドル＞"));
  frames(5);
  data->idle_voice(0.5f, 0);
  ASSERT_TRUE(run("＄VOICEループ終了＿0＆1"));  // the script stopped the loop meanwhile
  frames(30);
  EXPECT_EQ(obj("基本音声_1_roop"), nullptr);
}

TEST_F(SoundCommands, IdleVoiceEndsWithItsPlayer) {
  // Held on the heap so that the player can be destroyed while the restore is still waiting; the
  // fixture's own player lives until the end of the test.
  auto gone = std::make_unique<play_text>();
  gone->mastr_VOIDE_IDLE_ID_name = "run1";
  data->now_main_play = gone.get();
  ASSERT_TRUE(run("＄VOICEループ＿breath＆1＜アイドル＞"));
  data->idle_voice(0.5f, 0);
  // Cleared before the player is destroyed, since the interpreter was given a plain pointer that
  // does not keep it alive.
  data->now_main_play = nullptr;
  gone.reset();
  frames(30);
  EXPECT_EQ(obj("基本音声_1_roop"), nullptr);
}

}  // namespace
}  // namespace grotto
