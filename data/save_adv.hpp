#pragma once

// The scenario slot state: the nested records of the restorable scene state. The slot text, the
// scene-call stack operations and the variables record come with the scenario engine.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/c_temp.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto {

class play_text_data;  // an interpreter frame (script/)

struct save_adv {
  // One entry of the scene-call stack.
  struct file_play_data {
    std::string SAVE_ID;                       // the frame's ID (get_ID)
    std::shared_ptr<play_text_data> now_data;  // the frame itself; none until stored
  };

  // The restorable scene state.
  struct hozon_data {
    // One background slot.
    struct haikei_pic {
      int haikei_type = 0;           // 0 image, 1 plate or curtain, 2 text picture, 3 frame picture
      int haikei_iti = 1;            // slot number the record was made for
      std::string haikei_full_path;  // image path, or the drawn text of a text picture
      std::string pic_name;
      float x = 0;
      float y = 0;
      float size_x = 100;  // percent, or box size for plates and frames
      float size_y = 100;
      int pivot = 1;
      float alpha = 255;
      std::string RGB = "255_255_255";
      int anmaku_flag = 0;  // 1 marks a curtain
    };

    // One standing character.
    struct tatie_pic {
      // One part picture.
      struct parts_pic_data {
        std::string full_path;  // image path; the body table of a composite character
        std::string pic_name;
        int Layer_NO = 0;  // part number; 0 is the body of a composite character
        platform::Vec2 zahyou_zurasi = {0, 0};
        platform::Vec2 Size_kobetu = {0, 0};  // added scale in percent; (0, 0) not set
        std::string Size_type_name;
        std::string RGB_type_name;
        std::string RGB_kobetu = "255_255_255";
        float alfa = 255;
        std::string alfa_type_name;
      };

      std::string tatie_name;
      int tatie_type = 0;  // 1 composite character played by motions, else numbered parts
      int tati_iti = 0;    // standing position
      std::string oya_pic_name;
      int layer_no_kihon = 0;
      int layer_hosei = 0;
      int layer_hosei_kaiwa = 0;
      int layer_hosei_set = 0;
      int hanten_flag = 0;
      std::string pic_name_kihon;
      platform::Vec2 zahyou_MAIN = {0, 0};
      platform::Vec2 zahyou_zurasi = {0, 0};
      platform::Vec2 main_size = {100, 100};
      platform::OrderedMap<std::string, platform::Vec2> Size_kobetu;
      std::string RGB_ALL = "255_255_255";
      platform::OrderedMap<std::string, std::string> RGB_kobetu;
      float alfa_ALL = 255;
      platform::OrderedMap<std::string, float> alfa_kobetu;
      platform::OrderedMap<int, parts_pic_data> parts_dic;
      // None until the command that creates a composite character gives it an empty list.
      std::optional<std::vector<std::string>> motin_rireki_list;
      std::vector<std::string> motion_parts_DB_list;
      std::string motion_last_hyouzyou;
    };

    std::string load_zikkou_str;
    std::vector<file_play_data> file_iti_list;  // scene-call stack, bottom first
    platform::OrderedMap<int, haikei_pic> haikei_pic_data;
    std::string haikei_folder = "asset/pic/picture/";  // the picture layer's default folder
    platform::OrderedMap<int, c_temp::bgm_cls> se_roop_dic;
    platform::OrderedMap<int, c_temp::bgm_cls> BGM_name_dic;
    platform::OrderedMap<int, c_temp::bgm_cls> voice_roop_dic;
    std::string onsei_file;
    std::string name;
    std::string msg_text_main;
    std::string play_text_last_msg;
    platform::OrderedMap<std::string, tatie_pic> tatie_pic_data;
  };
};

}  // namespace grotto
