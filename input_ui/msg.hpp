#pragma once

// The adventure message window: a frame across the bottom of the screen, the speaker's name
// plate and the line, revealed character by character at the player's text speed. The scene
// player owns one per scene; the text command fills print_name and print_msg and calls main,
// then polls print_end_FLAG. Every picture is a named picture of the layer table, listed in the
// groups of pic_name_list_dic.
//
// At most one reveal is effective: each run keeps the line id it started with and stops, without
// touching print_end_FLAG, at the first frame on which nowing_id differs (a newer line, end).
// A run also stops when its window is destroyed.

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class msg {
 public:
  // Layout options of one line (replaced by the text command for every text block).
  struct naiyou {
    int tyuou_flag = 0;     // 1: centred in the frame and shown at once
    float name_x = -11111;  // name plate position; -11111 = the default place
    float name_y = -11111;
    float kaigyou_size = 5;  // line spacing, carried only
  };
  // Layer offsets from layer_no_kiso.
  struct layer_no_s {
    static inline int waku = 0;
    static inline int name = 5;
    static inline int msg = 2;
  };

  std::string print_name;  // speaker key as written in the script; "" = no name plate
  std::string print_msg;
  float mozi_wait_sec = 0;     // seconds after each character; 0 shows the rest at once
  int layer_no_kiso = -11111;  // -11111: the highest layer in use + 1000 at the first line
  int print_end_FLAG = 0;      // 0 while a line is being revealed, 1 once it is complete
  int waku_print_flag = 0;     // 1 once the frame exists
  int mozi_toumei_flag = 0;    // 1 while hidden by itizi_taihi
  std::string pic_name_kiso;   // prefix of every picture name
  int kasoku_OK_flag = 1;      // 1: the reveal honours the global speed-up factor
  std::vector<std::string> kasoku_dic_titile;  // named speed factors of the reveal
  std::string nowing_id;                       // id of the line shown; "" after end
  int id_roop = -1;
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  std::string waku_pic_name;
  std::string oya_pic_name;
  naiyou one_naiyou;

  msg();
  ~msg();
  msg(const msg&) = delete;
  msg& operator=(const msg&) = delete;

  // Starts main_task without awaiting it (errors go to the debug log) and returns at once.
  void main();
  // Shows print_name and print_msg as a new line; completes when the line is fully revealed or
  // superseded.
  platform::Task<void> main_task();
  // Seconds per character from the global "テキスト速度".
  static float get_mozi_sokudo();
  // The parent box and the frame.
  void msg_waku_print();
  // type 1 shows the window again, any other value hides it (temporary alpha -500 over syori_sec);
  // a line being revealed finishes at once.
  void itizi_taihi(int type, float syori_sec);
  // Removes every picture of the window; the next line makes the frame again.
  void end();
  // The display name of a speaker from "ADV名前"; the key itself when it has no row.
  static std::string chara_print_name_GET(const std::string& JPN_name);
  // Adds the empty group `name` when it is missing.
  void dic_chk(const std::string& name);

 private:
  // Deletes every picture of the group at once and empties it.
  void group_del(const std::string& name);
  // Expires when the window goes, so that a detached reveal never touches a dead window.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace grotto
