#pragma once

// The warning pop-up: a line of text in a window frame that pops up in the middle of the screen
// above everything else, plays a sound effect, waits for a key or click (or a held fast-forward
// key, when allowed), then squashes away and is deleted. One pop-up per awaited call.
//
// Pictures: the curtain "簡易anmaku" + base; the text base + "＿0" + "＿文字"; the window
// base + "＿0" + "ウィンドウ" (base "警告表示"). A cancelled call leaves the pictures made so far
// (a soft reset clears them).

#include <string>
#include <vector>

#include "platform/runtime/task.hpp"

namespace grotto {

class keikoku {
 public:
  // The options of a pop-up.
  struct kani_set {
    int sizi_type = 0;                // 1: smaller pop (scale step 25 instead of 50)
    std::string se_db_name = "警告";  // row of "se"; " " or "": silent
    float ensyutu_sec = 0.051f;       // staging time t: appear, hold before input, disappear
    std::string SOUND_name;           // player name of the effect; "-1": se_db_name
    int tobasi_OK_flag = 1;           // 1: a held fast-forward key ends the wait; fades skippable
    int anmaku_flag = 0;              // > 0: a dark curtain under the pop-up
  };

  std::string msg;
  float main_x = 640, main_y = 360;  // anchor: the screen centre
  std::string pic_name_kihon = "警告表示";
  int layer_no_kiso = 0;
  int pivot = 0;  // of the text and the window
  std::vector<std::string> all_pic_name_list;
  std::string mozi_pic_name;
  std::string wind_pic_name;

  // A pop-up with the default options and the three given.
  static platform::Task<void> kani_print(std::string msg, int sizi_type, std::string se_db_name,
                                         int tobasi_OK_flag);
  // The whole pop-up; completes once it was dismissed and its closing staging has run.
  static platform::Task<void> kani_print(std::string msg, kani_set ef_set);

  // The highest layer in use + 10.
  void get_layer_no();
  // Text on base + 2, window (type 1 frame, 30 larger) on base + 1.
  void print();
  // Appearing: text hidden then shown two thirds in, everything popping out over syori_time.
  void print_ensyutu(float syori_time, int sizi_type);
  // Disappearing: squashed over syori_time, the text hidden a third in, deleted at the end.
  void end_ensyut(float syori_time);
  // Deletes every picture after delay_time seconds.
  void end(float delay_time);
};

}  // namespace grotto
