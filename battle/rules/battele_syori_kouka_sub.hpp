#pragma once

// battele_syori_kouka_sub: the effect operations, the game-rule actions scripts reach through
// the special branches: damage, knockback, status grant, heal, heal from received dark damage,
// card break, draw by type; and the dark-card change of folders that the battle's main loop
// runs each turn. Amounts come from the run's variables; damage and heal totals go to the turn
// and battle variables; results are described through the presentation log writer.
//
// A run without a card (card_id -1: folder staging, the opening) or with one the card table
// lacks deals no damage and no knockback (a debug line); a step outside the combatant's step
// cards (before the turn's step set-up) holds no card, so breaks and draws do nothing.

#include <string>

#include "core/sub.hpp"
#include "data/cls.hpp"

namespace grotto {

class battele;
class battele_syori_kouka_bunki_kobetu;

class battele_syori_kouka_sub {
 public:
  battele_syori_kouka_bunki_kobetu* kobetu_bunki = nullptr;  // null for the dark-card change
  battele* bt = nullptr;

  // "ダメージ処理": the card's damage to the target; totals when the target is of the other side.
  void damegi_syori(cls::battele_syori_data& syori_data);
  // "ノックバック": the card's knockback (+20 in step 0 with "焦土") up to distance 50.
  void nokkubakku(cls::battele_syori_data& syori_data);
  // "状態異常＿NAME＆ターンT＆LVL": grants the status to the own combatant (the target with
  // "＆対象").
  void zyoutai(const cls::battele_syori_NAIYOU::ONE_syori& one_syori,
               cls::battele_syori_data& syori_data);
  // "回復処理": heals the target by run variable "HP回復".
  void kaihuku_syori(cls::battele_syori_data& syori_data);
  // "闇吸収回復": heals the target by the turn's dark damage received by the own side.
  void yaki_kyusyuu_kaihuku_syori(cls::battele_syori_data& syori_data);
  // "カード破壊": breaks the target's card of the run's step.
  void card_hakai(cls::battele_syori_data& syori_data);
  // Breaks one folder card (tykusyu_flag 1: by "焦土").
  static void card_hakai(int folder_iti, int card_iti, cls::battele::chara& main_chara_data,
                         battele& bt, int tykusyu_flag);
  // "ドロー": adds cards of the draw type to the own folders.
  void dolow(cls::battele_syori_data& syori_data, const std::string& dolow_type);
  // Turns the folder cards whose dark threshold the darkness reaches into their dark cards.
  void folder_yami_card_HENKA_ALLFODER(int sentou_iti);
  static void folder_yami_card_HENKA(cls::battele::chara& main_chara_data, int folder_iti);

 private:
  sub::str_dic& hensu_dic();
  void kaihuku(cls::battele_syori_data& syori_data, int h);
};

}  // namespace grotto
