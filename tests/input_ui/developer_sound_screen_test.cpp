// The developer sound screen: the music row plays looping, its position is shown at (60, 500)
// and moved by the keys; cancel pauses the music and deletes the texts; the list form announces
// each row.
#include <gtest/gtest.h>

#include "choice_fixture.hpp"
#include "input_ui/sound_test.hpp"
#include "sound/sound.hpp"

namespace grotto::testing {
namespace {

class SoundScreen : public ChoiceFixture {
 protected:
  static constexpr const char* player = "BGMプレイヤー";
  static float position() { return sound::get_time(player); }
};

TEST_F(SoundScreen, KeysMoveThePositionAndCancelPausesAndEnds) {
  d::debag_flag = 1;
  platform::LogCapture log;
  auto screen = sound::test_list();
  EXPECT_EQ(log.count_containing("BGMちぇすとちゅう：タイトル画面"), 1u);
  frames(2);
  const sound::sound_cach* music = sound::sound_cach_list.find(player);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->file_name, "title");
  EXPECT_EQ(music->roop_flag, 1);
  EXPECT_EQ(text_of("テストNOWTIME"), "0.00");
  EXPECT_EQ(text_of("テストNOWTIME22"), "0.00");
  EXPECT_FLOAT_EQ(point("テストNOWTIME", 0).x, 60);
  EXPECT_FLOAT_EQ(point("テストNOWTIME", 0).y, 500);

  struct Case {
    const char* key;
    float to;
  } cases[] = {
      {"RightArrow", 10}, {"UpArrow", 11}, {"DownArrow", 10}, {"LeftArrow", 0},
      {"UpArrow", 1},     {"C", 0},        {"Z", 19.5f},
  };
  for (const Case& c : cases) {
    key(c.key);
    frames(1);
    if (c.to > 19) {
      EXPECT_GT(position(), 19) << c.key;  // held within the 20 s clip
    } else {
      EXPECT_NEAR(position(), c.to, 0.01) << c.key;
    }
  }
  sound::time(player, 12.345f);
  frames(1);
  EXPECT_EQ(text_of("テストNOWTIME"), "12.34");

  key("Escape");
  ASSERT_TRUE(screen.done());
  EXPECT_EQ(sound::sound_cach_list.find(player)->stop_flag, 1);
  EXPECT_FALSE(exists("テストNOWTIME"));
  EXPECT_FALSE(exists("テストNOWTIME22"));
}

}  // namespace
}  // namespace grotto::testing
