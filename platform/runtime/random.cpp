/*
 * Spreads a 32-bit seed over four state words, then scales 32-bit draws into ints and floats. The
 * draws share that state, so a repeated sequence needs the same calls in the same order.
 */
#include "platform/runtime/random.hpp"

namespace grotto::platform {
namespace {

std::uint32_t rotl(std::uint32_t x, int k) {
  // k must stay within 1 to 31, since a shift by 32 is undefined.
  return (x << k) | (x >> (32 - k));
}

std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::reseed(std::uint32_t seed) {
  std::uint64_t state = seed;
  // Distinct states give distinct outputs, so a and b cannot both be zero, a state the generator
  // would never leave.
  std::uint64_t a = splitmix64(state), b = splitmix64(state);
  s_[0] = static_cast<std::uint32_t>(a);
  s_[1] = static_cast<std::uint32_t>(a >> 32);
  s_[2] = static_cast<std::uint32_t>(b);
  s_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::next_u32() {
  const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 11);
  return result;
}

int Random::range(int min, int max_exclusive) {
  // An empty range takes no draw, so the state does not advance.
  if (max_exclusive <= min) return min;
  // Multiply-shift scaling: fixed arithmetic, no rejection loop, so the draw count is one.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max_exclusive) - min);
  // For range(10, 20), a draw of 0x80000000 gives 5, hence 15.
  std::uint64_t r = (static_cast<std::uint64_t>(next_u32()) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r));
}

int Random::range_inclusive(int a, int b) {
  std::int64_t lo = a < b ? a : b, hi = a < b ? b : a;
  // 64 bits hold the full int span, 2^32.
  std::uint64_t span = static_cast<std::uint64_t>(hi - lo + 1);
  std::uint64_t r = (static_cast<std::uint64_t>(next_u32()) * span) >> 32;
  return static_cast<int>(lo + static_cast<std::int64_t>(r));
}

float Random::value() {
  // The top 24 bits fit a float exactly; 16777215 yields 1.
  return static_cast<float>(next_u32() >> 8) / 16777215.0f;
}

float Random::range(float a, float b) {
  float lo = a < b ? a : b, hi = a < b ? b : a;
  float v = lo + (hi - lo) * value();
  // Rounding may carry v past hi.
  return v > hi ? hi : v;
}

}  // namespace grotto::platform
