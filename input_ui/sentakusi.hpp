#pragma once

// The general choice list: framed text items in a grid of columns and rows, split into pages,
// with a pulsing cursor box, an optional title above the window, an optional description box,
// page arrows and a page counter. A caller makes one object per question, fills `syoki` and
// `sentaku_list`, optionally sizes the items to the texts, awaits `sentaku` (or starts it and
// polls `kaeri.kekka`) and reads the answer in `kaeri.kekka`.
//
// The object must outlive its running `sentaku` (the screen that asks keeps it). Also here: the
// cursor box other screens draw over their own items, and the yes/no question.

#include <optional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/cancellation.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class sentakusi {
 public:
  // Set-up of one question; change the fields before `sentaku`.
  struct syoki_data {
    int auto_end_flag = 1;  // 1: every picture is deleted at once when the loop ends
    float main_zahyou_x;    // anchor of the window (the screen's centre by default)
    float main_zahyou_y = 600;
    int main_koumoku_x = 1;         // columns per page (below 1 becomes 1)
    int main_koumoku_y = 6;         // rows per page (below 1 becomes 1)
    float setumei_zyahyou_x = 640;  // centre of the description box
    float setumei_zyahyou_y = 40;
    int pivot = 5;                  // the window's point placed on the anchor (5 top centre)
    std::string titile_print;       // title above the window; empty: none
    float ko_whindow_sizu_x = 160;  // size of one item frame
    float ko_whindow_sizu_y = 40;
    int print_setumei_flag = 1;            // above 0: the description of the item under the cursor
    float setumei_zyahyou_awase_flag = 0;  // exactly 1: the description goes under the window
    int print_page_flag = 1;               // kept for callers; not read
    int cursor_box_flag = 1;               // kept for callers; not read
    std::string sentaku_pic_name_kiso;     // picture-name prefix; empty: a unique one
    int migi_click_kinsi_flag = 0;         // kept for callers; not read
    std::string migi_click_kotei;  // not empty: the result of a right click outside the boxes
    std::string cansel_kaeriti = "キャンセル";  // the answer of a cancel; empty: no cancel
    std::string syoki_sentaku_naiyou;  // not empty: start on the first choice of this kettei
    int farst_flag = 1;                // 1: choose the starting choice at the first page draw
    int type_click = 0;    // above 0: clicks only (no keys, no cursor box, a click effect)
    int SE_NASI_FLAG = 0;  // 1: no sound when a choice is decided
    std::string col_name;  // not empty: a named cancellation source for the input wait

    syoki_data();
  };

  // An extra label inside an item frame, at the frame's point of `sub_pivot`.
  struct sub_print {
    std::string print_sub_str;
    int sub_pivot = 3;
    platform::Vec2 size{100, 100};  // text scale in percent
    platform::Color col{255, 255, 255, 1};
  };

  // One choice.
  struct senn_naiyou {
    std::string kettei;  // the answer when decided
    std::string hyouzi;  // the text shown
    std::string setumei;
    std::string print_type;    // colour name of the frame; empty: the frame's own colour
    std::string dice_str;      // not read
    int syoki_flag = 0;        // 1: candidate starting choice (the last one wins)
    int not_sentaku_flag = 0;  // not 0: shown, but deciding it buzzes
    std::vector<sub_print> sub_print_list;
    std::string koukaon = "決定";               // sound row when decided
    std::string koukaon_SENTAKU_NO = "ブザー";  // sound row when it cannot be decided

    // naiyou_type is not used.
    explicit senn_naiyou(int naiyou_type = 0) { (void)naiyou_type; }
  };

  struct kaeri_data {
    std::string kekka;  // kettei of the decided choice, or cansel_kaeriti
  };

  // Keys of pic_name_list_dic.
  struct dic_names {
    static inline const std::string koumoku = "項目";
    static inline const std::string setumei = "説明";
    static inline const std::string titile = "タイｔル";  // with a full-width "ｔ"
    static inline const std::string yazirusi = "矢印";
  };
  // Layer offsets from layer_no_kiso (input_ui/README.md, choice lists, has the table of sums).
  struct layer_no_s {
    static inline int haikei = 1;
    static inline int main = 10;
    static inline int yazirusi = 12;
    static inline int cursor = 100;
  };
  struct layer_no_s_ko {
    static inline int waku = 1;
    static inline int mozi = 2;
    static inline int box = 10;
  };

  // The answer of the last yes/no question: "はい", "いいえ" or "キャンセル"; empty while open.
  static inline std::string yes_no_kekka;
  // The yes/no question's dark veil.
  static inline const std::string yes_no_anmaku_name = "はい_いいえ_選択暗幕";

  int itizi_teisi = 0;     // above 0: the loop drops input (the scenario's menu is open)
  int END_syori_flag = 0;  // set by `end`; the loop stops at its next check
  int test_box = 0;        // kept for callers; not read
  syoki_data syoki;
  kaeri_data kaeri;
  float MAXING_koumuku_size = 300;  // texts wider than this - 20 are squeezed
  std::vector<senn_naiyou> sentaku_list;
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;      // item boxes of the page, keys 0 .. m - 1
  sub::click_box_table click_box_sub_syori;  // page-arrow boxes
  std::optional<platform::CancellationSource> this_col;
  std::string pic_name_kiso;
  int layer_no_kiso = -1;  // -1: the highest layer in use + 100 when the list starts
  int sentaku_iti = 0;     // cursor on the page
  int index_iti = 0;       // page
  int index_MAX = 0;       // last page
  std::string haikei_windou_pic_name;
  std::string cursor_list_name;  // "選択一覧_カーソル" from the first page draw
  int itizi_kesi_flag = 0;

  sentakusi() = default;

  // Appends a choice; an empty kettei takes hyouzi.
  void kani_add(const std::string& hyouzi, const std::string& kettei = "",
                const std::string& setumei = "", int syoki_flag = 0,
                const std::string& purint_type = "");
  // Sizes the item width to the widest text: +30 when asked (1) or when wider than the item,
  // at most 300, then +20 (every call adds 20 more).
  void main_whindow_sizu_x_syutoku(int settei_musi = 0);
  // Shows the list and runs the selection loop until an answer, `end`, or cancellation of the
  // input wait. With no choices it logs a line and answers cansel_kaeriti at once.
  platform::Task<void> sentaku();
  // Stops the loop; fades every picture out over syori_sec (when above 0) and deletes it then.
  float end(float syori_sec);
  // Hides every picture through alpha slot 2 at -500 over syori_sec (once).
  float itizi_kesi(float syori_sec);
  // Shows a hidden list again over syori_sec.
  float itizi_kesi_SYUURYOU(float syori_sec);
  void dic_chk(const std::string& name);
  // Columns and rows at least 1; index_MAX = (choices - 1) / (columns x rows).
  void data_settei();

  void print_data();
  void print_yazirusi();
  void title_print();
  void setumei_print(const std::string& setumei_str);
  // Width the page counter may take, centred at centre_x between the page arrows (-1: any).
  float counter_room(float centre_x) const;

  // The point moved `zure` inwards from the frame edge or corner named by `pivot`.
  static platform::Vec2 pivot_waku_zure(platform::Vec2 point, int pivot, float zure);

  // The pulsing cursor box over the target: pic_cursor_box_nomove at alpha 200, then its idle
  // pulse. Returns the cursor's picture names.
  static std::vector<std::string> pic_cursor_box(const std::string& taget_pic_name, int layer_no,
                                                 const std::string& pic_name_kiso);
  // The cursor picture pic_name_kiso + "_カーソル_真ん中" over the centre of the target, sized
  // to it, alpha A at once.
  static std::vector<std::string> pic_cursor_box_nomove(const std::string& taget_pic_name,
                                                        int layer_no,
                                                        const std::string& pic_name_kiso, float A);
  // Stops every running and reserved animation of the pictures; they stay as they are.
  static void pic_cursor_box_stop(const std::vector<std::string>& pic_name_list);

  // Asks a yes/no question over an optional veil; the answer lands in yes_no_kekka.
  static platform::Task<void> yes_no(std::string hyouzi_setumei, int anmaku_flag = 1,
                                     int wait_flag = 0, int click_only_flag = 0);

 private:
  std::vector<std::string>& group(const std::string& name);
  // Text "<<" or ">>" in a frame at the window's corner, with its box; returns nothing.
  void print_arrow(const std::string& base, const std::string& text, int frame_pivot,
                   platform::Vec2 corner, const std::string& kekka, int key);
  // The box of the current page at cursor position i (nullptr when absent).
  sub::click_box page_box(int i) const;
  // The choice a box names through its "ID" (nullptr when absent).
  const senn_naiyou* choice_of(const sub::click_box& box) const;
};

}  // namespace grotto
