#pragma once

// Stand-ins, under their real names and shapes, for the widgets of the input layer that the
// interpreter talks to before they land: the message window `msg` (it reveals a line over time
// but draws nothing) and the backlog `text_log` (storing and its save string, no viewer). The
// widgets' owners replace them.

#include <string>
#include <vector>

#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

// The message window. A line is revealed one character per mozi_wait_sec (sped up like the real
// reveal); print_end_FLAG becomes 1 when it is complete. Nothing is drawn.
class msg {
 public:
  struct naiyou {
    int tyuou_flag = 0;     // 1: centred and shown at once
    float name_x = -11111;  // name plate position; -11111: not set
    float name_y = -11111;
    float kaigyou_size = 5;
  };

  std::string print_name;
  std::string print_msg;
  float mozi_wait_sec = 0;  // seconds per character; 0 shows the rest at once
  int layer_no_kiso = -11111;
  int print_end_FLAG = 0;
  int waku_print_flag = 0;
  int mozi_toumei_flag = 0;  // 1 while hidden by itizi_taihi
  std::string pic_name_kiso;
  int kasoku_OK_flag = 1;
  std::vector<std::string> kasoku_dic_titile;
  std::string nowing_id;
  int id_roop = -1;
  naiyou one_naiyou;

  // Starts showing print_name and print_msg as a new line and returns at once. The window must
  // outlive the reveal.
  void main();
  platform::Task<void> main_task();
  // Seconds per character from the global "テキスト速度".
  static float get_mozi_sokudo();
  // 1 shows the window again, any other value hides it; a running reveal finishes at once.
  void itizi_taihi(int type, float syori_sec);
  void end();
};

// The conversation backlog: the last max_log lines as a ring.
namespace text_log {
inline std::vector<platform::OrderedMap<std::string, std::string>> all_log;
inline int now_log = 0;
inline int max_log = 100;

void kakunou(const std::string& msg, const std::string& name, const std::string& onsei);
void clear();
// Oldest to newest, "名前" "<＊k＊>" "会話" "<＊k＊>" "音声", joined by "<＊>".
std::string log_save_str();
void log_save_get(const std::string& save_str);
}  // namespace text_log

}  // namespace grotto
