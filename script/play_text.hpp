#pragma once

// The scene player: it plays one scenario from its first scene to its end. It owns the message
// window and the in-play menu, the scene-call stack of interpreters (kept in the slot state, so a
// slot save sees it) and the registry of the pictures its scenes create. It starts a scene file,
// or restores a scene from a slot text, then plays the interpreter on top of the stack until the
// stack is empty or the menu ends the scene; when the menu chooses a slot to load it tears the
// scene down and restores that slot. The game flow awaits play, then play_end_anmaku.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/save_adv.hpp"
#include "picture/chara_mo_motions.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class msg;
class play_text_menu_kiso;

class play_text {
 public:
  int log_NO_flag = 0;
  int migi_tokusyumenyu = 1;
  std::string sab_key_tokusyu_syryo = "ウィンドウ消し";
  std::string SAVE_MAIN_ID;         // this run (save_adv::get_ID), given to every interpreter
  std::string play_text_file_path;  // the scenario to start
  std::string load_goto;            // label the first scene starts at ("" its first block)
  std::string load_data_str;        // a slot text to restore instead of starting the file
  std::string load_text_oomoto;
  std::string pic_name_kiso;  // "ADVピクチャ" when still empty at play
  int layer_no_kiso = -1;
  int now_yomikomi_file_list_iti = 0;  // the interpreter being played (top of the stack)
  int now_play_load_end = 0;           // 1: the menu asked for a load
  int now_play_end = 0;                // 1: the menu ended the scene
  int first_scene_failed = 0;          // 1: the first scene could not be read; nothing played
  std::set<std::string> spin_told;     // scenes whose loop without a frame wait was told
  std::shared_ptr<play_text_menu_kiso> play_menu;
  int menu_type = 1;
  std::shared_ptr<msg> now_msg;
  // The scene-call stack: the very list of the slot state, so a slot save sees it.
  std::vector<save_adv::file_play_data>* file_iti_list = &save::adv.s_d.file_iti_list;
  // Picture names created per scene file (key: the interpreter's pic_list_name).
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  // The chara_pic_db of the original player: created empty, read by nobody.
  platform::OrderedMap<std::string, platform::OrderedMap<std::string, std::string>> chara_pic_db;
  std::string se_roop_sound_name = "SEループ";
  std::string mastr_VOIDE_IDLE_ID_name;  // changes at every (re)start; idle voices compare it
  // The restorable scene state: always the slot state's own record.
  save_adv::hozon_data* s_d = &save::adv.s_d;
  // Running motions of the scene's characters; the waits wait for them.
  std::vector<chara_mo::motion_state> motion_syori_list;
  // Detached idle voices hold this weakly: once the player is gone they end.
  std::shared_ptr<const int> life = std::make_shared<const int>(0);

  inline static const std::string pic_floder_path = "asset/pic/adv_c_pic/";
  inline static const std::string se_nomau_name = "play_text_se";
  inline static const std::string voice_nomau_name = "play_text_voice";
  struct pic_name_s {
    inline static const std::string haikei = "_背景_";
    inline static const std::string tatie = "_立ち絵_";
  };
  // The player's own layer offsets; it uses only `menu` (the window's offset comes from
  // play_text_com::layer_no_s).
  struct layer_no_s {
    static constexpr int haikei = 0;
    static constexpr int chara_layer_no_kiso = 300;
    static constexpr int msg_layer_no_kiso = 500;
    static constexpr int menu = 1000;
    static constexpr int chara_layer_kasane = 1;
    static constexpr int chara_layer_kasane_naka = 10;
    static constexpr int chara_layer_kasane_naka_zenmen = 15;
    static constexpr int chara_layer_kasane_zenmen = 40;
  };

  // Plays the scenario on base layer main_layer_no (-11111: 1000 above the highest picture).
  platform::Task<void> play(int main_layer_no);
  // Ends the scenario: the global curtain over syori_sec (at once when one is up already), the
  // sounds faded, every picture, the menu and the window removed, the slot state dropped.
  platform::Task<void> play_end_anmaku(float syori_sec);
  // Tears the scene down and rebuilds the stack, the variables and the backlog from a slot
  // text; the top scene then replays its saved block through the restore script. A file list
  // longer than play_text_data::call_depth_max gives an error line and only its first scenes.
  platform::Task<void> load_syori(std::string load_data_str);
  // The script that redraws the saved slot: backgrounds and standing pictures, music and loops,
  // then the voice, name and text on screen (see load_syori).
  std::string load_script(const platform::OrderedMap<std::string, std::string>& kekka_data);
  // Adds an empty picture list for name unless there is one.
  void dic_chk(const std::string& name);

  // Fades every sound of the scene out over feed_out_sec and deletes it.
  void end_sound(float feed_out_sec);
  // Deletes every picture of every list of pic_name_list_dic at once.
  void end_pic();
  // Deletes the background slots (with curtains unless anmaku_HUKUmu_FLAG is 0).
  void all_haikei_del(int anmaku_HUKUmu_FLAG);
  // The commands that redraw the saved backgrounds and standing pictures of a slot.
  std::string pic_saihyouzi(save_adv::hozon_data& s_d,
                            const platform::OrderedMap<std::string, std::string>& kekka_data);
};

}  // namespace grotto
