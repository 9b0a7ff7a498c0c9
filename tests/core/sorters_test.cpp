// The four sorters: orders, stability, direction codes and the pick-one forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sort.hpp"
#include "core/sort_ONE.hpp"
#include "core/sort_ONE_DEEP.hpp"
#include "core/sort_short.hpp"

using namespace grotto;
using Keys = std::vector<std::string>;

namespace {

// Feeds small hand-made lists to the sorters and compares the resulting order of row names, which
// this helper reads from data_list. sort and sort_short reorder their list in place, whereas
// sort_ONE and sort_ONE_DEEP return the name of one row and leave the list as it was. In all of
// them direction code 0 puts the greatest first and 1 the least.
template <class Sorter>
Keys keys(const Sorter& s) {
  Keys out;
  for (const auto& row : s.data_list) out.push_back(row.iti);
  return out;
}

TEST(Sort, TwoKeysWithDirectionCodes) {
  struct Row {
    int code_A, code_B;
    Keys order;
  };
  // Rows 0 and 1 tie on the first key with 5, so code_B alone decides between them, while row 2
  // with 7 moves by code_A.
  const std::vector<Row> rows = {
      {1, 1, {"1", "0", "2"}},
      {0, 1, {"2", "1", "0"}},
      {2, 2, {"1", "0", "2"}},  // 2 acts as 1
      {1, 0, {"0", "1", "2"}},
  };
  for (const Row& r : rows) {
    sort s;
    s.data("0", 5, 1, 0);
    s.data("1", 5, 0, 0);
    s.data("2", 7, 0, 0);
    s.start(r.code_A, r.code_B);
    EXPECT_EQ(keys(s), r.order) << r.code_A << r.code_B;
  }
}

TEST(Sort, TiesGoByRanThenKeepTheirOrder) {
  sort s;
  s.data("a", 1, 1, 0);
  // The last argument breaks ties on both keys, and the greater value goes first even when both
  // directions ascend.
  s.data("b", 1, 1, 5);
  s.data("c", 1, 1, 0);
  s.data("d", 1, 1, 0);
  s.start(1, 1);
  EXPECT_EQ(keys(s), (Keys{"b", "a", "c", "d"}));
}

TEST(Sort, TextModeUsesCollationOfTheTextForms) {
  sort s;
  s.sort_type = 1;
  s.data("nine", 9, 0, 0);
  s.data("ten", 10, 0, 0);
  EXPECT_EQ(s.data_list[0].sort_A_str, "9");
  s.start(1, 1);
  EXPECT_EQ(keys(s), (Keys{"ten", "nine"}));  // "10" before "9"
  // The mode is read when start runs, and rows keep both number and text, so switching needs no
  // new data.
  s.sort_type = 0;
  s.start(1, 1);
  EXPECT_EQ(keys(s), (Keys{"nine", "ten"}));

  sort t;
  t.sort_type = 1;
  t.data("B", "b", "", 0);
  t.data("a", "a", "", 0);
  t.data("A", "A", "", 0);
  t.start(1, 1);
  // Collation puts a before A before B; plain byte order would put both capitals first.
  EXPECT_EQ(keys(t), (Keys{"a", "A", "B"}));
  t.start(0, 1);
  EXPECT_EQ(keys(t), (Keys{"B", "A", "a"}));
}

TEST(Sort, TextValuesAreReadAsNumbersToo) {
  sort s;
  s.data("x", "12abc", "0.5", 0);
  // Reading stops at the first character that is not part of the number.
  EXPECT_FLOAT_EQ(s.data_list[0].sort_A, 12);
  EXPECT_FLOAT_EQ(s.data_list[0].sort_B, 0.5f);
  EXPECT_EQ(s.data_list[0].sort_A_str, "12abc");
}

TEST(Sort, EmptyAndSingleListsAndClear) {
  sort s;
  s.start(1, 1);
  EXPECT_TRUE(s.data_list.empty());
  s.data("only", 1, 1, 0);
  s.start(0, 0);
  EXPECT_EQ(keys(s), (Keys{"only"}));
  std::vector<sort::data_list_ko> kept = s.data_list;
  s.clear();
  EXPECT_TRUE(s.data_list.empty());
  EXPECT_EQ(kept.size(), 1u);
}

TEST(SortShort, OneKeyStable) {
  sort_short s;
  s.data("a", 2);
  s.data("b", 1);
  s.data("c", 2);
  s.data("d", "x", "9", 3);  // unreadable text: 0
  s.start(0);
  // a and c tie with 2 and keep their order in both directions, so descending is not simply the
  // ascending list reversed.
  EXPECT_EQ(keys(s), (Keys{"a", "c", "b", "d"}));
  s.start(1);
  EXPECT_EQ(keys(s), (Keys{"d", "b", "a", "c"}));
  // A code other than 0 sorts ascending, so 7 acts as 1.
  s.start(7);
  EXPECT_EQ(keys(s), (Keys{"d", "b", "a", "c"}));
  EXPECT_FLOAT_EQ(s.data_list[0].sort_A, 0);
  s.clear();
  s.start(0);
  EXPECT_TRUE(s.data_list.empty());
}

TEST(SortOne, PicksTheEarliestBest) {
  sort_ONE s;
  EXPECT_EQ(s.start(0), "");
  s.data("a", 1);
  EXPECT_EQ(s.start(0), "a");
  s.data("b", 3);
  s.data("c", 3);
  s.data("d", 0);
  s.data("e", 0);
  // b and c both hold 3; the one added first wins.
  EXPECT_EQ(s.start(0), "b");
  EXPECT_EQ(s.start(1), "d");
  EXPECT_EQ(keys(s), (Keys{"a", "b", "c", "d", "e"}));
}

TEST(SortOneDeep, SecondKeyBreaksTies) {
  sort_ONE_DEEP s;
  EXPECT_FALSE(s.data_OK_chk());
  EXPECT_EQ(s.start(0, 0), "");
  s.data("a", 1, 5);
  EXPECT_TRUE(s.data_OK_chk());
  EXPECT_EQ(s.start(0, 0), "a");
  s.data("b", 3, 1);
  s.data("c", 3, 4);
  s.data("d", 3, 4);
  s.data("e", 0, 9);
  // b, c and d share the top first key; c and d then tie on 4, and the earlier is taken.
  EXPECT_EQ(s.start(0, 0), "c");
  EXPECT_EQ(s.start(0, 1), "b");
  EXPECT_EQ(s.start(1, 0), "e");
  EXPECT_EQ(keys(s), (Keys{"a", "b", "c", "d", "e"}));
}

TEST(SortOneDeep, RandomSecondKeyStaysInItsRange) {
  sub::ran_seed seed(7);
  sort_ONE_DEEP s;
  for (int i = 0; i < 50; ++i) s.data_Bransu(std::to_string(i), 1, &seed, 0);
  for (const auto& row : s.data_list) EXPECT_EQ(row.sort_B, 0);  // a range of 0 always draws 0
  // The rows must go, because the loop below tells the two batches apart by index: the first 50
  // are seeded, the rest are not.
  s.clear();
  for (int i = 0; i < 50; ++i) s.data_Bransu(std::to_string(i), 1, &seed, 3);
  // A null seed is accepted, and a negative range runs from -3 up to 0.
  for (int i = 0; i < 50; ++i) s.data_Bransu(std::to_string(i), 1, nullptr, -3);
  for (std::size_t i = 0; i < s.data_list.size(); ++i) {
    int b = s.data_list[i].sort_B;
    EXPECT_TRUE(i < 50 ? (b >= 0 && b <= 3) : (b >= -3 && b <= 0)) << b;
  }
  EXPECT_EQ(s.data_list[0].sort_A, 1);
}

}  // namespace
