/*
 * Supplies the low-level steps that the str functions share: compiling patterns, plain
 * replacement, judging a character's width, narrowing numbers and splitting at matches. The
 * functions keep no state here and can be called in any order, except that split takes its pattern
 * by reference, so a caller must first test the pointer from pattern for null.
 */
#include "core/str_detail.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include "core/d.hpp"
#include "core/str.hpp"

namespace grotto::str::detail {

std::shared_ptr<const platform::Pattern> pattern(const std::string& source) {
  std::string error;
  auto compiled = platform::Pattern::get(source, &error);
  if (!compiled) d::b("パターンが不正です「" + source + "」" + error, 1);
  return compiled;
}

std::string replace_plain(std::string_view text, std::string_view from, std::string_view to) {
  // An empty search text would be found again at the same place without advancing, and the loop
  // would not end.
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t last = 0;
  // The search resumes after the match in the source text, so inserted text is not searched again:
  // "aa" to "a" turns "aaaa" into "aa".
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, last)) {
    out.append(text.substr(last, at - last));
    out.append(to);
    last = at + from.size();
  }
  out.append(text.substr(last));
  return out;
}

bool hankaku(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
         (c >= '{' && c <= '~') || c == U'¥';
}

int saturate(double value) {
  if (std::isnan(value)) return 0;
  // Converting an out-of-range double to int is undefined, so both ends are clamped before the
  // cast.
  if (value >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

float to_float(double value) {
  // NaN fails both comparisons and stays NaN.
  if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

Split split(const std::string& text, const platform::Pattern& pattern, bool collapse) {
  Split s;
  std::size_t last = 0;
  for (const platform::Pattern::Span& m : pattern.find_all(text)) {
    std::string piece = text.substr(last, m.begin - last);
    std::string separator = text.substr(m.begin, m.end - m.begin);
    // An empty piece that follows a separator means two separators in a row: keep the first.
    if (!(collapse && piece.empty() && !s.pieces.empty())) {
      s.pieces.push_back(std::move(piece));
      s.separators.push_back(std::move(separator));
    }
    last = m.end;
  }
  // The rest is added even when empty and even with collapse: "a,," split at "," gives "a" and "".
  s.pieces.push_back(text.substr(last));
  return s;
}

}  // namespace grotto::str::detail
