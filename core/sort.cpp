/*
 * Collects rows and bubble-sorts them, repeating passes over neighbouring pairs until one pass
 * exchanges nothing. Both data overloads fill the number and the text form of each value, so
 * sort_type can be chosen after the rows are added. start does all passes in one call, while
 * start_iee spreads them over frames. The swap tests look at the second value only when the first
 * ties, and at ran only when both tie.
 */
#include "core/sort.hpp"

#include <utility>

#include "core/str.hpp"
#include "core/wait.hpp"
#include "platform/text/number_format.hpp"
#include "platform/text/unicode.hpp"

namespace grotto {

namespace {

// Whether a pair whose comparison is `c` (negative: a before b in ascending order) must swap.
bool out_of_order(int c, int code) {
  // With code 0, the values 3 then 5 give c = -1 and swap, so 5 comes first; c = 0 never swaps
  // under either code.
  return code == 0 ? c < 0 : c > 0;
}

int compare(float a, float b) {
  // A NaN is neither smaller nor larger, so it yields 0 and the pair stays as it is.
  return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

void sort::data(const std::string& iti, float data_A, float data_B, int ran) {
  data_list.push_back(
      {iti, data_A, data_B, platform::number_text(data_A), platform::number_text(data_B), ran});
}

void sort::data(const std::string& iti, const std::string& data_A, const std::string& data_B,
                int ran) {
  data_list.push_back({iti, str::str_flo(data_A), str::str_flo(data_B), data_A, data_B, ran});
}

bool sort::swap_numbers(const data_list_ko& a, const data_list_ko& b, int code_A,
                        int code_B) const {
  if (a.sort_A != b.sort_A) return out_of_order(compare(a.sort_A, b.sort_A), code_A);
  if (a.sort_B != b.sort_B) return out_of_order(compare(a.sort_B, b.sort_B), code_B);
  // The comparison must stay strict: if equal rows counted as out of order, they would be
  // exchanged in every pass and the sort would never end.
  return a.ran < b.ran;
}

bool sort::swap_texts(const data_list_ko& a, const data_list_ko& b, int code_A, int code_B) const {
  if (int c = platform::collate(a.sort_A_str, b.sort_A_str)) return out_of_order(c, code_A);
  if (int c = platform::collate(a.sort_B_str, b.sort_B_str)) return out_of_order(c, code_B);
  return a.ran < b.ran;
}

void sort::start(int data_A_sorttype, int data_B_sorttype) {
  bool texts = sort_type == 1;
  // For example, 1, 3, 2 with code 0 becomes 3, 1, 2 and then 3, 2, 1 in the first pass; the
  // second pass exchanges nothing and ends the loop.
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    // Written as i + 1 < size() because size() - 1 would wrap to a huge value on an empty list.
    for (std::size_t i = 0; i + 1 < data_list.size(); ++i) {
      const data_list_ko& a = data_list[i];
      const data_list_ko& b = data_list[i + 1];
      bool swap = texts ? swap_texts(a, b, data_A_sorttype, data_B_sorttype)
                        : swap_numbers(a, b, data_A_sorttype, data_B_sorttype);
      if (swap) {
        std::swap(data_list[i], data_list[i + 1]);
        exchanged = true;
      }
    }
  }
}

platform::Task<void> sort::start_iee(int data_A_sorttype, int data_B_sorttype) {
  std::string mark = wait::get_chach_iti("");
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (std::size_t i = 0; i + 1 < data_list.size(); ++i) {
      if (wait::chk_wait_over(mark, 100)) co_await wait::flm(1);
      // The bound is tested again because the wait above hands control to other code before the
      // pair is read.
      if (i + 1 >= data_list.size()) break;
      if (swap_numbers(data_list[i], data_list[i + 1], data_A_sorttype, data_B_sorttype)) {
        std::swap(data_list[i], data_list[i + 1]);
        exchanged = true;
      }
    }
  }
  wait::del_check_time(mark);
  co_await wait::f();
}

}  // namespace grotto
