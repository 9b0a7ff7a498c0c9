// An invalid pattern from data: one error line, and the text as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/str.hpp"
#include "str_log_fixture.hpp"

using namespace grotto;

namespace {

using StrPatternLog = grotto::testing::StrLog;

TEST_F(StrPatternLog, InvalidPatternLeavesTheTextAndLogsOnce) {
  const std::string bad = "(unclosed";
  auto one_line = [this] {
    EXPECT_EQ(lines(), 1u);
    EXPECT_TRUE(error(0));
    EXPECT_EQ(log.count_containing("(unclosed"), 1u);
    log.clear();
    d::forget_told_errors();  // a text is told once per scene: each call starts afresh
  };
  log.clear();
  std::string text = "a(unclosed b";
  str::tikan(text, bad, "x");
  EXPECT_EQ(text, "a(unclosed b");
  one_line();
  EXPECT_EQ(str::tikan_re(text, bad, "x"), text);
  one_line();
  EXPECT_EQ(str::hairetu(text, bad, 3, 1), (std::vector<std::string>{text, "", ""}));
  one_line();
  EXPECT_EQ(str::count(text, bad), 0);
  one_line();
  EXPECT_FALSE(str::check_Match(text, bad));
  one_line();
  EXPECT_EQ(str::trim(text, bad, ""), text);
  one_line();
}

TEST(StrPattern, ReplacementTextsFromDataKeepTheirDollars) {
  std::string price = "cost: N";
  str::tikan(price, "N", "$5");
  EXPECT_EQ(price, "cost: $5");
  EXPECT_EQ(str::tikan_re("a-b", "(a)-(b)", "$2$1"), "ba");
  EXPECT_EQ(str::tikan_true_re("a.b", ".", "$1"), "a$1b");  // plain text, no pattern
  EXPECT_EQ(str::tikan_true_re("abc", "", "x"), "abc");
}

}  // namespace
