// Effect animations from the animation table: rows the table lacks, the delayed appearance of
// one_anime, the row's passes under main and one pass under one_anime, and which of the row's
// and the placement's styles each applies.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/db.hpp"
#include "picture/effect_anime.hpp"
#include "timed_fixture.hpp"

namespace grotto {
namespace {

// The table row has three cells and three passes. Both numbers matter: a single pass shows 1, 2,
// 3, and three passes show nine changes. The table is global, so the constructor replaces it whole
// and the destructor empties it.
class Effects : public testing::TimedFixture {
 protected:
  Effects() {
    add_picture("asset/pic/anime_pic/fx", 90, 30, {255, 255, 255, 255});
    cls_db::anime a;
    a.full_path = "asset/pic/anime_pic/fx";
    a.x_bunkatu = 3;
    a.roop_kaisu = 3;
    a.size_x = a.size_y = 100;
    a.color = {255, 255, 255, 1};
    // One entry per cell, numbered from 1, each shown for 0.1 s.
    for (int i = 1; i <= 3; ++i) a.pattern_set_list.emplace_back(i, 1, 0.1f, 0.0f, 0);
    db::DB_anime = {};
    db::DB_anime["三回"] = a;
  }
  ~Effects() override { db::DB_anime = {}; }

  int cell(const std::string& name) { return entry(name).now_pattern_x; }
  bool runs(const std::string& name, const pic_move::handle& h) {
    return pic_move::chk_syori_move(name, h, 0, 1000).kekka;
  }
  // Records the cell at the start and then each change until the handle's animation ends. Equal
  // cells in a row count once, and the limit of 600 frames keeps an endless animation from hanging
  // the test.
  std::vector<int> play(const std::string& name, const pic_move::handle& h) {
    std::vector<int> shown{cell(name)};
    for (int f = 0; f < 600 && runs(name, h); ++f) {
      frames(1);
      if (cell(name) != shown.back()) shown.push_back(cell(name));
    }
    return shown;
  }
  float shown_alpha(const std::string& name) { return pic::get.col255(name, 0).a; }
};

TEST_F(Effects, RowsTheTableLacksMakeNoPictureAndAHandlePastItsEnd) {
  effect_anime anime;
  // A text is told once per scene: each row starts afresh.
  auto afresh = [](pic_move::handle h) {
    // Without this, the same text would be logged for the first row only and the count of 3 below
    // would fail.
    d::forget_told_errors();
    return h;
  };
  pic_move::handle handles[] = {
      afresh(effect_anime::main("m", "ない", 5, 1)),
      afresh(anime.one_anime("ない", "o", 5, 0, 0, 0.5f, 1, {})),
      afresh(effect_anime::kani_anime("ない", "k", 5, 1)),
  };
  for (const pic_move::handle& h : handles) {
    // Even an unknown row gives a usable handle, already marked as ended, so a caller waiting on
    // it does not wait forever.
    ASSERT_TRUE(h);
    EXPECT_EQ(h->eff_syuuryo_flag, 1);
  }
  EXPECT_EQ(lines_containing("アニメDBにないよ！！！"), 3u);
  EXPECT_TRUE(picture::pic_cach_list.empty());
  EXPECT_FALSE(runs("m", handles[0]));
  EXPECT_EQ(g::main_mono->count(), 0u);
}

TEST_F(Effects, MainLoopsTheRowsPassesAndOneAnimePlaysOnce) {
  pic_move::handle m = effect_anime::main("m", "三回", 5, 1);
  EXPECT_EQ(entry("m").pattern_x, 3);
  // The step from 3 back to 1 is a change of cell, so three passes of three cells give nine
  // entries. kani_anime leaves the row's pass count aside.
  EXPECT_EQ(play("m", m), (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3}));

  pic_move::handle k = effect_anime::kani_anime("三回", "k", 7, 1);
  EXPECT_EQ(pic::get.layer_no("k", 0, 0), 7);
  EXPECT_EQ(play("k", k), (std::vector<int>{1, 2, 3}));
}

TEST_F(Effects, OneAnimeIsHiddenUntilItsDelayThenAnimates) {
  effect_anime anime;
  pic_move::handle h = anime.one_anime("三回", "fx", 5, 100, 50, 0.5f, 1, {});
  ASSERT_TRUE(pic::chk("fx"));
  EXPECT_EQ(shown_alpha("fx"), 0);
  EXPECT_EQ(pic::get.zahyou("fx", 0, 0, 0, 0, 1).x, 100);
  EXPECT_EQ(pic::get.zahyou("fx", 0, 0, 0, 0, 1).y, 50);
  const int delay = updates_until(0.5f, dt());
  for (int f = 1; f < delay; ++f) {
    frames(1);
    EXPECT_EQ(shown_alpha("fx"), 0) << f;
    // The cell has to stay on 1 during the delay; otherwise part of the single pass would be over
    // before the picture is seen.
    EXPECT_EQ(cell("fx"), 1) << f;
  }
  frames(1);
  EXPECT_EQ(shown_alpha("fx"), 255);
  EXPECT_EQ(play("fx", h), (std::vector<int>{1, 2, 3}));
}

TEST_F(Effects, OneAnimeAppliesTheRowsAndThePlacementsStylesMainNeither) {
  cls_db::anime& row = *db::DB_anime.find("三回");
  row.size_x = 50;
  row.size_y = 40;
  row.rol = 90;
  // The row holds colour and alpha twice, as text and as value, so the test sets both forms to
  // match.
  row.color_str = "255＿0＿0";
  row.color = {255, 0, 0, 1};
  row.alpha_str = "128";
  row.alpha = 128;

  auto place = std::make_shared<effect_anime::one_anime_data>();
  place->layer_no = 3;
  place->size_flag = 1;
  place->size_x = 10;
  place->size_y = 20;
  place->rol_flag = 1;
  place->rol = 15;
  place->hanten_flag = 1;
  effect_anime anime;
  anime.one_anime("三回", "fx", place);
  pic_data& d = data("fx");
  // The row's 50 x 40 goes into the base scale and the placement's 10 x 20 into temporary slot 1,
  // so neither overwrites the other.
  EXPECT_EQ(d.bairitu_x, 50);
  EXPECT_EQ(d.bairitu_y, 40);
  EXPECT_EQ(d.bairitu_x_itchizi[1], 10);
  EXPECT_EQ(d.bairitu_y_itchizi[1], 20);
  EXPECT_EQ(d.rol_z, 0);  // the row's angle turns the content object only
  EXPECT_EQ(d.rol_z_itchizi[1], 15);
  EXPECT_EQ(d.color255_r, 255);
  EXPECT_EQ(d.color255_g, 0);
  EXPECT_EQ(d.color255_a, 128);
  EXPECT_EQ(d.hanten, 1);
  // Turning the x axis by the object's rotation shows the angle without reading it back: 90
  // degrees takes (1, 0, 0) to (0, 1, 0).
  platform::Vec3 x_axis =
      platform::scene().local_rotation(entry("fx").pic_obj_childe).rotate({1, 0, 0});
  EXPECT_NEAR(x_axis.x, 0, 1e-5);
  EXPECT_NEAR(x_axis.y, 1, 1e-5);

  // A placement's own colour and alpha win over the row's.
  place->color_flag = 1;
  place->col = {0, 0, 200, 1};
  place->alfa_flag = 1;
  place->a = 60;
  anime.one_anime("三回", "fx", place);
  EXPECT_EQ(data("fx").color255_b, 200);
  EXPECT_EQ(data("fx").color255_r, 0);
  EXPECT_EQ(data("fx").color255_a, 60);

  // The same row, still at 50 x 40, red, half transparent and turned, is played through main,
  // which must show 100 percent, white, opaque and unturned.
  effect_anime::main("m", "三回", 5, 1);
  pic_data& m = data("m");
  EXPECT_EQ(m.bairitu_x, 100);
  EXPECT_EQ(m.color255_g, 255);
  EXPECT_EQ(m.color255_a, 255);
  platform::Vec3 m_axis =
      platform::scene().local_rotation(entry("m").pic_obj_childe).rotate({1, 0, 0});
  EXPECT_NEAR(m_axis.x, 1, 1e-5);
}

}  // namespace
}  // namespace grotto
