#pragma once

// The card collection screen: every listable card of the card table "カード" as small card
// pictures, one page per card group, face up when the player has met the card in battle
// (its "名義" in the global entry "チェックカード"), else the card back "カード裏側".
//
// A click lifts a face-up card beside its detail panel; the panel's enlarge button shows the
// card's full picture over a dimmed screen; " X " closes the list. The object must outlive its
// running `main`.
//
// Layer: flow/.

#include <optional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "data/cls.hpp"
#include "battle/ui/battele_sousa_sub.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class card_itiran_menu {
 public:
  struct main_data {
    int ID = 0;           // the card's row in "カード"
    int print_ID = 0;     // the row drawn: ID when met, else NO_card_ID
    int hyouzi_zyun = 0;  // display-order value
  };
  struct print_data_s {
    int card_DB_id = 0;
    int data_list_iti = 0;  // index into data_list
    cls::card_PIC_data card_pic_data;
    std::string click_box_pic_name;
    std::vector<std::string> pic_name_list;  // the card's pictures and its click plate
  };

  // Names of the picture groups.
  struct dic_name {
    static inline const std::string main = "メイン表示部";
    static inline const std::string waku = "後ろ枠";
    static inline const std::string batu = "ばつ";
    static inline const std::string yobi = "予備";
    static inline const std::string carsol = "カーソル";
    static inline const std::string max_size = "巨大化";
  };
  // Layer offsets from layer_no_kiso.
  struct layer_no_s {
    static inline int waku = 5;
    static inline int main = 10;
    static inline int cursor = 50;
    struct sub {
      static inline int waku = 2;
      static inline int mozi = 5;
      static inline int click = 2;
    };
  };

  int data_list_iti = -1;
  std::vector<main_data> data_list;
  platform::OrderedMap<std::string, std::vector<int>> data_list_dic;
  // The grid's top-left corner, inside the back frame (whose top edge is at 630, with the page
  // title and the arrows above it).
  platform::Vec2 kiso_zahyou{40, 610};
  int one_page_DATA_SU = 10;
  int X_MAX = 5;
  int Y_MAX = 1000;
  int now_page = 0;
  int max_page = 0;
  int carsol_iti = 0;
  std::vector<std::string> list_titite_list = {"剣士",  "剣士_闇", "魔導士", "魔導士_闇",
                                               "魔族", "ショタ",  "ゴブリン"};
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;
  sub::click_box_table click_box_sub_syori;
  sub::click_box_table click_box_sub_batu;
  sub::click_box_table click_box_sub_saidaika;
  std::string pic_name_kiso = "カード一覧";
  int layer_no_kiso = 0;
  int NO_card_ID = -1;  // row "カード裏側"
  platform::OrderedMap<int, print_data_s> print_data_dic;
  static inline float itiran_card_size = 60;
  battele_sousa_sub::syousai_setumei_pic_data setumei_pic_data;
  std::optional<print_data_s> now_setumei_print;

  // Builds data_list and data_list_dic from the card dictionary and the met cards. A card is
  // listed when its "一覧表示NO_FLAG" is 0 and its "表示タイプ" is not empty; its order value is
  // c + (d, or c when d is 0) x 100, c counting every card from 1 and d its "表示順". Each group
  // lists its cards ascending by that value, then by c. A card whose group is none of the
  // seven is left off with a debug line naming it.
  void data_get();
  // Makes sure pic_name_list_dic has a list under name.
  void dic_chk(const std::string& name);

  platform::Task<void> main();
  // Deletes the pictures of every group, then the open panel's.
  void END();
  void print_data();
  void print_waku();
  void print_batu();
  void print_saidaika();
  platform::Task<void> card_pic_up(const print_data_s& card, float t);
  platform::Task<void> card_pic_up_modosu(const print_data_s& card, float t);
  platform::Task<void> layer_modosi(print_data_s card, float t);
  platform::Task<void> gensun_hyouzi();

 private:
  std::vector<std::string>& fresh(const std::string& group);
  void close_panel();
  void draw_page();
  platform::Vec2 lift_offset_{0, 0};  // the lifted card's move, taken back when it is lowered
};

}  // namespace grotto
