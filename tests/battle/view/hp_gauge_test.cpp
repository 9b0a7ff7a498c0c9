// The HP and dark gauges: fill shape, amount and colour by percentage (a table), the dark gauge's
// range, shapes set only on change, the trail over unaccelerated time ending one frame after it,
// a newer run taking over, and a maximum of 0.
#include <gtest/gtest.h>

#include <memory>

#include "battle/view/hp_gazi.hpp"
#include "core/sub.hpp"
#include "picture/picture.hpp"
#include "platform/render/scene.hpp"
#include "tests/picture/timed_fixture.hpp"

namespace grotto {
namespace {

using platform::FillMethod;

class HpGauge : public testing::TimedFixture {
 protected:
  HpGauge() {
    add_picture("asset/pic/g", 200, 200, {255, 255, 255, 255});
    picture::pic_image("main", "asset/pic/g", 1);
    picture::pic_image("back", "asset/pic/g", 1);
    picture::pic_image("dark", "asset/pic/g", 1);
  }
  platform::UiImage& ui(const std::string& name) {
    return *platform::scene().get<platform::UiImage>(entry(name).pic_obj_childe);
  }
  std::shared_ptr<hp_gazi> hp() { return std::make_shared<hp_gazi>(0, "main", "back"); }
};

TEST_F(HpGauge, PercentagesGiveShapeAmountAndColour) {
  struct Row {
    int hp;
    FillMethod method;
    int origin;
    float amount;
    platform::Color col;
  };
  const platform::Color red{255, 0, 0, 1}, yellow{230, 230, 0, 1}, green{89, 227, 175, 1};
  const Row rows[] = {
      {40, FillMethod::radial360, 3, 0.668f, yellow}, {50, FillMethod::radial360, 3, 0.75f, green},
      {25, FillMethod::radial360, 3, 0.545f, red},    {26, FillMethod::radial360, 3, 0.5532f, yellow},
      {0, FillMethod::radial360, 3, 0.34f, red},      {100, FillMethod::horizontal, 1, 1, green},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.hp);
    auto g = hp();
    g->start(100, 100, r.hp, 0);
    EXPECT_EQ(ui("main").fill_method, r.method);
    EXPECT_EQ(ui("main").fill_origin, r.origin);
    EXPECT_NEAR(ui("main").fill_amount, r.amount, 1e-4);
    EXPECT_EQ(g->now_color.r, r.col.r);
    EXPECT_EQ(g->now_color.g, r.col.g);
    EXPECT_EQ(g->now_color.b, r.col.b);
  }
  // 50.5 of 100 (101 of 200) is horizontal at 0.505.
  auto g = hp();
  g->start(200, 200, 101, 0);
  EXPECT_EQ(ui("main").fill_method, FillMethod::horizontal);
  EXPECT_NEAR(ui("main").fill_amount, 0.505f, 1e-4);
}

TEST_F(HpGauge, TheDarkGaugeIgnoresItsMaximum) {
  auto g = std::make_shared<hp_gazi>(1, "dark", "");
  g->start(7, 0, 0, 3);
  EXPECT_EQ(ui("dark").fill_method, FillMethod::radial360);
  EXPECT_EQ(ui("dark").fill_origin, 1);
  EXPECT_NEAR(ui("dark").fill_amount, 0.185f, 1e-5);
  g->start(7, 0, 100, 3);
  EXPECT_NEAR(ui("dark").fill_amount, 0.9f, 1e-5);
}

TEST_F(HpGauge, TheTrailFollowsOverUnacceleratedTimeAndEndsAFrameLater) {
  auto g = hp();
  sub::kasoku = 10;  // acceleration does not shorten the trail
  g->start(100, 100, 40, 1);
  EXPECT_NEAR(ui("main").fill_amount, 0.668f, 1e-4);
  EXPECT_EQ(ui("back").fill_method, FillMethod::horizontal);
  const float first = ui("back").fill_amount;
  EXPECT_LT(first, 1);
  EXPECT_GT(first, 0.95f);
  const int n = updates_until(1, dt());
  frames(n - 2);
  EXPECT_GT(ui("back").fill_amount, 0.668f + 1e-3f);
  frames(1);
  EXPECT_NEAR(ui("back").fill_amount, 0.668f, 1e-4);
  EXPECT_EQ(ui("back").fill_method, FillMethod::radial360);
}

TEST_F(HpGauge, ANewerRunTakesOverFromItsOwnStart) {
  auto g = hp();
  g->start(100, 100, 20, 2);
  frames(10);
  g->start(100, 80, 60, 2);
  // The trail starts again at 80 (horizontal 0.8), not where the first run had got to.
  EXPECT_NEAR(ui("back").fill_amount, 0.8f, 0.01f);
  frames(200);
  EXPECT_NEAR(ui("back").fill_amount, (20 * 0.5f + 50) / 100, 1e-4);  // 60 %: the newer goal
}

TEST_F(HpGauge, AMaximumOfZeroDrawsNothingLeft) {
  auto g = hp();
  g->start(0, 10, 10, 0);
  EXPECT_NEAR(ui("main").fill_amount, 0.34f, 1e-5);
  EXPECT_NEAR(ui("back").fill_amount, 0.34f, 1e-5);
  EXPECT_EQ(g->now_color.r, 255);
}

}  // namespace
}  // namespace grotto
