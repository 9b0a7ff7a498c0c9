#pragma once

// A time-limit bar: shrinks from full to empty while the game waits for the player's key, and
// reports the key's result or that the time ran out. The caller sets `syoki` (the limit and its
// input wait) and `pic_data`, awaits `start`, reads `kaeri` and calls `end`. The object must
// outlive its running `start` (the screen keeps it).

#include <memory>
#include <string>
#include <vector>

#include "data/cls_temp.hpp"
#include "picture/dorrow.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class key_get;

class bar_time {
 public:
  struct syoki_data {
    float main_sec = 10;           // the time limit in seconds
    std::shared_ptr<key_get> key;  // polled for the answer; set by the caller
  };
  struct kaeri_data {
    std::string key_kekka;   // the input wait's result; empty = none
    int time_over_flag = 0;  // 1: the time ran out
  };

  syoki_data syoki;
  kaeri_data kaeri;
  int COL_END_flag = 0;  // 1 stops the shrinking
  float now_sec = 0;     // seconds counted so far; never reset, so a second start continues
  cls_temp::bar_time::pic pic_data;
  dorrow::bar_set bar_data{0};
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  std::string pic_name_kiso = "基本ばーぴく";
  std::string pic_name_list_bar;  // the bar's picture group; empty until first drawn
  int layer_no_kiso = 0;

  explicit bar_time(int layer_no) : layer_no_kiso(layer_no) {}

  // Draws the bar if needed, then counts plain frame time (never sped up) until a key or the
  // limit, and fills kaeri.
  platform::Task<void> start();
  // Stops the bar and deletes its pictures.
  void end();
  // A new unique group name from the local time, then print.
  void start_print();
  // (Re)draws the bar from pic_data.
  void print();
  // Shrinks the bar frame by frame until the limit, the end flag or its main picture's loss.
  platform::Task<void> time_syori();
  void dic_chk(const std::string& name);
  // Waits one frame.
  platform::Task<void> test();
};

}  // namespace grotto
