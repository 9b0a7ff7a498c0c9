/*
 * Fills the empty steps of one combatant, the first position listed under key 0, and leaves the
 * battle untouched when there is none. The choice is greedy: each step takes the strongest card
 * still available without looking ahead, and its folder is then closed to the later steps.
 */
#include "battle/rules/battele_sousa_auto.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "derived_tables/DB_tuika.hpp"

namespace grotto {

platform::Task<void> battele_sousa_auto::main(battele& bt) {
  sentaku(bt);
  co_return;
}

void battele_sousa_auto::sentaku(battele& bt) {
  const std::vector<int>* positions = bt.zinei_chara_list.find(0);
  if (!positions || positions->empty()) return;
  cls::battele::chara& c = *bt.get_chara(positions->front());
  // Filled from the whole row before choosing, so a card already set on a later step closes its
  // folder to the earlier ones too.
  std::vector<int> used;
  for (const auto& s : c.step_card)
    if (s.folder_iti >= 0) used.push_back(s.folder_iti);
  const int steps = std::min(bt.step_su, static_cast<int>(c.step_card.size()));
  for (int step = 0; step < steps; ++step) {
    auto& entry = c.step_card[static_cast<std::size_t>(step)];
    if (entry.folder_iti >= 0) continue;
    std::optional<int> best_power;
    int best_folder = -1, best_slot = -1;
    for (int f = 0; f < static_cast<int>(c.folder.size()); ++f) {
      if (std::find(used.begin(), used.end(), f) != used.end()) continue;
      const auto& cards = c.folder[static_cast<std::size_t>(f)].card_data_list;
      if (!cards) continue;
      for (int k = 0; k < static_cast<int>(cards->size()); ++k) {
        const auto& slot = (*cards)[static_cast<std::size_t>(k)];
        if (slot.card_maisu < 1 || slot.card_break_flag != 0) continue;
        if (!DB_tuika::card_db_dic.find(slot.card_OOMOTO_DB_id)) continue;
        const int power = b_c::iryoku_keisan(slot.card_OOMOTO_DB_id, &c, step, nullptr).iryoku;
        // The empty optional lets a first card with power 0 or below be chosen; with 30, 45 and 45
        // the strict comparison keeps the first 45.
        if (!best_power || power > *best_power) {
          best_power = power;
          best_folder = f;
          best_slot = k;
        }
      }
    }
    if (best_folder < 0) continue;
    entry.folder_iti = best_folder;
    entry.card_iti = best_slot;
    used.push_back(best_folder);
  }
}

}  // namespace grotto
