// `sort_ONE_DEEP`: the key of the best row by a first int value, ties decided by a second (which
// may be a random draw); direction codes as for `sort_ONE`; the earliest of equal best rows;
// "" without rows. The rows keep their order.
#pragma once

#include <string>
#include <vector>

#include "core/sub.hpp"

namespace grotto {

class sort_ONE_DEEP {
 public:
  struct data_list_ko {
    std::string iti;
    int sort_A = 0;
    int sort_B = 0;
  };

  std::vector<data_list_ko> data_list;

  void clear() { data_list = {}; }
  bool data_OK_chk() const { return !data_list.empty(); }
  void data(const std::string& iti, int data_A, int data_B) {
    data_list.push_back({iti, data_A, data_B});
  }
  // Appends (iti, data_A, a draw from 0 to data_SU_MAX, both ends included) to break ties of
  // the first key at random; the draw comes from `ran_data`, or the engine's source when null.
  void data_Bransu(const std::string& iti, int data_A, sub::ran_seed* ran_data, int data_SU_MAX) {
    data(iti, data_A, sub::ran(0, data_SU_MAX, ran_data));
  }
  std::string start(int data_A_sorttype, int data_B_sorttype) const;
};

}  // namespace grotto
