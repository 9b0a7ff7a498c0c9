// The card choice of an opened folder, the warning before a folder's card moves between steps,
// and the card help of the phase, on the turn fixture's drawing screen (1/30 s frames).
#include <gtest/gtest.h>

#include "battle/ui/battele_sousa_sub.hpp"
#include "core/g.hpp"
#include "input_ui/key_get_offered.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "tests/battle/ui/fixture.hpp"

namespace grotto {
namespace {

using S = battele_sousa;
using step = cls::battele::chara::step_card_data;

// In each case step_card gets one entry per step, then card 3 of the folder is registered into the
// given step. In "the folder moves", {1, -1, 0} with folder 1 into step 1 becomes {-1, 1, 0}: its
// old step 0 is emptied, while folder 0 in step 2 stays.
TEST(CardChoiceSteps, RegisteringEmptiesTheFoldersOtherSteps) {
  struct Case {
    const char* name;
    std::vector<int> before;  // folder of each step (-1 empty)
    int folder, step;
    std::vector<int> after;
  };
  const std::vector<Case> cases = {
      {"into an empty step", {-1, -1, -1}, 1, 0, {1, -1, -1}},
      {"the folder moves", {1, -1, 0}, 1, 1, {-1, 1, 0}},
      {"replaces another folder", {0, 2, -1}, 1, 1, {0, 1, -1}},
  };
  for (const Case& c : cases) {
    cls::battele::chara chara;
    // Filled steps start with card 0 and empty ones with -1, so the 3 checked below can only come
    // from step_touroku.
    for (int f : c.before) chara.step_card.push_back({f, f < 0 ? -1 : 0, 0});
    S::step_touroku(chara, c.folder, 3, c.step);
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_EQ(chara.step_card[i].folder_iti, c.after[i]) << c.name << " step " << i;
    }
    EXPECT_EQ(chara.step_card[static_cast<std::size_t>(c.step)].card_iti, 3) << c.name;
  }
}

// From step 0, {0, 1, -1, 2} gives 2, the first -1 behind it. From step 2, {-1, 0, 1} has nothing
// behind, so the search restarts at zero and gives 0. {0, 1, 2} has no -1 at all: step 0 leads to
// 1, and step 2 wraps to 0.
TEST(CardChoiceSteps, NextIsTheFirstEmptyAfterThenFromZeroElseTheFollowing) {
  struct Case {
    const char* name;
    std::vector<int> folders;
    int now, next;
  };
  const std::vector<Case> cases = {
      {"an empty one follows", {0, -1, -1}, 0, 1},
      {"none follows, one before", {-1, 0, 1}, 2, 0},
      {"skips filled ones", {0, 1, -1, 2}, 0, 2},
      {"all full: the following", {0, 1, 2}, 0, 1},
      {"all full at the last: wraps", {0, 1, 2}, 2, 0},
  };
  for (const Case& c : cases) {
    cls::battele::chara chara;
    for (int f : c.folders) chara.step_card.push_back({f, f < 0 ? -1 : 0, 0});
    EXPECT_EQ(S::tugi_no_step(chara, c.now), c.next) << c.name;
  }
}

// The picture names are built from turn->pic_name_kiso, so the helpers work only after start() has
// made the turn.
class CardChoice : public testing::TurnFixture {
 protected:
  std::string B() const { return turn->pic_name_kiso + "カード選択"; }
  std::string kettei() const { return B() + "_決定_枠"; }
  float kettei_alpha() const { return pic::get.col255(kettei(), 0).a; }
  // The box picture of the card at display position o.
  std::string card_box(int o) const { return B() + "クリック_" + std::to_string(o); }
  // The folder's result must already be offered when this is called. A failed ASSERT leaves only
  // this helper; the calling test goes on.
  void open(int zinei, int f) {
    click_result("フォルダ選択＿陣営" + std::to_string(zinei) + "＿フォルダ位置" + std::to_string(f));
    ASSERT_TRUE(wait_for_result("戻る"));
    frames(2);
  }
  // 20 frames are two thirds of a second, time for the decide button to fade in or out before a
  // test reads its alpha.
  void choose(int o) {
    click(card_box(o));
    frames(20);
  }
  void decide() {
    click_result("カード確定");
    frames(3);
  }
  std::string W() const { return turn->pic_name_kiso + "別ステップ警告"; }
};

// Follows one choice from the opened folder to the filled step. The fixture gives two empty steps,
// so card 1 lands in step 0 and the selection moves on to step 1.
TEST_F(CardChoice, ACardClickMovesCursorAndPanelAndDecidePlacesIt) {
  start();
  open(0, 0);
  EXPECT_TRUE(pic::chk(card_box(0)));
  EXPECT_TRUE(pic::chk(B() + "枚数_0"));
  EXPECT_EQ(kettei_alpha(), 0);
  // The folder's panel with its corner at (480, 710) until a card is chosen.
  const std::string panel = turn->pic_name_kiso + "カード選択_説明_後ろ枠";
  // Pivot 1 is the top-left corner and y grows upwards, so 710 lies 10 below the top of the 720
  // high screen.
  EXPECT_NEAR(pic::get.zahyou(panel, 1, 0, 0, 0, 1).x, 480, 0.5);
  EXPECT_NEAR(pic::get.zahyou(panel, 1, 0, 0, 0, 1).y, 710, 0.5);
  EXPECT_EQ(pic::get.layer_no(panel, 0, 0), turn->layer_no_kiso + S::layer_no_s::setumei);
  choose(1);
  EXPECT_TRUE(pic::chk(B() + "カーソル_カーソル_真ん中"));
  EXPECT_GT(kettei_alpha(), 200);
  decide();
  // The folder being offered again shows that the turn is back at the folder selection, so the
  // step data can be read.
  ASSERT_TRUE(wait_for_result("フォルダ選択＿陣営0＿フォルダ位置0"));
  EXPECT_EQ(chara(0).step_card[0].folder_iti, 0);
  EXPECT_EQ(chara(0).step_card[0].card_iti, 1);
  EXPECT_EQ(turn->sentaku_TYU_step, 1);
  EXPECT_FALSE(pic::chk(card_box(0)));
  EXPECT_TRUE(turn->pic_name_list_dic[S::dic_name::card_sentaku].empty());
}

// Step 0 is filled first, so the second decide meets the same folder in another step. Both answers
// are tried on that one open choice, NO first because it must leave everything as it was.
TEST_F(CardChoice, ConfirmingAFolderUsedInAnotherStepAsksFirst) {
  start();
  open(0, 0);
  choose(0);
  decide();
  ASSERT_TRUE(wait_for_result("フォルダ選択＿陣営0＿フォルダ位置0"));
  ASSERT_EQ(turn->sentaku_TYU_step, 1);
  // Folder 0 again for step 1: NO keeps all and the choice stays open.
  open(0, 0);
  choose(1);
  decide();
  ASSERT_TRUE(wait_for_result("NOキャンセル"));
  click_result("NOキャンセル");
  frames(6);
  EXPECT_TRUE(choosing());
  EXPECT_EQ(chara(0).step_card[0].folder_iti, 0);
  EXPECT_EQ(chara(0).step_card[1].folder_iti, -1);
  EXPECT_FALSE(pic::chk(W() + "＿警告_枠"));
  // OK moves the card: step 0 is emptied.
  decide();
  ASSERT_TRUE(wait_for_result("OK決定"));
  click_result("OK決定");
  ASSERT_TRUE(wait_for_result("フォルダ選択＿陣営0＿フォルダ位置0"));
  EXPECT_EQ(chara(0).step_card[0].folder_iti, -1);
  EXPECT_EQ(chara(0).step_card[1].folder_iti, 0);
  EXPECT_EQ(chara(0).step_card[1].card_iti, 1);
  // Step 1 is filled and has no step behind it, so the search from zero finds the emptied step 0.
  EXPECT_EQ(turn->sentaku_TYU_step, 0);
}

TEST_F(CardChoice, EnemyFoldersAndUnusableCardsNeverOfferDecide) {
  // The pairs are copies and break flag: folder 0 holds a whole card 0 and a broken card 1, folder
  // 1 one whole card.
  folders(0, {{{1, 0}, {1, 1}}, {{1, 0}}});
  start();
  // An enemy folder can be opened and its cards inspected with the cursor, but the decide frame is
  // not even drawn.
  open(1, 0);
  EXPECT_FALSE(pic::chk(kettei()));
  EXPECT_FALSE(offers("カード確定"));
  choose(0);
  EXPECT_TRUE(pic::chk(B() + "カーソル_カーソル_真ん中"));
  EXPECT_FALSE(offers("カード確定"));
  // The right click leaves the enemy folder, and the frames after it let the folder selection
  // return before open() needs it.
  click_at({640, 360}, "Mouse1");
  frames(15);
  // A broken card (its copy apart, display position 2): inspected, decide stays hidden; it
  // fades when it was shown.
  open(0, 0);
  // The whole card comes first so that decide is visible and the broken card has something to fade
  // out.
  choose(0);
  EXPECT_GT(kettei_alpha(), 200);
  choose(2);
  EXPECT_LT(kettei_alpha(), 1);
  decide();
  EXPECT_TRUE(choosing());
  EXPECT_EQ(chara(0).step_card[0].folder_iti, -1);
}

// Mouse2 must neither choose a card nor close the choice.
TEST_F(CardChoice, AMiddleClickChangesNothing) {
  start();
  open(0, 0);
  click_at({640, 360}, "Mouse2");
  frames(5);
  EXPECT_TRUE(choosing());
  EXPECT_FALSE(pic::chk(B() + "カーソル_カーソル_真ん中"));
  EXPECT_EQ(kettei_alpha(), 0);
}

TEST_F(CardChoice, UsedUpCardsCountOnTheirCopyOnly) {
  folders(0, {{{1, 0}, {0, 0}}, {{1, 0}}});
  start();
  open(0, 0);
  // Display list: card 0, the used-up card 1 (no picture in the row), its copy apart.
  ASSERT_EQ(turn->itizi_print_card_data.size(), 1u);
  EXPECT_TRUE(pic::chk(card_box(0)));
  EXPECT_FALSE(pic::chk(card_box(1)));
  EXPECT_TRUE(pic::chk(card_box(2)));
  // Green tells the two colours apart: it is 0 in red and 255 in white.
  EXPECT_NEAR(pic::get.col255(B() + "枚数_2", 0).g, 0, 1);    // red
  EXPECT_NEAR(pic::get.col255(B() + "枚数_0", 0).g, 255, 1);  // white
}

TEST_F(CardChoice, ReopeningFromAStepPreselectsItsCard) {
  start();
  open(0, 0);
  choose(1);
  decide();
  ASSERT_TRUE(wait_for_result("フォルダ選択＿陣営0＿フォルダ位置0"));
  // Deciding moved the selection to step 1, so step 0 is pressed twice, 3 frames apart, before the
  // choice is awaited. The trailing * makes box_of compare only the beginning of the result.
  click_result("ステップ変更＿陣営0＿ステップ位置0*");
  frames(3);
  click_result("ステップ変更＿陣営0＿ステップ位置0*");
  ASSERT_TRUE(wait_for_result("戻る"));
  frames(3);
  EXPECT_TRUE(pic::chk(B() + "カーソル_カーソル_真ん中"));
  // The preselected card has its cursor, but decide stays invisible: preselecting does not count
  // as choosing.
  EXPECT_EQ(kettei_alpha(), 0);
}

TEST_F(CardChoice, TheWarningAnswersByButtonOrRightClickAndLiesAboveAll) {
  struct Case {
    const char* name;
    const char* button;
    const char* target;  // box result clicked ("" a click on the backdrop)
    int flag;            // -1: still open
  };
  const std::vector<Case> cases = {
      {"OK", "Mouse0", "OK決定", 1},
      {"NO", "Mouse0", "NOキャンセル", 0},
      {"right click", "Mouse1", "", 0},
      {"middle click waits", "Mouse2", "", -1},
      {"backdrop click waits", "Mouse0", "", -1},
  };
  start();
  for (const Case& c : cases) {
    // Read before the warning draws anything, so the layers checked below are measured from the
    // highest picture that was there before.
    const int M = pic::get.max_layer();
    // 7 is neither answer, so a flag of 0 or 1 afterwards was written by this round's warning.
    turn->keikoku_OK_flag = 7;
    // The warning is started directly, without a folder choice. The task is held in t, which lets
    // the test ask whether it has ended.
    platform::Task<void> t = turn->sentaku_keikoku();
    ASSERT_TRUE(wait_for_result("OK決定")) << c.name;
    const std::string back = W() + "＿OKはいけい_クリック";
    EXPECT_EQ(pic::get.layer_no(back, 0, 0), M + 12) << c.name;
    EXPECT_EQ(pic::get.layer_no(W() + "＿警告_文字", 0, 0), M + 20) << c.name;
    if (std::string(c.target).empty()) {
      click_at({400, 450}, c.button);
    } else {
      click_result(c.target, c.button);
    }
    frames(3);
    // A click that must not answer leaves the task waiting, so NO ends it here; otherwise the next
    // case would start with this warning still open.
    if (c.flag < 0) {
      EXPECT_FALSE(t.done()) << c.name;
      click_result("NOキャンセル");
      frames(3);
    } else {
      EXPECT_EQ(turn->keikoku_OK_flag, c.flag) << c.name;
    }
    EXPECT_TRUE(t.done()) << c.name;
    EXPECT_FALSE(pic::chk(back)) << c.name;
    EXPECT_TRUE(turn->pic_name_list_dic[S::dic_name::keikoku].empty()) << c.name;
  }
}

}  // namespace
}  // namespace grotto
