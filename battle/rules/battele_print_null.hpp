#pragma once

// battele_print_null: the battle screen that draws nothing, the default screen of a battle. It
// keeps what the rules read: the card staging waits its seconds (a move, the stacking, the fade
// of the stacks), and before a step every combatant has a picture record with a character cache
// filled from its class's motion tables (so variants and "ラストモーション" behave as staged)
// and one step card picture record a step of the turn.

#include "battle/rules/battele_print_base.hpp"

namespace grotto {

class battele_print_null : public battele_print_base {
 public:
  using battele_print_base::battele_print_base;

  platform::Task<void> card_idou(int zinei, std::shared_ptr<cls::card_PIC_data> card_pic,
                                 int step_iti, int layer_plus, int type,
                                 float syori_sec) override;
  platform::Task<void> syouri_card_syuryou(std::vector<stack_card> cards, int step_iti) override;
  platform::Task<void> last_card_end(
      std::vector<std::vector<battele_step_syori::syouri_card_data>> yokowake,
      float syori_sec) override;
  void step_junbi() override;
  // It plays no presentation command.
  bool ensyutu_yomu() const override { return false; }
};

}  // namespace grotto
