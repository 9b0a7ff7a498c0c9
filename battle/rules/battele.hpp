#pragma once

// battele: one battle between side 0 (the player's) and side 1 (the enemy's). It owns the
// combatant list, the script variables of the battle and of the turn, the battle's seeded random
// sequence and the service objects every other battle class reaches through it.
//
// Here it is the record with its fields in their order and creation values, get_chara and
// log_touroku. Creation makes the battle screen pt (battele_print_base::make, "00戦闘ピクチャ"
// on the highest layer in use + 10), the processing services bt_syori, the log writer pt_bunki
// (bound to the screen) and the combatant builder syoki_chara, in that order. The services
// point back into the battle, so it is neither copied nor moved: callers hold it by pointer
// (std::make_shared<battele>()) or keep it in place.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/battele_syoki_data.hpp"
#include "core/sub.hpp"
#include "data/cls.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele;
class battele_print_base;   // the battle screen (its drawing part is the presentation's)
class battele_transcript;   // what a battle runner prints of a battle
class battele_print_bunki;  // the presentation log writer
class battele_syori;        // the battle processing services (effect scripts)

class battele {
 public:
  battele();
  ~battele();
  battele(const battele&) = delete;
  battele& operator=(const battele&) = delete;

  // The player's interface as the battle loop calls it, installed by app/: the folder choice of
  // one side (type 0 ordinary, 1 special folders), the player's choice of step cards, and the
  // tutorial pages before it. Unset, the folder choice and the pages return at once and the
  // automatic player (battele_sousa_auto) chooses.
  struct Hooks {
    std::function<platform::Task<void>(battele& bt, int sentou_iti, int type)> folder_sentaku;
    std::function<platform::Task<void>(battele& bt)> sousa;
    std::function<platform::Task<void>(battele& bt)> tyuto_riaru_foloder_iziri_first;
  };
  static inline Hooks hooks;
  // Pictures the tutorial pages leave on screen; the loop deletes them after the player's choice.
  static inline std::vector<std::string> nokosi_pic_name_list;

  // The combatant at battle position sentou_iti. Throws std::out_of_range for a position that
  // was never registered.
  std::shared_ptr<cls::battele::chara> get_chara(int sentou_iti) const;
  // The whole battle on the prepared record (battele_main.cpp): the set-up, the opening, turn
  // after turn until a step leaves a winner (then the end staging) or a tutorial battle reaches
  // its limit (no winner). The game sets no turn limit; a runner's turn_limit ends the battle
  // without a winner at the start of the turn after it.
  platform::Task<void> main();
  // Deletes the battle's pictures, fades the battle music out over 2 s (deleting its channel)
  // and drops the screen and the processing services.
  void end();
  // The opening movement: each lead's distance share goukei_kyori x 0.5 (fraction dropped),
  // the approach of side 0, then the basic movement of both sides ("X移動" the share x 10).
  platform::Task<void> syoki_idou(int goukei_kyori);
  // Runs one battle-processing entry of "戦闘行動" for the side's lead with the given variables
  // (the entry's own defaults are not read), not playing the log.
  platform::Task<void> syori_zikkou(int zinei, const std::string& entry,
                                    const sub::str_dic& hensu);
  // Decides the winner from both leads (side 0, then side 1): darkness 100 or more on a
  // combatant that is not dark by nature (while darkness decides) sets yami_finisi and makes
  // the other side win; HP 0 or less too. Side 0 wins when both lose. Returns syouri_zinei.
  int syouhai_hantei();
  // Appends the commands of a played log, in order, under the current turn.
  void log_touroku(const std::vector<std::string>& ensyutu_log);

  // Settings of the animation test (battele_anime_test.cpp).
  struct ani_test_set {
    int zinei = 0;                             // side whose lead plays the motions
    std::vector<std::string> yomikomiDB_meigi;  // class names: entry 0 side 0, entry 1 side 1
    std::string motion_name_Mae;    // first motion: a name, or name + "＠" + range text
    std::string motion_name_usiRO;  // second motion, same form; empty: the first again
    std::string anime_name;         // animation set of the second motion without snapshots
    int syasin_tori_FLAG = 0;       // 1: snapshots of the character before and after
    float syasin_size = 1000;       // size handed to the snapshot saver
  };
  // The developer playground's motion test: a scene of the two classes (no music, gauges or
  // opening), then the side's lead plays the two motions between key waits, with snapshots
  // "動き_前々" and "動き_後" when asked. The pictures stay.
  platform::Task<void> anime_test(ani_test_set te_set);

  std::vector<int> kobetu_yami_gazi_syoki_suti = {0, 0};  // starting dark gauge per side
  int syouri_zinei = -1;                                  // winner side; -1 none yet
  int haiboku_zinei = -1;                                 // loser side; -1 none yet
  int yami_finisi = 0;                                    // 1 once a combatant lost by darkness
  int yami_tane_finisi = 0;  // 1 when the last step ran a dark-seed card
  int yami_ARI_flag = 1;     // 1: darkness can decide the battle
  int now_turn = 1;
  int step_su = 4;  // steps in the current turn
  std::string battele_titile;
  std::string battele_titile_tokusyu_flag;     // tutorial progress mark
  int tyuto_hozon_trun = 0;                    // turn stored with that mark
  std::optional<sub::ran_seed> ran_seed_data;  // none until the battle starts
  int battele_test_type = -1;
  int AI_BATTELE_FLAG = 0;
  std::string umei_mozi;  // seed text; fixes the seed when not empty
  int taisen_mode_flag = 0;
  std::string haikei_name;
  std::string bgm_DB_titile;
  std::vector<std::string> data_str_zinei = {"", ""};
  std::vector<std::shared_ptr<cls::battele::chara>> chara_data_list;  // index = battle position
  platform::OrderedMap<int, std::vector<int>> zinei_chara_list;       // side -> its positions
  std::shared_ptr<battele_print_base> pt;
  std::shared_ptr<battele_print_bunki> pt_bunki;
  battele_syoki_data syoki_chara;
  std::shared_ptr<battele_syori> bt_syori;
  platform::OrderedMap<int, std::vector<std::string>> battele_ensyutu_log;  // turn -> commands
  sub::str_dic now_trun_hensu_dic;  // turn variables, new every turn
  sub::str_dic battele_hensu_dic;   // battle variables

  // What a runner prints of the battle (none in the game).
  std::shared_ptr<battele_transcript> transcript;
  // A runner's bound on the turns (0: none, as in the game).
  int turn_limit = 0;
  // 1 when the runner's bound ended the battle.
  int turn_limit_end = 0;

  // The seeded sequence for sub::ran; null (the unseeded generator) before it is made.
  sub::ran_seed* ran_seed() { return ran_seed_data ? &*ran_seed_data : nullptr; }
};

}  // namespace grotto
