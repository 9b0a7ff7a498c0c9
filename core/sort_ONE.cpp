/*
 * Finds the best row in a single pass that remembers only an index.
 */
#include "core/sort_ONE.hpp"

namespace grotto {

std::string sort_ONE::start(int data_A_sorttype) const {
  if (data_list.empty()) return "";
  std::size_t best = 0;
  for (std::size_t j = 1; j < data_list.size(); ++j) {
    float b = data_list[best].sort_A;
    float v = data_list[j].sort_A;
    // With code 0, b = 3 and v = 5 make both sides true, so row j takes over; equal values never
    // do.
    if (v != b && (b < v) == (data_A_sorttype == 0)) best = j;
  }
  return data_list[best].iti;
}

}  // namespace grotto
