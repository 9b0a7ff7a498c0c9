// The card help of the operation phase: hovering step cards of either side shows their pop-up,
// the phone build's tap sequence, and a later phase ending a leftover watcher.
#include <gtest/gtest.h>

#include "core/g.hpp"
#include "picture/pic.hpp"
#include "tests/battle/ui/fixture.hpp"

namespace grotto {
namespace {

using S = battele_sousa;

class CardHelp : public testing::TurnFixture {
 protected:
  std::string pop() const { return turn->pic_name_kiso + "カードヘルプポップ_後ろ枠"; }
  std::string pop_name() const { return turn->pic_name_kiso + "カードヘルプポップ_名前_文字"; }
  std::string step_pic(int zinei, int s) {
    return chara(zinei).chara_pic->step_card.step_data_list[static_cast<std::size_t>(s)].click_pic_name;
  }
  // Own step 0 and enemy step 0 hold a card, enemy step 1 one face down.
  void fill() {
    chara(0).step_card[0] = {0, 0, 0};
    chara(1).step_card[0] = {0, 0, 0};
    chara(1).step_card[1] = {1, 0, 1};  // face down
    steps_redraw();
  }
  void point_at(platform::Vec2 at) {
    frame([&](platform::InputState& in) {
      in.set_pointer(at.x * static_cast<float>(in.screen_width()) / 1280,
                     (at.y + 5) * static_cast<float>(in.screen_height()) / 720);
    });
  }
  static std::string text_of(const std::string& name) {
    const picture::pic_cach* e = picture::pic_cach_list.find(name);
    const auto* t = e ? platform::scene().get<platform::UiText>(e->pic_obj_childe) : nullptr;
    return t ? t->text : "<none>";
  }
  void steps_redraw() {
    pt->step_card_print(chara(0), 1, 0, 0);
    pt->step_card_print(chara(1), 1, 1, 0);
  }
};

TEST_F(CardHelp, RestingOnAStepCardShowsItsPopupAndLeavingClosesIt) {
  start();
  fill();
  frames(4);
  hover(step_pic(0, 0));
  frames(3);
  ASSERT_TRUE(pic::chk(pop()));
  // Side 0's column stands on the right: its pop-up opens to the left of the card.
  EXPECT_LT(pic::get.zahyou(pop(), 2, 0, 0, 0, 1).x,
            pic::get.zahyou(step_pic(0, 0), 8, 0, 0, 0, 1).x);
  EXPECT_NE(text_of(pop_name()), "");
  hover(step_pic(1, 0));
  frames(3);
  ASSERT_TRUE(pic::chk(pop()));
  // Side 1's column stands on the left: its pop-up opens to the right of the card.
  EXPECT_GT(pic::get.zahyou(pop(), 1, 0, 0, 0, 1).x,
            pic::get.zahyou(step_pic(1, 0), 6, 0, 0, 0, 1).x);
  hover(step_pic(1, 1));  // face down: nothing, the old one is gone
  frames(3);
  EXPECT_FALSE(pic::chk(pop()));
  hover(step_pic(0, 0));
  frames(3);
  ASSERT_TRUE(pic::chk(pop()));
  point_at({640, 420});  // off the cards: the closing area
  frames(3);
  EXPECT_FALSE(pic::chk(pop()));
}

TEST_F(CardHelp, PhoneTapOpensThenALaterTapCloses) {
  phone(true);
  start();
  fill();
  frames(4);
  click(step_pic(0, 0));
  frames(2);
  EXPECT_EQ(turn->andoro_help_flag, 1);
  EXPECT_TRUE(pic::chk(pop()));
  frames(16);
  EXPECT_EQ(turn->andoro_help_flag, 2);
  click_at({640, 420});
  frames(10);
  EXPECT_EQ(turn->andoro_help_flag, 0);
  EXPECT_FALSE(pic::chk(pop()));
}

TEST_F(CardHelp, ALaterPhaseEndsALeftoverWatcher) {
  start();
  frames(4);
  auto first = turn;
  std::weak_ptr<S> weak = first;
  turn.reset();
  first.reset();
  // The watcher keeps the first turn alive while it waits.
  EXPECT_FALSE(weak.expired());
  start();
  frames(4);
  EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace grotto
