#pragma once

// Captions shown block by block: each block fades in under the previous one and waits for the
// player; "＃キー入力＃" ends a block, "＃改ページ＃" starts a new page, and a block that would
// run below `kagen_y` starts a new page too. A black curtain can lie behind the captions. The
// object must outlive its running flows (the screen that shows it keeps it).

#include <string>
#include <vector>

#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class telop {
 public:
  // Layer offsets from layer_no_kiso: the curtain, the captions (placed on main + 2), reserved.
  struct layer_no_s {
    static inline int anmaku = 10;
    static inline int main = 100;
    static inline int cursor = 500;
  };

  std::string print_mozi;  // the caption text with its markers
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  std::string pic_name_kiso = "テロップ表示";
  int layer_no_kiso = 0;  // the highest layer in use at construction + 10
  float kiso_x = 400, kiso_y = 500;
  float kagen_y = 100;
  float kiso__size_x = 125, kiso__size_y = 125;
  int pivot = 0;
  float zurasi_x = 0;
  float zurasi_y = 0;  // how far down the page is filled
  float zurasi_aida_y = 32;
  std::vector<std::string> print_list;
  int roop_i = 0;  // blocks shown by this object: keeps picture names unique
  std::string usiro_anmaku_pic_name;

  // The int is not used.
  explicit telop(int syoki = 0);

  // Shows print_mozi block by block; completes after the last block is acknowledged. The
  // captions stay.
  platform::Task<void> main();
  // Fades every picture of the groups out over syori_sec and deletes it then.
  float end(float syori_sec);
  // Clears the page at once.
  float mozi_syokika(float ensyutu_sec);
  platform::Task<void> anmaku(float syori_sec);
  platform::Task<void> anmaku_end(float syori_sec);
  float anmaku_syori(float syori_sec);
  float anmaku_end_syori(float syori_sec);
  void dic_chk(const std::string& name);

  // A block's text as shown: one leading and one trailing line break dropped, then every run
  // from a "＃" to the last "＃" of its line erased.
  static std::string kaigyou_seiri(std::string text);

 private:
  // The caption of the current block, printed (again) on layer_no_kiso + 102; its height.
  float print_caption(const std::string& name, const std::string& text);
};

}  // namespace grotto
