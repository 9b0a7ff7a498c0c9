// The enemy's card choice: weights by tag, HP, "不安", darkness and pass; the fixed steps; a
// folder used up for the turn; "カード開示"; seeded picks; candidates that all weigh 0; a fixed
// fourth-step card in a battle of two steps.

#include "battle/rules/battele_ai.hpp"
#include "tests/battle/rules/rules_fixture.hpp"

namespace grotto {
namespace {

using testing::chara;

class EnemyChoice : public testing::RulesTest {
 protected:
  EnemyChoice() {
    build();
    enemy = std::make_shared<chara>();
    enemy->zinei = 1;
    enemy->status.hp = enemy->status.max_hp = 100;
    bt.ran_seed_data.emplace(3);
    ai.bt = &bt;
    ai.AImain_chara_data = enemy;
    ai.aite_chara_data = std::make_shared<chara>();
  }

  // `steps` empty step slots, the listed ones hidden.
  void steps(int n, std::vector<int> hidden_steps = {}) {
    bt.step_su = n;
    enemy->step_card.assign(n, {});
    for (int i : hidden_steps) enemy->step_card[i].hyouzi_NO_FLAG = 1;
  }
  int folder_of(const std::vector<std::string>& tags) {
    cls::battele::chara::foloder_data f;
    auto& cards = f.card_data_list.emplace();
    for (const std::string& t : tags) {
      cls::battele::chara::foloder_data::card_data s;
      s.card_OOMOTO_DB_id = card("AI:" + t);
      s.card_iti = static_cast<int>(cards.size());
      s.card_maisu = 1;
      cards.push_back(s);
    }
    enemy->folder.push_back(f);
    return static_cast<int>(enemy->folder.size()) - 1;
  }
  void all_passes() {
    ai.zettai_yuusen();
    ai.main_da1sentaku();
    ai.main_da2kaime_sentaku();
    ai.main_last_sentaku();
  }
  std::vector<std::pair<int, int>> placed() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& s : enemy->step_card) out.emplace_back(s.folder_iti, s.card_iti);
    return out;
  }

  battele bt;
  std::shared_ptr<chara> enemy;
  battele_ai ai;
};

TEST_F(EnemyChoice, WeightsByTagHpAnxietyDarknessAndPass) {
  const struct {
    const char* tag;
    int hp;
    int huan;
    int yami_flag;
    int pass;
    int weight;  // -1: not a candidate
  } cases[] = {
      {"", 100, 0, 0, 1, 3},
      {"闇", 100, 0, 0, 1, 1},
      {"闇", 100, 1, 0, 1, 13},
      {"闇", 100, 1, 1, 2, 3},
      {"闇", 100, 0, 0, -1, 3},
      {"ちょっと優先", 100, 0, 0, 1, 5},
      {"かなり優先", 100, 0, 0, 2, 13},
      {"ピンチに使用", 51, 0, 0, 1, 13},
      {"ピンチに使用", 52, 0, 0, 1, 3},
      {"ピンチに使用＿かなり優先", 40, 0, 0, -1, 23},
      {"先送り", 100, 0, 0, 1, 0},
      {"カード開示", 100, 0, 0, 1, 3},
      {"カード開示", 100, 0, 0, 2, -1},
      {"カード開示", 100, 0, 0, -1, 3},
      {"HP50％以下", 51, 0, 0, 1, 3},
      {"HP50％以下", 52, 0, 0, 2, -1},
      {"HP50％以下", 52, 0, 0, -1, 3},
      {"HP80％以下", 81, 0, 0, 1, 3},
      {"HP80％以下", 82, 0, 0, 1, -1},
      {"HP75％以下", 76, 0, 0, 1, 3},
      {"HP75％以下", 77, 0, 0, 1, -1},
      {"HP50％以下＿HP80％以下", 60, 0, 0, 1, -1},  // only the first gate
      {"絶対優先ステップ4", 100, 0, 0, -1, -1},
      {"絶対優先HP50以下ステップ1", 10, 0, 0, 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " hp " + std::to_string(c.hp) + " pass " +
                 std::to_string(c.pass));
    enemy->folder.clear();
    folder_of({c.tag});
    enemy->status.hp = c.hp;
    enemy->status.yami_flag = c.yami_flag;
    enemy->itizi_status = {};
    if (c.huan) grant(*enemy, "不安", c.huan);
    ai.sentaku_type = c.pass;
    ai.GET_nosentaku_floder();
    ai.kouho_card(0);
    if (c.weight < 0) {
      EXPECT_TRUE(ai.kouho_card_list.empty());
      continue;
    }
    ASSERT_EQ(ai.kouho_card_list.size(), 1u);
    EXPECT_EQ(ai.ran_kouho_iti_list.size(), static_cast<std::size_t>(c.weight));
  }
}

TEST_F(EnemyChoice, BrokenAndSpentSlotsAreNoCandidates) {
  const int f = folder_of({"", "", ""});
  (*enemy->folder[f].card_data_list)[0].card_break_flag = 1;
  (*enemy->folder[f].card_data_list)[1].card_maisu = 0;
  ai.sentaku_type = 1;
  ai.GET_nosentaku_floder();
  ai.kouho_card(0);
  ASSERT_EQ(ai.kouho_card_list.size(), 1u);
  EXPECT_EQ(ai.kouho_card_list[0].floder_iti, f);
  EXPECT_EQ(ai.kouho_card_list[0].floder_nai_card_iti, 2);
}

TEST_F(EnemyChoice, AOneCardFolderFillsOneStep) {
  steps(4);
  folder_of({""});
  all_passes();
  EXPECT_EQ(placed(), (std::vector<std::pair<int, int>>{{0, 0}, {-1, -1}, {-1, -1}, {-1, -1}}));
  EXPECT_EQ(bt.ran_seed_data->now_iti, 1);  // one draw from a lottery of three entries
}

TEST_F(EnemyChoice, ALotteryOfOneEntryDrawsNothing) {
  steps(2);
  folder_of({"闇"});  // weight 1 for a calm combatant that is not dark
  all_passes();
  EXPECT_EQ(placed(), (std::vector<std::pair<int, int>>{{0, 0}, {-1, -1}}));
  EXPECT_EQ(bt.ran_seed_data->now_iti, 0);
}

TEST_F(EnemyChoice, FirstLotteryOnlyVisibleStepsAndTheLastRevealsACard) {
  steps(2, {0, 1});
  folder_of({"カード開示"});
  ai.main_da1sentaku();        // both steps hidden
  ai.main_da2kaime_sentaku();  // the card is no candidate in this pass
  EXPECT_EQ(placed(), (std::vector<std::pair<int, int>>{{-1, -1}, {-1, -1}}));
  ai.main_last_sentaku();
  EXPECT_EQ(placed(), (std::vector<std::pair<int, int>>{{0, 0}, {-1, -1}}));
  EXPECT_EQ(enemy->step_card[0].hyouzi_NO_FLAG, 0);
  EXPECT_EQ(enemy->step_card[1].hyouzi_NO_FLAG, 1);
  EXPECT_EQ(bt.ran_seed_data->now_iti, 1);
}

TEST_F(EnemyChoice, EqualSeedsGiveEqualPicksAndDrawCounts) {
  auto run = [this](int seed) {
    battele other;
    other.ran_seed_data.emplace(seed);
    other.step_su = bt.step_su;
    auto c = std::make_shared<chara>(*enemy);
    battele_ai a;
    a.bt = &other;
    a.AImain_chara_data = c;
    a.zettai_yuusen();
    a.main_da1sentaku();
    a.main_da2kaime_sentaku();
    a.main_last_sentaku();
    std::vector<int> out = {other.ran_seed_data->now_iti};
    for (const auto& s : c->step_card) out.insert(out.end(), {s.folder_iti, s.card_iti});
    return out;
  };
  steps(6, {1, 3, 5});
  for (const char* t : {"", "闇", "ちょっと優先", "かなり優先", "カード開示", "先送り",
                        "HP80％以下", "ピンチに使用"}) {
    folder_of({t, "", "ちょっと優先"});
  }
  for (int seed : {0, 5, 31}) {
    const std::vector<int> first = run(seed);
    EXPECT_EQ(run(seed), first) << seed;
    EXPECT_EQ(first[0], 6) << seed;  // one draw a step: every step found a folder
  }
}

TEST_F(EnemyChoice, CandidatesThatAllWeighZeroDrawNothing) {
  steps(3);
  folder_of({"先送り"});
  folder_of({"先送り", "先送り＿カード開示"});
  all_passes();
  EXPECT_EQ(placed(), (std::vector<std::pair<int, int>>(3, {-1, -1})));
  EXPECT_EQ(bt.ran_seed_data->now_iti, 0);
}

TEST_F(EnemyChoice, FixedSteps) {
  steps(4, {1, 3});
  folder_of({"絶対優先HP50以下ステップ1", "絶対優先ステップ4"});  // both of one folder
  folder_of({"絶対優先HP50以下ステップ1＿絶対優先ステップ4"});
  enemy->status.hp = 60;
  ai.zettai_yuusen();
  // At 60 % only the step-4 card of folder 0 is placed; the pair tag is skipped whole.
  EXPECT_EQ(placed(), (std::vector<std::pair<int, int>>{{-1, -1}, {-1, -1}, {-1, -1}, {0, 1}}));

  steps(4, {1, 3});
  ai.senkaku_zumi_folder_list.clear();
  enemy->status.hp = 50;
  ai.zettai_yuusen();
  // Both cards of folder 0 go in; folder 1's card replaces the fourth step, and its step-4 tag
  // wins over its step-1 tag; a fixed card stays hidden without "カード開示".
  EXPECT_EQ(placed(), (std::vector<std::pair<int, int>>{{0, 0}, {-1, -1}, {-1, -1}, {1, 0}}));
  EXPECT_EQ(ai.senkaku_zumi_folder_list, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(enemy->step_card[3].hyouzi_NO_FLAG, 1);
  EXPECT_EQ(bt.ran_seed_data->now_iti, 0);
}

TEST_F(EnemyChoice, AFourthStepCardInATwoStepBattleIsNotPlaced) {
  steps(2);
  folder_of({"絶対優先ステップ4"});
  all_passes();
  EXPECT_EQ(placed(), (std::vector<std::pair<int, int>>{{-1, -1}, {-1, -1}}));
  EXPECT_EQ(lines_with("ぜったいゆうせん ステップ4がない"), 1u);
}

}  // namespace
}  // namespace grotto
