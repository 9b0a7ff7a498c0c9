#pragma once

// battele_print: the battle screen that draws. It owns every picture the battle shows through
// the picture-list dictionary (a group's drawing first deletes its list's pictures and gives the
// list a new value, then records what it makes; END deletes them all), keeps the combatants'
// picture records, and draws the background, the step backdrops, the turn and phase captions,
// the status-condition texts and the HP and dark gauge updates. The camera, the characters and
// the status panels are set up by its companion battele_print_kiso (pt_kiso), made and started
// with the screen.
//
// Layers, with B = layer_no_kiso: background B (its black back box B - 1), camera B + 10, step
// backdrops B + 1180, character of position p B + 1200 - 20 p plus its raises, turn caption
// B + 2003, phase caption B + 2013 (boxes B + 2064 - i), status panels B + 3000 to B + 3010.

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/battele_print_base.hpp"
#include "battle/view/battele_print_kiso.hpp"
#include "battle/view/battele_print_logzikkou_sub.hpp"
#include "battle/view/battele_print_sub.hpp"
#include "data/cls.hpp"

namespace grotto {

class battele_print;

struct battele_print_flag {
  int kattoin_flag = 0;
};

struct battele_print_syori {
  battele_print* pt = nullptr;
};

class battele_print : public battele_print_base {
 public:
  // The screen with its base name and base layer; makes pt_kiso and runs its start_UP (the
  // stage constants reset, the battle camera made).
  battele_print(const std::string& pic_name_main, int layer_no_main);

  // Makes sure the dictionary has a list under `name`.
  void dic_chk(const std::string& name);
  // Deletes the pictures of list `name` at once and gives it a new empty value (made first).
  std::vector<std::string>& list_new(const std::string& name);
  // Stops the damage-text loops, deletes every picture of every list, empties the dictionary,
  // then the step-card pictures of both sides' lead combatants.
  void END() override;

  // Plays one presentation command on the pictures (battele_print_ensyutu.cpp); the executor
  // keeps the three waits. Unknown titles do nothing (one debug line).
  platform::Task<void> ensyutu_syori(std::shared_ptr<battele_print_logzikkou_bunki> zikkou,
                                     cls::battele::ensyutu_data one_ensyutu) override;
  // "アニメ": hands the record to the animation sets.
  void anime_zikkou(battele_print_logzikkou_bunki& zikkou,
                    const cls::battele::ensyutu_data& one_ensyutu);
  // The combatant at a position; none (and a debug line) outside the combatant list.
  std::shared_ptr<cls::battele::chara> chara_or_null(int sentou_iti) const;

  // The step's captions, the lower-left panel, the result and the fall, drawn by pt_sub.
  void kyori_print(int kyori_type) override;
  void step_print(int step_i, float syori_sec) override;
  void adbantege_text_print(int type, float syori_sec_moto, int zinei) override;
  void adbantege_break_print(int type, float syori_sec, int zinei) override;
  void adbantege_print_end(float syori_sec) override;
  void hidarisita_del() override;
  void turun_print(int trun) override;
  platform::Task<void> down_motion(int syouri_zinei, int yami_finisi) override;
  platform::Task<void> battele_END_print(int syouri_zinei) override;

  void make_chara_pic(cls::battele::chara& main_chara_data) override;
  void get_data_chara_motion_gura(cls::battele::chara& main_chara_data) override;
  // The set-up of one battle position (pt_kiso: chara_kiso, chara_stuts_zahyou_get, status_kiso).
  void chara_kiso_set(int sentou_iti) override;

  void haikei_print() override;
  void haikei_STEP_print() override;
  void haikei_STEP_print_END() override;
  std::vector<cls::battele::eff_wait_data> trun_hyouzi(int trun) override;
  std::vector<cls::battele::eff_wait_data> phase_change_ensyutu_battele() override;
  void zyoutai_print(int sentou_iti, const std::string& zyoutai_str);
  // The rich text of a status list's text form (entries coloured by their rows, levels after
  // the names, a blank after each).
  static std::string zyoutai_text(const std::string& zyoutai_str);
  void HP_PIC_kousin(int sentou_iti, int MAX_hp, int moto_HP, int NOW_HP, float syori_sec);
  void HP_suti_print(cls::battele::chara::chara_pic_cls::status_pic_data::gaze_data& gazi_data,
                     const std::string& suti);
  void YAMI_PIC_kousin(int sentou_iti, int MAX_yami, int moto_yami, int NOW_yami, float syori_sec);
  static int chara_layer_no_GET(const cls::battele::chara::chara_pic_cls& chara_pic);

  // The unseeded draws of the phase caption (tests put a stub here); unset, sub::ran.
  static inline std::function<int(int min, int max)> ran_for_tests;

  battele_print_flag pt_FLAG;
  battele_print_syori syori;
  battele_print_kiso pt_kiso;
  battele_print_logzikkou_sub zikkou_sub;
  battele_print_sub pt_sub;

 private:
  static int ran(int min, int max);
};

}  // namespace grotto
