#pragma once

// battele_syori_kouka_bunki_kobetu: the effect-script commands that change the game state rather
// than the staging. The interpreter hands it every title it does not handle itself; it knows
// nine ("ドロー", "ダメージ処理", "闇処理", "回復処理", "カード破壊", "闇吸収回復", "ノックバック",
// "特別BGM", "状態異常"), the rest do nothing. It also holds the turn-level folder operations of
// the battle's main loop: the per-turn draw, the special draw and the snapshot the next draw
// compares with.

#include <string>

#include "core/sub.hpp"
#include "data/cls.hpp"

namespace grotto {

class battele_syori_kouka;

class battele_syori_kouka_bunki_kobetu {
 public:
  battele_syori_kouka* bt_syori_kouka = nullptr;  // the running interpreter

  // Dispatches the command on its exact title; completes at once.
  void main(const cls::battele_syori_NAIYOU::ONE_syori& one_syori, int syori_i,
            cls::battele_syori_data& syori_data, const std::string& syori_str);
  // "闇処理": raises the own darkness by run variable "闇" and the other side's by "闇対象"
  // (at most 100; a fully dark combatant gains none), when the battle's darkness rules are on.
  void yami_syori(const cls::battele_syori_NAIYOU::ONE_syori& one_syori,
                  const cls::battele_syori_data& syori_data);

  // One card a folder per turn (after the special draw), drawn from the seeded sequence in
  // folder order: a stopped folder counts its stop down instead; every card not broken and of
  // draw ease 0 or more is entered 3 + ease times; cards at zero in the snapshot first, then
  // cards at zero now, else any.
  static void dorow_folder_card(cls::battele::chara& main_chara_data, sub::ran_seed* ran_seed);
  // With the skill "ショタ必殺" and both marks "ショタ_剣士_蓄積", "ショタ_魔導士_蓄積" at 2 or
  // more: one more of the first card whose "ドロータイプ" holds "ショタ必殺1", marks back to 0.
  static void tokusy_dolor(cls::battele::chara& main_chara_data, sub::ran_seed* ran_seed);
  // old_folder becomes a copy of every folder.
  static void maiking_old_folder(cls::battele::chara& main_chara_data);
};

}  // namespace grotto
