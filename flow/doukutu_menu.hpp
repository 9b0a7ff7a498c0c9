#pragma once

// The cave hub shown between episodes: the cave map of the current turn, the faces of the two
// opponents with their darkness gauges and the boy's face, and the pass, maid and side-menu
// buttons. The player picks a face (or the gate, or the boy in the tutorial cave), confirms it,
// and `main` completes with the chosen entry in `kaeri_str`; the side menu (`sabu_menu`) saves,
// loads, opens the options and ends the game through the two flags. Every end deletes the hub's
// pictures; the music on "洞窟メニューBGM" is left playing for the caller.
//
// The play loop makes a new hub for every visit; the object must outlive its running `main`.
// The hub reads the play record save::l and writes only a repaired turn number ("現在ターン").
//
// Files: doukutu_menu.cpp (main, the room points, the faces, gauges and buttons),
// doukutu_menu_sabu_menu.cpp (the side menu).
//
// Layer: flow/.

#include <functional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "flow/frame_button.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class save_l;
class play_text_option_menu;

class doukutu_menu {
 public:
  // One selectable entry.
  struct kettei_data {
    std::string kettei_naiyou;  // "剣士", "魔導士", "ショタ" or "門": the entry handed back
    int list_iti = -1;          // its index in kettei_data_list
    std::string clic_pic_name;  // its click picture; empty when it is not drawn
  };

  // Names of the picture groups (picture names are pic_name_kiso + group + suffix).
  struct dic_name {
    static inline const std::string haikei = "背景";
    static inline const std::string main = "メイン表示部";
    static inline const std::string said_menu = "サイドメニュー";
    static inline const std::string pass = "パス";
    static inline const std::string maido = "メイド";
    static inline const std::string gameend = "ゲーム終了";
    static inline const std::string kettei = "決定";
    static inline const std::string yobi = "予備";
    static inline const std::string carsol = "カーソル";
  };
  // Layer offsets from layer_no_kiso; sub: frames, texts and click boxes.
  struct layer_no_s {
    static inline int haikei = 2;
    static inline int main = 10;
    static inline int side_menu = 20;
    static inline int side_menu_s = 30;
    static inline int cursor = 50;
    struct sub {
      static inline int waku = 2;
      static inline int mozi = 5;
      static inline int click = 10;
    };
  };

  // The screens the side menu opens that live elsewhere.
  struct Hooks {
    // The save (sentaku_type 1) or load (0) slot screen; gives its game_end_FLAG (1 once a slot
    // was loaded into save::l). Unset: a frame passes; a save completes, a load loads nothing.
    std::function<platform::Task<int>(int sentaku_type)> save_sentaku;
  };
  static inline Hooks hooks;
  // Test seam, set only in tests/: awaited in place of the option screen's own main.
  static inline std::function<platform::Task<void>(play_text_option_menu&)> option_for_tests;

  int game_END_flag = 0;   // 1: the hub ended through the side menu (game end or load)
  int game_LOAD_flag = 0;  // 1: a saved game was loaded through the side menu
  std::string kaeri_str;   // the confirmed entry; empty after a pass
  int mode_type = 0;       // "洞窟モード": 0 the tutorial cave, 1 the main cave
  int now_trun = 1;        // "現在ターン"
  int carsol_iti = -1;     // box of click_box_datas under the cursor; -1 none
  platform::OrderedMap<std::string, platform::Vec2> heya_zahyou;  // the room points
  int now_sentaku_kettei_data_iti = -1;  // index in kettei_data_list of the chosen entry
  std::vector<kettei_data> kettei_data_list;
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;  // the face groups' boxes
  sub::click_box_table click_box_kettei;
  sub::click_box_table click_box_pass;
  sub::click_box_table click_box_maido;
  sub::click_box_table click_box_said_menu;
  std::string pic_name_kiso = "洞窟メニュー";
  int layer_no_kiso = 0;  // the highest layer in use + 10, from main's start

  doukutu_menu();

  // The hub, until an entry is confirmed, the turn passed, the game ended or a save loaded.
  platform::Task<void> main();
  // The face file name of an opponent in a play record: "剣士" and "魔導士" by their dark-seed
  // flag and gauge (the plain face, then _01 below 50, _02 below 100, _03); any other type as
  // it is. Files are "asset/pic/adv_c_pic/map_kao_icon/" + the name.
  static std::string kao_giura_syutoku(const save_l& save_data, const std::string& type);
  // Deletes the pictures of every group.
  void END();
  // Adds an empty list under the group name when there is none.
  void dic_chk(const std::string& name);

  // The room points ("左", "中央", "右" + turn digit 1-4, and "門前").
  void data_get_zahyou();
  // The map of the mode and turn, and the turn-1 shade of the tutorial cave.
  void print_data_haikei();
  // The entries and faces of the main cave; the tutorial cave's go to print_data_tyuto.
  void print_data();
  void print_data_tyuto();
  // A face group: the faces of hyouzi_list in a touching row, its click box unless clck_NO_flag
  // is 1, a darkness gauge when yami_suti is 0 or more; moved so that its main_pivot point lands
  // on the room point heya_name.
  void kao_hyouzi(int kettei_id, const std::string& pic_type_name,
                  const std::vector<std::string>& hyouzi_list, const std::string& heya_name,
                  int main_pivot, int clck_NO_flag, int yami_suti);
  // The same for a single face, which also names the group.
  void kao_hyouzi(int kettei_id, const std::string& face, const std::string& heya_name,
                  int main_pivot, int clck_NO_flag, int yami_suti);
  // The confirm button beside the chosen entry, with its white flash.
  void print_kettei();
  void print_pass();
  // Only while "メイドの小言_フラグ" is above 0; "new!" while unheard remarks remain.
  void print_maido();
  void print_said_menu();
  // The side menu (doukutu_menu_sabu_menu.cpp).
  platform::Task<void> sabu_menu();

  // The layout of one of the three buttons (doukutu_menu.cpp holds the table).
  struct button_row {
    const std::string* group;
    const char* suffix;
    int pivot;
    float x, y, w, h;
    const char* label;
    float label_width;
    const char* result;
  };

 private:
  // Draws the button of the row into its group and makes table its one box 0.
  flow_detail::frame_button lay_button(const button_row& row, sub::click_box_table& table);
  // Deletes the group's pictures and gives its new empty list.
  std::vector<std::string>& clear_group(const std::string& name);
  std::vector<std::string>& group(const std::string& name);
};

}  // namespace grotto
