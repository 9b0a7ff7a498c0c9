// The step card's pop-up: its power and damage texts, the lists of changes, its place beside the
// step card, and the rows drawn for a card with and without an effect text.
#include <gtest/gtest.h>

#include "battle/ui/battele_sousa_sub.hpp"
#include "core/str.hpp"
#include "data/mzb.hpp"
#include "picture/dorrow.hpp"
#include "picture/picture_tokusyu_text.hpp"
#include "tests/battle/view/card_test_fixture.hpp"

namespace grotto::testing {
namespace {

using platform::Vec2;
using S = battele_sousa_sub;

TEST(CardPopupText, PowerAndDamageShowTheirChangeInColour) {
  struct Case {
    const char* name;
    int value, kihon, hosei;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"no change", 7, 7, 0, "威力 7"},
      {"a gain", 12, 10, 2, "威力12 (10 " + str::font_color("+ 2", 255, 0, 0) + " )"},
      {"a loss", 3, 4, -1, "威力 3 ( 4 " + str::font_color("- 1", 120, 120, 250) + " )"},
      {"three digits", 123, 100, 23, "威力123 (100 " + str::font_color("+23", 255, 0, 0) + " )"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(S::suti_text("威力", c.value, c.kihon, c.hosei, true), c.want) << c.name;
  }
  // Without a computed result only the value is shown.
  EXPECT_EQ(S::suti_text("威力", 9, 9, 3, false), "威力 9");
}

TEST(CardPopupText, ChangeListsBreakAfterEveryFifthEntryFromZero) {
  const auto red = [](const char* n) { return str::font_color(n, 255, 0, 0); };
  const auto blue = [](const char* n) { return str::font_color(n, 120, 120, 250); };
  const auto white = [](const char* n) { return str::font_color(n, 255, 255, 255); };
  // Type -1 names no row: an empty name.
  EXPECT_EQ(S::henkou_text("変動", {{-1, 2}, {-1, -1}, {-1, 0}}),
            "変動" + red(" +2") + "()" + blue(" -1") + "()" + white(" +0") + "()");
  std::string seven = "変動";
  for (int i = 0; i < 7; ++i) {
    seven += red(" +1") + "()";
    if (i == 5) seven += "\n";
  }
  EXPECT_EQ(S::henkou_text("変動", std::vector<std::pair<int, int>>(7, {-1, 1})), seven);
  // Leading spaces of the whole text go.
  EXPECT_EQ(S::henkou_text("  変動", {}), "変動");
}

TEST(CardPopupPlace, LeftOfRightHandTargetsAndNeverBelowTwenty) {
  struct Case {
    const char* name;
    float centre_x, mid_y, H;
    Vec2 corner;
    bool hidari;
  };
  const std::vector<Case> cases = {
      {"target at x 700 goes left", 700, 400, 200, {650 - 10, 400}, true},
      {"target at x 300 goes right", 300, 400, 200, {350 + 10, 400}, false},
      {"630 itself goes right", 630, 400, 200, {680 + 10, 400}, false},
      {"near the bottom it is raised", 300, 150, 200, {360, 220}, false},
  };
  for (const Case& c : cases) {
    const auto [corner, hidari] =
        S::POPU_iti({c.centre_x - 50, c.mid_y}, {c.centre_x + 50, c.mid_y}, c.centre_x, c.H);
    EXPECT_EQ(hidari, c.hidari) << c.name;
    EXPECT_NEAR(corner.x, c.corner.x, 0.01f) << c.name;
    EXPECT_NEAR(corner.y, c.corner.y, 0.01f) << c.name;
  }
}

class CardPopup : public CardFixture {
 protected:
  CardPopup() {
    picture::tokusyu_text_size_for_tests = [](const std::string&) { return Vec2{100, 20}; };
    dorrow::dorrow_set b;
    b.pivot = 0;
    b.x = 1000;
    b.y = 100;
    b.size_x = 80;
    b.size_y = 120;
    dorrow::pic_box("target", b, 5, 10);
  }
  ~CardPopup() override { picture::tokusyu_text_size_for_tests = nullptr; }
};

TEST_F(CardPopup, DrawsItsRowsBesideTheTargetAndLeavesOutAnEmptyEffect) {
  S sub;
  auto k = sub.print_card_POPU(card("突き"), "target", "Q", 50, nullptr, 0, nullptr);
  EXPECT_TRUE(pic::chk("Q_特殊効果_枠"));
  EXPECT_FALSE(pic::chk("Q_威力補正説明_枠"));
  EXPECT_EQ(k.pic_name_list.back(), "Q_後ろ枠");
  // Target centre x 1000: the pop-up's top-right corner 10 left of the target, raised so that
  // its bottom stays at 20.
  const platform::Vec3 tr = pic::get.zahyou(k.pic_name_list, 2);
  const platform::Vec3 bottom = pic::get.zahyou(k.pic_name_list, 7);
  EXPECT_NEAR(tr.x, at("target", 8).x - 10, 0.05f);
  EXPECT_NEAR(bottom.y, 20, 0.05f);
  // Frames keep their normal widths without changes.
  EXPECT_NEAR(scale("Q_威力_枠", 1).x, 90, 0.01f);
  EXPECT_NEAR(scale("Q_ダメージ_枠", 1).x, 140, 0.01f);
  pic::del(k.pic_name_list);

  k = sub.print_card_POPU(card("斬撃"), "target", "Q", 50, nullptr, 0, nullptr);
  EXPECT_FALSE(pic::chk("Q_特殊効果_枠"));
  pic::del(k.pic_name_list);
  EXPECT_TRUE(sub.print_card_POPU(9999, "target", "Q", 50, nullptr, 0, nullptr)
                  .pic_name_list.empty());
}

}  // namespace
}  // namespace grotto::testing
