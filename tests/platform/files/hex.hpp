#pragma once

// Lower-case hexadecimal text of bytes, to compare with vectors computed outside the code.

#include <cstdint>
#include <span>
#include <string>

namespace grotto::testing {

inline std::string hex(std::span<const std::uint8_t> bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (auto b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

}  // namespace grotto::testing
