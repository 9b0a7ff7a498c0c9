#pragma once

// The scene player: it plays one scenario from its first scene to its end by playing the
// interpreter on top of the scene-call stack until the stack is empty or the player's menu ends
// the scene. This is the loop alone (window, menu, stack, top-of-stack play); restoring a save
// and the closing fade come with the full player.

#include <memory>
#include <string>
#include <vector>

#include "data/save_adv.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class msg;
class play_text_menu;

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
  std::shared_ptr<play_text_menu> play_menu;
  int menu_type = 1;
  std::shared_ptr<msg> now_msg;
  // The scene-call stack: the very list of the slot state, so a slot save sees it.
  std::vector<save_adv::file_play_data>* file_iti_list = &save::adv.s_d.file_iti_list;
  // Picture names created per scene file (key: the interpreter's pic_list_name).
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  std::string se_roop_sound_name = "SEループ";
  std::string mastr_VOIDE_IDLE_ID_name;

  inline static const std::string pic_floder_path = "asset/pic/adv_c_pic/";
  inline static const std::string se_nomau_name = "play_text_se";
  inline static const std::string voice_nomau_name = "play_text_voice";

  // Plays the scenario on base layer main_layer_no (-11111: 1000 above the highest picture).
  platform::Task<void> play(int main_layer_no);
  // Adds an empty picture list for name unless there is one.
  void dic_chk(const std::string& name);
};

}  // namespace grotto
