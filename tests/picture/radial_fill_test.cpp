// Radial fills: methods and origins by type with the reveal flips, start and goal taken into
// range, the amount over time (time factor, no duration), type 0 refused, the reservation during
// the delay, and the run ending when its picture is replaced or its title taken, the record
// outliving the caller's hold on it.
#include <gtest/gtest.h>

#include "layout_fixture.hpp"
#include "picture/radial.hpp"

namespace grotto {
namespace {

using platform::FillMethod;

const std::string title = "ラディカル_＄一時0_";

class Radial : public testing::LayoutFixture {
 protected:
  Radial() { add_picture("asset/pic/r", 64, 64, {255, 255, 255, 255}); }

  void image(const std::string& name) { picture::pic_image(name, "asset/pic/r", 1); }
  platform::UiImage& ui(const std::string& name) {
    return *sc.get<platform::UiImage>(entry(name).pic_obj_childe);
  }
  static std::shared_ptr<radial::set> request(int type, int hyouzi, float start, float goal,
                                              float sec) {
    auto r = std::make_shared<radial::set>();
    r->type = type;
    r->hyouzi_flag = hyouzi;
    r->start = start;
    r->goal = goal;
    r->syori_sec = sec;
    return r;
  }
  // Frames until the title is finished (the starting frame counts one).
  int run_out(const std::string& name) {
    int n = 1;
    while (*process(name, title) != "" && n < 1000) {
      frames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(Radial, TypesSetMethodOriginDirectionAndRange) {
  struct Row {
    const char* what;
    int type, siten, tokei, hyouzi;
    float start, goal;
    FillMethod method;
    int origin;
    bool clockwise;
    float full, first, last;  // amount after the first and the last frame
  };
  const float f = 1.0f / 30;
  const Row rows[] = {
      {"vertical hide", 1, 0, 0, 0, 0, 100, FillMethod::vertical, 0, true, 100, 1 - f, 0},
      {"vertical reveal flips the origin", 1, 0, 0, 1, 0, 100, FillMethod::vertical, 1, true, 100,
       f, 1},
      {"horizontal from the right", 2, 0, 0, 0, 0, 100, FillMethod::horizontal, 1, true, 100, 1 - f,
       0},
      {"horizontal reveal from the left", 2, 0, 0, 1, 0, 100, FillMethod::horizontal, 0, true, 100,
       f, 1},
      {"quarter swaps 80 and 10", 3, 2, 0, 0, 80, 10, FillMethod::radial90, 2, true, 90,
       1 - (10 + 70 * f) / 90, 1 - 80.0f / 90},
      {"quarter reveal flips the direction", 3, 0, 0, 1, 0, 90, FillMethod::radial90, 0, false, 90,
       f, 1},
      {"half counter-clockwise", 4, 3, 1, 0, 0, 180, FillMethod::radial180, 3, false, 180, 1 - f,
       0},
      {"full circle from 400 is 39", 5, 1, 0, 1, 400, 360, FillMethod::radial360, 1, false, 360,
       (39 + 321 * f) / 360, 1},
      {"negative values keep their sign", 1, 0, 0, 1, -150, 100, FillMethod::vertical, 1, true, 100,
       (-49 + 149 * f) / 100, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    image("i");
    auto r = request(row.type, row.hyouzi, row.start, row.goal, 1);
    r->siten_type = row.siten;
    r->tokeimawari_flag = row.tokei;
    radial::main("i", r);
    const platform::UiImage& img = ui("i");
    EXPECT_EQ(img.type, platform::UiImageType::filled);
    EXPECT_EQ(img.fill_method, row.method);
    EXPECT_EQ(img.fill_origin, row.origin);
    EXPECT_EQ(img.fill_clockwise, row.clockwise);
    EXPECT_EQ(r->saidai_ti, row.full);
    EXPECT_EQ(r->iti_hikanai_flag, row.hyouzi);
    EXPECT_EQ(r->siten_type, row.siten);  // the flips are the run's own
    EXPECT_NEAR(img.fill_amount, row.first, 1e-5);
    run_out("i");
    EXPECT_NEAR(img.fill_amount, row.last, 1e-5);
    EXPECT_EQ(r->syori_set.syori_title, title);
    EXPECT_EQ(r->syori_set.pic_iD_name, entry("i").ID_name);
  }
}

TEST_F(Radial, TimeFactorAndNoDuration) {
  image("a");
  radial::main("a", request(1, 1, 0, 100, 1));
  // The title is finished one frame after the update that passes the duration.
  EXPECT_EQ(run_out("a"), updates_until(1, dt()) + 1);
  image("b");
  auto fast = request(1, 1, 0, 100, 1);
  fast->time_bairitu = 2;
  radial::main("b", fast);
  EXPECT_EQ(run_out("b"), updates_until(1, dt() * 2) + 1);
  // No duration: the goal in the first frame, not 0 / 0.
  image("c");
  radial::main("c", request(1, 1, 0, 100, 0));
  EXPECT_EQ(ui("c").fill_amount, 1);
  EXPECT_EQ(run_out("c"), 2);
}

TEST_F(Radial, TypeZeroIsRefusedWithALine) {
  image("i");
  radial::main("i", request(0, 1, 0, 100, 1));
  EXPECT_EQ(lines_containing("ラジアル０番目エラー：i"), 1u);
  EXPECT_EQ(process("i", title), nullptr);
  EXPECT_EQ(g::main_mono->count(), 0u);
  radial::main("absent", request(1, 1, 0, 100, 1));
  EXPECT_EQ(g::main_mono->count(), 0u);
}

TEST_F(Radial, DelayIsAReservationUntilTheFillStarts) {
  image("i");
  auto r = request(1, 1, 0, 100, 1);
  r->delay_sec = 0.5f;
  radial::main("i", r);
  const std::string id = entry("i").ID_name;
  EXPECT_TRUE(pic::chk_yoyaku("i", id, r->syori_set.syori_name));
  EXPECT_EQ(process("i", title), nullptr);
  EXPECT_EQ(ui("i").fill_amount, 1);  // untouched while waiting
  frames(20);
  EXPECT_FALSE(pic::chk_yoyaku("i", id, r->syori_set.syori_name));
  ASSERT_NE(process("i", title), nullptr);
  EXPECT_LT(ui("i").fill_amount, 1);
}

TEST_F(Radial, ReplacedPictureAndTakenTitleEndTheRun) {
  image("i");
  radial::main("i", request(1, 1, 0, 100, 1));
  frames(5);
  image("i");  // made again under the same name
  frames(1);
  EXPECT_EQ(ui("i").fill_amount, 1);
  EXPECT_EQ(ui("i").type, platform::UiImageType::simple);
  EXPECT_EQ(process("i", title), nullptr);
  EXPECT_EQ(g::main_mono->count(), 0u);

  // A newer run takes the title; the older one stops where it is.
  auto older = request(1, 1, 0, 100, 1);
  radial::main("i", older);
  frames(3);
  radial::main("i", request(2, 1, 0, 50, 2));
  const float newer_first = ui("i").fill_amount;
  frames(1);
  EXPECT_EQ(ui("i").fill_method, FillMethod::horizontal);
  EXPECT_GT(ui("i").fill_amount, newer_first);
  EXPECT_EQ(g::main_mono->count(), 1u);
}

TEST_F(Radial, TheRunKeepsTheRecordAfterTheCallerDropsIt) {
  image("i");
  std::weak_ptr<radial::set> watch;
  {
    auto r = request(1, 1, 0, 100, 1);
    watch = r;
    radial::main("i", r);
  }
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(watch.lock()->saidai_ti, 100);
  run_out("i");
  EXPECT_EQ(ui("i").fill_amount, 1);
  frames(1);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace grotto
