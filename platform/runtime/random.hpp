#pragma once

// The random generator of the run: one fixed algorithm, so seeded sequences match on every build;
// seeded by --seed N, else from the clock. Ranges of ints exclude the upper end, float ranges
// include both.

#include <cstdint>

namespace grotto::platform {

// The one pseudo-random generator of the run: xoshiro128** seeded through splitmix64. The
// algorithm is fixed here (not left to a standard library's distributions), so a seeded sequence
// is the same on every build and machine.
class Random {
 public:
  explicit Random(std::uint32_t seed = 0) { reseed(seed); }

  void reseed(std::uint32_t seed);
  std::uint32_t next_u32();

  // A uniform int in [min, max): the upper end is excluded; `min` when the range is empty.
  int range(int min, int max_exclusive);
  // A uniform int between the two bounds, both included (either order); no overflow at the ends
  // of the int range.
  int range_inclusive(int a, int b);
  // A uniform float in [0, 1], both ends included.
  float value();
  // A uniform float between the two bounds, both included (either order).
  float range(float a, float b);

 private:
  std::uint32_t s_[4];
};

}  // namespace grotto::platform
