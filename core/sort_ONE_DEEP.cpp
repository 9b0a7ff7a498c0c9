/*
 * Finds the best row in one linear pass that remembers only an index.
 */
#include "core/sort_ONE_DEEP.hpp"

namespace grotto {

std::string sort_ONE_DEEP::start(int data_A_sorttype, int data_B_sorttype) const {
  if (data_list.empty()) return "";
  std::size_t best = 0;
  for (std::size_t j = 1; j < data_list.size(); ++j) {
    const data_list_ko& b = data_list[best];
    const data_list_ko& r = data_list[j];
    if (b.sort_A == r.sort_A) {
      if ((data_B_sorttype == 0 && b.sort_B < r.sort_B) ||
          (data_B_sorttype != 0 && r.sort_B < b.sort_B)) {
        best = j;
      }
    } else if ((b.sort_A < r.sort_A) == (data_A_sorttype == 0)) {
      // Reached only when the first values differ: with code 0 a 7 replaces a 5, otherwise a 5
      // replaces a 7.
      best = j;
    }
  }
  return data_list[best].iti;
}

}  // namespace grotto
