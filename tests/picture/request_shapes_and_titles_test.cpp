// The request conventions: process titles and names, the handle of one name against a list, the
// zero request of the explicit shapes, lists of names with IDs, special-text pieces taken along by
// colour and alpha, and batches.
#include <gtest/gtest.h>

#include "timed_fixture.hpp"

namespace grotto {
namespace {

class Requests : public testing::TimedFixture {};

TEST_F(Requests, TitlesAndNames) {
  EXPECT_EQ(pic::get_syori_title("移動", 3, ""), "移動_＄一時3_");
  EXPECT_EQ(pic::get_syori_title("移動", 3, "A"), "移動_＄一時3_＄予A");

  std::string id = make("a");
  make("b");
  pic::handle one = pic::idou("a", 1, 1, 1, 0, 0);
  EXPECT_EQ(one.pic_iD_name, id);
  EXPECT_EQ(one.syori_title, "移動_＄一時0_");
  EXPECT_TRUE(one.syori_name.starts_with("移動_＄一時0_＄予"));
  EXPECT_TRUE(one.syori_name.ends_with("＿R1_" + id));
  EXPECT_EQ(one.itizi_type, -1);
  EXPECT_EQ(*process("a", one.syori_title), one.syori_name);

  pic::set slot = timed(1);
  slot.itizi_type = 2;
  pic::handle two = pic::size(pic::names{"a", "b"}, slot);
  EXPECT_EQ(two.pic_iD_name, "");
  EXPECT_EQ(two.syori_title, "サイズ_＄一時2_");
  EXPECT_EQ(two.syori_name.find("＿R"), std::string::npos);  // the time ID only
  EXPECT_EQ(*process("b", two.syori_title), two.syori_name);
  EXPECT_EQ(slot.syori_title, "");  // the caller's request is not written

  EXPECT_EQ(pic::rol("a", 10, 1, 0, 0).syori_title, "回転_＄一時0_");
  EXPECT_EQ(pic::color("a", 1, 2, 3, 1, 0, 0).syori_title, "色_＄一時0_");
  EXPECT_EQ(pic::alpha("a", 1, 1, 0, 0).syori_title, "透明度_＄一時0_");
}

TEST_F(Requests, ZeroRequestOfTheExplicitShapes) {
  pic::set zero = pic::zero_set();
  EXPECT_EQ(zero.kasoku_OK_flag, 0);
  EXPECT_TRUE(zero.kasoku_dic_titile.empty());
  EXPECT_EQ(zero.syori_sec_SAITEI, 0);
  EXPECT_EQ(zero.TYUKAN_FLAG, 0);
  EXPECT_EQ(zero.x_bunkatu, 0);
  EXPECT_EQ(zero.col, (platform::Color{0, 0, 0, 0}));
  EXPECT_EQ(pic::zero_set(1).col.a, 1);
  EXPECT_EQ(pic::set().kasoku_OK_flag, 1);

  // The explicit size form is absolute whatever came before.
  make("a");
  pic::size("a", 150, 50, 0, 0);
  pic::size("a", 150, 50, 0, 0);
  EXPECT_EQ(data("a").bairitu_x, 150);
  EXPECT_EQ(data("a").bairitu_y, 50);
}

TEST_F(Requests, ListsOfNamesWithIdsApplyToWhateverHasTheName) {
  std::string old_id = make("a");
  make("a");
  pic::idou(pic::name_ids{{"a", old_id}, {"absent", ""}}, 40, 0, 0, 0, 0);
  EXPECT_EQ(data("a").x, 40);
}

TEST_F(Requests, ColourAndAlphaTakeSpecialTextPiecesAlong) {
  std::string group_id = make("group");
  make("p1");
  make("p2");
  data("group").tokusyu_text = std::make_shared<pic_data::tokusyu_text_data>();
  data("group").tokusyu_text->pic_name_list = {"p1", "p2", "p1"};

  pic::color(pic::names{"group", "group"}, 10, 20, 30, 0, 0, 0);
  for (const char* name : {"group", "p1", "p2"}) EXPECT_FLOAT_EQ(data(name).color255_g, 20) << name;

  // Colour drops absent names, so one name is left and the handle gets its ID; alpha keeps them.
  pic::handle c = pic::color(pic::names{"absent", "p1"}, 0, 0, 0, 1, 0, 0);
  EXPECT_EQ(c.pic_iD_name, picture::iD_name_get("p1"));
  pic::handle a = pic::alpha(pic::names{"absent", "p1"}, 0, 1, 0, 0);
  EXPECT_EQ(a.pic_iD_name, "");
  pic::handle g = pic::alpha("group", 0, 1, 0, 0);
  EXPECT_EQ(g.pic_iD_name, "");  // the group and its pieces are three names
  EXPECT_NE(group_id, "");
}

TEST_F(Requests, Batches) {
  make("a");
  std::vector<pic::set_list> list(3);
  list[0].print_syori.syori_sec = 0;
  list[0].print_syori.x = 12;
  list[0].syori_type = 0;
  list[1].print_syori.A = 100;
  list[1].syori_type = 4;
  list[2].print_syori.x = 999;
  list[2].syori_type = 7;  // no such operation: skipped
  pic::set_list_syori("a", list);
  EXPECT_EQ(data("a").x, 12);
  EXPECT_FLOAT_EQ(data("a").color255_a, 100);
  pic::set_list_syori("absent", list);
  EXPECT_FALSE(pic::chk("absent"));

  std::vector<std::string> names = {"x"};
  pic::pic_name_list_ADD(names, "y");
  pic::pic_name_list_ADD(names, "x");
  EXPECT_EQ(names, (std::vector<std::string>{"x", "y"}));
}

}  // namespace
}  // namespace grotto
