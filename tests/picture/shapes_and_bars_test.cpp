// Drawn shapes: boxes and circles with and without the test colour, the default record's box,
// lines and their colours (a box refuses them), colour numbers, and gauges with their fill,
// frame and background at once and over time.
#include <gtest/gtest.h>

#include "layout_fixture.hpp"

namespace grotto {
namespace {

using platform::Color;
using platform::Vec2;

class Shapes : public testing::LayoutFixture {};

// Only test colour 1 gives a visible shape, with alpha 100. The value 2 behaves like 0, so the
// setting is not a plain non-zero test.
TEST_F(Shapes, BoxesAndCirclesAreInvisibleUnlessTheTestColourIsAsked) {
  struct Row {
    int box_test_col;
    Color col;
  };
  for (Row row : {Row{0, {0, 0, 0, 0}}, Row{1, {0, 200, 0, 100}}, Row{2, {0, 0, 0, 0}}}) {
    SCOPED_TRACE(row.box_test_col);
    dorrow::dorrow_set z;
    z.x = 30;
    z.y = 40;
    z.size_x = 120;
    z.size_y = 60;
    z.pivot = 3;
    z.box_test_col = row.box_test_col;
    dorrow::pic_box("b", z, 5, 10);
    dorrow::pic_en("e", z, 5, 10);
    for (const char* name : {"b", "e"}) {
      EXPECT_EQ(pic::get.col255(name, 0), row.col);
      // The given x and y are where the chosen pivot lies, so the same pivot number has to read
      // back (30, 40) whatever the size.
      EXPECT_TRUE(near(point(name, 3), {30, 40}));
      EXPECT_TRUE(near(pic::get.size(name, 0, 1), {120, 60}));
      EXPECT_EQ(data(name).layer_no, 5);
    }
    EXPECT_EQ(data("b").file_name, "click_square");
    EXPECT_EQ(data("e").file_name, "carcle");
  }
  // The default record: a 1 x 1 box whose top-left corner is the origin.
  dorrow::pic_box("d", dorrow::dorrow_set(0), 0, 10);
  EXPECT_EQ(pic::get.size("d", 0, 1), Vec2({1, 1}));
  EXPECT_EQ(point("d", 1), Vec2({0, 0}));
  EXPECT_EQ(data("d").pivot, 1);
}

// The numbers give a colour with alpha 0, which leaves the opacity to the user of the colour. Both
// 6 and the out-of-range -1 come out black.
TEST_F(Shapes, ColourNumbers) {
  const struct {
    int type;
    Color col;
  } rows[] = {{0, {255, 255, 255, 0}}, {1, {255, 0, 0, 0}},   {2, {100, 195, 0, 0}},
              {3, {0, 145, 255, 0}},   {4, {230, 230, 0, 0}}, {5, {150, 0, 250, 0}},
              {6, {0, 0, 0, 0}},       {-1, {0, 0, 0, 0}}};
  for (const auto& row : rows) EXPECT_EQ(dorrow::color_type(row.type), row.col) << row.type;
  // The record constructors take a colour number and spread it into R, G and B: 0 is white, 1 is
  // red.
  dorrow::bar_set bar(0);
  dorrow::bar_set_waku frame(1);
  EXPECT_EQ(Color({bar.R, bar.G, bar.B, 0}), Color({255, 255, 255, 0}));
  EXPECT_EQ(Color({frame.R, frame.G, frame.B, 0}), Color({255, 0, 0, 0}));
  // The default frame thickness; the gauge test's inner corner and size follow from it.
  EXPECT_EQ(frame.waku_size_x, 2);
}

// The kind recorded in the cache entry decides whether a gradient is accepted, so the line's type
// strings are checked before its colours.
TEST_F(Shapes, LinesTakeTheirGradientAndOtherKindsRefuseIt) {
  dorrow::dorrow_set z;
  z.x = 10;
  z.y = 20;
  z.syuten_x = 300;
  z.syuten_y = 400;
  dorrow::pic_line("l", z, 50, 4);
  const picture::pic_cach& e = entry("l");
  EXPECT_EQ(e.obj_type, "sprite_line");
  EXPECT_EQ(e.obj_oya_type, "sprite_line");
  const auto* line = sc.get<platform::LineRenderer>(e.group_obj);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->start, platform::Vec3({10, 20, 0}));
  EXPECT_EQ(line->end, platform::Vec3({300, 400, 0}));
  EXPECT_EQ(line->start_width, 4);
  EXPECT_EQ(line->end_width, 4);
  // Line colours run from 0 to 1, not to 255 as the picture colours do.
  dorrow::pic_line_color("l", {1, 0, 0, 1}, {0, 0, 1, 0.5f});
  EXPECT_EQ(line->start_color, Color({1, 0, 0, 1}));
  EXPECT_EQ(line->end_color, Color({0, 0, 1, 0.5f}));
  // The entry reference and renderer pointer above were taken from the first line, so they are not
  // used after this call.
  dorrow::pic_line("l", z, 50, 4);  // made again: one picture
  std::size_t roots = 0;
  // Adds 1 for each root node named "l"; a line left over from the first drawing would make it 2.
  for (platform::Node n : sc.roots()) roots += sc.name(n) == "l";
  EXPECT_EQ(roots, 1u);

  box("b", 0, 0, 10, 10, 1, 0);
  // A refusal writes one log line, leaves the box's colour as it was and adds no line renderer.
  Color before = pic::get.col255("b", 0);
  dorrow::pic_line_color("b", {1, 0, 0, 1}, {1, 0, 0, 1});
  EXPECT_EQ(lines_containing("タイプ違うsprite_type"), 1u);
  EXPECT_EQ(pic::get.col255("b", 0), before);
  EXPECT_EQ(sc.get<platform::LineRenderer>(entry("b").group_obj), nullptr);
  // An absent name is passed over silently, so the log must not grow, unlike with the box.
  const std::size_t lines = d::d_data_list.size();
  dorrow::pic_line_color("absent", {1, 0, 0, 1}, {1, 0, 0, 1});
  EXPECT_EQ(d::d_data_list.size(), lines);
}

// The fill's slot is the percentage held within 0 to 100, minus 100: 150 gives 0, -20 gives -100,
// 40 gives -60. A frame 2 thick moves the inner corner from (100, 200) to (102, 198), as y falls
// downwards, and cuts 20 x 15 to 16 x 11.
TEST_F(Shapes, GaugeFillsBoundedWithFrameAndBackground) {
  struct Row {
    float parsent;
    bool waku, haikei;
    float slot;                     // x scale slot 1 of the fill
    Vec2 inner_corner, inner_size;  // of fill and background
  };
  const Row rows[] = {
      {150, false, false, 0, {100, 200}, {20, 15}},
      {-20, false, true, -100, {100, 200}, {20, 15}},
      {40, true, true, -60, {102, 198}, {16, 11}},
      {100, true, false, 0, {102, 198}, {16, 11}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.parsent);
    clear_pictures();
    dorrow::bar_set set(2);
    set.pic_name = "g";
    set.parsent = row.parsent;
    set.x = 100;
    set.y = 200;
    set.layer_no = 10;
    if (row.waku) set.waku = std::make_shared<dorrow::bar_set_waku>(0);
    if (row.haikei) set.haikei = std::make_shared<dorrow::bar_set_waku>(5);
    dorrow::bar(set);

    // The expected order of names is data picture, frame, fill, background, with the optional ones
    // left out. The call writes this list into the caller's record.
    std::vector<std::string> made{"g"};
    if (row.waku) made.push_back("g_わく");
    made.push_back("g_表示用");
    if (row.haikei) made.push_back("g_背景");
    EXPECT_EQ(set.pic_name_list, made);
    EXPECT_EQ(*set.pic_name_dic.find("データ"), "g");
    EXPECT_EQ(*set.pic_name_dic.find("メイン"), "g_表示用");
    EXPECT_EQ(set.pic_name_dic.contains("枠"), row.waku);
    EXPECT_EQ(set.pic_name_dic.contains("背景"), row.haikei);

    // The picture under the gauge's own name carries the data and has alpha -255; the visible fill
    // is the separate one checked next.
    EXPECT_EQ(data("g").color255_a, -255);
    EXPECT_EQ(pic::get.col255("g_表示用", 0), Color({100, 195, 0, 255}));
    EXPECT_EQ(data("g_表示用").bairitu_x_itchizi[1], row.slot);
    // Frame, background and fill take the requested layer and the two above it: 10, 11 and 12. The
    // fill therefore covers the background.
    EXPECT_EQ(data("g_表示用").layer_no, 12);
    // The top-left corner stays put at any percentage, so the fill shrinks towards the left.
    EXPECT_TRUE(near(point("g_表示用", 1), row.inner_corner));
    // The slot adds to a base of 100: at 40 percent inside a frame the width is 16 * (100 - 60) /
    // 100 = 6.4, with the height unchanged.
    EXPECT_TRUE(near(pic::get.size("g_表示用", 0, 1),
                     {row.inner_size.x * (100 + row.slot) / 100, row.inner_size.y}));
    if (row.waku) {
      EXPECT_EQ(pic::get.col255("g_わく", 0), Color({255, 255, 255, 255}));
      EXPECT_EQ(data("g_わく").layer_no, 10);
      // The frame keeps the full outer size; the inset applies to fill and background.
      EXPECT_TRUE(near(pic::get.size("g_わく", 0, 1), {20, 15}));
    }
    if (row.haikei) {
      EXPECT_EQ(pic::get.col255("g_背景", 0), Color({150, 0, 250, 255}));
      EXPECT_EQ(data("g_背景").layer_no, 11);
      EXPECT_TRUE(near(point("g_背景", 1), row.inner_corner));
      EXPECT_TRUE(near(pic::get.size("g_背景", 0, 1), row.inner_size));
    }
  }
}

TEST_F(Shapes, GaugeActionChangesTheFillOverTime) {
  dorrow::bar_set set(1);
  set.pic_name = "g";
  dorrow::bar(set);
  set.parsent = 40;
  dorrow::bar_action(set, 1, 0.5f);
  // The reference is held across frames, which works because the action changes the existing fill
  // picture rather than drawing a new one.
  const float& slot = data("g_表示用").bairitu_x_itchizi[1];
  frames(10);
  EXPECT_EQ(slot, 0);  // still in its delay
  frames(20);
  EXPECT_LT(slot, 0);
  // Between the starting 0 and the -60 that stands for 40 percent, so the change is gradual.
  EXPECT_GT(slot, -60);
  frames(40);
  EXPECT_EQ(slot, -60);

  // This record was never passed to bar, so it names no pictures for the action to work on.
  dorrow::bar_set unmade(0);
  dorrow::bar_action(unmade, 0, 0);  // no gauge: nothing
}

}  // namespace
}  // namespace grotto
