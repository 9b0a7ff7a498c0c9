#pragma once

// battele_print_bunki: the presentation log writer of a battle. The battle rules never draw:
// every visible or audible consequence is appended here as one text command, and `zikkou`
// hands the pending commands to a new log executor (battele_print_logzikkou_bunki) that plays
// them alongside the battle flow; `last_wait` waits until every executor started since the
// last clean-up has finished.
//
// Text form of a command: "＃" + title + "＄", then per field "＆＄" + key + "＄" + value, with
// the fields in the order of the operation below (conditional fields only when their condition
// holds). Values are written as they are (numbers through the invariant formatter, "." decimal
// point); nothing is escaped, and a value holding "＆＄" (which would start a new field) is
// written unchanged with a debug line. cls::battele::ensyutu_data reads the form back.
//
// The writer does not check positions: operations that look a combatant up (motion, hyou_zyou,
// zyoutai_kousin and the gauges) need a position of the battle's combatant list.

#include <string>
#include <vector>

#include "data/cls.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele;
class battele_print_base;

class battele_print_bunki {
 public:
  explicit battele_print_bunki(battele* bt_data);

  battele* bt = nullptr;
  battele_print_base* pt = nullptr;      // the battle screen, set by the battle
  std::vector<std::string> ensyutu_log;  // pending commands, in append order

  //---------------------------------------------------------------------------------------------
  // [SECTION] Playback
  //---------------------------------------------------------------------------------------------

  // Closes the pending log with "完全ウェイト" and "レイヤー全員戻す", records it in the battle
  // (battele::log_touroku), starts a new executor on a copy of it (not awaited; it is in the
  // screen's zikkou_list when this returns) and starts a new pending log. Completes at once.
  platform::Task<void> zikkou();
  // Completes when every executor of the screen's zikkou_list has finished (the list is read
  // anew every frame), after zikkou_clear.
  platform::Task<void> last_wait();
  // Deletes the pictures of every executor's cleanup list at once and empties zikkou_list.
  void zikkou_clear();

  //---------------------------------------------------------------------------------------------
  // [SECTION] Building blocks
  //---------------------------------------------------------------------------------------------

  static std::string get_title(const std::string& title);
  static std::string get_data(const std::string& title, const std::string& naiyou);
  static std::string get_data(const std::string& title, int naiyou);
  static std::string get_data(const std::string& title, float naiyou);
  // 1 when the combatant at the position is incapacitated now, else -1.
  int chk_motion(int sentou_iti) const;
  // The animation-set variant ran_su of the name (db::DB_motion_effct_BUNKI), else the name.
  static std::string get_motion_eff_BUNKI(const std::string& motion_eff_name, int ran_su);

  //---------------------------------------------------------------------------------------------
  // [SECTION] Command operations (each appends one command, or none under its skip rule)
  //---------------------------------------------------------------------------------------------

  void anime(const std::string& anime_set_DB_name, int sentou_iti, int aite_sentou_iti, int ran_su,
             const std::string& yobi_str);
  void motion(const std::string& motion_name, int sentou_iti, int ran_su,
              const std::string& moto_yobi_str, int name_kotei_FLAG);
  void hyou_zyou(const std::string& hyouzyou_name, int sentou_iti, int ran_su, int name_kotei_FLAG);
  // Appends nothing: the face-change request has no command of its own.
  void kao_henkou(const std::string& anime_name, int sentou_iti, const std::string& yobi_str);
  void waits(float syori_sec);
  void waits_kanzen(float syori_sec);
  void SE(const std::string& SE_DB_megi, float delay_time, const std::string& se_zikkou_name);
  void layer_zenin_modosu();
  void YAMI_henkou(const cls::battele::chara& main_chara_data, int moto_YAMI, int now_YAMI);
  void hp_henkou(const cls::battele::chara& main_chara_data, int moto_hp, int now_hp,
                 float syori_sec);
  void chara_msg_damegi(int sentou_iti, const std::string& text, const std::string& color_str);
  void chara_msg_damegiDB(int sentou_iti, const std::string& DB_name, const std::string& data_name,
                          const std::string& koumoku_name, const std::string& color_str);
  void chara_msg_zyoutai(int sentou_iti, const std::string& text, float syori_sec,
                         const std::string& color_str);
  void chara_msg_zyoutaiDB(int sentou_iti, const std::string& DB_name, const std::string& data_name,
                           const std::string& koumoku_name, float syori_sec,
                           const std::string& color_str, const std::string& yobi_hyouzi_str);
  void chara_msg_st(int sentou_iti, const std::string& text, float syori_sec,
                    const std::string& color_str);
  void chara_msg_stDB(int sentou_iti, const std::string& DB_name, const std::string& data_name,
                      const std::string& koumoku_name, float syori_sec,
                      const std::string& color_str);
  // Appends only when kyousei_type is 1 or the status text differs from the one kept in the
  // combatant's status.hozon_zyoutai_str (which then keeps the new text).
  void zyoutai_kousin(int sentou_iti, int kyousei_type);
  void chara_color(int sentou_iti, const std::string& color_str, float syori_sec, float delay_sec);
  void chara_layer(int sentou_iti, int layer_no_kasan);
  void chara_idou_soutai(int sentou_iti, float idou_x, float idou_y, float syori_sec,
                         float delay_sec, const std::string& jump_str);
  // tatiiti_flag: 0 the near side, -1 the far side, 1 in front of the target, 2 behind it.
  void chara_idou_aite(int sentou_iti, int taisyou_iti, int tatiiti_flag, float syori_sec,
                       float delay_sec, const std::string& jump_str);
  void chara_idou_Sitei_iti(int sentou_iti, const std::string& iti_name, float syori_sec,
                            float delay_sec);
  void chara_idou_OTAgai_sekkin(int sentou_iti, int aite_sentou_iti, float wariai, float syori_sec,
                                float delay_sec, const std::string& jump_str);
  void chara_hanten(int sentou_iti, const std::string& hanten_str, int taisyou_iti,
                    float delay_sec);
  void camera_tesi();
  void camera_move();
  void motion_data_uwagaki(int sentou_iti, const std::string& motion_DB_meigi,
                           const std::string& yobi_str);
  void hitto_gamen_effect(int sentou_iti, const std::string& color_str, float syori_sec,
                          float delay_sec);

 private:
  void append(std::string command);
};

}  // namespace grotto
