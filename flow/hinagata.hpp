#pragma once

// The template list screen: the model of a paged list in the screens' pattern. It lays the
// entries of `data_list` out as framed text buttons in rows and columns, keeps the cursor frame
// on the entry last pointed at or chosen, plays the cursor, decision and cancel sounds, writes
// each decision to the debug log and closes on cancel. Its list holds three fixed samples; a
// screen built on it replaces them and the decision's log line with its own data and action.
// It also carries three drawing routines (a text button, a framed caption, a close button) that
// nothing here calls. No flow of the game opens it (the demo "hinagata" does).
//
// The object must outlive its running `main`.
//
// Layer: flow/.

#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class hinagata {
 public:
  struct main_data {
    int ID = 0;
    std::string str;  // the entry's text
  };

  // Names of the picture lists.
  struct dic_name {
    static inline const std::string main = "メイン表示部";
    static inline const std::string yobi = "予備";
    static inline const std::string carsol = "カーソル";
  };
  // Layer offsets from layer_no_kiso; sub: frame, text and click area above main.
  struct layer_no_s {
    static inline int main = 100;
    static inline int cursor = 500;
    struct sub {
      static inline int waku = 2;
      static inline int mozi = 5;
      static inline int click = 10;
    };
  };

  int data_list_iti = -1;  // index in data_list of the current entry
  std::vector<main_data> data_list;
  platform::Vec2 kiso_zahyou{100, 100};  // centre of the first frame
  int one_page_DATA_SU = 10;             // X_MAX x Y_MAX once the screen starts
  int X_MAX = 10;                        // entries per row
  int Y_MAX = 1000;                      // rows per page
  int now_page = 0;
  int carsol_iti = 0;                // box under the cursor
  std::vector<int> data_index_list;  // display order, indexes into data_list
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;  // boxes of the page, keys 0 .. n - 1
  std::string pic_name_kiso = "ピクチャ基礎";
  int layer_no_kiso = 0;  // the highest layer in use + 10 when main starts

  // Runs the screen until the player cancels.
  platform::Task<void> main();
  // data_list = the three samples.
  void data_get();
  // data_index_list = 0 .. count - 1.
  void data_sort();
  // Draws page now_page and rebuilds click_box_datas.
  void print_data();
  void dic_chk(const std::string& name);
  // Deletes the pictures of every list.
  void END();

  // Drawing routines for screens built on this one (nothing here calls them): a text button
  // ("汎用_キャンセル" framed around its text), a framed caption ("汎用_決定" in a 200 x 40 frame)
  // and a close button (" X ", whose box answers "キャンセル").
  void print_data_mozi();
  void print_data_waku();
  void sankou_you();

 private:
  // The list "メイン表示部" made sure of, its pictures deleted and a new list in its place.
  std::vector<std::string>& fresh_main_list();
};

}  // namespace grotto
