#pragma once

// The scenario slot: the restorable scene state of a playing scene (the scene-call stack, the
// backgrounds, standing pictures, looping sounds and the current line), its text form for one
// save slot ("save_data/saveN.saf") and the operations on the stack. The running instances are
// save::adv and save::adv_data (below).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/c_temp.hpp"
#include "data/free_place_map.hpp"
#include "data/save_adv_data.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto {

class play_text;  // the scene player (script/)

// What the slot save reads of an interpreter frame; the interpreter (play_text_data, script/)
// derives from it.
struct play_text_data_kiso {
  std::string file_name;      // the scene's path ("asset/text/" + name + ".txt") or its cell name
  std::string now_index_str;  // read-mark title of the last block that had one
  virtual ~play_text_data_kiso() = default;
};

struct save_adv {
  // One entry of the scene-call stack.
  struct file_play_data {
    std::string SAVE_ID;                            // the frame's ID (get_ID)
    std::shared_ptr<play_text_data_kiso> now_data;  // the frame itself; none until stored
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
    // Background per number; a number entered after removals takes the most recently freed place.
    FreePlaceMap<int, haikei_pic> haikei_pic_data;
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

  // What the slot text needs of the layers above; app/ installs it.
  struct Hooks {
    // The backlog's save string (text_log::log_save_str). Unset: the slot's "会話ログ" is empty.
    std::function<std::string()> log_save_str;
  };
  inline static Hooks hooks;

  inline static int save_su = 210;  // slots 0 to 209 of the slot screens
  inline static int get_ID_rooping = 0;

  play_text* now_play = nullptr;  // the player that restored this state; not owned
  std::string load_str;           // a slot text just read by a load screen
  hozon_data s_d;
  // Pictures of the scene that the save screens lift above a black cover for the thumbnail.
  std::vector<std::string> photo_list;

  // The slot text of the current state (thirteen entries); also writes the read marks.
  std::string save_syori();

  // "＆" + titile + "＠" + data.
  static std::string make_title_and_data(const std::string& titile, const std::string& data);
  // kekka_data[name], "" when absent.
  static std::string get_kekka_dic(
      const std::string& name, const platform::OrderedMap<std::string, std::string>& kekka_data);
  // g::now_datetime_str + "_" + a counter that wraps to 0 after 10000.
  static std::string get_ID();
  // Pushes an entry with SAVE_ID (no frame yet) and gives its index; when the top entry has that
  // ID already, it is replaced instead.
  static int now_file_touroku(const std::string& SAVE_ID, std::vector<file_play_data>& file_list);
  // Removes every entry with that ID.
  static void now_file_del(const std::string& SAVE_ID, std::vector<file_play_data>& file_list);
  // The background list of a slot: slot number -> field name -> value, values restored.
  static platform::OrderedMap<std::string, platform::OrderedMap<std::string, std::string>>
  get_title_and_data(const std::string& main_data);

  // "save" + renban + ".saf"; "save_data/" + that (relative to the data root); the thumbnail
  // under the data root, "save_data/photo/" + three digits + ".png".
  static std::string save_file_name(int renban);
  static std::string save_full_path_name(int renban);
  static std::string save_full_path_photo(int data_iti);
};

namespace save {
inline save_adv adv;               // the scene state of the scenario slot
inline save_adv_data adv_data{0};  // its variables
}  // namespace save

}  // namespace grotto
