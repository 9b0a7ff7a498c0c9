// `sort_ONE`: the key of the row with the largest (code 0) or smallest (any other code) value;
// the earliest of equal best rows; "" without rows. The rows keep their order.
#pragma once

#include <string>
#include <vector>

namespace grotto {

class sort_ONE {
 public:
  struct data_list_ko {
    std::string iti;
    float sort_A = 0;
  };

  std::vector<data_list_ko> data_list;

  void clear() { data_list = {}; }
  void data(const std::string& iti, float data_A) { data_list.push_back({iti, data_A}); }
  std::string start(int data_A_sorttype) const;
};

}  // namespace grotto
