// The invariant number formatter: general, fixed and grouped forms, whatever the locale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "platform/text/number_format.hpp"

using grotto::platform::fixed_text;
using grotto::platform::grouped_text;
using grotto::platform::number_text;

namespace {

// Compares number_text, fixed_text and grouped_text with exact strings. The rows in kFloatRows and
// the checks in expect_rows run twice, once under the current global locale and once under one
// with other separators, so output that depends on the locale fails the second run.
struct FloatRow {
  float value;
  const char* text;
};

const std::vector<FloatRow> kFloatRows = {
    {0.35f, "0.35"},
    {5.0f, "5"},
    {1 / 3.0f, "0.3333333"},
    {-2.5f, "-2.5"},
    {12345678.0f, "1.234568E+07"},
    {1234567.0f, "1234567"},
    {1e10f, "1E+10"},
    {1e-5f, "1E-05"},
    {0.0001f, "0.0001"},
    {-0.0f, "0"},
    {0.0f, "0"},
    {33.333332f, "33.33333"},
    {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    {std::numeric_limits<float>::infinity(), "Infinity"},
    {-std::numeric_limits<float>::infinity(), "-Infinity"},
};

void expect_rows() {
  for (const FloatRow& r : kFloatRows) EXPECT_EQ(number_text(r.value), r.text) << r.text;
  // Doubles get fifteen digits, so the 16-digit value below goes to exponent form and 0.1 + 0.2
  // loses its trailing error.
  EXPECT_EQ(number_text(123456789012345.0), "123456789012345");
  EXPECT_EQ(number_text(0.1 + 0.2), "0.3");
  EXPECT_EQ(number_text(1234567890123456.0), "1.23456789012346E+15");
  EXPECT_EQ(number_text(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(number_text(-42), "-42");
  EXPECT_EQ(fixed_text(2.5f, 3), "2.500");
  EXPECT_EQ(grouped_text(1234.5f, 3), "1,234.5");
}

TEST(NumberText, GeneralForm) {
  expect_rows();
}

TEST(NumberText, FixedForm) {
  struct Row {
    float value;
    int decimals;
    const char* text;
  };
  // 0.35f is stored slightly below 0.35, so rounding the stored value would give 0.3; rounding the
  // digits "0.35" gives 0.4. A result that rounds to zero drops its minus, and -1 decimals acts as
  // 0 here.
  const std::vector<Row> rows = {
      {0.35f, 1, "0.4"},  // rounds the digits as they read, half away from zero
      {-0.35f, 1, "-0.4"},    {2.0f, 2, "2.00"}, {1.005f, 2, "1.01"}, {-0.001f, 2, "0.00"},
      {99.996f, 2, "100.00"}, {12.5f, 0, "13"},  {3.0f, -1, "3"},
  };
  for (const Row& r : rows) EXPECT_EQ(fixed_text(r.value, r.decimals), r.text) << r.text;
  EXPECT_EQ(fixed_text(1.0 / 3.0, 3), "0.333");
  EXPECT_EQ(fixed_text(std::nan(""), 2), "NaN");
}

TEST(NumberText, GroupedForm) {
  EXPECT_EQ(grouped_text(1234567LL), "1,234,567");
  EXPECT_EQ(grouped_text(0LL), "0");
  EXPECT_EQ(grouped_text(-1234LL), "-1,234");
  EXPECT_EQ(grouped_text(999LL), "999");
  // The smallest long long has no positive counterpart, so a formatter that simply negates it
  // would overflow.
  EXPECT_EQ(grouped_text(std::numeric_limits<long long>::min()), "-9,223,372,036,854,775,808");
  EXPECT_EQ(grouped_text(1234.5f, 3), "1,234.5");
  // The 3 is an upper limit: trailing zeros are dropped, unlike in fixed_text.
  EXPECT_EQ(grouped_text(1234.0f, 3), "1,234");
  EXPECT_EQ(grouped_text(0.12345f, 3), "0.123");
  EXPECT_EQ(grouped_text(-1234567.0f, 3), "-1,234,567");
  EXPECT_EQ(grouped_text(1e10f, 3), "10,000,000,000");
}

// A locale whose decimal mark is "," and whose digits group by two with ".".
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The escape is a char of value 2, the group size, not the digit "2".
  std::string do_grouping() const override { return "\2"; }
};

TEST(NumberText, SameOutputUnderACommaLocale) {
  // The locale owns the facet and deletes it. The old global locale must be put back below, or
  // later tests in this process would run under this one.
  std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  expect_rows();
  std::locale::global(old);
}

}  // namespace
