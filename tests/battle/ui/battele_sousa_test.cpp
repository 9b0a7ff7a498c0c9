// The player's turn without drawing: the readiness check, the order of a folder's cards in the
// row and the folder row's layout.
#include <gtest/gtest.h>

#include "battle/ui/battele_sousa.hpp"

namespace grotto {
namespace {

using card = cls::battele::chara::foloder_data::card_data;

// Builds a folder from {copies, break flag} pairs. The card list is optional, so it has to be
// created before cards are added; a folder without it is a separate case below.
cls::battele::chara::foloder_data folder_of(std::vector<std::pair<int, int>> maisu_break) {
  cls::battele::chara::foloder_data f;
  f.card_data_list.emplace();
  for (auto [maisu, brk] : maisu_break) {
    card c;
    c.card_maisu = maisu;
    c.card_break_flag = brk;
    f.card_data_list->push_back(c);
  }
  return f;
}

struct ReadyCase {
  const char* name;
  std::vector<std::vector<std::pair<int, int>>> folders;
  std::vector<int> step_folders;  // folder_iti of each step
  bool ready;
};

TEST(BattleSousaReadiness, DecidesWhetherGoShows) {
  // The turn is ready once no empty step could still be filled. In the third row step 1 is empty,
  // but folder 0 is taken and folder 1 holds one card without copies and one broken, so nothing is
  // left to place.
  const std::vector<ReadyCase> cases = {
      {"nothing usable anywhere", {{{0, 0}}, {{1, 1}}}, {-1, -1}, true},
      {"empty step and a free usable folder", {{{1, 0}}, {{1, 0}}}, {0, -1}, false},
      {"every free folder broken or used up", {{{1, 0}}, {{0, 0}, {2, 1}}}, {0, -1}, true},
      {"every step filled", {{{1, 0}}, {{1, 0}}}, {0, 1}, true},
      {"re-placement emptied a step", {{{1, 0}}, {{1, 0}}, {{1, 0}}}, {0, -1}, false},
  };
  for (const auto& c : cases) {
    cls::battele::chara chara;
    for (const auto& f : c.folders) chara.folder.push_back(folder_of(f));
    // A filled step points to the first card of its folder, and an empty one has -1 for both
    // folder and card.
    for (int fi : c.step_folders) chara.step_card.push_back({fi, fi < 0 ? -1 : 0, 0});
    EXPECT_EQ(battele_sousa::ok_chk(chara), c.ready) << c.name;
  }
}

TEST(BattleSousaCardOrder, UsableFirstThenUnusableOrPlaceholder) {
  auto mixed = battele_sousa::card_narabi(folder_of({{0, 0}, {2, 0}, {1, 1}, {1, 0}}));
  ASSERT_EQ(mixed.size(), 4u);
  // Cards 1 and 3 are usable and come first in folder order. Card 0 has no copies and card 2 is
  // broken, so they follow, marked as unusable.
  EXPECT_EQ(mixed[0].card_iti, 1);
  EXPECT_EQ(mixed[1].card_iti, 3);
  EXPECT_EQ(mixed[2].card_iti, 0);
  EXPECT_EQ(mixed[2].card_NONO_flag, 1);
  EXPECT_EQ(mixed[3].card_iti, 2);

  auto none = battele_sousa::card_narabi(folder_of({{0, 0}, {1, 1}}));
  // With nothing usable a placeholder with card_iti -1 leads the row, so two cards give three
  // entries. It isn't marked as unusable itself.
  ASSERT_EQ(none.size(), 3u);
  EXPECT_EQ(none[0].card_iti, -1);
  EXPECT_EQ(none[0].card_NONO_flag, 0);
  EXPECT_EQ(none[1].card_NONO_flag, 1);

  // The optional list was never created here, and the placeholder must still appear.
  cls::battele::chara::foloder_data unfilled;
  auto empty = battele_sousa::card_narabi(unfilled);
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].card_iti, -1);
}

TEST(BattleSousaFolderRow, CentredWithinSevenHundredForty) {
  const float w = 120;
  for (int n : {1, 3, 8}) {
    // The positions are card centres. Eight cards of 120 need 960, so they overlap to fit 740;
    // three need 360 plus two gaps of 100, and the gap limit applies instead.
    auto xs = battele_sousa::folder_haiti_x(n, w, 640);
    ASSERT_EQ(static_cast<int>(xs.size()), n);
    EXPECT_FLOAT_EQ((xs.front() + xs.back()) / 2, 640) << n;
    // A single card has no neighbour, so xs[1] must not be read.
    if (n == 1) continue;
    float gap = xs[1] - xs[0] - w;
    EXPECT_LE(gap, 100.0f) << n;
    float width = xs.back() - xs.front() + w;
    if (gap < 100.0f) {
      EXPECT_FLOAT_EQ(width, 740) << n;
    }
  }
  EXPECT_FLOAT_EQ(battele_sousa::folder_haiti_x(3, w, 640)[1] - battele_sousa::folder_haiti_x(3, w, 640)[0], 220);
  EXPECT_TRUE(battele_sousa::folder_haiti_x(0, w, 640).empty());
}

TEST(BattleSousaStepClick, ReadsTheNumbersAndTheReopenMark) {
  auto k = battele_sousa::step_kekka_yomu("ステップ変更＿陣営1＿ステップ位置2＿フォルダ位置-1＿カード位置3");
  EXPECT_EQ(k.zinei, 1);
  EXPECT_EQ(k.step, 2);
  EXPECT_EQ(k.folder, -1);
  EXPECT_EQ(k.card, 3);
  // The label is there but no digits follow, so the last argument is returned. Without that
  // argument the result is -1, as the missing label below shows.
  EXPECT_EQ(battele_sousa::ato_no_suuti("ステータス表示＿", "ステータス表示＿", 0), 0);
  EXPECT_EQ(battele_sousa::ato_no_suuti("ステータス表示＿1", "ステータス表示＿", 0), 1);
  EXPECT_EQ(battele_sousa::ato_no_suuti("x", "＿陣営"), -1);
  // Too many digits stop at 999999999 instead of overflowing the int.
  EXPECT_EQ(battele_sousa::ato_no_suuti("＿陣営99999999999999", "＿陣営"), 999999999);

  struct Case {
    int zinei, step, selected, phone;
    bool reopen;
  };
  // Clicking the step already selected reopens it on either side. Another step of side 1 reopens
  // as well, unless the phone flag is set; another step of side 0 does not.
  for (const Case& c : std::vector<Case>{{0, 1, 0, 0, false},
                                         {0, 1, 1, 0, true},
                                         {1, 1, 0, 0, true},
                                         {1, 1, 0, 1, false},
                                         {1, 0, 0, 1, true}}) {
    battele_sousa::step_kekka r{c.zinei, c.step, 0, 0};
    EXPECT_EQ(battele_sousa::step_sai_hiraki(r, c.selected, c.phone), c.reopen)
        << c.zinei << c.step << c.selected << c.phone;
  }
}

TEST(BattleSousaStepCorrection, TextBySign) {
  EXPECT_EQ(battele_sousa::hosei_text(2), "+2");
  EXPECT_EQ(battele_sousa::hosei_text(-3), "-3");
  // Zero gives no text at all, so an uncorrected step shows no "+0".
  EXPECT_EQ(battele_sousa::hosei_text(0), "");
}

TEST(BattleSousaTables, StartValuesAndListCheck) {
  battele_sousa s;
  EXPECT_EQ(s.sentaku_TYU_zinei, -1);
  EXPECT_EQ(s.sentaku_TYU_folder, -1);
  EXPECT_FLOAT_EQ(s.folder_card_hyouzi_idou_saki_x, 300);
  s.dic_chk(battele_sousa::dic_name::card_help);
  s.pic_name_list_dic[battele_sousa::dic_name::card_help].push_back("a");
  // The second check finds the list present and must keep its entry; creating it anew would lose
  // "a".
  s.dic_chk(battele_sousa::dic_name::card_help);
  EXPECT_EQ(s.pic_name_list_dic[battele_sousa::dic_name::card_help].size(), 1u);
}

}  // namespace
}  // namespace grotto
