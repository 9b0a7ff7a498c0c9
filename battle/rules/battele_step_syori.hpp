#pragma once

// battele_step_syori: the step resolution of a battle. At the start of every turn one object
// lays out both combatants' step slots and deals the per-step base modifiers
// (step_syoki_settei); the resolution of each step is built over these fields.
// sentou_syori_zikkou (battele_step_syori_zikkou.cpp) runs one entry of "戦闘行動" for a side.

#include <optional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele;

class battele_step_syori {
 public:
  battele* bt = nullptr;  // the battle (set by the creator)
  int step_iti = 0;       // the step within the turn, from 0 (set by the creator for a step)

  // The turn's step slots and base modifiers for side 0, then side 1 (each side's first
  // combatant): step_su empty slots, the enemy's odd steps hidden unless it is anxious, and one
  // modifier a step dealt from the pool without replacement (then from the whole pool), drawn
  // from the battle's seeded sequence.
  void step_syoki_settei();

  std::vector<int> card_id_list;                  // per side, the card id that counts as played
  std::vector<sub::str_dic> card_hensu_dic_list;  // per side, the variables of its card runs

  // Runs the battle action `sentou_syori_name` for the side's first combatant: the variables
  // are the side's card variables, under the entry's defaults and overrides, then the extra
  // ones, then "モーション乱数" (the combatant's motion variant number). A name the table lacks
  // runs nothing (a debug line). After a completed run, a side whose card is "闇種" sets the
  // battle's yami_tane_finisi. Completes when the run has (at once: a run never waits).
  platform::Task<void> sentou_syori_zikkou(int zinei, std::string sentou_syori_name,
                                           std::optional<sub::str_dic> tuika_hensu = std::nullopt);
};

}  // namespace grotto
