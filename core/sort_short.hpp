// `sort_short`: reorders (key, value) rows in place by the value; equal values keep their order.
// Direction: 0 largest first, any other value smallest first.
#pragma once

#include <string>
#include <vector>

namespace grotto {

class sort_short {
 public:
  struct data_list_ko {
    std::string iti;
    float sort_A = 0;
  };

  std::vector<data_list_ko> data_list;
  int sort_type = 0;  // kept for callers; no operation reads it

  void clear() { data_list = {}; }
  void data(const std::string& iti, float data_A);
  // The value read from `data_A` with `str::str_flo`; `data_B` and `ran` are not used.
  void data(const std::string& iti, const std::string& data_A, const std::string& data_B, int ran);
  void start(int data_A_sorttype);
};

}  // namespace grotto
