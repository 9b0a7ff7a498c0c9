// The fixed random algorithm: golden draws, bounds and reseeding.
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/random.hpp"

namespace grotto::platform {
namespace {

// Pins down the sequence of a seeded Random and the limits of its ranges. Two tests compare draws
// with fixed numbers and with a reseeded second generator; the last samples ranges in a loop, then
// tries empty, reversed and widest bounds.
TEST(RandomGenerator, SeedSevenGivesTheSameDrawsOnEveryBuild) {
  Random r(7);
  std::vector<std::uint32_t> raw;
  for (int i = 0; i < 4; ++i) raw.push_back(r.next_u32());
  EXPECT_EQ(raw, (std::vector<std::uint32_t>{1801096769u, 1554325924u, 2992800842u, 3588980540u}));
  std::vector<int> ints;
  // These continue from the four raw draws above, so drawing more or fewer there shifts the
  // expected values.
  for (int i = 0; i < 8; ++i) ints.push_back(r.range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{48, 24, 77, 7, 10, 38, 76, 98}));
}

TEST(RandomGenerator, ReseedingRepeatsTheSequence) {
  Random a(7), b(123);
  b.reseed(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next_u32(), b.next_u32());
}

TEST(RandomGenerator, IntRangeExcludesItsUpperEndAndFloatRangeIncludesBoth) {
  Random r(1);
  bool saw_low = false, saw_high = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    saw_low |= v == -3;
    saw_high |= v == 2;
    float f = r.range(5.0f, 1.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 5.0f);
  }
  EXPECT_TRUE(saw_low && saw_high);
  // An empty or reversed int range gives back its first argument, while the reversed float range
  // above still spans 1 to 5.
  EXPECT_EQ(r.range(4, 4), 4);
  EXPECT_EQ(r.range(4, 2), 4);
  // The full int span does not overflow.
  int wide = r.range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

}  // namespace
}  // namespace grotto::platform
