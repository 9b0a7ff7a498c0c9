// Groups under a parent (one holder however often, children re-applied at the parent's place,
// the straight form with its made parent), layers of base and temporary slot with the depth
// object of a group, and the sorting of masked sprites.
#include <gtest/gtest.h>

#include "layout_fixture.hpp"

namespace grotto {
namespace {

using platform::Vec3;

class Groups : public testing::LayoutFixture {};

TEST_F(Groups, OyaSetTwiceMakesOneHolderAndListsTheChildOnce) {
  struct Row {
    int sorting_group;
    bool has_group;
    float z;  // the holder's depth
  };
  for (Row row : {Row{0, false, 0}, Row{1, true, -7}}) {
    SCOPED_TRACE(row.sorting_group);
    clear_pictures();
    make("p", 7);
    make("c", 8);
    platform::Node root = entry("p").group_obj;
    pic::oya_set("p", "c", row.sorting_group);
    pic::oya_set("p", "c", row.sorting_group);
    platform::Node holder = entry("p").group_obj;
    ASSERT_NE(holder, root);
    EXPECT_EQ(sc.name(holder), "親＿p");
    EXPECT_EQ(sc.local_scale(holder).z, 0.001f);
    EXPECT_EQ(local(holder).z, row.z);
    EXPECT_EQ(sc.get<platform::SortingGroup>(holder) != nullptr, row.has_group);
    EXPECT_EQ(sc.parent(root), holder);
    EXPECT_EQ(sc.parent(entry("c").group_obj), holder);
    EXPECT_EQ(entry("p").ko_pic.size(), 1u);
    EXPECT_EQ(entry("p").oya_group_flag, 1);
    EXPECT_EQ(entry("c").parent_pic_name, "p");
    std::size_t holders = 0;
    for (platform::Node n : sc.roots()) holders += sc.name(n) == "親＿p";
    EXPECT_EQ(holders, 1u);
  }
}

TEST_F(Groups, ChildrenTakeTheParentsPlaceWhenTheirPositionIsAppliedAgain) {
  make("p");
  make("c");
  pic::idou("p", 100, 0, 0, 0, 0);
  pic::idou("c", 10, 10, 0, 0, 0);
  pic::oya_set("p", "c", 0);
  pic::idou("p", 200, 0, 0, 0, 0);
  // The node tree does not carry the child along...
  EXPECT_EQ(sc.world_position(entry("c").pic_obj_zahyou).x, 10);
  // ...its next change adds the parent's position.
  pic::idou("c", 10, 10, 0, 0, 0);
  EXPECT_EQ(sc.world_position(entry("c").pic_obj_zahyou).x, 210);
  EXPECT_EQ(point("c", 0), platform::Vec2({210, 10}));
}

TEST_F(Groups, StraightIntoTheParentsRootMakesAMissingParent) {
  make("c", 4);
  pic::oya_set_col("made", "c", 1);
  ASSERT_TRUE(pic::chk("made"));
  EXPECT_EQ(pic::get.size("made", 0, 1), platform::Vec2({100, 100}));
  EXPECT_EQ(point("made", 0), platform::Vec2({0, 0}));
  EXPECT_EQ(data("made").layer_no, 0);
  EXPECT_EQ(data("made").color255_a, 0);  // an invisible box
  const picture::pic_cach& oya = entry("made");
  EXPECT_EQ(oya.group_obj, oya.pic_obj);  // its root stays its own
  EXPECT_EQ(sc.parent(entry("c").group_obj), oya.group_obj);
  EXPECT_NE(sc.get<platform::SortingGroup>(oya.pic_obj), nullptr);
  EXPECT_EQ(sc.get<platform::SpriteRenderer>(entry("c").pic_obj_childe)->sorting_order, 4);
  EXPECT_EQ(oya.oya_group_flag, 1);
  EXPECT_EQ(entry("c").parent_pic_name, "made");

  pic::oya_set_col("absent parent", "no child", 0);
  EXPECT_FALSE(pic::chk("absent parent"));
}

TEST_F(Groups, SetLayerWritesTheBaseOrTheSlotAndTheDepthOfBoth) {
  struct Row {
    int itizi_type;
    int base, slot;
    float depth;
  };
  for (Row row : {Row{0, 30, 0, -30}, Row{1, 5, 30, -35}}) {
    SCOPED_TRACE(row.itizi_type);
    make("a", 5);
    pic::set_layer("a", 30, row.itizi_type);
    EXPECT_EQ(data("a").layer_no, row.base);
    EXPECT_EQ(data("a").layer_no_itichizi, row.slot);
    EXPECT_EQ(local(entry("a").pic_obj_zahyou).z, row.depth);
  }
  // A group parent is layered by its holder, which takes its children along.
  make("p", 2);
  make("c", 3);
  pic::oya_set("p", "c", 0);
  pic::set_layer(std::vector<std::string>{"p", "absent"}, 40, 0);
  EXPECT_EQ(local(entry("p").group_obj).z, -40);
  EXPECT_EQ(local(entry("p").pic_obj_zahyou).z, -2);
  EXPECT_EQ(pic::keisan_layer(40), -40);
}

TEST_F(Groups, MaskedSpriteSortsAtItsLayerAndMasksTheOrdersBelow) {
  struct Row {
    int layer;
    int front, back;
  };
  make("p", 0);
  for (Row row : {Row{1, 0, -4999}, Row{2, 1, -5002}, Row{10, 9, -5010}}) {
    SCOPED_TRACE(row.layer);
    const std::string name = "m" + std::to_string(row.layer);
    make(name, row.layer);
    pic::oya_set_mask("p", name, 0);
    platform::Node n = entry(name).pic_obj_childe;
    const auto* m = sc.get<platform::SpriteMask>(n);
    ASSERT_NE(m, nullptr);
    const auto* r = sc.get<platform::SpriteRenderer>(n);
    EXPECT_EQ(r->sorting_order, row.layer);
    EXPECT_EQ(r->mask_interaction, platform::MaskInteraction::visible_outside);
    EXPECT_EQ(m->front_order, row.front);
    EXPECT_EQ(m->back_order, row.back);
    EXPECT_TRUE(m->custom_range);
    EXPECT_EQ(m->alpha_cutoff, 0.5f);
    EXPECT_EQ(m->sprite.texture, r->sprite.texture);
  }
  EXPECT_EQ(entry("p").ko_pic.size(), 3u);
  EXPECT_EQ(sc.get<platform::SortingGroup>(entry("p").pic_obj), nullptr);
  pic::oya_set_mask("p", "m1", 1);
  EXPECT_NE(sc.get<platform::SortingGroup>(entry("p").pic_obj), nullptr);
}

TEST_F(Groups, MaskSetMasksTheSpriteChildrenOnly) {
  make("p", 0);
  make("s3", 3);
  make("s1", 1);
  picture::text_print("t", "text", 2, 0, 0);
  for (const char* c : {"s3", "s1", "t"}) pic::oya_set("p", c, 1);
  pic::mask_set("p", 1);
  for (auto [name, layer] : {std::pair{"s3", 3}, std::pair{"s1", 1}}) {
    const auto* m = sc.get<platform::SpriteMask>(entry(name).pic_obj_childe);
    ASSERT_NE(m, nullptr) << name;
    EXPECT_EQ(m->front_order, layer - 1);
    EXPECT_EQ(sc.get<platform::SpriteRenderer>(entry(name).pic_obj_childe)->sorting_order, layer);
    EXPECT_EQ(local(entry(name).pic_obj_zahyou).z, -layer);
  }
  EXPECT_EQ(sc.get<platform::SpriteMask>(entry("t").pic_obj_childe), nullptr);
  EXPECT_NE(sc.get<platform::SortingGroup>(entry("p").pic_obj), nullptr);
  // Inside the group's sorting group the text sorts at its layer among the masked sprites.
  EXPECT_EQ(sc.get<platform::Canvas>(entry("t").group_obj)->sorting_order, 2);
  // Without one it keeps its order and its depth in the whole scene.
  make("q", 0);
  picture::text_print("u", "text", 4, 0, 0);
  pic::oya_set("q", "u", 0);
  pic::mask_set("q", 0);
  EXPECT_EQ(sc.get<platform::Canvas>(entry("u").group_obj)->sorting_order, 0);
  pic::mask_set("absent", 1);
}

}  // namespace
}  // namespace grotto
