// The turn's step set-up: the modifier pool by statuses, skill and title, a seeded deal without
// replacement and then from the whole pool, the hidden steps of the enemy, side 0 dealt first.

#include <algorithm>

#include "battle/rules/battele_step_syori.hpp"
#include "tests/battle/rules/rules_fixture.hpp"

namespace grotto {
namespace {

using testing::chara;

// The battle is a member, so a test can deal several times on the same two combatants. What one
// deal or case leaves behind has to be reset by the test itself.
class StepSetup : public testing::RulesTest {
 protected:
  StepSetup() {
    build();
    for (int side : {0, 1}) bt.syoki_chara.chara_make(side, "無闇");
    // Replaces the random sequence with a seeded one, so the deals repeat from run to run.
    bt.ran_seed_data.emplace(7);
  }

  chara& side(int s) { return *bt.get_chara(s); }
  void deal() {
    // A new step object for each deal; the result is read from the combatants in bt.
    battele_step_syori step;
    step.bt = &bt;
    step.step_syoki_settei();
  }
  // Takes a copy, so sorting does not disturb the dealt order kept on the combatant.
  static std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
  static std::vector<int> hidden(const chara& c) {
    std::vector<int> out;
    for (const auto& s : c.step_card) out.push_back(s.hyouzi_NO_FLAG);
    return out;
  }

  battele bt;
};

TEST_F(StepSetup, PoolByStatusesSkillAndTitle) {
  // 不安 removes the positive values and 闇衣 removes -3 and -2, so both together leave -1, 0, 0. With
  // 青き血 two negatives drop out and the third counts as 0, which gives three zeros. The victory
  // mark lifts the tutorial limit for the first tutorial but not for the second.
  const struct {
    const char* what;
    const char* title;
    const char* flag;
    std::vector<std::pair<std::string, int>> statuses;
    bool aoki_ti;
    std::vector<int> pool;  // sorted, after "青き血" raised the negatives
  } cases[] = {
      {"usual", "", "", {}, false, {-3, -2, -1, 0, 0, 1, 2, 3}},
      {"不安", "", "", {{"不安", 1}}, false, {-3, -2, -1, 0, 0}},
      {"闇衣", "", "", {{"闇衣", 1}}, false, {-1, 0, 0, 1, 2, 3}},
      {"青き血", "", "", {}, true, {0, 0, 0, 1, 2, 3}},
      {"闇衣 and 不安", "", "", {{"闇衣", 2}, {"不安", 1}}, false, {-1, 0, 0}},
      {"first tutorial", "チュートリアル1", "", {}, false, {0, 0}},
      {"second tutorial", "チュートリアル2", "09_1_勝利", {}, false, {0, 0}},
      {"first tutorial after its victory mark",
       "チュートリアル1",
       "09_1_勝利",
       {},
       false,
       {-3, -2, -1, 0, 0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int s : {0, 1}) {
      // The combatants are shared by all cases, so statuses and skills of the previous case are
      // removed first.
      side(s).itizi_status = {};
      side(s).status.skill_list_dic = {};
      for (const auto& [name, lv] : c.statuses) grant(side(s), name, lv);
      if (c.aoki_ti) side(s).status.skill_list_dic["青き血"] = 1;
    }
    bt.battele_titile = c.title;
    bt.battele_titile_tokusyu_flag = c.flag;
    // As many steps as the pool has values: the deal without replacement gives the whole pool.
    bt.step_su = static_cast<int>(c.pool.size());
    deal();
    for (int s : {0, 1}) {
      EXPECT_EQ(sorted(side(s).step_kihon_hosei), c.pool) << s;
      EXPECT_EQ(side(s).step_card.size(), c.pool.size());
    }
    // One step more draws from the whole pool again.
    bt.step_su = static_cast<int>(c.pool.size()) + 1;
    deal();
    std::vector<int> extra = side(0).step_kihon_hosei;
    EXPECT_EQ(extra.size(), c.pool.size() + 1);
    // Just the last value is checked: it comes after the pool has run out and may repeat a value
    // already dealt.
    EXPECT_NE(std::find(c.pool.begin(), c.pool.end(), extra.back()), c.pool.end());
  }
}

TEST_F(StepSetup, SeededDealsStayWithinThePoolSide0First) {
  // Kept in dealing order, unlike the sorted pools above, because the replay below picks by index.
  const std::vector<int> pool = {0, -3, -2, -1, 0, 1, 2, 3};
  for (int seed : {1, 7, 99, 250}) {
    bt.ran_seed_data.emplace(seed);
    deal();
    for (int s : {0, 1}) {
      ASSERT_EQ(side(s).step_kihon_hosei.size(), 4u);
      for (int v : side(s).step_kihon_hosei) {
        const auto times =
            std::count(side(s).step_kihon_hosei.begin(), side(s).step_kihon_hosei.end(), v);
        // Without replacement a value appears at most as often as in the pool: 0 up to twice, the
        // others once.
        EXPECT_LE(times, std::count(pool.begin(), pool.end(), v)) << seed << " " << v;
      }
    }
    // Side 0 takes the sequence's first four draws, side 1 the next four.
    sub::ran_seed replay(seed);
    for (int s : {0, 1}) {
      std::vector<int> left = pool, want;
      for (int i = 0; i < 4; ++i) {
        const int r = replay.get(0, static_cast<int>(left.size()) - 1);
        want.push_back(left[r]);
        left.erase(left.begin() + r);
      }
      EXPECT_EQ(side(s).step_kihon_hosei, want) << seed << " side " << s;
    }
    // Equal positions show that the deal made exactly these eight draws and no extra one.
    EXPECT_EQ(bt.ran_seed_data->now_iti, replay.now_iti);
  }
}

TEST_F(StepSetup, EnemyOddStepsHiddenUnlessAnxiousOrTutorial) {
  bt.step_su = 5;
  deal();
  EXPECT_EQ(hidden(side(0)), (std::vector<int>{0, 0, 0, 0, 0}));
  // Steps count from 0, so the hidden ones are indices 1 and 3.
  EXPECT_EQ(hidden(side(1)), (std::vector<int>{0, 1, 0, 1, 0}));
  for (const auto& s : side(1).step_card) {
    // A deal leaves each slot empty, with -1 for both folder and card.
    EXPECT_EQ(s.folder_iti, -1);
    EXPECT_EQ(s.card_iti, -1);
  }
  grant(side(1), "不安", 1);
  deal();
  EXPECT_EQ(hidden(side(1)), (std::vector<int>{0, 0, 0, 0, 0}));
  // Clears 不安 so that the title alone must keep the steps visible.
  side(1).itizi_status = {};
  bt.battele_titile = "チュートリアル2";
  deal();
  EXPECT_EQ(hidden(side(1)), (std::vector<int>{0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace grotto
