#pragma once

// The tutorial picture pages: a tutorial is a row of the table "チュートリアル" whose "ファイル"
// lists one picture per line (under "asset/pic/tyuto/" + "フォルダ" unless a line begins with
// "asset/"). The pages turn with the "<" and ">" buttons, the decide and cancel keys, the arrow
// keys and flicks; only "END" on the last page closes them. `kani_main` shows a tutorial the
// first time it is asked for and remembers it in the global record ("チュートリアル").
//
// The object must outlive its running `main`.
//
// Layer: flow/.

#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class tyutoriau {
 public:
  // Names of the picture groups (the keys are pic_name_kiso + name).
  struct dic_name {
    static inline const std::string main = "メイン表示部";
    static inline const std::string yobi = "予備";
    static inline const std::string carsol = "カーソル";
  };
  // Layer offsets from layer_no_kiso; sub: frames, texts and click boxes over main.
  struct layer_no_s {
    static inline int main = 100;
    static inline int pic = 1;
    struct sub {
      static inline int waku = 2;
      static inline int mozi = 5;
      static inline int click = 10;
    };
  };

  int now_page = 0;
  std::string main_titile;                  // the tutorial's row name
  std::vector<std::string> pange_pic_name;  // the picture file of every page
  platform::Vec2 kiso_zahyou{640, 360};     // centre of the page picture
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;  // the page buttons
  std::string pic_name_kiso = "チュートリアル";
  int layer_no_kiso = 0;  // the highest layer in use + 10, from main's start

  // Shows the tutorial unless the global record lists it; it is listed and the record written
  // before it shows (a failed write is one error line, and the pages show all the same).
  static platform::Task<void> kani_main(std::string DB_koumoku_mei);
  // Shows the tutorial until the player ends it on its last page; a name without a row shows
  // nothing.
  platform::Task<void> main(std::string DB_koumoku_mei);
  // The page files of a row: "ファイル" without comments, split at every line feed (empty
  // pieces kept, each then the folder alone), each under the folder unless it begins "asset/".
  static std::vector<std::string> page_list(const std::string& folder, std::string files);
  // The command of an input result: "決定", "右" and a flick to the left (a negative number)
  // go forward ("進"), "キャンセル", "左" and a flick to the right back ("戻"); anything else
  // stays as it is.
  static std::string command_word(const std::string& R);
  void print_data();
  void command_print();
  void END();
  void dic_chk(const std::string& name);
};

}  // namespace grotto
