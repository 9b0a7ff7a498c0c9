/*
 * Turns numbers into text by way of a decimal digit string instead of a format library's own
 * rounding. A float or double first passes special(), which handles NaN and the infinities, and
 * then to_decimal(), which reduces it to 7 or 15 significant digits. general() prints those digits
 * in fixed or exponent form; rounded() cuts them to a number of decimals with round_to() before
 * printing. Integers skip the digit string and go through std::to_string. No state is kept between
 * calls.
 */
#include "platform/text/number_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace grotto::platform {

namespace {

// A finite value as decimal significant digits: value = 0.d1d2d3... x 10^point, sign apart.
// Zero is digits "" and point 0.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;
};

// Lets to_chars round to `precision` digits and takes its text apart: 1234.5 comes out as mantissa
// 1.2345 with exponent 3, which gives digits "12345" and point 4. The value must be finite.
Decimal to_decimal(double value, int precision, bool single) {
  Decimal d;
  // With at most 15 digits, a sign, a point and an exponent such as e-308, the text needs 22
  // characters at most.
  char buf[64];
  // Scientific form counts only the digits after the point, hence precision - 1.
  std::to_chars_result r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value),
                                                  std::chars_format::scientific, precision - 1)
                                  : std::to_chars(buf, buf + sizeof buf, value,
                                                  std::chars_format::scientific, precision - 1);
  std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
  std::size_t i = 0;
  if (s[i] == '-') {
    d.negative = true;
    ++i;
  }
  std::size_t e = s.find('e');
  for (; i < e; ++i) {
    if (s[i] != '.') d.digits += s[i];
  }
  // The exponent carries a sign, as in "+03", which atoi accepts.
  int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // Zero has lost all its digits here; clearing the sign makes -0.0 print as "0".
  if (d.digits.empty()) {
    d.negative = false;
    d.point = 0;
  } else {
    d.point = exponent + 1;
  }
  return d;
}

// Rounds half away from zero to `decimals` places after the point.
void round_to(Decimal& d, int decimals) {
  // For 0.35 with one decimal, digits are "35" and point is 0, so keep is 1; the '5' at index 1
  // rounds the '3' up and leaves "4".
  int keep = d.point + decimals;  // digits that stay
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The first digit lies more than one place beyond the last kept one, so the value rounds to
  // zero: 0.04 with no decimals has keep -1.
  if (keep < 0) {
    d.digits.clear();
  } else {
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = keep - 1;
      for (; i >= 0; --i) {
        if (d.digits[static_cast<std::size_t>(i)] == '9') {
          d.digits[static_cast<std::size_t>(i)] = '0';
        } else {
          ++d.digits[static_cast<std::size_t>(i)];
          break;
        }
      }
      // The carry ran off the front: 0.996 with two decimals goes from "99" to "00" to "100" with
      // point 1, which is 1. With keep 0 the loop never runs, and 0.5 becomes 1 the same way.
      if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
      }
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) {
    d.negative = false;
    d.point = 0;
  }
}

// Positions outside the stored digits read as '0'. This restores stripped zeros (digits "5", point
// 4 is 5000) and the zeros after the point (digits "5", point -1 is 0.05).
char digit_at(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size())
             ? d.digits[static_cast<std::size_t>(index)]
             : '0';
}

std::string integer_part(const Decimal& d) {
  if (d.point <= 0) return "0";
  std::string s;
  for (int i = 0; i < d.point; ++i) s += digit_at(d, i);
  return s;
}

// Fraction digits, exactly `decimals` of them when decimals >= 0, else only the significant ones.
std::string fraction_part(const Decimal& d, int decimals) {
  int last = decimals >= 0 ? decimals : static_cast<int>(d.digits.size()) - d.point;
  std::string s;
  for (int i = 0; i < last; ++i) s += digit_at(d, d.point + i);
  return s;
}

std::string group(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes before a digit when the digits left, itself included, are a multiple of three:
    // "1234567" gets them at i = 1 and i = 4.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[static_cast<std::size_t>(i)];
  }
  return out;
}

const char* special(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return nullptr;
}

std::string general(double value, int precision, bool single) {
  if (const char* s = special(value)) return s;
  Decimal d = to_decimal(value, precision, single);
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  // Taken after rounding, so the double 999999999999999.9 has already become 1E+15 and has
  // exponent 15, just outside fixed notation.
  int exponent = d.point - 1;
  if (exponent > -5 && exponent < precision) {
    out += integer_part(d);
    std::string fraction = fraction_part(d, -1);
    if (!fraction.empty()) {
      out += '.';
      out += fraction;
    }
    return out;
  }
  out += d.digits[0];
  if (d.digits.size() > 1) {
    out += '.';
    out.append(d.digits, 1);
  }
  out += exponent < 0 ? "E-" : "E+";
  int magnitude = std::abs(exponent);
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

// Rounded to `decimals` places. Fixed form: exactly that many decimals. Grouped form: the
// integer digits in groups of three, only the significant decimals.
std::string rounded(double value, int decimals, int precision, bool single, bool grouping) {
  if (const char* s = special(value)) return s;
  // A negative count would make fraction_part() switch to its significant-digits mode.
  if (decimals < 0) decimals = 0;
  Decimal d = to_decimal(value, precision, single);
  round_to(d, decimals);
  // The sign is read only after round_to(), which drops it when the result is zero: -0.4 with no
  // decimals gives "0".
  std::string out = d.negative ? "-" : "";
  out += grouping ? group(integer_part(d)) : integer_part(d);
  std::string fraction = fraction_part(d, grouping ? -1 : decimals);
  if (!fraction.empty()) {
    out += '.';
    out += fraction;
  }
  return out;
}

}  // namespace

std::string number_text(float value) {
  return general(value, 7, true);
}
std::string number_text(double value) {
  return general(value, 15, false);
}
std::string number_text(int value) {
  return std::to_string(value);
}
std::string number_text(long long value) {
  return std::to_string(value);
}

std::string fixed_text(float value, int decimals) {
  return rounded(value, decimals, 7, true, false);
}
std::string fixed_text(double value, int decimals) {
  return rounded(value, decimals, 15, false, false);
}

std::string grouped_text(float value, int max_decimals) {
  return rounded(value, max_decimals, 7, true, true);
}
std::string grouped_text(double value, int max_decimals) {
  return rounded(value, max_decimals, 15, false, true);
}
std::string grouped_text(long long value) {
  // Negating the smallest long long directly would overflow. Adding 1 first keeps the negation in
  // range, and the 1 is given back in unsigned arithmetic.
  std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ULL : value + 0ULL);
  std::string out = value < 0 ? "-" : "";
  out += group(digits);
  return out;
}

}  // namespace grotto::platform
