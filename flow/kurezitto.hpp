#pragma once

// kurezitto: the staff credits roll, four pages on a black screen, each built under the
// front-most speed-line curtain, revealed, held until the player's input and covered again: the
// staff page, two cast pages whose characters stand along the bottom and move once the player
// has given input, and the special-thanks page. No flow of the game opens it (the demo "credits"
// does). It ends with the curtain up and every picture of its own deleted; whoever started it
// takes the curtain down.
//
// Layer: flow/.

#include <string>
#include <utility>
#include <vector>

#include "core/sub.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class kurezitto {
 public:
  struct dic_name {
    static inline const std::string main = "メイン表示部";
    static inline const std::string yobi = "予備";
    static inline const std::string carsol = "カーソル";
  };
  struct layer_no_s {
    static inline int main = 100;
    static inline int cursor = 500;
    struct sub {
      static inline int waku = 2;
      static inline int mozi = 5;
      static inline int click = 10;
    };
  };

  // The column layout of the thanks list: entries run down from y 600 with a gap of 20, and a
  // new column starts 20 to the right of the widest entry so far whenever the next top would
  // fall below y 200.
  struct sankyu_retu {
    float cx = 0;  // x offset of the column
    float cw = 0;  // width of its widest entry
    float ry = 0;  // offset of the next top below y 600
    // The top-left corner of the next entry (a column break first, when due).
    platform::Vec2 tugi();
    // Counts in the measured size of the entry just placed.
    void tuika(platform::Vec2 size);
  };

  // The built-in thanks list: 38 names with "様", then two line breaks (two empty entries).
  static const std::string& sankyu_list();

  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;
  std::string pic_name_kiso = "すたっふくれじっと";
  int layer_no_kiso = 0;  // the backdrop's layer, then + 10 (F) once it is drawn

  // The whole roll; ends under the curtain with every picture deleted.
  platform::Task<void> main();
  // The pages; each expects the curtain up when it starts and leaves it up.
  platform::Task<void> cv_st();
  platform::Task<void> cv_one();
  platform::Task<void> cv_pelvan();
  platform::Task<void> sp_sank();
  // Adds an empty list under a missing group key.
  void dic_chk(const std::string& name);
  // Deletes the pictures of every group.
  void END();

 private:
  // One character of a cast page: key, layer, place, and where its mirroring falls.
  struct cast {
    const char* C;
    int layer;  // offset from F
    float x;
    int hanten;  // 0 none; 1 right after the pivot (then a frame); 2 after the standing motion
  };
  // One text of a page: the row of "項目用名", the picture's suffix, pivot, place and scale.
  struct page_text {
    std::string row;
    std::string name;
    int pivot;
    float x, y, scale;
  };

  std::string P() const { return pic_name_kiso + dic_name::main; }
  int T() const { return layer_no_kiso + layer_no_s::main + layer_no_s::sub::waku; }
  std::vector<std::string>& page() { return *pic_name_list_dic.find(dic_name::main); }
  // Step 1 of every page: the group emptied, no boxes.
  void page_open();
  // Steps 3 to 7 of every page; cast pages play their motions after the input and stay 3 s.
  platform::Task<void> page_show(bool cast_page);
  // A text of the page through picture::text_print, pivot, move and scale, in that order.
  void text(const page_text& t, const std::string& shown);
  void text(const page_text& t);
  // The characters of a cast page, numbered 1, 2, 3; each motion pair into chara_motindata.
  platform::Task<void> casts(const std::vector<cast>& list);

  std::vector<std::pair<std::string, std::string>> chara_motindata;  // picture -> motion
};

}  // namespace grotto
