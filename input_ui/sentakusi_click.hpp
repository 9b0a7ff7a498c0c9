#pragma once

// A pointer-driven choice menu: framed choices inside an outer frame whose top-left corner is
// placed at a point and pushed back onto the logical screen, over an invisible box covering the
// screen. Hovering moves the cursor, a click on a choice answers its kettei, a click outside the
// menu or a right click answers "キャンセル", a click on the frame between the choices does
// nothing. The object must outlive its running `main`.

#include <string>
#include <vector>

#include "core/sub.hpp"
#include "input_ui/sentakusi.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class sentakusi_click {
 public:
  // Layer offsets from layer_no_kiso: cancel box 1, outer frame 4 and its box 6, choice frames
  // 11, texts 12, boxes 13.
  struct layer_no_s {
    static inline int chansel = 1;
    static inline int haikei = 3;
    static inline int sentaku = 10;
    struct sub {
      static inline int waku = 1;
      static inline int mozi = 2;
      static inline int click = 3;
    };
  };

  std::string kekka;          // "キャンセル", or the decided choice's kettei
  int auto_end_flag = 1;      // 1: every picture goes when the answer is known
  float main_zahyou_x = 400;  // top-left corner of the outer frame
  float main_zahyou_y = 500;
  int main_koumoku_x = 1;  // columns (below 1 becomes 1)
  int main_koumoku_y = 6;  // rows (below 1 becomes 1)
  int one_page_max = 0;
  int now_page_roop_su_max = 10;
  int mozi_pivot = 0;  // 6 right-aligned, 8 left-aligned, else that point on the frame's centre
  int mozi_size_zyougen_flag = 0;  // 1: texts squeezed to the frame width - 20
  float ko_whindow_sizu_x = 160;
  float ko_whindow_sizu_y = 40;
  std::string sentaku_pic_name_kiso;          // empty: "右クリ九選択肢"
  int layer_no_kiso = -1;                     // -1: the highest layer in use + 10
  std::string cansel_kaeriti = "キャンセル";  // not read: a cancel answers "キャンセル"
  int sentaku_iti = 0;
  int index_iti = 0;  // the page shown; the menu never changes it
  std::vector<sentakusi::senn_naiyou> sentaku_list;
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_sentaku;
  sub::click_box_table click_box_cansel;
  int index_MAX = 0;

  sentakusi_click() = default;

  // Sizes the frames to the widest text: +30 when asked (1) or when wider; with
  // zyou_gen_ARI_FLAG 1 at most 300 and the texts squeezed to fit.
  void main_whindow_sizu_x_syutoku(int settei_musi, int zyou_gen_ARI_FLAG);
  void index_keisan();
  // Opens the menu; completes with the answer in kekka.
  platform::Task<void> main();
  // Deletes the pictures of every group at once.
  void end();
  void purint_sentauk();
  void cansel_box_print();
  void dic_chk(const std::string& name);

 private:
  std::vector<std::string>& group(const std::string& name);
  std::string prefix() const;
};

}  // namespace grotto
