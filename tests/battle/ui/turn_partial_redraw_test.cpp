// Drawing only what changed gives the pixels of a whole redraw over a player's turn played by
// clicks: folders opened, cards chosen with their panels, a warning answered, GO and the turn's
// closing slide, every frame checked.

#include <gtest/gtest.h>

#include <cstddef>

#include "tests/battle/ui/fixture.hpp"
#include "tests/platform/render/whole_redraw.hpp"

namespace grotto {
namespace {

class TurnPartialRedraw : public testing::TurnFixture {
 protected:
  TurnPartialRedraw() {
    if (platform::scene().find_root("Main Camera").empty())
      platform::make_main_camera(platform::scene());
    renderer().invalidate();
    renderer().reset_stats();
    after_frame = [this] {
      ++drawn;
      platform::testing::WholeRedraw::Frames f = check.frame(renderer(), platform::scene());
      if (f.report.partial) ++partial;
      const std::size_t n = platform::testing::WholeRedraw::differing(f.drawn, f.whole);
      if (n > 0 && first_differing < 0) {
        first_differing = drawn;
        differing = n;
      }
    };
  }
  ~TurnPartialRedraw() override { after_frame = {}; }

  platform::testing::WholeRedraw check;
  int drawn = 0, partial = 0, first_differing = -1;
  std::size_t differing = 0;
};

TEST_F(TurnPartialRedraw, AScriptedTurnDrawsThePixelsOfAWholeRedraw) {
  start();
  place(0);
  click_result("ステップ変更＿陣営0＿ステップ位置1*");
  frames(2);
  place(1);
  place(1);  // folder 1 again, into the selected step: through the warning
  click_result("ステップ変更＿陣営0＿ステップ位置1*");
  frames(2);
  place(0);
  ASSERT_TRUE(wait_for_result("バトルスタート"));
  click_result("バトルスタート");
  for (int i = 0; i < 300 && !task.done(); ++i) frame();
  EXPECT_TRUE(task.done());
  EXPECT_EQ(first_differing, -1) << differing << " pixels differ in frame " << first_differing;
  EXPECT_GT(drawn, 100);
  EXPECT_GT(partial, drawn / 4);  // the folders, cards and panels change only parts of it
}

}  // namespace
}  // namespace grotto
