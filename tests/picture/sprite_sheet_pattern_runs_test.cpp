// Sprite-sheet runs of the animation engine: planned durations in the handle, the order of the
// cells over passes, the least plain time per cell under acceleration, thinning, the
// end-of-effect mark, skipping to the end, empty and emptied lists, takeover and stops, and the
// loop guard.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "picture/pic_move.hpp"
#include "timed_fixture.hpp"

namespace grotto {
namespace {

using pic_move::chk_syori_move;
using pic_move::pattern_set_one;

class SheetRuns : public testing::TimedFixture {
 protected:
  SheetRuns() { add_picture("asset/pic/sheet", 100, 10, {255, 255, 255, 255}); }

  // A sheet picture cut into `columns` x 1 cells.
  void sheet(const std::string& name, int columns) {
    picture::print(name, "asset/pic/sheet", 1);
    picture::pattern(name, 1, 1, columns, 1);
  }

  int cell(const std::string& name) { return entry(name).now_pattern_x; }

  static pic_move::pattern_set request(std::vector<pattern_set_one> cells, int kaisu) {
    pic_move::pattern_set r;
    *r.pattern_list = std::move(cells);
    r.kaisu = kaisu;
    return r;
  }

  static std::vector<pattern_set_one> cells(int count, float sec, float saitei = 0) {
    std::vector<pattern_set_one> out;
    for (int i = 1; i <= count; ++i) out.emplace_back(i, 1, sec, saitei, 0);
    return out;
  }

  bool runs(const std::string& name, const pic_move::handle& h, int totyu = 0) {
    return chk_syori_move(name, h, totyu, 1000).kekka;
  }

  // The cells shown, one entry per change, until the run ends (at most `limit` frames).
  std::vector<int> play(const std::string& name, const pic_move::handle& h, int limit = 600) {
    std::vector<int> shown{cell(name)};
    for (int f = 0; f < limit && runs(name, h); ++f) {
      frames(1);
      if (cell(name) != shown.back()) shown.push_back(cell(name));
    }
    return shown;
  }
};

TEST_F(SheetRuns, PlannedDurationsAtReturnThenTheCellsOfEachPass) {
  sheet("s", 3);
  pic_move::handle h = pic_move::pattern("s", request(cells(3, 0.1f), 2));
  EXPECT_NEAR(h->yotei_syori_sec, 0.3f, 1e-5);
  EXPECT_NEAR(h->yotei_syori_sec_SUM, 0.6f, 1e-5);
  EXPECT_EQ(h->pic_name, "s");
  EXPECT_EQ(h->iD_name, entry("s").ID_name);
  EXPECT_TRUE(runs("s", h));
  EXPECT_EQ(play("s", h), (std::vector<int>{1, 2, 3, 1, 2, 3}));
  cls_temp::bool_kekka k = chk_syori_move("s", h, 0, 1000);
  EXPECT_FALSE(k.kekka);
  EXPECT_EQ(k.kekka_id, 1);

  // Each cell stays its time: the run took one frame after registration plus six cells.
  sheet("s", 3);
  h = pic_move::pattern("s", request(cells(3, 0.1f), 2));
  int f = 0;
  while (runs("s", h)) {
    frames(1);
    ++f;
  }
  EXPECT_EQ(f, 1 + 6 * updates_until(0.1f, dt()));
  // An endless run plans no total.
  EXPECT_EQ(pic_move::pattern("s", request(cells(3, 0.1f), 0))->yotei_syori_sec_SUM, 0);
}

TEST_F(SheetRuns, LeastPlainTimeHoldsUnderStrongAccelerationUnlessNegative) {
  sub::kasoku = 100;
  for (float saitei : {0.3f, -1.0f}) {
    SCOPED_TRACE(saitei);
    sheet("s", 2);
    pic_move::pattern_set r = request({{1, 1, 0.5f, saitei, 0}, {2, 1, 0.5f, saitei, 0}}, 1);
    r.modosi_NO_flag = 1;  // no frame after registration
    pic_move::pattern("s", r);
    if (saitei < 0) {
      EXPECT_EQ(cell("s"), 2);  // both cells within the starting frame
      continue;
    }
    int f = 0;
    while (cell("s") == 1 && f < 100) {
      frames(1);
      ++f;
    }
    EXPECT_EQ(f, updates_until(0.3f, dt()));
  }
  sub::kasoku = 1;
}

TEST_F(SheetRuns, ThinningUnderStrongAccelerationOnly) {
  struct Row {
    float kasoku;
    int kasoku_OK_flag;
    std::vector<int> shown;
  };
  const Row rows[] = {
      {100, 1, {1, 4, 7, 10}},
      {2, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {100, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kasoku);
    sub::kasoku = row.kasoku;
    sheet("s", 10);
    pic_move::pattern_set r = request(cells(10, 0.1f), 1);
    r.pattan_tobasi = 3;
    r.kasoku_OK_flag = row.kasoku_OK_flag;
    pic_move::handle h = pic_move::pattern("s", r);
    EXPECT_EQ(play("s", h), row.shown);
  }
  sub::kasoku = 1;
}

TEST_F(SheetRuns, EndOfEffectCellEndsWaitsWithTheFlagOnly) {
  sheet("s", 4);
  std::vector<pattern_set_one> list = cells(4, 0.1f);
  list[2].eff_syuuryo_flag = 1;
  pic_move::handle h = pic_move::pattern("s", request(list, 1));
  while (cell("s") < 3) {
    ASSERT_TRUE(runs("s", h));
    cls_temp::bool_kekka k = chk_syori_move("s", h, 1, 1000);
    EXPECT_TRUE(k.kekka);
    EXPECT_EQ(k.kekka_id, 0);
    frames(1);
  }
  while (runs("s", h)) {
    cls_temp::bool_kekka k = chk_syori_move("s", h, 1, 1000);
    EXPECT_FALSE(k.kekka);
    EXPECT_EQ(k.kekka_id, 2);
    frames(1);
  }
  EXPECT_EQ(cell("s"), 4);
  // The mark stays with the record: (false, 2) with the flag even after the run ended.
  EXPECT_EQ(chk_syori_move("s", h, 1, 1000).kekka_id, 2);
}

TEST_F(SheetRuns, SkipEndFlagShowsTheLastCellAtOnceForFiniteRunsOnly) {
  sheet("s", 4);
  pic_move::handle h = pic_move::pattern("s", request(cells(4, 1), 2));
  frames(3);
  EXPECT_EQ(cell("s"), 1);
  h->SKIP_END_FLAG = 1;
  frames(1);
  EXPECT_EQ(cell("s"), 4);
  EXPECT_FALSE(runs("s", h));

  sheet("s", 4);
  pic_move::handle endless = pic_move::pattern("s", request(cells(4, 1), 0));
  endless->SKIP_END_FLAG = 1;
  frames(3);
  EXPECT_EQ(cell("s"), 1);
  EXPECT_TRUE(runs("s", endless));
}

TEST_F(SheetRuns, EmptyAndEmptiedListsEndTheRunAsFinished) {
  sheet("s", 3);
  pic_move::handle none = pic_move::pattern("s", request({}, 1));
  EXPECT_EQ(lines_containing("エラー、パターン乗せて違ないよs"), 1u);
  EXPECT_FALSE(runs("s", none));
  EXPECT_EQ(g::main_mono->count(), 0u);

  // Emptied during its reservation delay: it registers, then reports finished.
  pic_move::pattern_set r = request(cells(3, 0.1f), 0);
  r.yoyaku_delay_sec = 0.2f;
  pic_move::handle reserved = pic_move::pattern("s", r);
  r.pattern_list->clear();  // the caller's copy shares the list with the run
  frames(updates_until(0.2f, dt()) + 1);
  EXPECT_FALSE(runs("s", reserved));
  ASSERT_TRUE(data("s").syori_move->contains(reserved->dic_title));
  EXPECT_EQ(data("s").syori_move->find(reserved->dic_title)->get()->ID_str, "");

  // Emptied while an endless run plays.
  pic_move::pattern_set loop = request(cells(3, 0.1f), 0);
  pic_move::handle h = pic_move::pattern("s", loop);
  frames(20);
  EXPECT_TRUE(runs("s", h));
  loop.pattern_list->clear();
  frames(updates_until(0.1f, dt()) + 1);
  EXPECT_FALSE(runs("s", h));
  EXPECT_EQ(g::main_mono->count(), 0u);
}

TEST_F(SheetRuns, NewerRunsAndStopsEndARunAtTheEndOfItsCell) {
  sheet("s", 4);
  pic_move::handle first = pic_move::pattern("s", request(cells(4, 0.5f), 0));
  frames(3);
  pic_move::handle second = pic_move::pattern("s", request({{4, 1, 0.5f, 0, 0}}, 0));
  frames(1);
  EXPECT_FALSE(runs("s", first));
  EXPECT_TRUE(runs("s", second));
  frames(2);
  EXPECT_EQ(cell("s"), 4);

  // Only the empty kind word stops a pattern; the cell shown stays.
  pic_move::stop("s", "移動カラー透明", "", 0);
  EXPECT_TRUE(runs("s", second));
  pic_move::stop("s", "", "", 0);
  EXPECT_FALSE(runs("s", second));
  frames(updates_until(0.5f, dt()) + 1);
  EXPECT_EQ(cell("s"), 4);
  EXPECT_EQ(g::main_mono->count(), 0u);
}

TEST_F(SheetRuns, LoopGuardEndsCellsThatNeverLetAFramePass) {
  sub::kasoku = 100;
  sheet("s", 2);
  pic_move::pattern_set r = request({{1, 1, 0.1f, -1, 0}, {2, 1, 0.1f, -1, 0}}, 0);
  r.modosi_NO_flag = 1;
  pic_move::handle h = pic_move::pattern("s", r);
  EXPECT_EQ(lines_containing("むげんるーぷ1000vs1000"), 1u);
  EXPECT_EQ(g::main_mono->count(), 0u);
  EXPECT_FALSE(runs("s", h));
  sub::kasoku = 1;
}

}  // namespace
}  // namespace grotto
