#pragma once

// battele_step_syori: the step resolution of a battle. At the start of every turn one object
// lays out both combatants' step slots and deals the per-step base modifiers
// (step_syoki_settei); one object a step resolves that step (main, battele_step_syori_main.cpp):
// the decision (syouri_hantei), the movement, the advantage, the attack and the end-of-step
// counts. sentou_syori_zikkou (battele_step_syori_zikkou.cpp) runs one entry of "戦闘行動" for a
// side. The cards' pictures are moved by the battle screen (battele_print_base); the played-card
// stacks of the turn are class-wide, as only one battle runs at a time.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/b_c_rules.hpp"
#include "core/sub.hpp"
#include "data/cls.hpp"
#include "data/cls_db.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele;

class battele_step_syori {
 public:
  struct Hooks {
    // Every card run as it starts: the side, the entry name and the extra variables (null
    // when none). Tools and tests watch the step's runs with it.
    std::function<void(int, const std::string&, const sub::str_dic*)> zikkou;
  };
  static inline Hooks hooks;

  battele* bt = nullptr;  // the battle (set by the creator)
  int step_iti = 0;       // the step within the turn, from 0 (set by the creator for a step)

  // The turn's step slots and base modifiers for side 0, then side 1 (each side's first
  // combatant): step_su empty slots, the enemy's odd steps hidden unless it is anxious, and one
  // modifier a step dealt from the pool without replacement (then from the whole pool), drawn
  // from the battle's seeded sequence.
  void step_syoki_settei();

  // A card laid aside at the end of a step: its side and its pictures.
  struct syouri_card_data {
    int zinei = 0;
    std::shared_ptr<cls::card_PIC_data> card_pic;
  };

  static constexpr float syouri_mati_card_par_sent = 70.0f;  // scale of a stacked card, percent
  static constexpr int MAX_kyori = 50;  // summed distance up to which a partial approach shows

  // Per side, the pictures of this step's card.
  std::vector<std::shared_ptr<cls::card_PIC_data>> zinei_card_pic_list;
  // Per side, the turn's cards laid aside; made anew with one list per side every turn.
  static inline std::vector<std::vector<syouri_card_data>> yokowake_card_list = {{}, {}};
  std::vector<syouri_card_data> syouri_card_list;  // this step's cards laid aside at its end
  std::vector<b_c::iryoku_keisan_kekka> card_iryoku_list;  // per side, the step power
  std::vector<int> card_id_list;                  // per side, the card id that counts as played
  std::vector<cls_db::card_db> card_DB_list;      // per side, the record of that card
  int syouri_zinei = -1;                          // winner side; -1 a draw
  int maketa_zinei = -1;                          // loser side; -1 without a winner
  int advantegi_zinei = -1;                       // the side with the advantage; -1 none
  int kyori_type = 0;                             // the step's distance type: 0 near, 1 far
  int zibun_sentou_iti = -1;                      // position of side 0's combatant
  int aite_sentou_iti = -1;                       // position of side 1's combatant
  std::shared_ptr<cls::battele::chara> zibun_chara_data;
  std::shared_ptr<cls::battele::chara> teki_chara_data;
  std::vector<std::shared_ptr<cls::battele::chara>> chara_data_list;  // side 0, then side 1
  std::vector<sub::str_dic> chara_hensu_dic_list;  // per side, the combatant's variables
  std::vector<sub::str_dic> card_hensu_dic_list;   // per side, the variables of its card runs

  // Resolves step step_iti: the decision, the opening, the reveal, the advantage, the draw or
  // the win, the counts and folder stops, the stacking. Ends early when nobody acts or when the
  // battle is decided. A side without a combatant ends it at once (an error line, no winner).
  platform::Task<void> main();

  // The decision of the step (before anything is staged): each side's played card ("カード未選択"
  // for an empty slot or under "誘惑"), powers, winner, "技巧", distance type, advantage and its
  // break, loser and acted flags.
  void syouri_hantei();
  // Registers the card's name in the global record's "チェックカード" (written once a name).
  static void card_siyou_CHK(int card_id);

  // The opening movement of a step (movement motions and approach), then the log is played.
  platform::Task<void> syoki_idou();
  // Moves side 0 by zibun_idou and side 1 by aite_idou: new distances at once, the moves
  // launched as "接近_お互い接近" or "基本移動処理".
  void soutai_idou(int zibun_idou, int aite_idou);
  // The winner's attack: the loser's miss, obstruction, approach, the main action, "焦土",
  // "ショタ必殺", "手応え" and the winner's folder stop.
  platform::Task<void> attaku_syori();
  // Counts the card for the combatant's "ショタ必殺" counters.
  static void syota_hissatu_dorow(cls::battele::chara& chara, const cls_db::card_db& card);
  // The advantage side's action before the winner's (or its miss when the winner breaks it).
  platform::Task<void> adbantage_syori();

  // The card staging, played by the battle screen: a move of the side's card (type 0 forward,
  // 1 discard, 3 to the middle; a side below 0 does nothing), the power update (1 when the step
  // power differs from the printed one), the name captions, and the stacking of this step's
  // laid-aside cards. last_card_end fades the turn's stacks (seconds a card).
  platform::Task<void> card_idou(int zinei, int layer_plus, int type, float syori_sec);
  int card_ensyutu(int zinei, int type, float syori_sec);
  platform::Task<void> card_name(float syori_sec);
  platform::Task<void> syouri_card_syuryou();
  static platform::Task<void> last_card_end(battele* bt, float syori_sec);

  // Runs the battle action `sentou_syori_name` for the side's first combatant: the variables
  // are the side's card variables, under the entry's defaults and overrides, then the extra
  // ones, then "モーション乱数" (the combatant's motion variant number). A name the table lacks
  // runs nothing (a debug line). After a completed run, a side whose card is "闇種" sets the
  // battle's yami_tane_finisi. Completes when the run has (at once: a run never waits).
  platform::Task<void> sentou_syori_zikkou(int zinei, std::string sentou_syori_name,
                                           std::optional<sub::str_dic> tuika_hensu = std::nullopt);

 private:
  // Plays the pending log, then (when matu) waits until every executor has finished.
  platform::Task<void> log_play(bool matu);
  // Runs entry `name` for the side with one extra variable (none when hensu_name is empty).
  platform::Task<void> run(int zinei, std::string name, std::string hensu_name = "",
                           std::string hensu_value = "");
  cls::battele::chara& side_chara(int zinei) { return *chara_data_list[static_cast<std::size_t>(zinei)]; }
  const cls_db::card_db& side_card(int zinei) const {
    return card_DB_list[static_cast<std::size_t>(zinei)];
  }
  static bool ari(const cls_db::card_db& card, const std::string& kouka) {
    return card.GET_tokusyu_kouka(kouka, 0) >= 1;
  }
  // The side's step card entry of this step (an empty one when its list is short).
  cls::battele::chara::step_card_data step_entry(int zinei);
  // The slot the entry names; null when the folder or slot lies past its lists.
  static cls::battele::chara::foloder_data::card_data* slot(cls::battele::chara& chara,
                                                            const cls::battele::chara::step_card_data& entry);
};

}  // namespace grotto
