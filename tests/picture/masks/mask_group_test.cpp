// The simple mask group: members hang inside the group's sorting group as masks (own drawing
// hidden) or as content shown inside or outside them; made twice under one name it is one group
// again, the first one's members gone with it.
#include <gtest/gtest.h>

#include "picture/masks/kani_mask_group_cls.hpp"
#include "tests/picture/layout_fixture.hpp"

namespace grotto {
namespace {

class MaskGroup : public testing::LayoutFixture {};

TEST_F(MaskGroup, MembersHangInsideTheGroupsSortingGroup) {
  cls_temp::kani_mask_group_cls group("組", 5);
  const picture::pic_cach& g = entry("組");
  EXPECT_NE(sc.get<platform::SortingGroup>(g.pic_obj), nullptr);
  EXPECT_EQ(sc.local_scale(g.group_obj).x, 1);
  EXPECT_EQ(pic::get.col255("組", 0).a, 0);

  box("窓", 100, 100, 50, 50, 0, 6);
  box("中身", 100, 100, 80, 80, 0, 7);
  box("外", 100, 100, 80, 80, 0, 3);
  group.add_mask("窓", 0.3f);
  group.add("中身", 0);
  group.add("外", 1);
  group.add("中身", 2);  // listed once; another type leaves the interaction
  EXPECT_EQ(group.pic_name_list, (std::vector<std::string>{"窓", "中身", "外"}));
  for (const char* name : {"窓", "中身", "外"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(sc.parent(entry(name).group_obj), entry("組").pic_obj);
    EXPECT_EQ(entry(name).parent_pic_name, "組");
    EXPECT_TRUE(entry("組").ko_pic.contains(name));
  }
  EXPECT_LE(pic::get.col255("窓", 0).a, -255);
  const auto* m = sc.get<platform::SpriteMask>(entry("窓").pic_obj_childe);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->alpha_cutoff, 0.3f);
  const auto* inside = sc.get<platform::SpriteRenderer>(entry("中身").pic_obj_childe);
  EXPECT_EQ(inside->mask_interaction, platform::MaskInteraction::visible_inside);
  EXPECT_EQ(inside->sorting_order, 7);
  const auto* outside = sc.get<platform::SpriteRenderer>(entry("外").pic_obj_childe);
  EXPECT_EQ(outside->mask_interaction, platform::MaskInteraction::visible_outside);
  EXPECT_EQ(outside->sorting_order, 3);
}

TEST_F(MaskGroup, MadeTwiceIsOneGroupAndMissingPicturesAreSkipped) {
  cls_temp::kani_mask_group_cls first("組", 5);
  box("窓", 0, 0, 10, 10, 0, 6);
  first.add_mask("窓", 0.5f);
  cls_temp::kani_mask_group_cls second("組", 8);
  std::size_t groups = 0;
  for (platform::Node n : sc.roots()) groups += sc.name(n) == "組";
  EXPECT_EQ(groups, 1u);
  EXPECT_EQ(data("組").layer_no, 8);
  EXPECT_FALSE(pic::chk("窓"));  // went with the first group's picture
  EXPECT_TRUE(second.pic_name_list.empty());

  second.add_mask("ない", 0.5f);
  second.add("ない", 0);
  second.oyako_touroku("ない");
  EXPECT_TRUE(second.pic_name_list.empty());
  EXPECT_TRUE(entry("組").ko_pic.empty());
}

}  // namespace
}  // namespace grotto
