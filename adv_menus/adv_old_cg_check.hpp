#pragma once

// The illustration gallery: pages of thumbnails in a white frame, read from the tables
// "閲覧室インデックス" (the entries) and "閲覧室データ" (the pictures, up to four layers a row),
// the locked ones drawn as dark silhouettes, a cursor moved by keys, hover and clicks, and the
// picture viewer (pic_picup) for an unlocked entry. The gallery only reads the unlock string
// "閲覧室フラグ" of the global record, which the scenario command "挿絵開放" writes.
//
// No flow of the game opens it: a caller makes one, awaits cg_menu and removes the end curtain
// "終了暗幕", which the gallery leaves on screen.
//
// The cursor wraps within its page (before the first entry to the last, past the last to the
// first); a page without entries shows no cursor and ignores "決定". A database without the
// index table lists nothing.

#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/runtime/task.hpp"
#include "script/adv_old_cg_check_kiso.hpp"

namespace grotto {

class adv_old_cg_check : public adv_old_cg_check_kiso {
 public:
  // One listed illustration (the viewer also uses it for one layer of a picture: cg_path the
  // file, picup_size_x and picup_size_y its scale in percent).
  struct cg_data {
    std::string cg_path;  // the thumbnail's row in the data table
    float size_x = 25, size_y = 25;
    int size_tokusyuflag = 0;  // 1: size_x, size_y in screen units; 0: a scale in percent
    float aida_size_x = 20, aida_size_y = 20;  // gaps after a thumbnail
    float picup_size_x = 100, picup_size_y = 100;
    int OK_FLAG = 0;               // 1: unlocked
    int kyousei_kaigyou_flag = 0;  // not consulted by the layout
    int page_no = 0;
    int R = 100, G = 200, B = 0;
    std::string cg_naiyou;  // the viewer's picture rows, joined by "＿"
  };
  // One entry of the page on screen.
  struct list_data {
    int cg_data_iti = 0;  // index into cg_data_list
    int eturan_OK_flag = 0;
  };

  inline static const std::string index_db_name = "閲覧室インデックス";
  inline static const std::string data_db_name = "閲覧室データ";
  inline static const std::string eturan_flag_key = "閲覧室フラグ";

  std::string anmku_pic_name;  // the curtain up now ("" none)
  std::string now_flag;        // the unlock string
  float waku_size_x = 700, waku_size_y = 525;
  float main_usiro_waku_x = 400, main_usiro_waku_y = 330;
  std::string pic_name_kiso = "CG閲覧モード";
  int layer_no_kiso = 0;  // the highest layer in use when the gallery opens, + 10
  std::vector<std::string> menu_pic_name_list;  // thumbnail layers and hit boxes of the page
  int max_page = 0;                             // only grows
  std::vector<std::string> cursor_stop_list;    // stopped before the viewer opens
  std::vector<cg_data> cg_data_list;
  std::vector<list_data> print_data_list;
  sub::click_box_table menu_click_box_oya;  // by entry number on the page
  std::string waku_pic_name_win;

  // cg_data_list from the index table and now_flag.
  void data_get();
  // now_flag from the global record, data_get, and print_data_list for that page.
  void eturan_get(int now_page);
  // The page's thumbnails and hit boxes, and menu_click_box_oya.
  void cg_menu_print();
  // The gallery from opening to closing.
  platform::Task<void> cg_menu();
  // The picture viewer of entry ID of cg_data_list.
  platform::Task<void> pic_picup(int ID);
  // Flashes a picture on its temporary alpha channel 1: 255 at once, back to 0 over 1 s.
  void command_ensyutu(const std::string& pic_name);
  // A corner cursor over the target, listed in cursor_stop_list.
  void pic_cursor_box(const std::string& taget_pic_name, int layer_no,
                      const std::string& sentaku_pic_name_kiso);
  // Page arrows and a back button with their click boxes (the results "ページ移動_-1",
  // "ページ移動_1" and "キャンセル"); pic_creae_flag 1 also draws them.
  void pic_scrll_yazirusi(int page_no_now, int page_max, int layer_no, float hidari_max,
                          float migi_max, float y_zahyou, int pic_creae_flag,
                          sub::click_box_table& click_box_oya);

  // The four layer slots of a row of the data table (cg_path = folder + file without its
  // extension, empty for an absent layer; scales from "サイズX"k / "サイズY"k, 100 when empty);
  // none for an absent row.
  static std::vector<cg_data> layers_of(const std::string& row_name);

 private:
  // The cursor on the page: wrapped into it; -1 on an empty page.
  int cursor_on_page(int cursor) const;
  std::string cursor_name() const { return pic_name_kiso + "かーそる_BOX"; }
};

}  // namespace grotto
