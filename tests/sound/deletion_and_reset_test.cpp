#include <gtest/gtest.h>

#include "tests/sound/sound_fixture.hpp"

namespace grotto::test {
namespace {

using Deletion = SoundTest;

// Frames after which a delayed deletion has happened: a wait ends after the first frame whose
// summed frame time exceeds it.
TEST_F(Deletion, TheLatestTicketWins) {
  struct Case {
    float first, second;
    int gone_by;  // frames
  } cases[] = {{2.f, 1.f, 31}, {1.f, 2.f, 61}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    sound::se("ループ", "p", 1);
    sound::del("p", c.first);
    sound::del("p", c.second);  // the same frame: tickets must still differ
    frames(c.gone_by - 3);
    EXPECT_TRUE(sound::chk("p"));
    frames(4);
    EXPECT_FALSE(sound::chk("p"));
    frames(40);
  }
}

TEST_F(Deletion, TicketsAreUniqueWithinOneFrame) {
  EXPECT_NE(sound::del_timer(), sound::del_timer());
}

TEST_F(Deletion, AOneShotIsDeletedAtItsEnd) {
  sound::se("短い");  // 0.2 s
  frames(5);
  EXPECT_TRUE(sound::chk("基本効果音"));
  frames(3);
  EXPECT_FALSE(sound::chk("基本効果音"));
  frames(3);
  EXPECT_EQ(platform::audio().live_sources(), baseline_sources);
}

TEST_F(Deletion, APausedOneShotCountsAsEnded) {
  sound::se("決定", "p");
  sound::stop("p", 0);
  frames(1);
  EXPECT_FALSE(sound::chk("p"));
}

TEST_F(Deletion, ADelayedEffectStartsLater) {
  sound::se("決定", "p", 0, 0.5f);
  frames(5);
  EXPECT_FALSE(player("p")->audio.is_playing());
  frames(12);
  EXPECT_TRUE(player("p")->audio.is_playing());
  frames(20);
  EXPECT_FALSE(sound::chk("p"));
}

TEST_F(Deletion, TheMixIsSilentAfterDel) {
  sound::se("ループ", "p", 1);
  frames(2);
  EXPECT_GT(mix_peak(), 0.1f);
  sound::del("p");
  frames(1);  // OpenAL ramps a gain change over the frame that follows it
  frames(1);
  EXPECT_EQ(mix_peak(), 0.f);
  frames(1);
  EXPECT_EQ(platform::audio().live_sources(), baseline_sources);
}

// The reset watch: stops the host's routines, resets the masters and the master-fade map, and
// cancels the global source (renewed one frame later).
void soft_reset() {
  g::main_mono->stop_all();
  sound::master_BGM = sound::master_SE = sound::master_VOICE = 1;
  sound::master_feed_id_dic.clear();
  g::tsk_con.cancel();
}

TEST_F(Deletion, SoftResetKeepsPlayersFreezesFadesAndLeaksNoSource) {
  sound::bgm("タイトル画面", "", 1.f, 1);
  sound::se("ループ", "p", 1);
  sound::master_feed(1, 0.f, 1.f);
  frames(10);
  const float frozen = player("BGMプレイヤー")->volume;
  const float master = sound::master_SE;
  EXPECT_LT(master, 1.f);
  sound::del("p");  // its object waits two frames to be destroyed
  soft_reset();
  frames(1);
  g::tsk_con = platform::CancellationSource();
  frames(10);
  EXPECT_FLOAT_EQ(sound::master_SE, 1.f);
  EXPECT_TRUE(sound::master_feed_id_dic.empty());
  ASSERT_TRUE(sound::chk("BGMプレイヤー"));
  EXPECT_FLOAT_EQ(player("BGMプレイヤー")->volume, frozen);
  EXPECT_EQ(platform::audio().live_sources(), baseline_sources + 1);
}

TEST_F(Deletion, OneShotsWhoseWatchTheResetStoppedGoAtTheNextPlayer) {
  sound::se("ループ", "loop", 1);
  for (const char* name : {"a", "b", "c"}) sound::se("短い", name);  // 0.2 s each
  frames(1);
  soft_reset();
  frames(1);
  g::tsk_con = platform::CancellationSource();
  frames(10);  // ended, but no watch is left to delete them
  EXPECT_TRUE(sound::chk("a"));
  sound::se("決定", "next");
  EXPECT_FALSE(sound::chk("a"));
  EXPECT_FALSE(sound::chk("b"));
  EXPECT_FALSE(sound::chk("c"));
  EXPECT_TRUE(sound::chk("loop"));  // a loop has no end to wait for
  EXPECT_TRUE(sound::chk("next"));
  frames(3);
  EXPECT_EQ(platform::audio().live_sources(), baseline_sources + 2);
}

}  // namespace
}  // namespace grotto::test
