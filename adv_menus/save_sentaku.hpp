#pragma once

// The play-record slot screen: sixty slot files "play_data/save_data_" + n + ".kvsm" under the
// local data folder, twelve a page in three columns and four rows over a dimming curtain, with a
// mode heading, a page counter with arrows, the NEW mark on the newest save and a close cross.
// Save mode (sentaku_type 1) writes save::l into a slot (after a question when the slot holds a
// record) and stays open; load mode (0) makes a slot's record save::l and closes with
// game_end_FLAG 1. Only clicks, taps and flicks count: the right button and a flick close it,
// the middle button chooses the page's first slot.
//
// The hub's side menu opens it for saving and loading, the title for its continue entry
// (LOAD_keikoku_OFF_flag 1: a one-second pause instead of the question). A failed write keeps
// the old file: no "セーブ完了", a "ブザー" and the notice "ADVメニュー_セーブ失敗".
//
// Layer: adv_menus/. The face icons of a cave-mode record come from the hub (flow/) through
// hooks.kao_giura_syutoku.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "data/save_l.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class save_sentaku {
 public:
  // One slot.
  struct main_data {
    int data_iti = -1;  // slot number 0 to 59
    int ID = 0;
    std::string str;
    std::string print_file_name;  // the slot file's name, shortened (not drawn)
    std::string floder_path;
    std::string FULL_path;            // "/" separators
    int type = 0;                     // 0 a record was read, 2 missing or unreadable
    std::string kousin_date;          // last write time "yyyy/MM/dd HH:mm:ss" (type 0)
    std::optional<save_l> save_data;  // the record read (type 0)

    // Type 0: reads FULL_path into a new save_data; a file that does not read makes type 2 and
    // no record. Type 2 stays as it is.
    void get_save_data();
  };

  // One breadcrumb part of a folder path (built, not drawn).
  struct accsec_data {
    std::string path;
    std::string print_str;
    int titile_flag = 0;  // 1 on the last part
  };

  struct dic_name {
    static inline const std::string main = "メイン表示部";
    static inline const std::string flodr = "フォルダ";
    static inline const std::string batu = "ばつ";
    static inline const std::string waku = "枠";
    static inline const std::string yobi = "予備";
    static inline const std::string carsol = "カーソル";
  };
  struct layer_no_s {
    static inline int main = 10;
    static inline int sotowaku = 5;
    static inline int anmaku = 1;
    static inline int cursor = 50;
    struct sub {
      static inline int waku = 2;
      static inline int mozi = 5;
      static inline int click = 10;
    };
  };

  // What the screen calls of the hub above it; app/ installs it.
  struct Hooks {
    // The face icon file name under "asset/pic/adv_c_pic/map_kao_icon/" of a class word ("剣士",
    // "魔導士") for a record. Unset: word + "通常", the plain face (another word as it is).
    std::function<std::string(const save_l&, const std::string&)> kao_giura_syutoku;
  };
  static inline Hooks hooks;

  static constexpr int slot_su = 60;
  // The tutorial character's save icon under the face icon folder.
  static inline const std::string tutorial_icon = "ショタ_セーブ";
  static inline const std::string kao_icon_folder = "asset/pic/adv_c_pic/map_kao_icon/";

  int sentaku_type = 0;           // 1 save, 0 load; set by the opener
  int LOAD_keikoku_OFF_flag = 0;  // 1: a load pauses a second instead of asking
  static inline int save_data_MAX_SU = 0;
  int game_end_FLAG = 0;  // 1 once a slot was loaded into save::l
  std::string kettei_save_file_FULL_PATH;
  int data_list_iti = -1;
  std::vector<main_data> data_list;  // by slot number
  std::string now_folder_path;
  std::string defalt_folder_path;  // "play_data/" when empty
  platform::OrderedMap<std::string, std::vector<int>> folder_data_ITI_dic;
  platform::OrderedMap<std::string, std::vector<accsec_data>> floder_accsec_dic;
  int sort_type = 0;
  int sort_syouzyun_kouzyun = 1;
  platform::Vec2 kiso_zahyou{40, 700};
  int one_page_DATA_SU = 12;
  int X_MAX = 3;
  int Y_MAX = 4;
  int now_page = 0;
  int max_page = 0;
  int carsol_iti = 0;
  std::vector<int> data_index_list;  // the listed slots in display order
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;      // slots of the page, by position
  sub::click_box_table click_box_batu;       // the cross
  sub::click_box_table click_box_sub_syori;  // the page arrows (100, 101)
  std::string pic_name_kiso = "データ選択";
  int layer_no_kiso = 0;
  std::string kagekake_pic_name;
  int new_data_iti = -1;  // slot of the newest save, -1 none

  // Runs the screen until it is closed or a slot is loaded.
  platform::Task<void> main();
  // Deletes every listed picture (not the curtain).
  void END();
  void dic_chk(const std::string& name);
  void data_get();
  void data_sort();
  void new_data_sagasi();
  void print_data();
  void batu_botan();
  void print_waku();

 private:
  std::vector<std::string>& fresh_list(const std::string& name);
  // Draws one slot at position i of the page.
  void print_slot(std::vector<std::string>& list, int i, int index, float f, float e);
  // Writes save::l into the slot; true when it was written and reads back as a record.
  bool save_to(int index);
};

}  // namespace grotto
