#pragma once

// The photo save and load screen of a running scene: the scenario slots of save_adv (210, fifteen
// a page) as a grid of thumbnails with slot number and save time, fourteen page tabs, a status
// panel for the slot under the cursor and a mark on the newest save. In save mode a chosen slot
// is written (after a question when it holds a save) and the screen stays open; in load mode a
// chosen saved slot closes the screen with its path in kekka ("save_data/saveN.saf").
//
// The openers (the in-play menu, the message window's system menu) make one per opening, set
// load_flag and await main_menu. The base adv_menu_photo_kiso (script/) holds what the engine
// uses of the class: the special choice screen of special staging.
//
// A slot exists when the save folder holds a file of exactly its name (kept-aside and temporary
// files beside it count as nothing). A failed slot write plays "ブザー" and changes neither the
// last-saved slot ("save_iti" of the integer store) nor the photo; the slot's old photo goes
// before a new one is rendered, so a failed render shows the black box, never an older scene.
// The grid shows the thumbnails from their small copies (small_photo_path) when those are
// current, else from the thumbnails themselves.

#include <set>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/routine.hpp"
#include "platform/runtime/task.hpp"
#include "platform/window/window.hpp"
#include "script/adv_menu_photo_kiso.hpp"

namespace grotto {

class adv_menu_photo : public adv_menu_photo_kiso {
 public:
  // One slot.
  struct save_data_naiyou {
    int NO = -1;               // slot number when its file exists
    std::string file_name;     // the slot file's name when it exists
    std::string data_naiyoue;  // the same name
    std::string main_text;     // "文章" of the save
    std::string main_name;     // "名前" of the save
    std::string save_time;     // "セーブタイム" of the save
    int not_sentaku_flag = 0;  // 1: cannot be chosen (load mode, no save)
  };

  // Layers, added to layer_no_kiso.
  struct layer_no_s {
    static constexpr int main = 1;       // background frame
    static constexpr int yazirusi = 12;  // arrow controls
    static constexpr int cursor = 100;   // cursor and close button
    static constexpr int data = 10;      // slot grid and status panel
    static constexpr int page = 8;       // page tabs
    static constexpr int page_up = 30;   // added for the tab of the shown page
    // Offsets inside a group.
    struct ko {
      static constexpr int waku = 1;
      static constexpr int mozi = 5;
      static constexpr int click = 6;
      static constexpr int photo = 2;
    };
  };

  // The special choice: its third character's word (label, text-row suffix and icon name) and
  // the icon folder.
  static inline const std::string sentaku_W = "精霊";
  static inline const std::string sentaku_icon_folder = "asset/pic/adv_c_pic/sentaku_cara_icon/";

  static constexpr int per_page = 15;
  // The grid's size of a thumbnail, also the size of its small copy.
  static constexpr int small_w = 224, small_h = 126;
  static constexpr const char* save_iti_key = "save_iti";

  std::string kekka;  // "" after a cancel, else "save_data/" + the chosen slot's file name
  int load_flag = 0;  // 1 load mode, 0 save mode; set by the opener
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;      // the shown page's slots, by position 0..14
  sub::click_box_table click_box_sub_syori;  // the page tabs (or arrow controls)
  std::string pic_name_kiso = "セーブデータ選択";
  int layer_no_kiso = 0;
  int index_iti = 0;  // shown page
  int max_page = 0;   // last page
  int main_koumoku_x = 5;
  int main_koumoku_y = 3;
  int saisin_save_iti = -1;  // slot of the newest save, -1 none
  std::vector<save_data_naiyou> sentaku_list;  // by slot number
  platform::FrameImage tex;  // the screen read by syasin_tori (Android builds, save mode)

  // The special choice of type 0 (four entries), 1 or 2 (two); the chosen word is left in
  // sentaku_kaeriti and "キャラ選択" of the global record (adv_menu_photo_tokusyu_sentaku.cpp).
  static platform::Task<void> tokusyu_sentaku(int type);

  // Runs the screen until it closes; the result is in kekka.
  platform::Task<void> main_menu();
  // Rebuilds sentaku_list and saisin_save_iti from the save folder.
  void sentaku_get(int load_flag);
  // The whole file names in the save folder: a slot exists when its own name is among them.
  static std::set<std::string> saved_file_names();
  // The slot writer of the save screens: the scene's save text into save_path (under the data
  // root). A failure (the old file stays) is an error line and "ブザー"; false then.
  static bool write_slot(const std::string& save_path);
  // Draws page data_index_iti of the grid and rebuilds click_box_datas.
  void print_data(int data_index_iti);
  // Draws the page tabs and rebuilds click_box_sub_syori.
  void print_page_sentaku();
  // The arrow form of the page controls ("<<", ">>", a counter); main_menu draws the tabs.
  void print_yazirusi();
  // Draws the status panel of slot data_iti.
  void print_zyoukyou(int data_iti);
  // Two frames on the routine host: lifts the scene pictures above a black cover and reads the
  // screen into tex at the end of the first frame.
  platform::Routine syasin_tori();
  void dic_chk(const std::string& name);
  // The small copy of slot n's thumbnail, "save_data/photo/NNN_s.png", written after each
  // thumbnail so that the grid need not inflate fifteen full ones. The grid reads it only when
  // it is no older than the thumbnail (one written by anything else, as an older build, wins).
  static std::string small_photo_path(int slot);
  static bool small_photo_fresh(int slot);
  // Makes the small copy from the slot's thumbnail; a failure is one error line.
  static void write_small_photo(int slot);

 private:
  std::vector<std::string>& group(const std::string& name);
  void del_group(const std::string& name);
  // The slot's photo fitted into (w, h) at the top-left point, or nothing; the picture's name
  // when it was drawn.
  bool photo_at(const std::string& name, int slot, int layer, float x, float y, float w, float h,
                bool log_bad);
  static void place_photo(const std::string& name, float x, float y, float w, float h);
  // The save sequence into slot n; false when the slot file could not be written.
  bool save_to(int n, const std::string& save_path);
};

}  // namespace grotto
