/*
 * Checks how a player's level, its database factor and the master of its kind multiply into the
 * gain, and how fades, direct changes and the mute act on them. Each test starts players by name,
 * changes levels, advances frames where a fade is involved, and compares the stored level with the
 * resulting gain. The default levels behind the expected numbers are 0.35 for effects and music
 * and 0.6 for voices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/sound/sound_fixture.hpp"

namespace grotto::test {
namespace {

using Volumes = SoundTest;

// The gain is level × database factor × master. The second row gives 0.5 × 0.5 × 0.5 = 0.125, and
// the last, with the default music level, 0.35 × 0.8 × 1 = 0.28.
TEST_F(Volumes, VolumeChMultipliesLevelFactorsAndMaster) {
  sound::se("半分", "se", 1);  // database factor 0.5
  sound::voice_path_saisei("a", "voice", 1);
  sound::bgm("洞窟", "music", 0.f, 1);  // database factor 0.8
  struct Case {
    const char* name;
    float volume;
    float* master;
    float master_value;
    float expected_level;
    float expected_gain;
  } cases[] = {
      {"se", 1.f, &sound::master_SE, 1.f, 1.f, 0.5f},
      {"se", 0.5f, &sound::master_SE, 0.5f, 0.5f, 0.125f},
      {"voice", -1.f, &sound::master_VOICE, 1.f, 0.6f, 0.6f},  // -1: the "voice_DB" level
      {"voice", 1.f, &sound::master_VOICE, 0.25f, 1.f, 0.25f},
      {"music", 1.f, &sound::master_BGM, 0.5f, 1.f, 0.4f},
      {"music", -1.f, &sound::master_BGM, 1.f, 0.35f, 0.28f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.volume));
    *c.master = c.master_value;
    sound::volume_ch(c.name, c.volume, "");
    EXPECT_FLOAT_EQ(player(c.name)->volume, c.expected_level);
    EXPECT_NEAR(gain(c.name), c.expected_gain, 1e-6f);
    *c.master = 1;
  }
}

TEST_F(Volumes, TagMinusOneKeepsAFadeAndTheEmptyTagEndsIt) {
  sound::se("ループ", "p", 1);
  sound::feedin("p", 1.f);
  frames(3);
  // The two -1 values differ in meaning: the volume asks for the default level, the tag leaves the
  // running fade alone. The level therefore stays below 0.35 afterwards.
  sound::volume_ch("p", -1, "-1");
  frames(3);
  EXPECT_FALSE(player("p")->feed_NO.empty());
  EXPECT_LT(player("p")->volume, 0.35f);
  sound::volume_ch("p", 0.2f, "");
  // Further frames show that no leftover fade step overwrites the 0.2.
  frames(5);
  EXPECT_FLOAT_EQ(player("p")->volume, 0.2f);
  EXPECT_TRUE(player("p")->feed_NO.empty());
}

TEST_F(Volumes, FeedoutDuringFeedinStartsFromTheLevelReached) {
  sound::se("ループ", "p", 1);
  sound::feedin("p", 1.f);
  // The call to feedin already takes the first step, so nine frames make ten: 0.35 × 10 / 30 is
  // about 0.117.
  frames(9);  // ten steps of the fade-in
  const float reached = player("p")->volume;
  EXPECT_NEAR(reached, 0.35f * 10 / 30, 1e-3f);
  sound::feedout("p", 1.f);
  EXPECT_NEAR(player("p")->volume, reached * (1 - 1 / 30.f), 1e-4f);
  frames(1);
  EXPECT_LT(player("p")->volume, reached);
  // Runs past the 30 steps of the fade; the exact comparison with 0 demands that the last step
  // lands on the target without a remainder.
  frames(35);
  EXPECT_EQ(player("p")->volume, 0.f);
  EXPECT_EQ(gain("p"), 0.f);
}

TEST_F(Volumes, AFadeOfZeroSecondsSetsItsTargetWithoutNaN) {
  const float saved = g::flame_time;
  // With a duration of 0 as well, progress computed as elapsed over duration would be 0 / 0, which
  // is NaN.
  g::flame_time = 0;  // the first frame of a run may report no frame time
  sound::se("ループ", "p", 1);
  sound::feedin("p", 0.f);
  sound::master_feed(1, 0.5f, 0.f);
  EXPECT_FALSE(std::isnan(player("p")->volume));
  EXPECT_FLOAT_EQ(player("p")->volume, 0.35f);
  EXPECT_FLOAT_EQ(sound::master_SE, 0.5f);
  g::flame_time = saved;
  frames(2);
  EXPECT_TRUE(player("p")->feed_NO.empty());
  EXPECT_NEAR(gain("p"), 0.175f, 1e-6f);
}

TEST_F(Volumes, UnderALoweredMasterNewEffectsAndVolumeChAllGetHalfTheGain) {
  sound::master_SE = 0.5f;
  sound::se("ループ", "p", 1);
  EXPECT_NEAR(gain("p"), 0.175f, 1e-6f);
  // The second argument picks the kind, 1 for effects and 0 for music. The stored level stays 0.8;
  // the master enters only the gain, 0.8 × 0.5 = 0.4.
  sound::volume_ch_all(0.8f, 1);
  EXPECT_NEAR(gain("p"), 0.4f, 1e-6f);
  EXPECT_FLOAT_EQ(player("p")->volume, 0.8f);
}

TEST_F(Volumes, VolumeChAllChangesOnlyItsKind) {
  sound::se("ループ", "se", 1);
  sound::bgm("洞窟", "music", 0.f, 1);
  sound::feedin("se", 1.f);
  sound::feedin("music", 1.f);
  sound::volume_ch_all(-1, 0);  // music: the "bgm" level; its fade ends
  EXPECT_TRUE(player("music")->feed_NO.empty());
  EXPECT_FALSE(player("se")->feed_NO.empty());
  EXPECT_FLOAT_EQ(player("music")->volume, 0.35f);
  // Half of the default 0.35, not of the small level the fade had reached, and the fade stays
  // registered.
  sound::vlome_par_change_kobetu("se", 50);
  EXPECT_NEAR(gain("se"), 0.175f, 1e-6f);
  EXPECT_FALSE(player("se")->feed_NO.empty());
}

TEST_F(Volumes, MasterLevels) {
  sound::se("ループ", "p", 1);
  // 3 is no valid kind: the call logs an error and leaves master and gain as they were.
  sound::master_volume_ch(3, 0.1f, "");
  EXPECT_TRUE(logged("マスタータイプエラー", 1));
  EXPECT_FLOAT_EQ(sound::master_SE, 1.f);
  EXPECT_FLOAT_EQ(gain("p"), 0.35f);
  sound::master_volume_ch(1, 0.5f, "");
  EXPECT_FLOAT_EQ(gain("p"), 0.175f);

  // A master fade, ended early by a direct change with the empty tag.
  sound::master_feed(1, 0.f, 1.f);
  frames(10);
  EXPECT_LT(sound::master_SE, 0.5f);
  EXPECT_GT(sound::master_SE, 0.f);
  sound::master_volume_ch(1, 1.f, "");
  frames(5);
  EXPECT_FLOAT_EQ(sound::master_SE, 1.f);
  EXPECT_FLOAT_EQ(gain("p"), 0.35f);
}

TEST_F(Volumes, MuteOfAllSoundAffectsNewEffectsAndMusicOnly) {
  sound::se("ループ", "old", 1);
  sound::all_sound_zero();
  EXPECT_EQ(gain("old"), 0.f);
  sound::se("ループ", "new", 1);
  EXPECT_EQ(gain("new"), 0.f);
  sound::bgm("洞窟", "", 0.5f, 1);
  // Twenty frames are about 0.67 s, longer than the 0.5 passed to bgm, so the zero gain comes from
  // the mute and not from a fade still near its start.
  frames(20);
  EXPECT_EQ(gain("BGMプレイヤー"), 0.f);
  sound::voice_path_saisei("a", "voice", 1);
  EXPECT_FLOAT_EQ(gain("voice"), 0.6f);
  sound::all_sound_zero_kaizyo();
  EXPECT_FLOAT_EQ(gain("new"), 0.35f);
  EXPECT_FLOAT_EQ(gain("old"), 0.35f);
}

TEST_F(Volumes, GlobalLevelsAreReadFromTheSaveAndANonNumberIsSilence) {
  save::g.data("se", 0.5f);
  EXPECT_FLOAT_EQ(sound::get_groval_vol(1), 0.5f);
  EXPECT_FLOAT_EQ(sound::get_groval_vol(2), 0.6f);
  // An unknown kind falls back to 0.35, whereas a stored value that is no number gives 0.
  EXPECT_FLOAT_EQ(sound::get_groval_vol(7), 0.35f);
  save::g.data("bgm", std::string("loud"));
  EXPECT_EQ(sound::get_groval_vol(0), 0.f);
}

}  // namespace
}  // namespace grotto::test
