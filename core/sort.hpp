// `sort`: reorders rows (a key and two sort values) in place by repeated neighbour exchanges,
// so rows that compare equal keep the order they were added in. Direction codes: 0 descending,
// any other value ascending.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/task.hpp"

namespace grotto {

class sort {
 public:
  struct data_list_ko {
    std::string iti;  // the caller's key, usually its list index as text
    float sort_A = 0;
    float sort_B = 0;
    std::string sort_A_str;  // text forms, compared when sort_type is 1
    std::string sort_B_str;
    int ran = 0;  // last tie-break: larger first
  };

  std::vector<data_list_ko> data_list;
  // 1 compares the text forms (root collation, so "10" comes before "9"); any other value the
  // numbers.
  int sort_type = 0;

  void clear() { data_list = {}; }
  // Values given as numbers (their text forms in the ordinary text form) or as texts (the
  // numbers read with `str::str_flo`).
  void data(const std::string& iti, float data_A, float data_B, int ran);
  void data(const std::string& iti, const std::string& data_A, const std::string& data_B, int ran);
  void start(int data_A_sorttype, int data_B_sorttype);
  // The same passes over frames for long lists: whenever more than 100 ms of real time have
  // passed since the last yield it waits a frame before the next comparison; one more frame at
  // the end. Always compares the numbers. Nothing else may change the list meanwhile.
  platform::Task<void> start_iee(int data_A_sorttype, int data_B_sorttype);

 private:
  bool swap_numbers(const data_list_ko& a, const data_list_ko& b, int code_A, int code_B) const;
  bool swap_texts(const data_list_ko& a, const data_list_ko& b, int code_A, int code_B) const;
};

}  // namespace grotto
