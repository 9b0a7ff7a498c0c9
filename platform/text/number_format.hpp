// The one locale-free formatter through which numbers become text (std::to_chars, never the
// locale): number_text is the ordinary text form, fixed_text the "F" + n form, grouped_text the
// "#,0.###" and "{0:#,0}" forms.
//
// The ordinary text form: a float in the general format with at most 7 significant digits, a
// double with at most 15, an int plainly (0.35f "0.35", 5.0f "5", 1/3.0f "0.3333333");
// fixed notation while the decimal exponent is from -5 (exclusive) to the digit count
// (exclusive), else exponent form "1.234568E+07", "1E-05". NaN and the infinities are "NaN",
// "Infinity" and "-Infinity"; a negative zero is "0". The global locale is never consulted.
//
// The fixed forms round the value's significant digits (7 for a float, 15 for a double) half
// away from zero, so 0.35f with one decimal gives "0.4" as it reads.
#pragma once

#include <string>

namespace grotto::platform {

std::string number_text(float value);
std::string number_text(double value);
std::string number_text(int value);
std::string number_text(long long value);

// Exactly `decimals` decimals ("F2", "f3", "F" + n); `decimals` below 0 counts as 0.
std::string fixed_text(float value, int decimals);
std::string fixed_text(double value, int decimals);

// Digits grouped by three with "," and at most `max_decimals` decimals, trailing zeros and a
// bare point dropped ("#,0.###" with max_decimals 3, "{0:#,0}" with 0).
std::string grouped_text(float value, int max_decimals);
std::string grouped_text(double value, int max_decimals);
std::string grouped_text(long long value);

}  // namespace grotto::platform
