#pragma once

// battele_ai: the enemy's choice of step cards for one turn, in four passes over the steps:
// the cards bound to a fixed step ("絶対優先"), a weighted lottery for the visible steps, one for
// the steps still empty, and a last one without restrictions. Weights come from each card's AI
// tags ("AIフラグ", plain substrings) with the combatant's HP, darkness and "不安" level; every
// draw takes its number from the battle's seeded sequence, one draw per filled step whose
// lottery has more than one entry. A folder used for a step is used up for the turn.

#include <memory>
#include <vector>

#include "data/cls.hpp"

namespace grotto {

class battele;

class battele_ai {
 public:
  // One candidate card.
  struct card_data {
    int card_DB_id = 0;           // card id
    int floder_iti = 0;           // folder index in the combatant's folders
    int floder_nai_card_iti = 0;  // slot index inside that folder
  };

  battele* bt = nullptr;
  std::shared_ptr<cls::battele::chara> AImain_chara_data;  // the enemy's lead combatant
  std::shared_ptr<cls::battele::chara> aite_chara_data;    // the player's; not consulted
  std::vector<int> senkaku_zumi_folder_list;               // folders used for a step this turn
  std::vector<int> sentaku_NO_floder_list;  // folders excluded from the current search
  std::vector<card_data> kouho_card_list;   // candidates of the current search
  std::vector<int> ran_kouho_iti_list;      // each candidate's index, weight times
  cls::battele::chara::step_card_data* now_kangaetyu_step = nullptr;  // the step being decided
  int now_step_i = 0;
  int sentaku_type = 0;  // 1 first lottery, 2 second, -1 last

  // Fixed steps: "絶対優先ステップ4" to the fourth step, "絶対優先HP50以下ステップ1" to the first
  // at 51 % HP or less. A placement outside the turn's steps is skipped.
  void zettai_yuusen();
  // The lotteries. A pass ends at the first step without a candidate that could be drawn.
  void main_da1sentaku();
  void main_da2kaime_sentaku();
  void main_last_sentaku();
  // sentaku_NO_floder_list: the used folders, in folder order.
  void GET_nosentaku_floder();
  // The candidates and the lottery list of the current pass; step_i is not used.
  void kouho_card(int step_i);

 private:
  void lottery(int type);
};

}  // namespace grotto
