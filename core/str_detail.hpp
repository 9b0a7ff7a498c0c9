// Helpers shared by the str_*.cpp files; not part of the `str` interface.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/text/pattern.hpp"

namespace grotto::str::detail {

// The compiled pattern, or null after writing the error line for an invalid one.
std::shared_ptr<const platform::Pattern> pattern(const std::string& source);

// Every plain occurrence of `from` (left to right, not overlapping) replaced by `to`.
std::string replace_plain(std::string_view text, std::string_view from, std::string_view to);

// A half-width character in the sense of `hankau_mozi`.
bool hankaku(char32_t cp);

// Truncated toward zero into the int range; NaN gives 0.
int saturate(double value);

// Rounded to single precision; beyond the float range it becomes an infinity.
float to_float(double value);

// The pieces between matches and the separator texts between them (separators.size() ==
// pieces.size() - 1). `collapse` merges runs of adjacent separators into their first one.
struct Split {
  std::vector<std::string> pieces;
  std::vector<std::string> separators;
};
Split split(const std::string& text, const platform::Pattern& pattern, bool collapse);

}  // namespace grotto::str::detail
