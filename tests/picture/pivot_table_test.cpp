// Pivots: the content offsets of sprites and half-scale frames for every number, the stored
// position staying the pivot point, mirrored pictures placed the other way round, text layout
// pivots with their children kept in the rect, special-text pieces, and raw images with and
// without their raw image.
#include <gtest/gtest.h>

#include "layout_fixture.hpp"
#include "picture/picture_detail.hpp"

namespace grotto {
namespace {

using platform::Vec2;
using platform::Vec3;

class Pivots : public testing::LayoutFixture {};

struct Offset {
  int type;
  float fx, fy;  // offset of the content child in half sizes (sprites) or whole sizes (frames)
};
const Offset offsets[] = {{1, 1, -1}, {2, -1, -1}, {3, -1, 1}, {4, 1, 1}, {5, 0, -1}, {6, -1, 0},
                          {7, 0, 1},  {8, 1, 0},   {20, 0, 1}, {0, 0, 0}, {9, 0, 0}};

TEST_F(Pivots, SpriteOffsetsByHalfItsUnscaledSizeAndKeepsItsPositionAtThePivot) {
  make("s");  // 20 x 10
  pic::idou("s", 50, 60, 0, 0, 0);
  pic::size("s", 200, 200, 0, 0);
  for (const Offset& o : offsets) {
    SCOPED_TRACE(o.type);
    pic::pivot("s", o.type);
    Vec3 child = local(entry("s").pic_obj_childe);
    EXPECT_EQ(child.x, o.fx * 10);
    EXPECT_EQ(child.y, o.fy * 5);
    EXPECT_EQ(data("s").pivot, o.type);
    EXPECT_EQ(entry("s").pivot_type, o.type);
    if (o.type >= 1 && o.type <= 8) {
      EXPECT_EQ(point("s", o.type), Vec2({50, 60}));
    }
  }
}

TEST_F(Pivots, HalfScaleFrameOffsetsByItsWholeSize) {
  picture::waku_print("f", 0, 1);
  pic::size("f", 880, 74, 0, 0);
  pic::idou("f", 640, 40, 0, 0, 0);
  for (const Offset& o : offsets) {
    SCOPED_TRACE(o.type);
    pic::pivot("f", o.type);
    Vec3 child = local(entry("f").pic_obj_childe);
    // A frame's bottom-centre number 20 is no offset.
    const float fy = o.type == 20 ? 0 : o.fy;
    EXPECT_EQ(child.x, o.fx * 880);
    EXPECT_EQ(child.y, fy * 74);
    if (o.type >= 1 && o.type <= 8) {
      EXPECT_EQ(point("f", o.type), Vec2({640, 40}));
    }
  }
  // A frame at full scale offsets by half its size.
  picture::waku_print("g", 0, 0);
  pic::size("g", 300, 200, 0, 0);
  pic::pivot("g", 1);
  EXPECT_EQ(local(entry("g").pic_obj_childe), Vec3({150, -100, 0}));
}

TEST_F(Pivots, MirroredPictureIsPlacedTheOtherWayRoundAndKeepsTheNumberAsked) {
  make("m");
  pic::hanten("m", 1);
  for (auto [asked, placed] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 4}, std::pair{4, 3},
                               std::pair{5, 5}, std::pair{8, 8}}) {
    SCOPED_TRACE(asked);
    pic::pivot("m", asked);
    Vec3 child = local(entry("m").pic_obj_childe);
    EXPECT_EQ(child.x, pic_get::pivot_H(placed) * 10);
    EXPECT_EQ(child.y, pic_get::pivot_V(placed) * 5);
    EXPECT_EQ(data("m").pivot, asked);
    EXPECT_EQ(entry("m").pivot_type, asked);
  }
}

TEST_F(Pivots, TextMovesItsLayoutPivotAndTheRectTakesItsChildrenAlong) {
  picture::text_print("t", "文字", 0, 0, 0);
  platform::Node text = entry("t").pic_obj_childe;
  platform::Node piece = sc.create("piece", text);
  const Vec2 size = sc.rect_size(text);
  const struct {
    int type;
    Vec2 pivot;
  } rows[] = {{1, {0, 1}},        {2, {1, 1}},      {3, {1, 0}},    {4, {0, 0}},
              {5, {0.5f, 1}},     {6, {1, 0.5f}},   {7, {0.5f, 0}}, {8, {0, 0.5f}},
              {20, {0.5f, 0.5f}}, {0, {0.5f, 0.5f}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    pic::pivot("t", row.type);
    EXPECT_EQ(sc.pivot(text), row.pivot);
    // The child keeps its place against the rect's lower-left corner.
    Vec3 at = local(piece);
    EXPECT_FLOAT_EQ(at.x + row.pivot.x * size.x, size.x / 2);
    EXPECT_FLOAT_EQ(at.y + row.pivot.y * size.y, size.y / 2);
  }
}

TEST_F(Pivots, SpecialTextMovesItsPiecesInSlotOne) {
  make("g");
  make("g_99");
  make("g_98");
  picture::pic_cach& g = entry("g");
  g.obj_print_type = "tokusyu_text";
  g.ko_pic.insert_or_assign("g_99", "g_99");
  g.ko_pic.insert_or_assign("g_98", "g_98");
  g.data->tokusyu_text = std::make_shared<pic_data::tokusyu_text_data>();
  g.data->tokusyu_text->moto_size = {40, 20};
  g.data->tokusyu_text->moto_size_kotei_flag = 1;
  const struct {
    int type;
    float x, y;
  } rows[] = {{1, 0, 0},    {2, -40, 0},  {3, -40, 20}, {4, 0, 20},  {5, -20, 0},
              {6, -40, 10}, {7, -20, 20}, {8, 0, 10},   {0, -20, 10}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    pic::pivot("g", row.type);
    for (const char* piece : {"g_99", "g_98"}) {
      EXPECT_EQ(data(piece).x_itchizi[1], row.x);
      EXPECT_EQ(data(piece).y_itchizi[1], row.y);
      EXPECT_EQ(data(piece).x, 0);
    }
    EXPECT_EQ(data("g").pivot, row.type);
  }
}

TEST_F(Pivots, RawImageWithoutItsRawImageKeepsItsPivot) {
  platform::Node root = sc.create("raw");
  platform::Node view = sc.create("view", root);
  picture::pic_cach e =
      picture::detail::new_entry("raw", 0, "sprite_type", "type_main_camera_canvas", "sprite");
  e.group_obj = e.pic_obj = e.pic_obj_zahyou = e.pic_obj_scale = root;
  e.pic_obj_childe = view;
  e.pivot_type = 3;
  e.data->pivot = 3;
  picture::detail::add_entry(e);
  pic::pivot("raw", 1);
  EXPECT_EQ(data("raw").pivot, 3);
  EXPECT_EQ(entry("raw").pivot_type, 3);
  EXPECT_EQ(lines_containing("ぴｃ＿なめ："), 0u);

  // With its raw image (no mask sprite) the view is placed by the picture's size and the offset.
  platform::Node mask = sc.create("mask_image", root);
  sc.set_rect_size(view, {200, 100});
  camera_sub::rawImage_cach raw;
  raw.main_obj = root;
  raw.Mask_obj = mask;
  raw.Raw_obj = view;
  raw.Rawimage_zurasi = {5, 7};
  camera_sub::rawImage_cach_list.insert_or_assign("raw", raw);
  pic::pivot("raw", 1);
  EXPECT_EQ(data("raw").pivot, 1);
  EXPECT_EQ(lines_containing("ぴｃ＿なめ：raw"), 1u);
  EXPECT_EQ(local(view), Vec3({100 + 5, -50 + 7, 0}));
  // A mask sprite places the mask instead, by its own size.
  auto* image = sc.add<platform::UiImage>(mask);
  image->sprite = picture::load_sprite("asset/pic/t");
  sc.set_rect_size(mask, {60, 40});
  pic::pivot("raw", 3);
  EXPECT_EQ(local(mask), Vec3({-30, 20, 0}));
}

}  // namespace
}  // namespace grotto
