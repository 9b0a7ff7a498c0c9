#pragma once

// battele_stutas_print: the modal status screen over the battle. It lists a combatant's folder
// skills (st_type 0, "フォルダ_スキル") or its current status conditions (st_type 1, "状態異常"),
// seven rows a page, each a coloured title frame over a description frame, inside a panel with a
// close mark " X ", a heading and the page arrows ">>" and "<<". It dims the battle behind it
// (alpha 120), answers clicks only, and deletes what it drew when closed.
//
// One object per opening: the caller sets st_type and main_chara_data, then awaits main. The
// battle's own input is not read meanwhile, since its caller waits.
//
// Layers, with K = layer_no_kiso and E = K + 10: curtain K - 1, panel frame K + 2; row mask
// groups, description frames and the heading frame E; title frames, their masks and the heading
// E + 1; titles, descriptions and arrow frames E + 2; the two extra close areas E + 3; arrow
// texts E + 10; close mark frame, mark and box E + 100, E + 101, E + 103; arrow boxes E + 500.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "data/cls.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele_stutas_print {
 public:
  // A record of the list the screen never fills.
  struct main_data {
    int ID = 0;
    std::string str;
  };
  // One row: the title line (may hold colour tags), the description, the title frame's tint
  // (0-255 a channel, alpha 1).
  struct pri_data {
    std::string titile;
    std::string naiyou;
    platform::Color col{255, 255, 255, 1};
  };
  // Group names of pic_name_list_dic.
  struct dic_name {
    static inline const std::string main = "メイン表示部";  // the page's pictures
    static inline const std::string yobi = "予備";         // not used
    static inline const std::string carsol = "カーソル";   // cleared when the screen opens
  };
  struct layer_no_s {
    static constexpr int windou = 2;
    static constexpr int main = 10;
    static constexpr int cursor = 500;
    struct sub {  // not used by the screen
      static constexpr int waku = 2;
      static constexpr int mozi = 5;
      static constexpr int click = 10;
    };
  };
  // Click results of the screen's boxes.
  static inline const std::string kekka_cancel = "キャンセル";
  static inline const std::string kekka_mae = "前ページへ";
  static inline const std::string kekka_tugi = "次ページへ";

  battele_stutas_print();

  // Tests add boxes here to the table the screen waits on after each redraw (results the page's
  // own boxes cannot give, such as "前ページへ" on the first page); unset, nothing is added.
  static inline std::function<void(sub::click_box_table&)> click_boxes_for_tests;

  // The whole screen: the curtain, the first page, clicks until a close, the curtain out.
  platform::Task<void> main();
  // Builds pri_data_list and max_page from the combatant and the tables.
  void data_get();
  // (Re)draws page now_page and rebuilds click_box_datas.
  void print_data();
  // Deletes every picture of every group.
  void END();
  // Adds an empty list for the group when missing.
  void dic_chk(const std::string& name);

  int st_type = 0;  // 0 folder skills, 1 status conditions
  std::shared_ptr<cls::battele::chara> main_chara_data;
  std::vector<pri_data> pri_data_list;
  platform::Vec2 kiso_zahyou{0, 0};  // base point of the first row
  int now_page = 0;
  int max_page = 0;
  int one_page_su = 7;
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;
  std::string pic_name_kiso = "ピクチャ基礎";
  int layer_no_kiso = 0;

  // Set at creation, not read by the screen.
  std::vector<main_data> data_list;
  int X_MAX = 10;
  int Y_MAX = 1000;
  int one_page_DATA_SU = 10;
  int carsol_iti = 0;
  std::vector<int> data_index_list;
};

}  // namespace grotto
