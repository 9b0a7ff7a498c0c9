// The player's turn on the drawing screen, 1/30 s frames: GO by readiness (shown, withdrawn,
// rung once), the faces and condition texts, GO ending main, the lesson marks of the first
// tutorial battle, the end of the phase; the folder rows (order, placeholder, fan), the opening
// of a folder (targets, temporary copies, no second motion, the used-folder sound); the step
// click and the step corrections.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "battle/rules/battele_print_bunki.hpp"
#include "battle/ui/battele_player_sub.hpp"
#include "battle/ui/battele_sousa_sub.hpp"
#include "battle/view/battele_print_const.hpp"
#include "battle/view/battele_stutas_print.hpp"
#include "data/db.hpp"
#include "input_ui/key_get_offered.hpp"
#include "picture/pic.hpp"
#include "platform/render/scene.hpp"
#include "tests/battle/ui/card_parts.hpp"
#include "tests/battle/ui/fixture.hpp"

namespace grotto {
namespace {

using S = battele_sousa;

// The helpers work on the running screen in turn. Picture names begin with that screen's own
// prefix, so they can be built only once it exists.
class Turn : public testing::TurnFixture {
 protected:
  std::string go_button() const { return turn->pic_name_kiso + "GOボタン＿GOボタン_枠"; }
  std::string go_ring() const { return turn->pic_name_kiso + "GOボタン＿GOボタン_えんしゅつ"; }
  void select_step(int s) {
    // The star covers the rest of the result, which also carries the folder and card now in the
    // step and so changes as cards are placed.
    click_result("ステップ変更＿陣営0＿ステップ位置" + std::to_string(s) + "*");
    frames(2);
  }
  const S::floder_in_card& shown(int zinei, int f) {
    return turn->zinei_card_pic_list[static_cast<std::size_t>(zinei)].floder_PIC_list[static_cast<std::size_t>(f)];
  }
};

TEST_F(Turn, GoShowsAtOnceWhenNothingIsUsable) {
  // Each pair describes one card: a first number of 0 makes it unusable, and so does a second
  // number of 1. Neither folder has a card to play here, so there is nothing to wait for.
  folders(0, {{{0, 0}}, {{1, 1}}});
  start();
  EXPECT_TRUE(offers("バトルスタート"));
}

// GO is held back while a step is empty and a usable folder is still free. It therefore appears
// after the second placement and must go again when a replacement empties a step.
TEST_F(Turn, GoWaitsForAFreeUsableFolderThenIsWithdrawnByAReplacement) {
  start();
  EXPECT_FALSE(offers("バトルスタート"));
  place(0);
  // Folder 0 is used, but folder 1 is still free and a step is open.
  EXPECT_FALSE(offers("バトルスタート"));
  select_step(1);
  place(1);
  ASSERT_TRUE(wait_for_result("バトルスタート"));
  EXPECT_EQ(chara(0).step_card[0].folder_iti, 0);
  EXPECT_EQ(chara(0).step_card[1].folder_iti, 1);
  // Every step full: the selection wrapped to step 0. Folder 1 moves into it: step 1 is empty
  // again while folder 0 is free and usable.
  EXPECT_EQ(turn->sentaku_TYU_step, 0);
  place(1);
  EXPECT_EQ(chara(0).step_card[1].folder_iti, -1);
  EXPECT_FALSE(offers("バトルスタート"));
  EXPECT_FALSE(pic::chk(go_button()));
  // The flag must fall together with the picture and the offer, since it records whether GO
  // stands.
  EXPECT_EQ(turn->GO_print_flag, 0);
}

TEST_F(Turn, GoRingsOnlyOnItsFirstShowingAndFadesIn) {
  folders(0, {{{0, 0}}});
  start();
  ASSERT_TRUE(pic::chk(go_ring()));
  // Called again while GO is already shown: the ring from the first showing must go and no new one
  // may start.
  turn->GO_print();
  EXPECT_FALSE(pic::chk(go_ring()));
  EXPECT_LT(pic::get.col255(go_button(), 0).a, 130);  // from 120, one frame into its 1 s fade
  // Thirty frames of 1/30 s cover the whole 1 s fade.
  frames(30);
  EXPECT_NEAR(pic::get.col255(go_button(), 0).a, 255, 1);
}

TEST_F(Turn, GoEndsMainAndTheEndLeavesOnlyTheBattleScreen) {
  folders(0, {{{0, 0}}});
  start();
  // Both names are copied before the click, because the closing removes pictures and may empty the
  // lists that hold them. The first must disappear; the second belongs to the battle screen and
  // must stay.
  const std::string step_pic = chara(0).chara_pic->step_card.pic_name_list.front();
  const std::string field = *pt->pic_name_list_dic.begin()->second.begin();
  click_result("バトルスタート");
  frames(2);
  ASSERT_TRUE(task.done());
  // Would throw if main had ended by an error instead of by GO.
  task.get();
  platform::Task<void> end = turn->END_ensyutu();
  // Fifteen frames are 0.5 s, short of the closing's 0.65 s; ten more make about 0.83 s, past it.
  frames(15);
  EXPECT_FALSE(end.done());  // 0.65 s
  frames(10);
  ASSERT_TRUE(end.done());
  for (const auto& [name, list] : turn->pic_name_list_dic) {
    for (const std::string& p : list) EXPECT_FALSE(pic::chk(p)) << name << " " << p;
  }
  for (const auto& side : turn->zinei_card_pic_list) {
    for (const std::string& p : side.zinei_all_pic_list) EXPECT_FALSE(pic::chk(p)) << p;
  }
  EXPECT_FALSE(pic::chk(step_pic));
  EXPECT_TRUE(pic::chk(field));
  EXPECT_EQ(turn->card_help_end, 1);
}

TEST_F(Turn, FacesAndConditionTextsOpenTheStatusScreenAndComeBack) {
  std::vector<std::pair<int, int>> opened;  // (st_type, battle position)
  // The hook notes which status screen was opened and for whom. It refers to a local list, so it
  // is taken away before the test returns.
  S::stutas_print_for_tests = [&opened](const battele_stutas_print& st) {
    opened.emplace_back(st.st_type, st.main_chara_data->sentou_iti);
  };
  start();
  for (const char* result : {"ステータス表示＿0", "ステータス表示＿1", "ステータス異常＿0"}) {
    ASSERT_TRUE(offers(result)) << result;
    click_result(result);
    frames(20);
    // The turn's boxes are off offer while the status screen waits.
    EXPECT_FALSE(offers("フォルダ選択＿陣営0＿フォルダ位置0")) << result;
    // The right button closes the status screen, after which the turn's own boxes must be offered
    // again.
    click_at({640, 360}, "Mouse1");
    EXPECT_TRUE(wait_for_result("フォルダ選択＿陣営0＿フォルダ位置0")) << result;
    EXPECT_EQ(se_on("決定音").find("menu") != std::string::npos, true) << result;
  }
  S::stutas_print_for_tests = nullptr;
  // The two faces open type 0 for battle positions 0 and 1; the condition text opens type 1 for
  // position 0.
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}}));
  EXPECT_FALSE(task.done());
}

// Each row starts the turn with another lesson mark and compares the lessons, the set-ups, the new
// mark and the turn number.
TEST_F(Turn, LessonMarksOfTheFirstTutorialBattle) {
  struct Case {
    std::string mark;
    bool enemy_hurt;
    std::vector<std::string> lessons, members;
    std::string new_mark;
    int turn_change;
  };
  // The two 誤 rows differ only in the enemy's HP. Unhurt means defeat: the turn goes from 3 to 2
  // and the mark stays, so the attempt repeats. Five points lost means victory: two lessons
  // follow, the turn stays 3 and the mark moves on.
  const std::vector<Case> cases = {
      {"", false, {"01フォルダ選択"}, {}, "フォルダ選択後", 0},
      {"05_1ターン後_誤", false, {"06_0_敗北した"}, {"tyuto_01"}, "05_1ターン後_誤", -1},
      {"05_1ターン後_誤", true, {"06_1_勝利した", "06_1_0ステップ補正"}, {"tyuto_02sutep_hosei"},
       "06_1_0ステップ補正", 0},
      {"05_1ターン後", false, {}, {}, "05_1ターン後_誤", 0},
      {"04ステップ見る", false, {}, {}, "04ステップ見る", 0},
  };
  bt->battele_titile = "チュートリアル1";
  std::vector<std::string> lessons, members;
  battele_player_sub::kiroku_for_tests = &lessons;
  battele_sousa_sub::kiroku_for_tests = &members;
  battele_player_sub::tyuto_rial_for_tests = [](battele&, std::string) -> platform::Task<void> {
    co_return;
  };
  for (const Case& c : cases) {
    lessons.clear();
    members.clear();
    bt->battele_titile_tokusyu_flag = c.mark;
    bt->now_turn = 3;
    chara(1).status.hp = chara(1).status.max_hp - (c.enemy_hurt ? 5 : 0);
    // The log grows over all rows, so its length is taken first and only this row's growth is
    // judged.
    const std::size_t logged = presentation_log().size();
    start();
    // A lesson set-up's log is played before its page.
    EXPECT_EQ(presentation_log().size() > logged, !c.members.empty()) << c.mark;
    std::vector<std::string> asked;
    // The record writes lessons with this prefix, while set-ups appear under their bare names.
    for (const std::string& l : c.lessons) asked.push_back("課題：" + l);
    EXPECT_EQ(lessons, asked) << c.mark;
    EXPECT_EQ(members, c.members) << c.mark;
    EXPECT_EQ(bt->battele_titile_tokusyu_flag, c.new_mark) << c.mark;
    EXPECT_EQ(bt->now_turn, 3 + c.turn_change) << c.mark;
    // The rows stand, drawn once more after a lesson set-up, and step 1 is marked.
    EXPECT_TRUE(offers("フォルダ選択＿陣営0＿フォルダ位置0")) << c.mark;
    // Every row starts a new screen, so the old one is taken down first: its pictures go, the
    // cancellation gets one frame to reach the waiting coroutine, and a new source follows,
    // because a cancelled one would stop the next start.
    turn->END();
    g::tsk_con.cancel();
    frame();
    g::tsk_con = platform::CancellationSource();
  }
  // These pointers lead to local lists and have to be cleared before the test returns.
  battele_player_sub::kiroku_for_tests = nullptr;
  battele_sousa_sub::kiroku_for_tests = nullptr;
  battele_player_sub::tyuto_rial_for_tests = {};
}

TEST_F(Turn, RowsListUsableCardsFirstAndAPlaceholderWhenNoneIsLeft) {
  // In the first folder cards 1 and 3 are usable. They come first in their own order, followed by
  // card 0 and then card 2, the one with its second number set, so the list runs 1, 3, 0, 2.
  folders(0, {{{0, 0}, {1, 0}, {1, 1}, {2, 0}}, {{0, 0}, {1, 1}}});
  start();
  const S::floder_in_card& mixed = shown(0, 0);
  ASSERT_EQ(mixed.card_data_list.size(), 4u);
  EXPECT_EQ(mixed.card_data_list[0].card_iti, 1);
  EXPECT_EQ(mixed.card_data_list[1].card_iti, 3);
  EXPECT_TRUE(mixed.card_data_list[1].card_pic_data);
  EXPECT_FALSE(mixed.card_data_list[2].card_pic_data);  // unusable: listed, not drawn
  EXPECT_EQ(mixed.card_data_list[3].brreak_flag, 1);
  EXPECT_EQ(mixed.NO_sentaku_flag, 0);
  const S::floder_in_card& none = shown(0, 1);
  // Cards 0 and 1 are both unusable, so one barred picture with card position -1 takes their
  // place. The folder can still be clicked, which lets the player look inside.
  EXPECT_EQ(none.NO_sentaku_flag, 1);
  ASSERT_TRUE(none.card_data_list[0].card_pic_data);
  EXPECT_EQ(none.card_data_list[0].card_iti, -1);
  EXPECT_EQ(none.card_data_list[0].card_sentaku_NO_flag, 1);
  EXPECT_TRUE(pic::chk(none.card_data_list[0].card_pic_data->oya_pic_name + "_カード"));  // barred
  EXPECT_TRUE(offers("フォルダ選択＿陣営0＿フォルダ位置1"));
}

TEST_F(Turn, RowsAreCentredAndFannedFromTheLastCard) {
  folders(0, {{{1, 0}, {1, 0}, {1, 0}}});
  start();
  const S::floder_in_card& f = shown(0, 0);
  // Only a strip of each covered card shows: the height of the attribute icon plus 2.
  const float step = battele_print_const::zokusei_icon_size.y + 2;
  const std::string last = f.card_data_list[2].card_pic_data->main_card_pic_name;
  EXPECT_NEAR(centre(last).x, 640, 0.5);
  EXPECT_NEAR(centre(last).y, 60, 0.5);
  for (int i = 0; i < 3; ++i) {
    const std::string name = f.card_data_list[static_cast<std::size_t>(i)].card_pic_data->main_card_pic_name;
    // The last card is the base at y 60. Card 1 stands one strip above it and card 0 two strips.
    EXPECT_NEAR(centre(name).y - centre(last).y, step * static_cast<float>(2 - i), 0.5) << i;
  }
  // The enemy's two folders: centred on 640, gap 100.
  const float w = battele_print_const::card_size.x * 0.5f;
  const float x0 = centre(shown(1, 0).card_data_list[0].card_pic_data->main_card_pic_name).x;
  const float x1 = centre(shown(1, 1).card_data_list[0].card_pic_data->main_card_pic_name).x;
  EXPECT_NEAR((x0 + x1) / 2, 640, 0.5);
  EXPECT_NEAR(x1 - x0, w + 100, 0.5);
}

TEST_F(Turn, AnOpenedFolderPutsItsCardsInAColumnAndUnusableCopiesSlideIn) {
  // Four usable cards fill the three places and wrap round to the first. The fifth is unusable and
  // has no picture in the row, so opening the folder has to draw a temporary one.
  folders(0, {{{1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0}}, {{1, 0}}});
  start();
  click_result("フォルダ選択＿陣営0＿フォルダ位置0");
  // Twelve frames are 0.4 s, enough for the 0.25 s motion to finish.
  frames(12);
  ASSERT_EQ(turn->card_sentaku_hyouzi_TYU_flag, 1);
  const S::floder_in_card& f = shown(0, 0);
  const float H = battele_print_const::card_size.y;
  std::vector<platform::Vec2> at;
  for (int i = 0; i < 4; ++i) at.push_back(centre(f.card_data_list[static_cast<std::size_t>(i)].card_pic_data->main_card_pic_name));
  EXPECT_NEAR(at[0].x, 300, 1);
  EXPECT_NEAR(at[0].y, 570, 1);
  EXPECT_NEAR(at[1].y, 570 - H - 5, 1);
  EXPECT_NEAR(at[2].y, 570 - 2 * H - 10, 1);
  EXPECT_NEAR(at[3].y, 570, 1);  // the 4th on the 1st place
  ASSERT_EQ(turn->itizi_print_card_data.size(), 1u);
  const S::folder_in_card_data& temp = turn->itizi_print_card_data[0];
  EXPECT_EQ(temp.card_iti, 4);
  EXPECT_EQ(temp.NONO_card_flag, 1);
  EXPECT_EQ(temp.card_sentaku_NO_flag, 1);
  const std::string temp_pic = temp.card_pic_data->main_card_pic_name;
  EXPECT_NEAR(centre(temp_pic).x, 300, 1);  // slid back from + 200
  EXPECT_NEAR(centre(temp_pic).y, 570, 1);  // its r is 4: the first place
  EXPECT_TRUE(pic::chk(turn->pic_name_kiso + "にゅっと背景"));
  // Opening the same folder again does not move it.
  platform::Task<void> again = turn->foloder_click_ensyutu(0, 0, 0.25f);
  EXPECT_TRUE(again.done());
  frames(3);
  EXPECT_NEAR(centre(f.card_data_list[1].card_pic_data->main_card_pic_name).y, at[1].y, 0.01);
  // Closing: the copies go, the cards go back to the row.
  click_at({640, 360}, "Mouse1");
  frames(12);
  EXPECT_EQ(turn->card_sentaku_hyouzi_TYU_flag, 0);
  EXPECT_FALSE(pic::chk(temp_pic));
  // Back in the row near the lower edge, far from the column that starts at y 570.
  EXPECT_LT(centre(f.card_data_list[0].card_pic_data->main_card_pic_name).y, 200);
}

// Where an opened folder's first three cards stand, whatever moved before.
std::vector<platform::Vec2> column_places() {
  const float H = battele_print_const::card_size.y;
  return {{300, 570}, {300, 570 - H - 5}, {300, 570 - 2 * H - 10}};
}

// A motion that starts from wherever the cards happen to be must still end on the same places, so
// the folder is reopened at each stage of the closing.
TEST_F(Turn, AFolderReopenedWhileClosingStandsInItsColumn) {
  folders(0, {{{1, 0}, {1, 0}, {1, 0}}, {{1, 0}}});
  start();
  const S::floder_in_card& f = shown(0, 0);
  // Reopened in every frame of the 0.25 s closing and the frames after it.
  for (int k = 0; k <= 9; ++k) {
    platform::Task<void> open = turn->foloder_click_ensyutu(0, 0, 0.25f);
    frames(12);
    ASSERT_TRUE(open.done()) << k;
    for (int i = 0; i < 3; ++i) {
      const platform::Vec2 at =
          centre(f.card_data_list[static_cast<std::size_t>(i)].card_pic_data->main_card_pic_name);
      EXPECT_NEAR(at.x, column_places()[static_cast<std::size_t>(i)].x, 1)
          << "frame " << k << " card " << i;
      EXPECT_NEAR(at.y, column_places()[static_cast<std::size_t>(i)].y, 1)
          << "frame " << k << " card " << i;
    }
    // The closing as the card choice's end starts it.
    turn->sentaku_TYU_zinei = turn->sentaku_TYU_folder = -1;
    // The motion is started and not waited for, so that the next round can interrupt it.
    turn->card_hyouzi_modosu(0.25f);
    frames(k);
  }
}

// At a hundredfold speed a motion is over within a single frame. Parts moved or scaled separately
// from their card would then be left behind, so both the opened and the closed state are checked
// part by part.
TEST_F(Turn, UnderFastForwardEveryPartStaysOnItsCard) {
  folders(0, {{{1, 0}, {1, 0}, {1, 0}}, {{1, 0}}});
  start();
  // A global factor, set back to 1 at the end for the tests that follow.
  sub::kasoku = 100;  // the fast-forward key held
  const S::floder_in_card& f = shown(0, 0);
  const float W = battele_print_const::card_size.x;
  // The row's places are noted before the opening, because the closed cards must return to exactly
  // these.
  std::vector<platform::Vec2> row;
  for (const auto& card : f.card_data_list)
    row.push_back(centre(card.card_pic_data->main_card_pic_name));
  click_result("フォルダ選択＿陣営0＿フォルダ位置0");
  ASSERT_TRUE(wait_for_result("決定＿陣営0＿フォルダ位置0*"));
  frames(2);
  for (std::size_t i = 0; i < f.card_data_list.size(); ++i) {
    const cls::card_PIC_data& c = *f.card_data_list[i].card_pic_data;
    const std::string when = "open, card " + std::to_string(i);
    // An opened card has its full width; in the row it has half.
    EXPECT_NEAR(pic::get.size(c.main_card_pic_name, 0, 1).x, W, 0.5) << when;
    EXPECT_NEAR(centre(c.main_card_pic_name).y, column_places()[i].y, 0.5) << when;
    testing::expect_parts_on(c, when);
    // The card choice's box and count stand on the card as it stands now.
    const std::string box = turn->pic_name_kiso + "カード選択クリック_" + std::to_string(i);
    EXPECT_NEAR(centre(box).x, centre(c.main_card_pic_name).x, 0.5) << when;
    EXPECT_NEAR(centre(box).y, centre(c.main_card_pic_name).y, 0.5) << when;
  }
  click_at({640, 360}, "Mouse1");
  frames(3);
  ASSERT_FALSE(choosing());
  for (std::size_t i = 0; i < f.card_data_list.size(); ++i) {
    const cls::card_PIC_data& c = *f.card_data_list[i].card_pic_data;
    const std::string when = "closed, card " + std::to_string(i);
    EXPECT_NEAR(pic::get.size(c.main_card_pic_name, 0, 1).x, W / 2, 0.5) << when;
    EXPECT_NEAR(centre(c.main_card_pic_name).x, row[i].x, 0.5) << when;
    EXPECT_NEAR(centre(c.main_card_pic_name).y, row[i].y, 0.5) << when;
    testing::expect_parts_on(c, when);
  }
  sub::kasoku = 1;
}

// Cards 0 and 3 share the first place of the column, so only the drawing order tells which one the
// player sees. The card seen, the card named in the panel and the card placed must agree.
TEST_F(Turn, EachCardOfAFourCardFolderIsPlacedByClicksWhereItIsSeen) {
  const char* const names[] = {"斬撃", "守り", "突き", "見切り"};
  folders(0, {{{1, 0}, {1, 0}, {1, 0}, {1, 0}}, {{1, 0}}});
  // Four different cards are put in before the screen is drawn, so that the name in the panel
  // tells them apart.
  for (int i = 0; i < 4; ++i) {
    (*chara(0).folder[0].card_data_list)[static_cast<std::size_t>(i)].card_OOMOTO_DB_id =
        db::db_name_iti("カード", names[i], 0);
  }
  // With a single step every placement goes into step 0, replacing the card of the round before.
  steps(1);
  start();
  const S::floder_in_card& f = shown(0, 0);
  auto face = [&](int i) {
    return f.card_data_list[static_cast<std::size_t>(i)].card_pic_data->main_card_pic_name;
  };
  // The card drawn on top at a point of the column: the highest layer among the cards there.
  auto seen_at = [&](platform::Vec2 at) {
    int top = -1, layer = 0;
    for (int i = 0; i < 4; ++i) {
      const platform::Vec2 c = centre(face(i));
      // A card counts as standing there within 1 pixel on each axis; other places are a card's
      // height plus 5 away.
      if (std::abs(c.x - at.x) > 1 || std::abs(c.y - at.y) > 1) continue;
      const int l = pic::get.layer_no(
          f.card_data_list[static_cast<std::size_t>(i)].card_pic_data->oya_pic_name, 0, 0);
      // Starts at -1, so a point with no card stays distinguishable from card 0.
      if (top < 0 || l > layer) top = i, layer = l;
    }
    return top;
  };
  auto panel_name = [&] {
    const picture::pic_cach* e =
        picture::pic_cach_list.find(turn->pic_name_kiso + "カード選択_説明_名前_文字");
    const auto* t = e ? platform::scene().get<platform::UiText>(e->pic_obj_childe) : nullptr;
    // A text that is no card's name, so a panel that is missing fails with a readable message.
    return t ? t->text : std::string("<none>");
  };
  for (int want = 0; want < 4; ++want) {
    click_result("フォルダ選択＿陣営0＿フォルダ位置0");
    ASSERT_TRUE(wait_for_result("決定＿陣営0＿フォルダ位置0*")) << want;
    frames(10);
    // The fourth card has no place of its own and is looked for on the first.
    const platform::Vec2 place = column_places()[want == 3 ? 0 : static_cast<std::size_t>(want)];
    // The player clicks the card seen at its place until the wanted card is the one seen:
    // every click picks the card seen there, and its panel shows.
    for (int i = 0; i < 4; ++i) {
      // Checked before clicking, so an empty place stops the test instead of sending clicks to
      // nothing.
      ASSERT_GE(seen_at(place), 0) << want;
      click_at(place);
      frames(3);
      const int now = seen_at(place);
      // A first click picks the card seen; a click on the chosen card brings the next one up.
      EXPECT_EQ(panel_name(), names[now]) << want;
      if (now == want) break;
    }
    ASSERT_EQ(seen_at(place), want);
    click_result("カード確定");
    frames(3);
    // The chosen card first moves to its step, so the choice gets up to 60 frames, 2 s, to close.
    for (int i = 0; i < 60 && choosing(); ++i) frame();
    ASSERT_FALSE(choosing()) << want;
    EXPECT_EQ(chara(0).step_card[0].card_iti, want) << names[want];
    // The next round clicks the folder again and so needs it back on offer.
    ASSERT_TRUE(wait_for_result("フォルダ選択＿陣営0＿フォルダ位置0"));
  }
}

TEST_F(Turn, TheOpenedFolderShowsOverTheGreyBacking) {
  phone(false);
  start();
  EXPECT_EQ(turn->keitai_ban_flag, 0);
  // Takes the three colour values only and leaves the fourth byte out of the comparison.
  auto px = [](const platform::Bitmap& image, int x, int y) {
    const std::uint8_t* p = image.at(x, y);  // rows from the bottom, as y
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // Two whole pictures of the screen, before and after the opening, are compared at chosen points.
  const platform::Bitmap before = shot();
  click_result("フォルダ選択＿陣営0＿フォルダ位置0");
  frames(12);
  const platform::Bitmap after = shot();
  // The card's face where the column starts; the field beside it under the grey backing.
  EXPECT_NE(px(before, 300, 570), px(after, 300, 570));
  const auto grey = px(after, 900, 300);
  // Grey means nearly equal channels: 120, 125, 130 differ by 10 in sum and pass. The next check
  // keeps plain black, which is equal too, from passing.
  EXPECT_LT(std::abs(grey[0] - grey[1]) + std::abs(grey[1] - grey[2]), 30);
  EXPECT_GT(grey[0], 80);
  // Left of the 1000-wide backing the field shows as before.
  EXPECT_EQ(px(before, 100, 300), px(after, 100, 300));
}

// The same click is made twice on folder 0, before and after its card is placed; only the use of
// the folder can explain the change of sound.
TEST_F(Turn, AFolderAlreadyInAStepPlaysTheUsedFolderSound) {
  start();
  click_result("フォルダ選択＿陣営0＿フォルダ位置0");
  frames(2);
  EXPECT_NE(se_on("決定音2").find("page"), std::string::npos);
  click_at({640, 360}, "Mouse1");
  // Lets the closing finish before place(0) opens the same folder again.
  frames(12);
  place(0);
  click_result("フォルダ選択＿陣営0＿フォルダ位置0");
  frames(2);
  EXPECT_NE(se_on("決定音2").find("folder_used"), std::string::npos);
}

TEST_F(Turn, StepClicksSelectReopenOrShowHelp) {
  struct Case {
    const char* name;
    bool phone;
    int zinei;
    bool same_step;
    bool placed;
    bool hidden;
    int help_before;
    // expected
    int step;
    bool opened;
    bool help;
    int help_after;
  };
  // On a PC one click on the selected step reopens its folder. On a phone the first tap shows the
  // card's help and sets the flag to 1, and only a second tap on the same step opens the folder; a
  // tap on another step shows help again.
  const std::vector<Case> cases = {
      {"PC, own step, another step", false, 0, false, true, false, 0, 1, false, false, 0},
      {"PC, own step, same step with a card", false, 0, true, true, false, 0, 1, true, false, 0},
      {"PC, same step, empty", false, 0, true, false, false, 0, 1, false, false, 0},
      {"PC, enemy step with a card", false, 1, false, true, false, 0, 1, true, false, 0},
      {"PC, enemy step hidden", false, 1, false, true, true, 0, 1, false, false, 0},
      {"phone, first tap", true, 0, true, true, false, 0, 1, false, true, 1},
      {"phone, second tap on the same step", true, 0, true, true, false, 1, 1, true, false, 1},
      {"phone, another step", true, 0, false, true, false, 1, 1, false, true, 1},
  };
  start();
  for (const Case& c : cases) {
    // The help check asks whether any help picture is listed, so those of the row before have to
    // go first.
    turn->card_help_del();
    // A placed step holds card 0 of folder 0, an empty one has -1 for both; the third value hides
    // the card.
    chara(c.zinei).step_card[1] = {c.placed ? 0 : -1, c.placed ? 0 : -1, c.hidden ? 1 : 0};
    turn->keitai_ban_flag = c.phone ? 1 : 0;
    turn->andoro_help_flag = c.help_before;
    // The click always goes to step 1, so choosing 0 here makes it a click on another step.
    turn->sentaku_TYU_step = c.same_step ? 1 : 0;
    chara(c.zinei).step_card[1].hyouzi_NO_FLAG = c.hidden ? 1 : 0;
    // Built in the form a click on the step would deliver, with side, step, folder and card,
    // because the handler is called directly.
    const std::string kekka = "ステップ変更＿陣営" + std::to_string(c.zinei) + "＿ステップ位置1＿フォルダ位置" +
                              (c.placed ? "0" : "-1") + "＿カード位置" + (c.placed ? "0" : "-1");
    platform::Task<void> t = turn->step_henkou_syori(kekka);
    // Read at once: the card help turns a tap's 1 into 2 after 0.5 s.
    const int help_after = turn->andoro_help_flag;
    frames(12);
    EXPECT_EQ(turn->sentaku_TYU_step, c.step) << c.name;
    EXPECT_EQ(turn->card_sentaku_hyouzi_TYU_flag == 1, c.opened) << c.name;
    EXPECT_EQ(!turn->pic_name_list_dic[S::dic_name::card_help].empty(), c.help) << c.name;
    EXPECT_EQ(help_after, c.help_after) << c.name;
    if (c.opened) {
      // An enemy step opens the enemy's folder, so the side must follow the clicked step.
      EXPECT_EQ(turn->sentaku_TYU_zinei, c.zinei) << c.name;
      // An opened folder keeps the handler waiting for a choice; the right click closes it so that
      // the task can finish.
      click_at({640, 360}, "Mouse1");
      frames(12);
    }
    EXPECT_TRUE(t.done()) << c.name;
    // Empties the step again, since the rows use both sides and share one screen.
    chara(c.zinei).step_card[1] = {};
  }
}

TEST_F(Turn, StepCorrectionsShowInBubblesBesideTheirSteps) {
  // Two steps on each side, with +2 on the player's first, -3 on the enemy's first and 0 on the
  // others. A correction of 0 gets no bubble at all.
  steps(2, {2, 0}, {-3, 0});
  start();
  const auto& own = chara(0).chara_pic->step_card.step_data_list;
  const auto& enemy = chara(1).chara_pic->step_card.step_data_list;
  // The number's picture is named after its card's picture, and the bubble's name is built around
  // that again, so both can be found from the card.
  const std::string plus = own[0].card_pic_data->main_card_pic_name + "_補正値";
  const std::string minus = enemy[0].card_pic_data->main_card_pic_name + "_補正値";
  ASSERT_TRUE(pic::chk(plus));
  ASSERT_TRUE(pic::chk(minus));
  EXPECT_FALSE(pic::chk(own[1].card_pic_data->main_card_pic_name + "_補正値"));
  EXPECT_TRUE(pic::chk("あああああ" + plus + "吹き出し"));
  // The sign is also shown by colour: full red for a bonus, full blue for a penalty.
  EXPECT_NEAR(pic::get.col255(plus, 0).r, 255, 1);
  EXPECT_NEAR(pic::get.col255(minus, 0).b, 255, 1);
  // The sides mirror each other: point 6 of the player's number lies at a smaller x than point 8
  // of its card, and for the enemy the points and the direction are swapped.
  EXPECT_LT(pic::get.zahyou(plus, 6, 0, 0, 0, 1).x,
            pic::get.zahyou(own[0].card_pic_data->main_card_pic_name, 8, 0, 0, 0, 1).x);
  EXPECT_GT(pic::get.zahyou(minus, 8, 0, 0, 0, 1).x,
            pic::get.zahyou(enemy[0].card_pic_data->main_card_pic_name, 6, 0, 0, 0, 1).x);
}

}  // namespace
}  // namespace grotto
