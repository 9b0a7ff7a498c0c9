#pragma once

// battele_step_syori: the step resolution of a battle. At the start of every turn one object
// lays out both combatants' step slots and deals the per-step base modifiers
// (step_syoki_settei); the resolution of each step is built over these fields.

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
};

}  // namespace grotto
