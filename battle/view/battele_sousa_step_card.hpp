#pragma once

// battele_sousa_step_card: a combatant's column of step cards beside the battle field, one card
// a step of the turn (the enemy's column left, the player's right): the chosen card, the card
// back of a hidden enemy step, or "カード未選択" with the step's number; one click box a step and
// a green selection mark behind the selected step. Stateless: the pictures and the click-box
// table live in the combatant's record chara_pic.step_card.
//
// Names of step i of a side z with the caller's base name K: P = K + "_ステップ選択_" + z + "_" +
// i; the card P + "_カード" (drawn by battele_card_print), its step number P + "_カード未配置NO",
// the mark P + "_カード_選択背景", the click box P + "_カード_クリック". Layers from
// B = base layer + 1200: card B + 4, number B + 5, mark B + 2, click box B + 1.

#include <string>

#include "data/cls.hpp"

namespace grotto {

class battele;
class battele_print_base;

class battele_sousa_step_card {
 public:
  // Deletes the combatant's column, makes a new record with an empty click-box table, draws
  // every step and lays the column out. iryoku_hosei_PRINT_flag 1 draws each power with the
  // step's modifiers; hyouziNO_OK_FLAG 1 shows hidden steps as card backs; rd_str_print_flag 1
  // leaves out the numbers of empty steps.
  static void main(cls::battele::chara& main_chara_data, const std::string& pic_name_kiso,
                   int layer_no_kiso, int iryoku_hosei_PRINT_flag, int hyouziNO_OK_FLAG,
                   int rd_str_print_flag);
  // Draws (or redraws) step step_i of the column.
  static void one_step(cls::battele::chara& main_chara_data, int step_i,
                       const std::string& pic_name_kiso, int layer_no_kiso,
                       int iryoku_hosei_PRINT_flag, int hyouziNO_OK_FLAG, int rd_str_print_flag);
  // Scales the column by its step count (75 % up to 2 steps, 60 % for 3, 50 % from 4), stacks
  // the cards 5 apart and centres it on its home: (1220, 400) for side 0, (60, 320) for side 1.
  static void kihon_iti_idou(cls::battele::chara& main_chara_data);
  // Slides the column (and the screen's step backdrop of its side) off screen over syori_sec.
  static void card_gamengai_ensyutu(cls::battele::chara& main_chara_data, float syori_sec,
                                    battele_print_base& pt);
  // Shows the column sliding in from beyond its screen edge over syori_sec.
  static void card_gamengai_nyuttomodori(cls::battele::chara& main_chara_data, float syori_sec);
  // Shows the selection mark of step now_step on both sides' columns (the others hidden); with
  // syori_sec above 0 it slides and fades in, and eff_anime 1 then pulses it without end.
  static void step_sentaku_henkou(battele& bt, int now_step, float syori_sec, int eff_anime);
};

}  // namespace grotto
