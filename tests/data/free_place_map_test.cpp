// The background table's map: insertion order, a number entered after removals taking the most
// recently freed place, clearing forgetting the free places, copies keeping the order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/free_place_map.hpp"

namespace grotto {
namespace {

using map_t = FreePlaceMap<int, std::string>;

std::vector<int> order(const map_t& m) { return m.keys(); }

TEST(FreePlaceMap, ANumberEnteredAfterRemovalsTakesTheMostRecentlyFreedPlace) {
  map_t m;
  for (int n : {0, 1, 2, 3}) m[n] = "v" + std::to_string(n);
  EXPECT_EQ(order(m), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(m.erase(1));
  EXPECT_TRUE(m.erase(3));
  EXPECT_FALSE(m.erase(3));
  EXPECT_EQ(order(m), (std::vector<int>{0, 2}));
  m[7] = "seven";  // into 3's place
  m[5] = "five";   // into 1's place
  m[9] = "nine";   // behind the row
  EXPECT_EQ(order(m), (std::vector<int>{0, 5, 2, 7, 9}));
  m[2] = "two";  // replacing keeps the place
  EXPECT_EQ(order(m), (std::vector<int>{0, 5, 2, 7, 9}));
  EXPECT_EQ(*m.find(2), "two");
  EXPECT_EQ(m.size(), 5u);
  EXPECT_FALSE(m.contains(1));
  EXPECT_EQ(m.find(1), nullptr);

  const map_t copy = m;
  std::vector<int> seen;
  for (const auto& [n, v] : copy) seen.push_back(n);
  EXPECT_EQ(seen, order(m));

  m.erase(0);
  m.clear();
  EXPECT_TRUE(m.empty());
  m[4] = "";
  m[8] = "";
  EXPECT_EQ(order(m), (std::vector<int>{4, 8}));  // no free place survives a clear
}

TEST(FreePlaceMap, AllRemovedEnumeratesNothingAndRefillsInFreedOrder) {
  map_t m;
  m[1] = "a";
  m[2] = "b";
  m.erase(1);
  m.erase(2);
  EXPECT_EQ(m.begin(), m.end());
  m[3] = "c";  // 2's place
  m[4] = "d";  // 1's place
  EXPECT_EQ(order(m), (std::vector<int>{4, 3}));
}

}  // namespace
}  // namespace grotto
