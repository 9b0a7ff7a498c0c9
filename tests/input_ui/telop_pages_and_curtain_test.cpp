// Telops: splitting and cleaning the blocks, blocks shown one under the other, page breaks by
// marker and by the lower limit, ending, and the curtain behind the captions.
#include <gtest/gtest.h>

#include "input_ui/telop.hpp"
#include "widget_fixture.hpp"

namespace grotto::testing {
namespace {

class Telop : public WidgetFixture {
 protected:
  static std::string caption(int i) { return "テロップ表示表示一覧_" + std::to_string(i); }
  // Goes on to the next block: a press ends the fade-in, a second one the wait.
  void next() {
    key("Z");
    frames(3);
    key("Z");
    frames(3);
  }
};

TEST_F(Telop, BlocksAreCleanedOfOneOuterLineBreakAndEveryMarkedRunOfALine) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"\nB", "B"},
      {"A\n", "A"},
      {"\n\nA\n\n", "\nA\n"},
      {"＃改ページ＃\nX", "\nX"},
      {"a＃x＃b＃y＃c", "ac"},
      {"a＃x\nb＃c", "a＃x\nb＃c"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(telop::kaigyou_seiri(c.in), c.out) << c.in;
}

TEST_F(Telop, BlocksShowOneUnderTheOtherAndWaitForThePlayer) {
  telop t(0);
  t.print_mozi = "A＃キー入力＃\nB";
  auto showing = t.main();
  frames(3);
  ASSERT_EQ(t.print_list, (std::vector<std::string>{"A", "\nB"}));
  EXPECT_EQ(text_of(caption(1)), "A");
  EXPECT_FALSE(exists(caption(2)));
  float h = pic_get().size(caption(1), 0, 1).y;
  EXPECT_FLOAT_EQ(point(caption(1), 0).y, 500);
  EXPECT_FLOAT_EQ(point(caption(1), 0).x, 400);
  EXPECT_EQ(pic_get().layer_no(caption(1), 0, 0), t.layer_no_kiso + 102);
  next();
  EXPECT_EQ(text_of(caption(2)), "B");
  EXPECT_FLOAT_EQ(point(caption(2), 0).y, 500 - h - 32);
  EXPECT_FALSE(showing.done());
  next();
  EXPECT_TRUE(showing.done());
  EXPECT_TRUE(exists(caption(1)));  // captions stay until end
  EXPECT_FLOAT_EQ(t.end(0.5f), 0.5f);
  frames(20);
  EXPECT_FALSE(exists(caption(1)));
  EXPECT_FALSE(exists(caption(2)));
}

TEST_F(Telop, PageMarkerClearsPausesAndKeepsTheLineBreakAfterIt) {
  telop t(0);
  t.print_mozi = "A＃キー入力＃＃改ページ＃\nX";
  auto showing = t.main();
  frames(3);
  next();
  EXPECT_FALSE(exists(caption(1)));  // cleared at once
  EXPECT_FALSE(exists(caption(2)));  // during the pause
  frames(30);
  ASSERT_TRUE(exists(caption(2)));
  EXPECT_EQ(text_of(caption(2)), "\nX");
  EXPECT_FLOAT_EQ(point(caption(2), 0).y, 500);  // the top of the new page
  next();
  EXPECT_TRUE(showing.done());
}

TEST_F(Telop, ABlockBelowTheLowerLimitStartsANewPage) {
  // A caption's height h decides: 500 - zurasi_y + h below 100 clears first.
  telop probe(0);
  probe.print_mozi = "X";
  auto measuring = probe.main();
  frames(3);
  float h = pic_get().size(caption(1), 0, 1).y;
  next();
  ASSERT_TRUE(measuring.done());
  probe.mozi_syokika(0);
  ASSERT_GT(h, 0);

  struct Case {
    float over;  // zurasi_y beyond the last placed value
    float y;     // where the caption goes
  } cases[] = {{0, 100 - h}, {1, 500}};
  for (const Case& c : cases) {
    telop t(0);
    t.pic_name_kiso = "別";
    t.print_mozi = "X";
    t.zurasi_y = 500 + h - 100 + c.over;
    auto showing = t.main();
    frames(3);
    if (c.over > 0) {
      EXPECT_FALSE(exists("別表示一覧_1"));  // cleared, pausing
      EXPECT_FLOAT_EQ(t.zurasi_y, 0);
      frames(30);
    }
    ASSERT_TRUE(exists("別表示一覧_1")) << c.over;
    EXPECT_NEAR(point("別表示一覧_1", 0).y, c.y, 1e-3) << c.over;
    next();
    EXPECT_TRUE(showing.done());
    t.mozi_syokika(0);
  }
}

TEST_F(Telop, CurtainLiesUnderTheCaptionsAndGoesWithAnmakuEnd) {
  telop t(0);
  auto none = t.anmaku_end(0.5f);
  EXPECT_TRUE(none.done());  // no curtain: at once
  EXPECT_FLOAT_EQ(t.anmaku_end_syori(0.5f), 0);

  auto laying = t.anmaku(0.5f);
  EXPECT_EQ(t.usiro_anmaku_pic_name, "テロップ表示_後ろ暗幕");
  EXPECT_EQ(pic_get().layer_no(t.usiro_anmaku_pic_name, 0, 0), t.layer_no_kiso + 10);
  int n = frames_until_done(laying, 40);
  EXPECT_NEAR(n, 18, 1);  // 0.5 s + 0.1 s
  platform::Vec3 corner = point(t.usiro_anmaku_pic_name, 4);
  EXPECT_FLOAT_EQ(corner.x, -20);
  EXPECT_FLOAT_EQ(corner.y, -20);

  auto removing = t.anmaku_end(0.5f);
  EXPECT_TRUE(t.usiro_anmaku_pic_name.empty());
  n = frames_until_done(removing, 40);
  EXPECT_NEAR(n, 18, 1);
  EXPECT_FALSE(exists("テロップ表示_後ろ暗幕"));
}

TEST_F(Telop, EmptyTextIsOneEmptyCaptionThatStillWaits) {
  telop t(0);
  auto showing = t.main();
  frames(5);
  EXPECT_EQ(t.print_list.size(), 1u);
  EXPECT_TRUE(exists(caption(1)));
  EXPECT_FALSE(showing.done());
  next();
  EXPECT_TRUE(showing.done());
}

}  // namespace
}  // namespace grotto::testing
