// The automatic player on small folders: the strongest usable card a step, ties to the earlier
// folder and slot, broken and spent slots left out, each folder once a turn (a step already
// holding a card uses its folder), and no draw from the battle's seeded sequence.

#include "battle/rules/battele_sousa_auto.hpp"
#include "tests/battle/rules/rules_fixture.hpp"

namespace grotto {
namespace {

using testing::chara;

struct slot_spec {
  const char* card;
  int maisu = 1;
  int broken = 0;
};

struct auto_case {
  const char* what;
  std::vector<std::vector<slot_spec>> folders;
  int steps;
  std::vector<std::pair<int, int>> preset;  // per step: folder and slot already there (-1 none)
  std::vector<std::pair<int, int>> chosen;  // per step: folder and slot afterwards
};

void PrintTo(const auto_case& k, std::ostream* out) { *out << k.what; }

class AutoPlayer : public testing::RulesTest, public ::testing::WithParamInterface<auto_case> {
 protected:
  AutoPlayer() { build(); }
};

TEST_P(AutoPlayer, ChoosesTheStrongestUsableCardOfAnUnusedFolder) {
  const auto_case& k = GetParam();
  battele bt;
  auto c = std::make_shared<chara>();
  c->zinei = 0;
  c->sentou_iti = 0;
  c->status.hp = c->status.max_hp = 30;
  for (const auto& folder : k.folders) {
    cls::battele::chara::foloder_data f;
    auto& cards = f.card_data_list.emplace();
    for (const slot_spec& s : folder) {
      cls::battele::chara::foloder_data::card_data d;
      d.card_OOMOTO_DB_id = card(s.card);
      d.card_iti = static_cast<int>(cards.size());
      d.card_maisu = s.maisu;
      d.card_break_flag = s.broken;
      cards.push_back(d);
    }
    c->folder.push_back(f);
  }
  c->step_card.assign(static_cast<std::size_t>(k.steps), {});
  for (std::size_t i = 0; i < k.preset.size(); ++i)
    c->step_card[i] = {k.preset[i].first, k.preset[i].second, 0};
  bt.chara_data_list.push_back(c);
  bt.zinei_chara_list[0] = {0};
  bt.step_su = k.steps;
  bt.ran_seed_data.emplace(5);

  battele_sousa_auto::sentaku(bt);

  std::vector<std::pair<int, int>> got;
  for (const auto& s : c->step_card) got.emplace_back(s.folder_iti, s.card_iti);
  EXPECT_EQ(got, k.chosen) << k.what;
  EXPECT_EQ(bt.ran_seed_data->now_iti, 0) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, AutoPlayer,
    ::testing::Values(
        auto_case{"the stronger folder", {{{"緑5"}}, {{"赤10"}}}, 1, {}, {{1, 0}}},
        auto_case{"a tie goes to the earlier folder", {{{"赤10"}}, {{"赤10"}}}, 1, {}, {{0, 0}}},
        auto_case{"a tie goes to the earlier slot", {{{"赤10"}, {"赤10"}}}, 1, {}, {{0, 0}}},
        auto_case{"a broken card is left out", {{{"赤10", 1, 1}, {"緑5"}}}, 1, {}, {{0, 1}}},
        auto_case{"a spent card is left out", {{{"赤10", 0}}, {{"緑5"}}}, 1, {}, {{1, 0}}},
        auto_case{"each folder once a turn",
                  {{{"赤10"}, {"緑5"}}, {{"零"}}},
                  3,
                  {},
                  {{0, 0}, {1, 0}, {-1, -1}}},
        auto_case{"a step's card uses its folder",
                  {{{"赤10"}}, {{"緑5"}}},
                  2,
                  {{-1, -1}, {0, 0}},
                  {{1, 0}, {0, 0}}},
        auto_case{"nothing usable leaves the step empty", {{{"赤10", 0}}}, 1, {}, {{-1, -1}}}),
    [](const ::testing::TestParamInfo<auto_case>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace grotto
