// Reading numbers out of texts.
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/str.hpp"
#include "core/str_detail.hpp"

namespace grotto::str {

namespace {

bool digit(char c) {
  return c >= '0' && c <= '9';
}

// A run of digits and points (commas removed) as a double; out-of-range values are infinite.
double decimal(std::string_view digits) {
  double value = 0;
  std::from_chars_result r = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                             std::chars_format::fixed);
  if (r.ec == std::errc::result_out_of_range) {
    // Too small for a double reads as 0, too large as infinity.
    std::size_t point = digits.find('.');
    std::string_view whole = digits.substr(0, point);
    bool large = whole.find_first_not_of('0') != std::string_view::npos;
    return large ? HUGE_VAL : 0.0;
  }
  return value;
}

// First reading: optional "-", then the leading run of "0"-"9", "." and "," ("," skipped as a
// group separator). Fails for a run without a digit, one that begins with ",", has two "." or
// a "," after the ".". An empty run reads as 0.
std::optional<double> first_reading(std::string_view text) {
  double sign = 1;
  if (!text.empty() && text[0] == '-') {
    text.remove_prefix(1);
    sign = -1;
  }
  std::size_t end = text.find_first_not_of("0123456789.,");
  std::string_view run = text.substr(0, end);
  if (run.empty()) return sign * 0.0;
  if (run[0] == ',') return std::nullopt;
  std::string digits;
  bool any_digit = false;
  bool point = false;
  for (char c : run) {
    if (c == ',') {
      if (point) return std::nullopt;
      continue;
    }
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
    } else {
      any_digit = true;
    }
    digits += c;
  }
  if (!any_digit) return std::nullopt;
  return sign * decimal(digits);
}

// Second reading: only digits, "." and "-" kept; a leading "-" gives the sign, leading points
// go; the leading run of digits and points is read as its part before the first "." and the
// part between the first and the second ".".
std::optional<double> second_reading(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (digit(c) || c == '.' || c == '-') kept += c;
  }
  std::string_view s = kept;
  double sign = 1;
  if (!s.empty() && s[0] == '-') {
    s.remove_prefix(1);
    sign = -1;
  }
  while (!s.empty() && s[0] == '.') s.remove_prefix(1);
  std::string_view run = s.substr(0, s.find('-'));
  if (run.empty()) return sign * 0.0;
  std::size_t first = run.find('.');
  std::string number(run.substr(0, first));
  if (first != std::string_view::npos) {
    std::string_view rest = run.substr(first + 1);
    number += ".";
    number += rest.substr(0, rest.find('.'));
  }
  if (number.empty() || number[0] == '.') number.insert(0, "0");
  return sign * decimal(number);
}

double plus_zero(double v) {
  return v == 0 ? 0.0 : v;
}

}  // namespace

double str_dou(const std::string& str_str) {
  if (auto v = first_reading(str_str)) return plus_zero(*v);
  if (auto v = second_reading(str_str)) return plus_zero(*v);
  return 0;
}

double str_dou(const std::string& str_str, double saitei_suiti) {
  std::string text = str_str;
  if (check(text, "--")) text = detail::replace_plain(text, "--", "-");
  if (text.empty() || !(digit(text[0]) || text[0] == '-')) return saitei_suiti;
  if (auto v = first_reading(text)) return plus_zero(*v);
  if (auto v = second_reading(str_str)) return plus_zero(*v);
  return 0;
}

int str_int(const std::string& text) {
  return detail::saturate(str_dou(text));
}

int str_int(const std::string& text, int saitei_suti) {
  return detail::saturate(str_dou(text, saitei_suti));
}

int str_int(char32_t c) {
  return static_cast<int>(c) - 48;
}

float str_flo(const std::string& text) {
  return detail::to_float(str_dou(text));
}

float str_flo(const std::string& text, float saitei_suti) {
  return detail::to_float(str_dou(text, saitei_suti));
}

}  // namespace grotto::str
