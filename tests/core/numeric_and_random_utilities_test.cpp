// Numeric, random and table utilities: the edge cases of each family and golden seeded draws.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/g_scene.hpp"
#include "core_fixture.hpp"
#include "platform/render/scene.hpp"

namespace grotto {
namespace {

// Exercises the free functions of sub:: with fixed inputs, mostly as tables of arguments and
// expected results. Seeded draws are compared value by value, while unseeded ones are checked only
// by range, by membership or by wide statistical bounds. Functions that change their arguments in
// place are followed by checks of those arguments. The pointer test also needs the scene, the
// screen size and the platform flag, which it sets through the fixture's runtime and globals.
class Utilities : public testing::CoreFixture {
 protected:
  // The list is static and outlives a test, so it is emptied to keep one test's sequences out of
  // the next.
  Utilities() { sub::ransu_list.clear(); }
};

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST_F(Utilities, BoundsNeverPassOnNanOrInfinity) {
  struct Row {
    double (*op)(double, double);
    double now, other, expected;
  };
  // Going by the results, sub::max caps now at other (7 and 5 give 5) and sub::min raises it to at
  // least other (3 and 5 give 5), the reverse of std::max and std::min. takaihou picks the higher
  // and hikuihou the lower. A NaN or infinite operand is dropped in favour of the finite one, and
  // two such operands give 0.
  const Row rows[] = {
      {sub::max, nan, 5.0, 5.0},       {sub::max, nan, nan, 0.0},
      {sub::max, 3.0, nan, 3.0},       {sub::max, inf, 5.0, 5.0},
      {sub::max, inf, -inf, 0.0},      {sub::max, 7.0, 5.0, 5.0},
      {sub::min, 3.0, 5.0, 5.0},       {sub::takaihou, 3.0, inf, 3.0},
      {sub::takaihou, 3.0, 5.0, 5.0},  {sub::hikuihou, 3.0, 5.0, 3.0},
      {sub::hikuihou, -inf, 2.0, 2.0},
  };
  for (const auto& r : rows) EXPECT_EQ(r.op(r.now, r.other), r.expected) << r.now << " " << r.other;
  EXPECT_EQ(sub::max(std::nanf(""), 5.0f), 5.0f);
  EXPECT_EQ(sub::max(9, 5), 5);
  EXPECT_EQ(sub::min(1, 5), 5);
  EXPECT_EQ(sub::zyougen(9, 5), 5);
  EXPECT_EQ(sub::kagen(1.0f, 5.0f), 5.0f);
}

TEST_F(Utilities, ArithmeticAndRings) {
  // The integer form yields whole percents, 100 / 3 = 33, where the float form keeps the fraction.
  // A zero divisor gives 0.
  EXPECT_FLOAT_EQ(sub::par(1, 3), 33);
  EXPECT_FLOAT_EQ(sub::par(1.0f, 3.0f), 33.333332f);
  EXPECT_FLOAT_EQ(sub::par(1, 0), 0);
  // The remainder takes the sign of the dividend, as % does, so it can be negative.
  EXPECT_FLOAT_EQ(sub::mod(-7, 3), -1);
  EXPECT_FLOAT_EQ(sub::mod(7.5f, 2.0f), 1.5f);
  EXPECT_DOUBLE_EQ(sub::mod(inf, 2.0), 0);
  // INT32_MIN % -1 is undefined in C++ because the quotient does not fit an int, so this pair
  // cannot go straight to the operator.
  EXPECT_FLOAT_EQ(sub::mod(INT32_MIN, -1), 0);
  EXPECT_FLOAT_EQ(sub::par_tyokusetu(200, 50), 100);
  struct Ring {
    int now, kasan, lo, hi, expected;
  };
  // Both ends belong to the ring, so 0 to 9 has ten places: 9 + 1 wraps to 0, and -25 comes back
  // as -25 + 30 = 5. Bounds given in reverse (9, 0) mean the same ring, and a ring of one place
  // always yields that place.
  for (const Ring r : {Ring{9, 1, 0, 9, 0}, Ring{0, -1, 0, 9, 9}, Ring{5, 0, 3, 3, 3},
                       Ring{25, 0, 9, 0, 5}, Ring{-25, 0, 0, 9, 5}})
    EXPECT_EQ(sub::roop_su(r.now, r.kasan, r.lo, r.hi), r.expected) << r.now << "+" << r.kasan;
  EXPECT_EQ(sub::roop_kyori(1, 8, 0, 9), 2);
  EXPECT_EQ(sub::roop_kyori(2, 2, 4, 4), 4);
  EXPECT_FLOAT_EQ(sub::kakudo({0, 0}, {0, 2}), 90);
  // The distance between the points becomes the radius: 3 and 4 give 5, and angle 0 lays it along
  // x.
  auto p = sub::kyori_kakudo_zahyou({0, 0}, {3, 4}, 0);
  EXPECT_FLOAT_EQ(p.x, 5);
  EXPECT_NEAR(p.y, 0, 1e-6);
}

TEST_F(Utilities, PlainDrawsStayInTheirBounds) {
  bool low = false, high = false;
  for (int i = 0; i < 500; ++i) {
    // The bounds are passed in reverse on purpose; both ends must still be reachable.
    int v = sub::ran(5, 1);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 5);
    low |= v == 1;
    high |= v == 5;
  }
  EXPECT_TRUE(low && high);
  EXPECT_EQ(sub::ran(3, 3), 3);
  // An empty list has no valid index, so callers must check for -1 before using the result.
  EXPECT_EQ(sub::ran_index(std::vector<int>{}), -1);
  EXPECT_TRUE(sub::hantei(100));
  EXPECT_FALSE(sub::hantei(0));
  EXPECT_EQ(sub::ran_zyunban(2), (std::vector<int>{0, 1}));
}

TEST_F(Utilities, SeededSequencesReplayAndAreShared) {
  sub::ran_seed a(7), b(7);
  std::vector<int> da, db;
  for (int i = 0; i < 10; ++i) {
    da.push_back(a.get(0, 99));
    // Drawing from a and b in turn shows that each keeps its own position: neither moves the other
    // forward.
    db.push_back(b.get(0, 99));
  }
  EXPECT_EQ(da, db);
  // Golden draws: the same on every build, because the generator's algorithm is fixed.
  EXPECT_EQ(da, (std::vector<int>{20, 99, 71, 27, 54, 53, 60, 28, 33, 39}));
  sub::ran_seed later(7);
  // ran_list is a shared pointer, so equality here means the very same list. Only the position is
  // per object, which is why later starts again with the first draw.
  EXPECT_EQ(later.ran_list, a.ran_list);
  EXPECT_EQ(later.now_iti, 0);
  EXPECT_EQ(later.get(0, 99), da[0]);
  EXPECT_EQ(a.get(4, 4), 4);
}

TEST_F(Utilities, SeededDrawScalesIntoTheRangeAndSurvivesWideRanges) {
  sub::ran_seed r(1);
  // Every entry is the highest value of a 20000-long sequence, the worst case for passing the
  // upper bound.
  auto fixed = std::make_shared<std::vector<int>>(20000, 19999);
  r.ran_list = fixed;
  EXPECT_EQ(r.get(0, 99), 99);  // step 200
  // More values than the sequence holds: the step is 1 and the result stays within the range.
  EXPECT_EQ(r.get(0, 50000), 19999);
  // Six values give a step of 20000 / 6 = 3333, and 19999 / 3333 = 6 would reach 16, so the result
  // has to be held at 15.
  EXPECT_EQ(r.get(10, 10 + 5), 15);
  // The span of this range does not fit an int, so it must be computed in a wider type.
  EXPECT_EQ(r.get(INT32_MIN, INT32_MAX), INT32_MIN + 19999);
}

TEST_F(Utilities, ShufflesAndLotteries) {
  sub::ran_seed s(3);
  auto order = sub::ran_zyunban(6, &s);
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  std::vector<std::string> items{"a", "b", "c"};
  auto shuffled = sub::ran_mozilist_zyunban(items);
  // The shuffle drains the caller's list; pass a copy if the items are still needed.
  EXPECT_TRUE(items.empty());
  EXPECT_EQ(shuffled.size(), 3u);

  std::vector<sub::hantei_hukusu_data_cls> lots;
  EXPECT_EQ(sub::hantei_hukusu(lots, -1), "");
  sub::hantei_hukusu_data("never", 0, lots);
  // The number is a weight, not a percentage: as the sole non-zero entry, 5 wins every draw.
  sub::hantei_hukusu_data("always", 5, lots);
  EXPECT_EQ(sub::hantei_hukusu(lots, 0), "");  // only a negative ran_su draws
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sub::hantei_hukusu(lots, -1), "always");
  lots = {{0, "late", 2}, {0, "first", 1}};
  lots[0].kakuritu = 1;
  lots[1].kakuritu = 1;
  // The ordered form walks "first" before "late"; with equal keys the list order is kept.
  int first = 0;
  for (int i = 0; i < 200; ++i) first += sub::hantei_hukusu_zyun(lots, -1) == "first";
  // With equal weights about 100 of 200 is expected; the limits lie some seven standard deviations
  // away, so chance failures are negligible.
  EXPECT_GT(first, 50);
  EXPECT_LT(first, 150);
}

TEST_F(Utilities, TablesPagingAndEscapes) {
  int now_page = 5, max_page = -1, max_sentaku = -1;
  // 25 items at 10 a page fill pages 0 to 2, so page 5 is pulled back to 2, whose five items have
  // indexes 0 to 4.
  sub::get_page_data(25, 10, now_page, max_page, max_sentaku, 0);
  EXPECT_EQ(max_page, 2);
  EXPECT_EQ(now_page, 2);
  EXPECT_EQ(max_sentaku, 4);
  // Mode 1 puts everything on one page: eleven items, last index 10.
  sub::get_page_data(11, 10, now_page, max_page, max_sentaku, 1);
  EXPECT_EQ(max_page, 0);
  EXPECT_EQ(max_sentaku, 10);

  sub::click_box_table main, extra;
  for (int i = 0; i < 3; ++i) main[i] = std::make_shared<sub::str_dic>();
  extra[0] = std::make_shared<sub::str_dic>();
  extra[7] = std::make_shared<sub::str_dic>();
  sub::dic_click_oya_copy(main, extra);
  // Added entries are renumbered in order from 5, so the gap in extra closes: 0 becomes 5 and 7
  // becomes 6.
  EXPECT_EQ(main.keys(), (std::vector<int>{0, 1, 2, 5, 6}));
  EXPECT_EQ(*main.find(6), *extra.find(7));  // shared, not copied

  std::string text = "＄a＃b％c＠d＆e”f’";
  sub::data_taihi(text);
  EXPECT_EQ(text, "<Kd>a<Ks>b<Kba>c<Kat>d<Kan>e<KW>f<KSN>");
  sub::taihi_modosi(text);
  EXPECT_EQ(text, "＄a＃b％c＠d＆e”f’");

  sub::str_dic record, keys;
  record["name"] = "A＆B";
  keys["name"] = "名前";
  keys["hp"] = "体力";
  // Mode 0 renames record's keys to the display names and escapes the values; mode 1 undoes both.
  // A key missing from the record still appears, with empty text.
  auto out = sub::dic_nukidasi(record, keys, 0);
  EXPECT_EQ(*out.find("名前"), "A<Kan>B");
  EXPECT_EQ(*out.find("体力"), "");
  auto back = sub::dic_nukidasi(out, keys, 1);
  EXPECT_EQ(*back.find("name"), "A＆B");

  sub::str_dic vars;
  sub::hensu_DIC_touroku(vars, "x", 0.35f);
  sub::hensu_DIC_touroku(vars, "n", 5);
  EXPECT_EQ(sub::GET_hensu_dic(vars, "x", "?"), "0.35");
  EXPECT_EQ(sub::GET_hensu_dic(vars, "n", "?"), "5");
  EXPECT_EQ(sub::GET_hensu_dic(vars, "none", "?"), "?");
}

TEST_F(Utilities, TextPicksCountersAndSwitches) {
  for (int i = 0; i < 20; ++i) {
    // The leading comma makes an empty first field, which must never be drawn.
    std::string piece = sub::ran_csv(",a,b,c", ",");
    EXPECT_TRUE(piece == "a" || piece == "b" || piece == "c") << piece;
  }
  std::string list = "a,b,c";
  // The pointer form also removes the pick together with one separator: taking b leaves "a,c".
  std::string taken = sub::ran_csv(&list, ",");
  EXPECT_EQ(list.find(taken), std::string::npos);
  EXPECT_EQ(std::count(list.begin(), list.end(), ','), 1) << list;
  EXPECT_FALSE(list.starts_with(",") || list.ends_with(",")) << list;

  sub::str_dic counters;
  sub::hensu_KASAN(counters, "n", 3);
  sub::hensu_KASAN(counters, "n", -5);
  EXPECT_EQ(*counters.find("n"), "-2");
  counters["bad"] = "abc";
  sub::hensu_KASAN(counters, "bad", 1);
  // Text that is no number counts as 0, so adding 1 gives 1.
  EXPECT_EQ(*counters.find("bad"), "1");

  using T = sub::switch_hozyo_hantei;
  // Each entry holds a text, a match kind and an order. Kind 1 matches at the start, so 攻撃 fails
  // on 通常攻撃; kind -1 needs the whole text. The plain form takes the first match in the list, the
  // zyun form the one with the lowest order, hence 終了 (1) before 攻撃 (2).
  const std::vector<T> tests = {{"攻撃", 1, 2}, {"終了", 2, 1}, {"通常", -1, 0}, {"中", 0, 3}};
  struct Row {
    const char* text;
    const char* plain;
    const char* ordered;
  };
  const Row rows[] = {
      {"攻撃終了", "攻撃", "終了"},
      {"通常", "通常", "通常"},
      {"真ん中", "中", "中"},
      {"なにもない", "defoltoooin", "defoltoooin"},
      {"通常攻撃", "defoltoooin", "defoltoooin"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(sub::switch_hozyo(r.text, tests), r.plain) << r.text;
    EXPECT_EQ(sub::switch_hozyo_zyun(r.text, tests), r.ordered) << r.text;
  }
}

TEST_F(Utilities, PointerMapsThroughTheMainCamera) {
  // The camera's view keeps the 720-unit height and follows the window's shape, so on a wider
  // or narrower window the screen's edges are not the logical screen's.
  struct Row {
    const char* shape;
    int w, h;
    float px, py;  // pointer in drawable pixels, y up
    float x, y;    // expected game point, before the desktop's lowering by 5
  };
  // For 1280x800 a pixel is 720 / 800 = 0.9 units and the left edge lies at (1280 - 1152) / 2 =
  // 64, so the right edge is 64 + 1280 * 0.9 = 1216.
  const Row rows[] = {
      {"16:9", 2560, 1440, 1001, 401, 501, 201},   // 500.5 and 200.5 rounded up
      {"16:9", 1280, 720, 333, 719, 333, 719},     // a pixel is a unit: nothing drifts
      {"16:10", 1280, 800, 0, 400, 64, 360},       // 1152 units across: 64 cut each side
      {"16:10", 1280, 800, 1280, 0, 1216, 0},      // the right edge
      {"16:10", 1920, 1200, 960, 1200, 640, 720},  // the top centre
      {"4:3", 1024, 768, 0, 0, 160, 0},            // 960 units across: 160 cut each side
      {"4:3", 1024, 768, 1024, 384, 1120, 360},    // the right edge
  };
  platform::Scene& sc = platform::scene();
  g::camera_m = platform::make_main_camera(sc);
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.shape) + " " + std::to_string(r.w) + "x" + std::to_string(r.h));
    rt.input.set_screen_size(r.w, r.h);
    rt.input.set_pointer(r.px, r.py);
    auto p = sub::mouse_zahyou();
    EXPECT_FLOAT_EQ(p.x, r.x);
    EXPECT_FLOAT_EQ(p.y, r.y - 5);
    EXPECT_FLOAT_EQ(p.z, -9.9f);  // 0.1 in front of the camera
  }
  d::andoro_flag = 1;  // no lowering on Android
  rt.input.set_screen_size(1280, 720);
  rt.input.set_pointer(100, 200);
  EXPECT_FLOAT_EQ(sub::mouse_zahyou().y, 200);
  // g::camera_m is not reassigned, so the lookup below has to notice that its camera is gone.
  sc.destroy(g::camera_m);

  // No camera in the scene: the logical screen scaled to the window.
  d::andoro_flag = 0;
  rt.input.set_screen_size(2560, 1440);
  rt.input.set_pointer(1001, 401);
  auto p = sub::mouse_zahyou();
  EXPECT_FLOAT_EQ(p.x, 501);
  EXPECT_FLOAT_EQ(p.y, 201 - 5);
}

}  // namespace
}  // namespace grotto
