#pragma once

// battele_print_base: the part of the battle screen that the battle rules and the presentation
// log talk to. It holds the screen's names and layers, the log executors started since the last
// clean-up, the acceleration context, the battle camera, the picture-list dictionary and the
// background paths, and plays one presentation command. The base draws nothing: its playback
// does nothing for any title. The drawing screen of the battle presentation derives from it and
// plays the commands on the picture layer.
//
// The battle makes its screen through `battele_print_base::hooks.make` (installed by the layer
// that draws); unset, the battle gets this base.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/battele_step_syori.hpp"
#include "data/cls.hpp"
#include "picture/camera_sub.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele;
class battele_print_logzikkou_bunki;

class battele_print_base {
 public:
  // The battle camera; its settings are none until the screen's set-up makes them.
  struct cls_camera {
    std::shared_ptr<camera_sub::camera_set> c_set;
    std::string main_camera_pic_name;
    std::string main_kanvas_pic_name;
  };

  struct Hooks {
    // Makes the battle's screen from its base name and base layer; unset, a plain base.
    std::function<std::shared_ptr<battele_print_base>(const std::string& pic_name_main,
                                                      int layer_no_main)>
        make;
  };
  static inline Hooks hooks;

  battele_print_base(const std::string& pic_name_main, int layer_no_main);
  virtual ~battele_print_base() = default;
  battele_print_base(const battele_print_base&) = delete;
  battele_print_base& operator=(const battele_print_base&) = delete;

  // The battle's screen: hooks.make, else a base.
  static std::shared_ptr<battele_print_base> make(const std::string& pic_name_main,
                                                  int layer_no_main);

  // Plays one presentation command for the executor `zikkou` (which performs the waits itself
  // and hands every other title here; processes it starts are registered in its wait list).
  // The base does nothing and completes at once.
  virtual platform::Task<void> ensyutu_syori(std::shared_ptr<battele_print_logzikkou_bunki> zikkou,
                                             cls::battele::ensyutu_data one_ensyutu);
  // Whether ensyutu_syori plays anything: a screen that answers false is handed no commands,
  // so the executor reads no fields of them (it still performs the waits). True unless a
  // screen says otherwise.
  virtual bool ensyutu_yomu() const { return true; }

  // The step's screen calls. The base draws nothing and completes at once; the null screen
  // (battele_print_null) keeps the waits; the drawing screen draws.
  // Captions: the distance line (1 far, else near), the step line (syori_sec > 0: the number
  // pops), the advantage captions (type 1 far, else near; zinei the side shown) and their end.
  virtual void kyori_print(int kyori_type);
  virtual void step_print(int step_i, float syori_sec);
  virtual void adbantege_text_print(int type, float syori_sec_moto, int zinei);
  virtual void adbantege_break_print(int type, float syori_sec, int zinei);
  virtual void adbantege_print_end(float syori_sec);
  // Card staging of a step: a move of the side's card (type 0 forward, 1 discard, 3 to the
  // middle; layer_plus above the other cards) completing after syori_sec; the redraw of the
  // power number; the name captions (card ids per side, -1 an empty slot; completes at once);
  // the stacking of the step's laid-aside cards (each with its place in its side's stack, from
  // 1); the fade of the turn's stacks, a card every syori_sec.
  virtual platform::Task<void> card_idou(int zinei, std::shared_ptr<cls::card_PIC_data> card_pic,
                                         int step_iti, int layer_plus, int type, float syori_sec);
  virtual void card_iryoku_kousin(int zinei, std::shared_ptr<cls::card_PIC_data> card_pic,
                                  const b_c::iryoku_keisan_kekka& kekka, int card_id,
                                  float syori_sec);
  virtual platform::Task<void> card_name(std::vector<int> card_ids, int step_iti, float syori_sec);
  struct stack_card {
    battele_step_syori::syouri_card_data card;
    int kazu = 0;  // its place in its side's stack, from 1
  };
  virtual platform::Task<void> syouri_card_syuryou(std::vector<stack_card> cards, int step_iti);
  virtual platform::Task<void> last_card_end(
      std::vector<std::vector<battele_step_syori::syouri_card_data>> yokowake, float syori_sec);
  // Before a step: the screen readies what the rules read of each combatant (the null screen
  // gives pictures records; the drawing screen has them from its set-up).
  virtual void step_junbi();

  // The battle loop's screen calls (battele::main, end). The base and the null screen draw
  // nothing, answer no waits and complete at once; the drawing screen draws.
  // Set-up: the combatant's picture record and its class's bodies; one battle position's
  // character, status coordinates and status panel; the background.
  virtual void make_chara_pic(cls::battele::chara& main_chara_data);
  virtual void get_data_chara_motion_gura(cls::battele::chara& main_chara_data);
  virtual void chara_kiso_set(int sentou_iti);
  virtual void haikei_print();
  // Turn captions: the turn caption (with the waits of its pictures), the lower-left captions'
  // clean-up and the turn line; the step backdrops around the player's choice and the phase
  // caption after it.
  virtual std::vector<cls::battele::eff_wait_data> trun_hyouzi(int trun);
  virtual void hidarisita_del();
  virtual void turun_print(int trun);
  virtual void haikei_STEP_print();
  virtual void haikei_STEP_print_END();
  virtual std::vector<cls::battele::eff_wait_data> phase_change_ensyutu_battele();
  // The combatant's step card row (power with the step modifiers, hidden cards as backs, no
  // numbers on empty steps), and its slide in from beyond its screen edge over syori_sec.
  virtual void step_card_print(cls::battele::chara& main_chara_data, int iryoku_hosei_PRINT_flag,
                               int hyouziNO_OK_FLAG, int rd_str_print_flag);
  virtual void card_gamengai_nyuttomodori(cls::battele::chara& main_chara_data, float syori_sec);
  // End staging: the loser's fall (unless a dark seed won) and the result caption.
  virtual platform::Task<void> down_motion(int syouri_zinei, int yami_finisi);
  virtual platform::Task<void> battele_END_print(int syouri_zinei);
  // Deletes every picture of the battle.
  virtual void END();

  // Adds an empty list under the name when the dictionary lacks it.
  void dic_chk(const std::string& name);
  // Copies the class's motion, expression and weapon-animation tables into the combatant's
  // character cache (an empty weapon-animation list keeps the stored one); without a cache, a
  // debug line.
  static void get_motin_data(cls::battele::chara& main_chara_data);

  battele* bt = nullptr;  // set by the battle
  // Log executors started since the last clean-up, in start order.
  std::vector<std::shared_ptr<battele_print_logzikkou_bunki>> zikkou_list;
  std::string pic_name_kiso;  // every picture name of the battle presentation begins with it
  int layer_no_kiso = 0;      // base layer B of the battle presentation
  std::vector<std::string> kasoku_dic_titile = {"バトル加速"};
  cls_camera camera_data;
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  std::string haikei_main;     // picture path of the main background
  std::string haikei_asimoto;  // picture path of the floor tile
};

}  // namespace grotto
