#pragma once

// A fixed main-menu template: "はじめから" and "つづきから" framed at a fixed place, with the
// cursor box and the key and click handling of the choice list written out for this menu.
// Deciding an entry writes a debug line ("あはじ" or "じのも") and keeps the menu open; a cancel
// closes it. The object must outlive its running `main_menu`.

#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class sentaku_hinagatra {
 public:
  struct layer_no_s {
    static inline int main = 100;
    static inline int cursor = 500;
  };

  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;  // the two entry boxes, keys 0 and 1
  std::string pic_name_kiso = "キャラエディット_";
  int layer_no_kiso = 0;  // the highest layer in use + 100 when the menu opens

  sentaku_hinagatra() = default;

  // Shows the menu and runs until the player cancels.
  platform::Task<void> main_menu();
  void print_data();
  void dic_chk(const std::string& name);

 private:
  std::vector<std::string>& group(const std::string& name);
};

}  // namespace grotto
