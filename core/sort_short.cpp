/*
 * Collects key and value rows, then bubble-sorts them in place, repeating passes of neighbour
 * swaps until one changes nothing.
 */
#include "core/sort_short.hpp"

#include <utility>

#include "core/str.hpp"

namespace grotto {

void sort_short::data(const std::string& iti, float data_A) {
  data_list.push_back({iti, data_A});
}

void sort_short::data(const std::string& iti, const std::string& data_A, const std::string&, int) {
  data_list.push_back({iti, str::str_flo(data_A)});
}

void sort_short::start(int data_A_sorttype) {
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < data_list.size(); ++i) {
      float a = data_list[i].sort_A;
      float b = data_list[i + 1].sort_A;
      if (a == b) continue;
      if (data_A_sorttype == 0 ? a < b : a > b) {
        std::swap(data_list[i], data_list[i + 1]);
        exchanged = true;
      }
    }
  }
}

}  // namespace grotto
