// Mirroring (toggle, no change for the same state, the depth-scale sign by kind), the alpha of
// colour tags in rich text, and pattern cells through the API.
#include <gtest/gtest.h>

#include "timed_fixture.hpp"

namespace grotto {
namespace {

class Mirror : public testing::TimedFixture {};

TEST_F(Mirror, ToggleTwiceAndTheSameStateDoesNothing) {
  make("a");
  platform::Scene& sc = platform::scene();
  platform::Node rote = entry("a").pic_obj_rote;
  pic::hanten("a", 2);
  EXPECT_EQ(data("a").hanten, 1);
  EXPECT_LT(sc.local_scale(rote).z, 0);
  EXPECT_NEAR(sc.local_rotation(rote).rotate({1, 0, 0}).x, -1, 1e-5);  // half turn about y
  pic::hanten("a", 2);
  EXPECT_EQ(data("a").hanten, 0);
  EXPECT_GT(sc.local_scale(rote).z, 0);
  EXPECT_NEAR(sc.local_rotation(rote).rotate({1, 0, 0}).x, 1, 1e-5);

  // Asking for the state it has leaves the picture alone.
  sc.set_local_scale(rote, {1, 1, 5});
  pic::hanten("a", 0);
  EXPECT_EQ(sc.local_scale(rote).z, 5);
  pic::hanten(pic::names{"a", "absent"}, 1);
  EXPECT_EQ(sc.local_scale(rote).z, -5);
}

TEST_F(Mirror, ACharacterContainerTurnsItsPositionObject) {
  make("c");
  platform::Scene& sc = platform::scene();
  picture::pic_cach e = entry("c");
  e.obj_print_type = "cha_mi";
  e.pic_obj = sc.create("oya");
  picture::pic_cach_list.insert_or_assign("c", e);
  pic::hanten("c", 1);
  EXPECT_LT(sc.local_scale(e.pic_obj).z, 0);
  EXPECT_GT(sc.local_scale(e.pic_obj_rote).z, 0);
}

TEST(RichTextAlpha, ColourTagsTakeTwoHexDigits) {
  struct Row {
    const char* text;
    float alpha;
    const char* expected;
  };
  const Row rows[] = {
      {"a<color=#FF0000>b</color>c", 128, "a<color=#FF000080>b</color>c"},
      {"<color=#00FF00>x</color><color=#0000FFAA>y</color>", 5,
       "<color=#00FF0005>x</color><color=#0000FF05>y</color>"},
      {"no tags here", 128, "no tags here"},
      {"a<color=#FFF", 128, "a<color=#FFF"},            // short piece: kept
      {"a<color=#FFF>b", 128, "a<color=#FFF>b"},        // three digits: no tag head, kept
      {"a<color=#FF00FF b", 128, "a<color=#FF00FF b"},  // no ">": kept
      {"<color=#FF0000>b", 300, "<color=#FF0000FF>b"},  // clamped to 255
      {"<color=#FF0000>b", -4, "<color=#FF000000>b"},
      {"<color=#FF0000>b", 127.9f, "<color=#FF00007F>b"},  // the whole part
      {"<color=#ＡＢＣＤＥＦ>全角", 16, "<color=#ＡＢＣＤＥＦ10>全角"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(pic::richi_text_alpha(row.text, row.alpha), row.expected);
  }
}

TEST_F(Mirror, PatternCellWithTheStoredGrid) {
  add_picture("asset/pic/sheet", 256, 128, {255, 255, 255, 255});
  picture::print("s", "asset/pic/sheet", 1);
  picture::pattern("s", 1, 1, 4, 2);
  pic::pattern("s", 2, 1);
  EXPECT_EQ(entry("s").now_pattern_x, 2);
  EXPECT_EQ(entry("s").pattern_x, 4);
  const auto* r = platform::scene().get<platform::SpriteRenderer>(entry("s").pic_obj_childe);
  EXPECT_EQ(r->sprite.rect, (platform::Rect{64, 64, 64, 64}));
  pic::pattern("absent", 1, 1);
}

}  // namespace
}  // namespace grotto
