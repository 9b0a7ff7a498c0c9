// Reading numbers out of texts: both readings, the defaulted forms and saturation.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "core/str.hpp"

using namespace grotto;

namespace {

// Reading starts at the first character and stops where the number ends. Commas are skipped even
// after the point, so "1.2,3" is 1.23, and a second point ends the number. A leading blank already
// gives 0.
TEST(StrNumber, StrDouTable) {
  struct Row {
    std::string text;
    double value;
  };
  const std::vector<Row> rows = {
      {"12abc", 12},
      {"abc", 0},
      {" 5", 0},
      {"-3.5", -3.5},
      {"1,234.5", 1234.5},
      {"1.2.3", 1.2},
      {".5", 0.5},
      {"5.", 5},
      {"--5", 0},
      {"", 0},
      {",5", 5},
      {"1.2,3", 1.23},
      {"3＿メインID1", 3},
      {"-1_フリック", -1},
      {"-", 0},
      {".", 0},
      {"x-7y", 0},  // a text that begins with a letter reads 0
      {"a1.5", 0},
  };
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(str::str_dou(r.text), r.value) << r.text;
  // DOUBLE_EQ treats -0 and 0 as equal, so the sign has to be checked separately.
  EXPECT_FALSE(std::signbit(str::str_dou("-0")));
}

// The fallback counts only when the text does not begin like a number. "--5" reads -5 here but 0
// in the form without a fallback.
TEST(StrNumber, DefaultedReading) {
  struct Row {
    std::string text;
    double fallback, value;
  };
  const std::vector<Row> rows = {
      {"x", 7, 7},       {"", 7, 7},     {" 5", 7, 7},
      {"5x", 7, 5},      {"--5", 7, -5},  // "--" becomes "-" first
      {"-x", 7, 0},                       // begins like a number, reads nothing: 0, not the default
      {"1.2.x", 7, 1.2},
  };
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(str::str_dou(r.text, r.fallback), r.value) << r.text;
}

TEST(StrNumber, IntAndFloatForms) {
  EXPECT_EQ(str::str_int("12.9"), 12);
  EXPECT_EQ(str::str_int("-12.9"), -12);
  EXPECT_EQ(str::str_int(""), 0);
  EXPECT_EQ(str::str_int("x", 7), 7);
  EXPECT_EQ(str::str_int("1.2.x", 7), 1);
  EXPECT_EQ(str::str_int("99999999999"), INT_MAX);  // saturates instead of overflowing
  EXPECT_EQ(str::str_int("-99999999999"), INT_MIN);
  // 400 nines exceed even the range of double, so the limit must also hold for an infinite
  // intermediate value.
  EXPECT_EQ(str::str_int(std::string(400, '9')), INT_MAX);
  EXPECT_EQ(str::str_int(U'7'), 7);
  // The character's code minus that of '0', without a digit check: 65 - 48 = 17.
  EXPECT_EQ(str::str_int(U'A'), 17);
  EXPECT_FLOAT_EQ(str::str_flo("0.35"), 0.35f);
  EXPECT_FLOAT_EQ(str::str_flo("x", 2.5f), 2.5f);
  // 1e60 is beyond float, and this form gives infinity where the int form saturates.
  EXPECT_TRUE(std::isinf(str::str_flo("1" + std::string(60, '0'))));
}

}  // namespace
