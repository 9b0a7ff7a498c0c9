// The lesson set-ups: the position each member leaves (folders, the enemy's steps, the base
// corrections, HP and its log records), a member run twice, and a folder row that is missing.
#include <gtest/gtest.h>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/ui/battele_sousa_sub.hpp"
#include "core/d.hpp"
#include "platform/runtime/log.hpp"
#include "tests/battle/ui/lesson_fixture.hpp"

namespace grotto::testing {
namespace {

// The helpers turn a side's state into values that can be compared: folder names instead of row
// numbers, and a count of HP entries in the battle's log.
class LessonSetup : public LessonFixture {
 protected:
  std::vector<std::string> folder_rows(int zinei) {
    std::vector<std::string> out;
    // Goes back from the stored row number to the name, so expectations need not know where a row
    // stands in the table.
    for (const auto& f : side(zinei).folder) out.push_back(db::data("フォルダ", f.floder_ID, "名義"));
    return out;
  }
  int hp_records() {
    int n = 0;
    for (const std::string& line : bt->pt_bunki->ensyutu_log)
      if (line.find("HP変更") != std::string::npos) ++n;
    return n;
  }
  // Both sides hurt, the enemy's steps filled, corrections on every step.
  void disturb() {
    // Each value differs from what a set-up leaves: HP 1 against the maximum, correction 5 against
    // 0, 2 or -3. A field that a set-up forgets is therefore noticed.
    for (int zinei : {0, 1}) {
      side(zinei).status.hp = 1;
      side(zinei).step_kihon_hosei = {5};
    }
    side(1).step_card = {{0, 0, 0}};
  }
};

const std::string T1 = "チュートリアル_ショタ_ターン1", CAN_WIN = "チュートリアル_ショタ_属性勝てるテスト",
                  GUARD = "チュートリアル_剣士_ガード";

// Every set-up is run on a disturbed battle and its whole position compared, including what it
// must leave alone: tyuto_01 and tyuto_02sutep_hosei keep the enemy's folders, tyuto_11_utiai
// keeps steps and corrections.
TEST_F(LessonSetup, EachMemberLeavesItsPosition) {
  struct Case {
    const char* name;
    void (*member)(battele&);
    std::vector<std::string> enemy;   // empty: the starting folders kept
    std::vector<std::string> player;
    int card;                         // enemy step 1 card; -1 unchanged
    // The mark for unchanged lies far outside the real corrections, since these can be negative
    // themselves, such as -3.
    int hosei_player, hosei_enemy;    // -100: unchanged
  };
  const Case cases[] = {
      {"tyuto_01", battele_sousa_sub::tyuto_01, {}, {T1, T1}, 1, 0, 0},
      {"tyuto_02sutep_hosei", battele_sousa_sub::tyuto_02sutep_hosei, {}, {T1, T1}, 1, 2, -3},
      {"tyuto_03_zokusei_make", battele_sousa_sub::tyuto_03_zokusei_make, {GUARD},
       {"チュートリアル_ショタ_属性テスト", "チュートリアル_ショタ_属性テスト"}, 0, 0, 0},
      {"tyuto_03_zokusei_sentaku", battele_sousa_sub::tyuto_03_zokusei_sentaku, {GUARD},
       {CAN_WIN, CAN_WIN}, 0, 0, 0},
      {"tyuto_09_tuzyou_fokder", battele_sousa_sub::tyuto_09_tuzyou_fokder, {CAN_WIN, T1},
       {CAN_WIN, T1}, 0, 0, 0},
      {"tyuto_10_kyori", battele_sousa_sub::tyuto_10_kyori, {"チュートリアル_魔導士_距離テスト"},
       {"チュートリアル_ショタ_距離テスト", "チュートリアル_ショタ_距離テスト"}, 0, 0, 0},
      {"tyuto_11_utiai", battele_sousa_sub::tyuto_11_utiai,
       {"チュートリアル_魔導士_打ち合いテスト", "チュートリアル_魔導士_打ち合いテスト", "魔導師_補助"},
       {"チュートリアル_ショタ魔導士_打ち合いテスト", "チュートリアル_ショタ魔導士_打ち合いテスト",
        "ショタ_補助_劣化"},
       -1, -100, -100},
  };
  for (const Case& c : cases) {
    battle("チュートリアル1");
    // Read before the set-up runs, because the rows with no enemy folders listed compare against
    // it.
    const std::vector<std::string> start = folder_rows(1);
    disturb();
    c.member(*bt);
    EXPECT_EQ(folder_rows(1), c.enemy.empty() ? start : c.enemy) << c.name;
    EXPECT_EQ(folder_rows(0), c.player) << c.name;
    const auto& steps = side(1).step_card;
    // An assertion, since the first step is indexed right after. The set-ups change the card in
    // the step but not the number of steps.
    ASSERT_EQ(steps.size(), 1u) << c.name;
    if (c.card >= 0) {
      EXPECT_EQ(steps[0].folder_iti, 0) << c.name;
      EXPECT_EQ(steps[0].card_iti, c.card) << c.name;
      // One more copy than the folder row starts with.
      const auto fresh = b_c::folder_data_make(side(1).folder[0].floder_ID);
      // The disturbed step already holds card 0, so for those set-ups the position alone proves
      // little; the added copy shows that the card was really put there.
      EXPECT_EQ((*side(1).folder[0].card_data_list)[c.card].card_maisu,
                (*fresh->card_data_list)[c.card].card_maisu + 1)
          << c.name;
    } else {
      // The 0 here is the one disturb() wrote.
      EXPECT_EQ(steps[0].card_iti, 0) << c.name;
    }
    if (c.hosei_player > -100) {
      EXPECT_EQ(side(0).step_kihon_hosei, std::vector<int>{c.hosei_player}) << c.name;
      EXPECT_EQ(side(1).step_kihon_hosei, std::vector<int>{c.hosei_enemy}) << c.name;
    } else {
      EXPECT_EQ(side(0).step_kihon_hosei, std::vector<int>{5}) << c.name;
    }
    for (int zinei : {0, 1}) EXPECT_EQ(side(zinei).status.hp, side(zinei).status.max_hp) << c.name;
    // One record for each side: the healing must also be in the log, so that the screen can play
    // it.
    EXPECT_EQ(hp_records(), 2) << c.name;
  }
}

// Whether copies pile up depends on the folders. tyuto_03_zokusei_make builds them anew, so two
// runs still end at the starting count plus 1. tyuto_01 keeps the enemy's folder, so its second
// run adds to the first. The player's folders are replaced in both cases and stay at two.
TEST_F(LessonSetup, TwiceGivesTheSamePositionButOneMoreEnemyCopy) {
  battle("チュートリアル1");
  battele_sousa_sub::tyuto_03_zokusei_make(*bt);
  battele_sousa_sub::tyuto_03_zokusei_make(*bt);
  EXPECT_EQ(folder_rows(0).size(), 2u);
  EXPECT_EQ(folder_rows(1).size(), 1u);
  const int once = (*b_c::folder_data_make(side(1).folder[0].floder_ID)->card_data_list)[0].card_maisu;
  EXPECT_EQ((*side(1).folder[0].card_data_list)[0].card_maisu, once + 1);

  battle("チュートリアル1");
  battele_sousa_sub::tyuto_01(*bt);
  // Card 1 is read here, not card 0, because that is the card tyuto_01 gives the enemy.
  const int first = (*side(1).folder[0].card_data_list)[1].card_maisu;
  battele_sousa_sub::tyuto_01(*bt);
  EXPECT_EQ((*side(1).folder[0].card_data_list)[1].card_maisu, first + 1);
  EXPECT_EQ(folder_rows(0).size(), 2u);
}

TEST_F(LessonSetup, AMissingFolderRowIsLoggedAndLeftOut) {
  const int row = db::db_name_iti("フォルダ", "魔導師_補助", 0);
  // Makes sure the name is known beforehand; otherwise the erase below would remove nothing.
  ASSERT_GE(row, 0);
  // Only the entry in the name lookup is removed, which is enough to make the folder impossible to
  // find. It has to happen before the set-up asks for it.
  db::db_name_iti_alls["フォルダ"].erase("魔導師_補助");
  battle("チュートリアル2");
  platform::LogCapture log;
  d::debag_flag = 1;
  battele_sousa_sub::tyuto_11_utiai(*bt);
  d::debag_flag = 0;
  // Two of the enemy's three folders remain: the missing one leaves no empty place and does not
  // stop the others.
  EXPECT_EQ(folder_rows(1).size(), 2u);
  EXPECT_EQ(log.count_containing("魔導師_補助"), 1u);
}

}  // namespace
}  // namespace grotto::testing
