#pragma once

// The list save and load screen: the scenario slots as a column of text rows, ten to a page,
// each the slot number and its display text ("表示用データ" of the save), with a pulsing cursor
// frame, scroll arrows and a page counter. In save mode "決定" writes the scene's save into the
// cursor's slot at once (no question, no photo) and the list stays open; in load mode it closes
// with the slot's path in kekka ("save_data/saveN.saf"); "キャンセル" closes with "キャンセル".
// The cursor opens on the last saved slot ("save_iti" of the integer store, shared with the
// photo screen). No flow of the game opens it (the demo "list_save" does).
//
// Slots are the photo screen's: a slot exists when the save folder holds a file of exactly its
// name, and saves go through the same slot writer (a failed write buzzes and leaves "save_iti").
// The screen owns the layers L = the highest in use + 1000 to L + 10 × rows + 2030 and clears
// them at every full redraw and when it closes.

#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class adv_old_save_menu {
 public:
  struct save_data_naiyou {
    std::string file_name;     // the slot file's name when it exists
    std::string data_naiyoue;  // the same name
    std::string print_titlee = "18/01/03 01:00:02 あいうえおかきくけこ";  // the row's text
    int not_sentaku_flag = 0;  // 1: cannot be chosen (load mode, no save)
  };

  // Settings, with their defaults.
  int test_box = 0;        // 1: row and arrow boxes drawn in the test colour
  int save_data_su = 50;   // slots listed
  std::string kekka;       // "キャンセル", or "save_data/" + the loaded slot's file name
  float main_whindow_sizu_x = 500, main_whindow_sizu_y = 30;  // one row
  float main_zahyou_x = 180, main_zahyou_y = 520;  // first row's top left (x set by sentaku_get)
  int main_koumoku_x = 1, main_koumoku_y = 10;     // columns and rows of a page
  float main_aida_x = 10, main_aida_y = 5;         // gaps between columns and rows
  std::string sentaku_pic_name_kiso;  // picture prefix; empty: a unique one when opening
  std::vector<save_data_naiyou> sentaku_list;
  int layer_kasaage = 10;  // layer step between rows
  int ko_layer_no_mozi = 3, ko_layer_no_box = 4;
  std::string ko_name_no_mozi = "文字", ko_name_no_box = "BOX";
  int layer_no_kiso = 0;  // set when opening
  int sentaku_iti = 0;    // the cursor, over all slots
  int susumu = 0;         // pending steps forward (stopping at the last slot)
  int modoru = 0;         // pending steps back (stopping at slot 0)

  // Runs the screen (1 load mode, 0 save mode); the result is in kekka.
  platform::Task<void> menu(int load_flag);
  // The cursor kept inside the list and the pending steps walked: below the first slot walks to
  // the last, beyond the last returns to the first.
  void walk();
  // The moves of a key result: "上" / "下" (a row; one column: as "左" / "右"), "左_n" / "右_n"
  // (n slots, at least 1), "サブキー" as "ページ移動_1", "ページ移動_±1" (a page on or back).
  void idou(std::string r);
  // Rebuilds sentaku_list and centres the rows across 800.
  void sentaku_get(int load_flag);
  static std::string get_save_file_name(int renban);
  std::string roop_kiso_pic_name_get(int roop_a) const;
  // The cursor frame on the target's box, pulsing; its picture names.
  static std::vector<std::string> pic_cursor_box(const std::string& taget_pic_name, int layer_no,
                                                 const std::string& sentaku_pic_name_kiso);
  // The scroll arrows below the back frame and their boxes (pictures only when pic_creae_flag
  // is 1).
  void pic_scrll_yazirusi(int page_no_now, int page_max, int layer_no, float, float, float,
                          int pic_creae_flag, sub::click_box_table& boxes);
  // The page counter " 2/5" centred at (tyuou_x, tyuou_y).
  void pic_page(int page_no_now, int page_max, int layer_no, float tyuou_x, float tyuou_y);

 private:
  int rows_per_page() const;
  int top_layer() const;  // the last layer the screen owns
  void clear_layers() const;
  // Rows, back frame and arrows of the page.
  void draw_page(int page);
  std::string back_frame_name() const;
  int rows_drawn_ = 0;
};

}  // namespace grotto
