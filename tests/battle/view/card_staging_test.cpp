// The card staging of a step on the drawing screen: a discard (its slots and its icons gone
// after 0.1 s), the move to the middle, the power update decided by the step (equal against
// changed), the name captions with an empty side, the stacks of laid-aside cards (350, 320, 290)
// and the waits of their fade.
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "battle/rules/battele_step_syori.hpp"
#include "battle/view/battele_card_print.hpp"
#include "battle/view/battele_print_const.hpp"
#include "battle/view/battele_sousa_step_card.hpp"
#include "card_test_fixture.hpp"
#include "picture/camera_sub.hpp"
#include "platform/render/texture.hpp"

namespace grotto {
namespace {

using step = cls::battele::chara::step_card_data;

// Gives each test a battle of one step with both sides' cards already drawn: 斬撃 for position 0 and
// 魔弾 for position 1. The tests then drive the staging flows frame by frame and read the pictures'
// values.
class CardStaging : public testing::CardFixture {
 protected:
  // The order matters: the folders, the step count, the step slots and the step bonus are in place
  // before main draws from the combatant. The slot {0, 0, 0} picks entry 0 of folder 0, so the
  // second card, 守り, is not the one staged.
  CardStaging() {
    set_up();
    folder(0, 0, {"斬撃", "守り"});
    folder(1, 0, {"魔弾", "守り"});
    bt->step_su = 1;
    for (int p : {0, 1}) {
      steps(p, {step{0, 0, 0}});
      chara(p).step_kihon_hosei = {0};
      battele_sousa_step_card::main(chara(p), pt->pic_name_kiso, pt->layer_no_kiso, 1, 0, 0);
    }
  }
  // Hands out the shared record of the side's card in step 0. The at() throws if the constructor
  // staged no step, rather than reading past the list.
  std::shared_ptr<cls::card_PIC_data> card_pic(int p) {
    return chara(p).chara_pic->step_card.step_data_list.at(0).card_pic_data;
  }
  // Runs the flow to its end; the number of frames it took.
  int run(platform::Task<void> task) {
    // The limit of 1000 frames turns a flow that never finishes into a failed expectation instead
    // of an endless loop. A flow that is already done counts 0 frames.
    int n = 0;
    while (!task.done() && n < 1000) {
      frames(1);
      ++n;
    }
    EXPECT_TRUE(task.done());
    task.get();
    return n;
  }
};

TEST_F(CardStaging, ADiscardSpinsAwayAndLosesItsIconsAfterATenthOfASecond) {
  for (int zinei : {0, 1}) {
    SCOPED_TRACE(zinei);
    const auto C = card_pic(zinei);
    // The sides mirror each other: side 0 ends at x 10 with a rotation of -100, side 1 at x -10
    // with a rotation of 100.
    const float D = zinei == 1 ? -1.0f : 1.0f;
    platform::Task<void> task = pt->card_idou(zinei, C, 0, 10, 1, 1.0f);
    // No frame has run since the call, so the layer and the background's fade must be set in the
    // flow's first stretch, before it first waits.
    EXPECT_EQ(data(C->oya_pic_name).layer_no_itichizi, 10);
    EXPECT_EQ(data(C->sentaku_HAIKEI_pic_name).color255_a_itchizi[2], -500);
    // The tests run at about 30 frames a second (0.25 s is 7 to 9 frames below), so 4 frames are
    // some 0.13 s.
    frames(4);  // past 0.1 s
    EXPECT_FALSE(pic::chk(C->zokusei_pic_name));
    EXPECT_FALSE(pic::chk(C->kyori_pic_name));
    EXPECT_FALSE(pic::chk(C->iryoku_pic_name));
    run(std::move(task));
    // The flow is over after its 1 s while the spin goes on to 3 s. These 70 frames, about 2.3 s,
    // carry the clock past that before the end values are read.
    frames(70);  // the spin takes three times as long
    EXPECT_EQ(data(C->main_card_pic_name).x_itchizi[1], 10 * D);
    EXPECT_EQ(data(C->main_card_pic_name).color255_a, 0);
    EXPECT_EQ(data(C->main_card_pic_name).rol_z, -100 * D);
  }
}

TEST_F(CardStaging, MovesToTheMiddleAndForwardAndOtherTypesOnlyWait) {
  const auto C0 = card_pic(0);
  const auto C1 = card_pic(1);
  run(pt->card_idou(0, C0, 0, 10, 3, 0.25f));
  run(pt->card_idou(1, C1, 0, 10, 3, 0.25f));
  frames(3);
  EXPECT_TRUE(near(scale(C0->main_card_pic_name, 1), {90, 90}));
  EXPECT_TRUE(near(at(C0->kyori_pic_name, 2), at(C0->main_card_pic_name, 2)));
  const platform::Vec2 mid0 = at(C0->main_card_pic_name, 0);
  const platform::Vec2 mid1 = at(C1->main_card_pic_name, 0);
  // The two cards stand 60 to either side of 640, the middle of a screen 1280 wide, with side 0 on
  // the right.
  EXPECT_NEAR(mid0.x, 700, 20);
  EXPECT_NEAR(mid1.x, 580, 20);
  run(pt->card_idou(0, C0, 0, 45, 0, 0.25f));
  // Type 0 is relative: it shifts side 0's card 60 to the left of where type 3 left it, towards
  // the other side.
  EXPECT_NEAR(at(C0->main_card_pic_name, 0).x, mid0.x - 60, 0.05f);
  EXPECT_EQ(data(C0->oya_pic_name).layer_no_itichizi, 45);
  // Another type: the layer and the wait only; a negative side returns at once.
  const int n = run(pt->card_idou(1, C1, 0, 33, 7, 0.5f));
  // 0.5 s is about 15 frames; one fewer is accepted for rounding.
  EXPECT_GE(n, 14);
  EXPECT_EQ(data(C1->oya_pic_name).layer_no_itichizi, 33);
  EXPECT_NEAR(at(C1->main_card_pic_name, 0).x, mid1.x, 0.05f);
  // With a wait of 5 s asked for, being done after a single frame shows that the side is tested
  // before any waiting starts.
  platform::Task<void> none = pt->card_idou(-1, C1, 0, 10, 0, 5.0f);
  frames(1);
  EXPECT_TRUE(none.done());
}

TEST_F(CardStaging, ThePowerIsRedrawnOnlyWhenTheStepChangesIt) {
  // The step object is filled by hand with what card_ensyutu needs, so the decision can be tested
  // without playing a turn. Its two lists are indexed by side and must agree with the cards on the
  // screen.
  battele_step_syori s;
  s.bt = bt.get();
  s.step_iti = 0;
  s.zibun_sentou_iti = 0;
  s.aite_sentou_iti = 1;
  s.zibun_chara_data = bt->get_chara(0);
  s.teki_chara_data = bt->get_chara(1);
  s.chara_data_list = {s.zibun_chara_data, s.teki_chara_data};
  s.card_id_list = {card("斬撃"), card("魔弾")};  // the decision's played cards
  s.zinei_card_pic_list = {card_pic(0), card_pic(1)};
  for (int bonus : {0, 40}) {
    SCOPED_TRACE(bonus);
    chara(0).step_kihon_hosei = {bonus};
    // The expectation comes from the same calculation the rules use, so the test does not depend
    // on the card table's numbers. A bonus of 0 must leave the power equal to its base; 40 must
    // make it differ.
    const b_c::iryoku_keisan_kekka k =
        b_c::iryoku_keisan(s.card_id_list[0], &chara(0), 0, &chara(1));
    const bool changed = k.iryoku != k.kihon_iryoku;
    ASSERT_EQ(changed, bonus > 0) << "the fixture's cards have modifiers of their own";
    const std::string name = card_pic(0)->iryoku_pic_name;
    // A redraw keeps the picture's name but gives it a new id, so only the id can tell a redrawn
    // number from an untouched one.
    const std::string id = picture::iD_name_get(name);
    EXPECT_EQ(s.card_ensyutu(0, 1, 0.25f), changed ? 1 : 0);
    EXPECT_EQ(picture::iD_name_get(name) != id, changed);
    if (changed) {
      EXPECT_EQ(data(name).color255_g_itchizi[1], -255);  // raised: red
      frames(1);
      EXPECT_GT(data(name).bairitu_x_itchizi[1], 0);  // the pulse
      // Eleven frames in all, about 0.37 s, outlast the 0.25 s given to the staging, so the pulse
      // has died away and the new number must sit centred on the attribute icon.
      frames(10);
      EXPECT_NEAR(data(name).bairitu_x_itchizi[1], 0, 0.01f);
      EXPECT_TRUE(near(at(name, 0), at(card_pic(0)->zokusei_pic_name, 0)));
    }
  }
}

TEST_F(CardStaging, NameCaptionsLeaveAnEmptySideWithout) {
  const int id0 = card("斬撃");
  run(pt->card_name({id0, -1}, 0, 0.1f));
  // Caption names are built from the card image's name, with "_waku" added for the frame, so the
  // two sides' captions cannot collide.
  const std::string name = card_pic(0)->main_card_pic_name + "_名前表記";
  ASSERT_TRUE(pic::chk(name));
  EXPECT_TRUE(pic::chk(name + "_waku"));
  EXPECT_FALSE(pic::chk(card_pic(1)->main_card_pic_name + "_名前表記"));
  const auto& list = *pt->pic_name_list_dic.find(battele_print_const::pic_name::suteppuka);
  EXPECT_EQ(list, (std::vector<std::string>{name, name + "_waku"}));
  EXPECT_EQ(chara(0).chara_pic->step_card.step_data_list[0].card_name_pic_list.size(), 2u);
  // Caption layers are counted from the card's own parent: the text at L + 100 lies just above its
  // frame at L + 99, and both follow if the card's layer changes.
  const int L = pic::get.layer_no(card_pic(0)->oya_pic_name, 0, 0);
  EXPECT_EQ(data(name).layer_no, L + 100);
  EXPECT_EQ(data(name + "_waku").layer_no, L + 99);
  frames(5);
  // Side 0 hangs its name from the card's top-right corner, 20 to the right and 10 lower.
  const platform::Vec2 corner = at(card_pic(0)->main_card_pic_name, 2);
  EXPECT_TRUE(near(at(name, 1), {corner.x + 20, corner.y - 10}, 0.05f));
  EXPECT_EQ(data(name).color255_a, 255);
  EXPECT_TRUE(near(at(name + "_waku", 0), at(name, 0), 0.05f));
  // The next captions replace these; stacking the step deletes them.
  run(pt->card_name({id0, card("魔弾")}, 0, 0.1f));
  EXPECT_TRUE(pic::chk(card_pic(1)->main_card_pic_name + "_名前表記"));
  // An empty list moves no card, yet the call must still remove the captions of step 0 and clear
  // both sides' name lists.
  run(pt->syouri_card_syuryou({}, 0));
  EXPECT_FALSE(pic::chk(name));
  EXPECT_TRUE(chara(1).chara_pic->step_card.step_data_list[0].card_name_pic_list.empty());
}

TEST_F(CardStaging, StackedCardsSlideByThreeHundredFiftyThenThirtyLess) {
  std::vector<battele_print_base::stack_card> cards;
  std::vector<platform::Vec2> before;
  // Each card needs a name prefix of its own, S0 to S2, because pictures are looked up by name.
  // The stack number starts at 1, so cards 1, 2 and 3 slide by 350, 320 and 290.
  for (int k = 0; k < 3; ++k) {
    auto c = std::make_shared<cls::card_PIC_data>(battele_card_print::print_set(
        card("斬撃"), "S" + std::to_string(k), 10, 100, -1, nullptr, 0));
    // Slides are measured as differences, so the starting points must be taken before the flow
    // moves anything.
    before.push_back(at(c->main_card_pic_name, 0));
    cards.push_back({{0, c}, k + 1});
  }
  auto other = std::make_shared<cls::card_PIC_data>(
      battele_card_print::print_set(card("魔弾"), "S9", 10, 100, -1, nullptr, 0));
  const platform::Vec2 other_before = at(other->main_card_pic_name, 0);
  // The other side counts its own stack from 1 again: its card slides the full 350, to the left,
  // however many cards side 0 has laid aside.
  cards.push_back({{1, other}, 1});
  const int n = run(pt->syouri_card_syuryou(cards, 0));
  EXPECT_NEAR(n, 8, 1);  // 0.25 s
  frames(5);
  for (int k = 0; k < 3; ++k) {
    const auto& c = *cards[static_cast<std::size_t>(k)].card.card_pic;
    EXPECT_NEAR(at(c.main_card_pic_name, 0).x - before[static_cast<std::size_t>(k)].x,
                350 - 30 * k, 0.05f);
    EXPECT_TRUE(near(scale(c.main_card_pic_name, 1), {70, 70}));
    EXPECT_TRUE(near(at(c.kyori_pic_name, 2), at(c.main_card_pic_name, 2), 0.05f));
  }
  EXPECT_NEAR(at(other->main_card_pic_name, 0).x - other_before.x, -350, 0.05f);
}

TEST_F(CardStaging, TheTurnsStacksFadeAndTheWaitEndsWithTheLastFade) {
  // Both stacks empty: one card's time.
  EXPECT_NEAR(run(pt->last_card_end({{}, {}}, 0.25f)), 7.5, 1.5);
  std::vector<std::vector<battele_step_syori::syouri_card_data>> stacks(2);
  for (int k = 0; k < 3; ++k) {
    stacks[0].push_back({0, std::make_shared<cls::card_PIC_data>(battele_card_print::print_set(
                                card("斬撃"), "F" + std::to_string(k), 10, 100, -1, nullptr, 0))});
  }
  // The shorter stack must not lengthen the wait, which is set by the stack of three.
  stacks[1].push_back({1, std::make_shared<cls::card_PIC_data>(battele_card_print::print_set(
                              card("魔弾"), "G", 10, 100, -1, nullptr, 0))});
  // Three and one at 0.25 s: the last fade starts at 0.125 s, so 0.375 s.
  EXPECT_NEAR(run(pt->last_card_end(stacks, 0.25f)), 11.25, 1.5);
  frames(3);
  // The sideways drift is 0.35 of the card's height, positive for side 0 and negative for side 1.
  const float X = battele_print_const::card_size.y * 0.35f;
  for (const auto& R : stacks[0]) {
    EXPECT_NEAR(data(R.card_pic->main_card_pic_name).x_itchizi[1], X, 0.01f);
    EXPECT_EQ(data(R.card_pic->main_card_pic_name).color255_a, 0);
  }
  EXPECT_NEAR(data(stacks[1][0].card_pic->main_card_pic_name).x_itchizi[1], -X, 0.01f);
  EXPECT_TRUE(pic::chk(stacks[1][0].card_pic->main_card_pic_name));  // faded, not deleted
}

TEST_F(CardStaging, TheRevealShowsBothCardsInTheMiddleWithTheirNames) {
  camera_sub::camera_tuidui(pt->camera_data.c_set);
  // The cards go to the middle first, since the captions hang from the corners of the cards.
  for (int zinei : {0, 1}) run(pt->card_idou(zinei, card_pic(zinei), 0, 10, 3, 0.25f));
  run(pt->card_name({card("斬撃"), card("魔弾")}, 0, 0.1f));
  frames(5);
  platform::Bitmap image = shot();
  const std::vector<std::uint8_t> png = platform::encode_png(image);
  // The image is written out for viewing only, and nothing below reads it back. Binary mode keeps
  // the PNG bytes unchanged on platforms that translate line ends.
  std::ofstream(::testing::TempDir() + "card_reveal.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Bitmap rows run bottom first, as picture points have y up.
  auto px = [&](platform::Vec2 at) {
    const std::uint8_t* p = image.at(static_cast<int>(at.x), static_cast<int>(at.y));
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // 斬撃's red panel and 魔弾's blue one, beside their emblems.
  const platform::Vec2 c0 = at(card_pic(0)->main_card_pic_name, 0);
  const platform::Vec2 c1 = at(card_pic(1)->main_card_pic_name, 0);
  // The sample lies 36 left of and 14 above the card's centre. Comparing red with blue by a margin
  // of 60, instead of expecting an exact colour, leaves room for blending and scaling.
  const auto red = px({c0.x - 36, c0.y + 14});
  const auto blue = px({c1.x - 36, c1.y + 14});
  EXPECT_GT(red[0], red[2] + 60);
  EXPECT_GT(blue[2], blue[0] + 60);
  // The name frames stand beside the cards, inside the screen.
  for (int zinei : {0, 1}) {
    // Points 1 and 2 are the top-left and top-right corners, so the pair bounds the frame's whole
    // width.
    const std::string waku = card_pic(zinei)->main_card_pic_name + "_名前表記_waku";
    EXPECT_GE(at(waku, 1).x, 0);
    EXPECT_LE(at(waku, 2).x, 1280);
  }
}

}  // namespace
}  // namespace grotto
