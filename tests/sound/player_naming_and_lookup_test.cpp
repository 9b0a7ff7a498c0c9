/*
 * Checks how a sound request turns into a named player: which name it gets, which file and pitch
 * its table row yields, and when the player goes away. The tests request a sound, then look the
 * player up by name and compare its fields with the live source. Names are the keys of one shared
 * list, so reusing a name replaces its player, and several loops rely on that to start afresh
 * under "p".
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/sound/sound_fixture.hpp"

namespace grotto::test {
namespace {

using PlayerNaming = SoundTest;

TEST_F(PlayerNaming, TwoUnnamedEffectsGetTheBaseNameAndANumberedOne) {
  const std::string first = sound::se("決定");
  const std::string second = sound::se("決定");
  EXPECT_EQ(first, "基本効果音");
  // rfind with position 0 is a prefix test; the assertion stops here on a mismatch, before stoi
  // could throw on text that holds no number.
  ASSERT_EQ(second.rfind("基本効果音 ", 0), 0u) << second;
  const int n = std::stoi(second.substr(std::string("基本効果音 ").size()));
  EXPECT_GE(n, 0);
  EXPECT_LE(n, 99);
  EXPECT_EQ(sound::sound_cach_list.size(), 2u);
  // Insertion order.
  EXPECT_EQ(sound::sound_cach_list.keys(), (std::vector<std::string>{first, second}));
}

TEST_F(PlayerNaming, ATakenExplicitNameReplacesTheOldPlayerAtOnce) {
  sound::se("ループ", "チャンネル", 1);
  // The handle and the id are copied before the second request, because afterwards the name leads
  // to the new player.
  const auto old_audio = player("チャンネル")->audio;
  const std::string old_id = player("チャンネル")->ID_name;
  EXPECT_EQ(sound::se("決定", "チャンネル"), "チャンネル");
  ASSERT_NE(player("チャンネル"), nullptr);
  EXPECT_NE(player("チャンネル")->ID_name, old_id);
  EXPECT_EQ(sound::sound_cach_list.size(), 1u);
  EXPECT_EQ(old_audio.gain(), 0.f);  // silent at once
  frames(3);                         // the old object is destroyed two frames later
  EXPECT_FALSE(old_audio.valid());
  // One source above the baseline is the new effect; the replaced one no longer counts.
  EXPECT_EQ(platform::audio().live_sources(), baseline_sources + 1);
}

TEST_F(PlayerNaming, FreeNamesFromGetSoundName) {
  EXPECT_EQ(sound::get_sound_name("x"), "x");
  sound::se("ループ", "x", 1);
  const std::string n = sound::get_sound_name("x");
  EXPECT_EQ(n.rfind("x_", 0), 0u);
  // The name handed back is free at that moment: asking for it does not create a player.
  EXPECT_FALSE(sound::chk(n));
  EXPECT_EQ(sound::get_sound_name("").rfind("sound_", 0), 0u);
}

struct PathCase {
  const char* row;
  const char* file_path;  // "" : nothing plays
  const char* line;       // the debug line written, "" for none
  int err_flag;
};

// Each row is requested as a loop under "p". A playable row must give the resolved path without
// extension and write no log line; a failing row must give an empty name, leave no player and
// write its message.
TEST_F(PlayerNaming, PathResolutionAndTableRows) {
  const PathCase cases[] = {
      {"決定", "asset/sound/se/abc", "", 0},
      {"別フォルダ", "asset/sound/x/abc", "", 0},
      {"存在しない行", "", "音声再生ＤＢのデータがありません「存在しない行」", 0},
      {"ないファイル", "", "サウンドファイルがないよ;「asset/sound/se/nofile」", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // Emptied for each row, since the line count below would otherwise include messages of earlier
    // rows.
    log.clear();
    const std::string name = sound::se(c.row, "p", 1);
    if (std::string(c.file_path).empty()) {
      EXPECT_EQ(name, "");
      EXPECT_FALSE(sound::chk("p"));
    } else {
      ASSERT_EQ(name, "p");
      EXPECT_EQ(player("p")->file_path, c.file_path);
      EXPECT_EQ(player("p")->file_name, "abc");
      EXPECT_NEAR(player("p")->length, 0.5f, 1e-3f);
      EXPECT_EQ(player("p")->type, 1);
      // Frees the name, so that the next row's check for an absent "p" cannot be met by this
      // player.
      sound::del("p");
    }
    if (std::string(c.line).empty()) {
      EXPECT_EQ(log.lines().size(), 0u);
    } else {
      EXPECT_TRUE(logged(c.line, c.err_flag));
    }
  }
}

TEST_F(PlayerNaming, TablePitchAndRandomPitch) {
  struct Case {
    const char* row;
    std::vector<float> allowed;
  } cases[] = {
      {"決定", {1.f}},
      {"ピッチ", {1.5f}},
      {"一つのランダム", {1.f}},  // one value without "＿" adds nothing
      {"二つのランダム", {1.5f, 1.25f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // The random row may give either value in a round, so each result is checked for membership in
    // the allowed set, and the source must carry the same pitch as the player.
    for (int i = 0; i < 6; ++i) {
      sound::se(c.row, "p", 1);
      const float pitch = player("p")->pitch;
      bool found = false;
      for (float a : c.allowed) found = found || std::fabs(pitch - a) < 1e-5f;
      EXPECT_TRUE(found) << pitch;
      EXPECT_FLOAT_EQ(player("p")->audio.pitch(), pitch);
    }
  }
}

TEST_F(PlayerNaming, TimeIsClampedToTheClip) {
  sound::se("ループ", "p", 1);
  struct Case {
    float asked, expected;
  } cases[] = {{0.25f, 0.25f}, {5.f, 0.499f}, {-1.f, 0.f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    // No frame passes between the seek and the reading, so the loop cannot move the position: 5 s
    // comes back as about 0.499, just inside the clip, and -1 as 0.
    sound::time("p", c.asked);
    EXPECT_NEAR(sound::get_time("p"), c.expected, 1e-3f);
  }
  EXPECT_EQ(sound::get_time("ない"), 0.f);
}

TEST_F(PlayerNaming, VoicesPlayOnTheirChannelAndEndAfterTheirLength) {
  EXPECT_EQ(sound::voice_path_saisei(""), "");
  EXPECT_EQ(sound::voice_DB("あ"), "基本音声");
  ASSERT_NE(player("基本音声"), nullptr);
  EXPECT_EQ(player("基本音声")->file_path, "asset/sound/voice/a");
  EXPECT_FLOAT_EQ(gain("基本音声"), 0.6f);
  // Eight frames are 0.27 s, short of the 0.3 s voice; twelve are 0.4 s, past its length plus one
  // frame.
  frames(8);
  EXPECT_TRUE(sound::chk("基本音声"));
  frames(4);  // 0.3 s and one frame
  EXPECT_FALSE(sound::chk("基本音声"));
}

TEST_F(PlayerNaming, OperationsOnAbsentOrEmptyNamesDoNothing) {
  EXPECT_FALSE(sound::chk(""));
  EXPECT_FALSE(sound::chk("", ""));
  sound::del("ない");
  sound::del_one("ない");
  sound::stop("ない", 0);
  sound::pitch_ch("ない", 2);
  sound::volume_ch("ない", 1, "");
  sound::feedin("ない", 1);
  sound::feedout("ない", 1, "", 1);
  sound::bgm_stop("", 1);
  sound::bgm_saisei("", 1);
  EXPECT_EQ(sound::get_time(""), 0.f);
  EXPECT_TRUE(sound::sound_cach_list.empty());
  // Calls given a fade time must not leave a routine behind either, so the host's count stays at
  // zero.
  EXPECT_EQ(rt.host().count(), 0u);
}

}  // namespace
}  // namespace grotto::test
