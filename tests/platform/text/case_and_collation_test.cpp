// Locale-free lower-casing and root collation.
#include <gtest/gtest.h>

#include "platform/text/unicode.hpp"

using namespace grotto::platform;

namespace {

TEST(Unicode, LowerCasesEveryScript) {
  EXPECT_EQ(to_lower("ABC xyz"), "abc xyz");
  EXPECT_EQ(to_lower("ＡＢＣ"), "ａｂｃ");  // full-width Latin
  EXPECT_EQ(to_lower("ÄΩЖ"), "äωж");
  EXPECT_EQ(to_lower("あア"), "あア");
  EXPECT_EQ(to_lower("A\xFF"
                     "B"),
            "a\xFF"
            "b");
}

TEST(Unicode, CollatesCultureAware) {
  EXPECT_LT(collate("10", "9"), 0);
  EXPECT_LT(collate("a", "B"), 0);  // not byte order, where "B" < "a"
  EXPECT_EQ(collate("abc", "abc"), 0);
  EXPECT_GT(collate("b", "a"), 0);
  EXPECT_LT(collate("", "a"), 0);
}

}  // namespace
