/*
 * Drives the music channel through the sound calls and steps a fixed clock of 30 frames per
 * second, so a time in seconds becomes a frame count. The tests read the player's state, the gain
 * of its source and the mixed output, which shows a fade both as a number and as sound. An empty
 * player name in a request leads to the channel named in kBgm, and the tests look the player up
 * under that name afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/sound/sound_fixture.hpp"

namespace grotto::test {
namespace {

using MusicChannel = SoundTest;

const std::string kBgm = "BGMプレイヤー";

TEST_F(MusicChannel, TheSameRowTwiceDoesNotRestartAndThePositionRunsOn) {
  // The row's file cell carries an extension ("title.ogg"): the request still matches.
  EXPECT_EQ(sound::bgm("タイトル画面", "", 0.5f, 1), kBgm);
  // This handle is kept to prove that the second request leaves the same source running; a restart
  // would also pull the position back from 10/30 s.
  const auto audio = player(kBgm)->audio;
  frames(10);
  const float before = sound::get_time("");
  EXPECT_NEAR(before, 10 / 30.f, 2e-3f);
  EXPECT_TRUE(sound::chk_bgm_file("タイトル画面", ""));
  EXPECT_FALSE(sound::chk_bgm_file("洞窟", ""));
  EXPECT_FALSE(sound::chk_bgm_file("ない行", ""));

  EXPECT_EQ(sound::bgm("タイトル画面", "", 0.5f, 1), kBgm);
  EXPECT_EQ(player(kBgm)->audio, audio);
  frames(5);
  EXPECT_NEAR(sound::get_time(""), before + 5 / 30.f, 2e-3f);
  EXPECT_EQ(player(kBgm)->full_file_path, "asset/sound/music/title.ogg");
}

TEST_F(MusicChannel, FeedoutWithDeletionIsCancelledByTheSameRequest) {
  sound::bgm("タイトル画面", "", 0.5f, 1);
  frames(20);
  sound::feedout(kBgm, 1.f, "", 1);
  frames(5);
  // Five frames into a one-second fade the volume is near 0.35 * 25/30 = 0.29, so the fade is
  // under way when the repeated request arrives.
  EXPECT_LT(player(kBgm)->volume, 0.35f);
  sound::bgm("タイトル画面", "", 0.5f, 1);
  // Had the deletion stayed pending, the player would be gone by now, hence the existence check
  // before it is dereferenced.
  frames(40);  // past 1.05 s
  ASSERT_TRUE(sound::chk(kBgm));
  EXPECT_FLOAT_EQ(player(kBgm)->volume, 0.35f);
  EXPECT_FLOAT_EQ(gain(kBgm), 0.35f);
  EXPECT_TRUE(player(kBgm)->audio.is_playing());
}

TEST_F(MusicChannel, AnotherRowCutsTheOldMusicAndFadesTheNewOneIn) {
  sound::bgm("タイトル画面", "", 0.f, 1);
  EXPECT_FLOAT_EQ(gain(kBgm), 0.35f);
  const auto old_audio = player(kBgm)->audio;
  sound::bgm("洞窟", "", 0.5f, 1);
  EXPECT_EQ(old_audio.gain(), 0.f);
  EXPECT_EQ(player(kBgm)->file_path, "asset/sound/music/cave");
  const float target = 0.35f * 0.8f;  // the row's "音量" is 80
  // Starting below zero lets the first reading pass even at gain 0.
  float last = -1;
  int steps_to_target = -1;
  // The gain is read before the frame is stepped, so step 1 sees no elapsed time and a 0.5 s fade
  // (15 frames) reaches its target around step 16.
  for (int step = 1; step <= 25; ++step) {
    const float g = gain(kBgm);
    EXPECT_LE(g, target + 1e-6f);
    EXPECT_GE(g, last);
    if (steps_to_target < 0 && g >= target - 1e-6f) steps_to_target = step;
    last = g;
    frames(1);
  }
  EXPECT_GE(steps_to_target, 14);
  EXPECT_LE(steps_to_target, 16);
  EXPECT_FLOAT_EQ(gain(kBgm), target);
  EXPECT_TRUE(player(kBgm)->feed_NO.empty());  // the fade has ended
  EXPECT_FALSE(old_audio.valid());
}

TEST_F(MusicChannel, TheMixRisesOverTheFadeInAndThenHolds) {
  sound::bgm("タイトル画面", "", 0.5f, 1);
  std::vector<float> levels;
  for (int i = 0; i < 30; ++i) {
    frames(1);
    levels.push_back(platform::rms_level(platform::audio().last_frame()));
  }
  // Indices 0 to 14 are the 15 frames of the fade; index 15 is left out as the turn from rising to
  // holding.
  for (int i = 1; i < 15; ++i) EXPECT_GT(levels[i], levels[i - 1]) << i;
  const float held = levels.back();
  EXPECT_GT(held, 0.1f);
  EXPECT_LT(levels[0], held / 5);
  for (int i = 16; i < 30; ++i) EXPECT_NEAR(levels[i], held, held * 0.05f) << i;
}

TEST_F(MusicChannel, PauseWithFadeAndResume) {
  sound::bgm("タイトル画面", "", 0.f, 1);
  sound::bgm_stop("", 0.5f);
  // Ten frames are 0.33 s, inside the 0.5 s fade, so the source still plays; eight more make 0.6 s
  // and the pause has taken hold.
  frames(10);
  EXPECT_TRUE(player(kBgm)->audio.is_playing());
  frames(8);
  EXPECT_FALSE(player(kBgm)->audio.is_playing());
  EXPECT_EQ(player(kBgm)->stop_flag, 1);
  const float held = sound::get_time("");
  frames(5);
  EXPECT_FLOAT_EQ(sound::get_time(""), held);

  // A paused player asked for again resumes where it was and fades in.
  sound::bgm("タイトル画面", "", 0.5f, 1);
  EXPECT_EQ(player(kBgm)->stop_flag, 0);
  EXPECT_TRUE(player(kBgm)->audio.is_playing());
  frames(20);
  EXPECT_FLOAT_EQ(gain(kBgm), 0.35f);
  // The position runs on from the held value during the fade-in as well, so all 20 frames count.
  EXPECT_NEAR(sound::get_time(""), held + 20 / 30.f, 2e-3f);

  sound::bgm_stop("");
  EXPECT_FALSE(player(kBgm)->audio.is_playing());
  sound::bgm_saisei("");
  EXPECT_TRUE(player(kBgm)->audio.is_playing());
}

TEST_F(MusicChannel, AStartPositionAndAMissingRow) {
  sound::bgm_set set;
  set.DB_name = "洞窟";
  set.saisei_time = 1.5f;
  set.feedin_sec = 0;
  sound::bgm(set, "戦闘BGM");
  EXPECT_NEAR(sound::get_time("戦闘BGM"), 1.5f, 1e-3f);
  EXPECT_TRUE(logged("じょぞんたいむ:1.5", 0));
  // A row that is not in the table gives an empty name instead of a player name.
  EXPECT_EQ(sound::bgm("ない行", "", 0.5f, 1), "");
  EXPECT_TRUE(logged("音声再生ＤＢのデータがありません「ない行」", 0));
}

TEST_F(MusicChannel, MusicIgnoresPitchChanges) {
  sound::bgm("洞窟", "", 0.f, 1);
  sound::pitch_ch(kBgm, 2.f);
  EXPECT_FLOAT_EQ(player(kBgm)->pitch, 1.f);
  EXPECT_FLOAT_EQ(player(kBgm)->audio.pitch(), 1.f);
}

}  // namespace
}  // namespace grotto::test
