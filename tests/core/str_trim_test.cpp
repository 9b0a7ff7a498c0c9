// Trimming: repeated leading and trailing cuts, and `trim`'s replace-until-gone loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/str.hpp"
#include "str_log_fixture.hpp"

using namespace grotto;

namespace {

using StrTrimLog = grotto::testing::StrLog;

// Each cut repeats until the target no longer stands at that end, so "abab" loses both copies of
// "ab" and becomes empty.
TEST(StrTrim, LeadingAndTrailingRepeats) {
  struct Row {
    std::string text, target, front, end, both;
  };
  const std::vector<Row> rows = {
      {"＿＿a＿b＿＿", "＿", "a＿b＿＿", "＿＿a＿b", "a＿b"},
      {"abab", "ab", "", "", ""},
      {"aXa", "", "aXa", "aXa", "aXa"},  // an empty target cuts nothing
      {"xyz", "q", "xyz", "xyz", "xyz"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(str::trim_front(r.text, r.target), r.front);
    EXPECT_EQ(str::atama_trm(r.text, r.target), r.front);
    // trim_en and trim_zengo edit in place, so each starts from its own copy of the row's text.
    std::string end = r.text;
    str::trim_en(end, r.target);
    EXPECT_EQ(end, r.end);
    std::string both = r.text;
    str::trim_zengo(both, r.target);
    EXPECT_EQ(both, r.both);
  }
}

TEST(StrTrim, AtamaTrmWithAListAndMainTrm) {
  // The two targets alternate, so the list has to be gone through again until no entry matches.
  // Empty entries are passed over; they would match at every pass.
  EXPECT_EQ(str::atama_trm("＿ ＿ a", std::vector<std::string>{"＿", " "}), "a");
  EXPECT_EQ(str::atama_trm("xa", std::vector<std::string>{"", "x"}), "a");
  EXPECT_EQ(str::atama_trm("a", std::vector<std::string>{""}), "a");
  // Leading separators go entirely and inner runs shrink to one, whereas front_zyogai below cuts
  // just one copy.
  EXPECT_EQ(str::main_trm("＿＿a＿＿＿b", "＿"), "a＿b");
  EXPECT_EQ(str::main_trm("ab", ""), "ab");
  std::string t = "＿＿a";
  str::front_zyogai(t, "＿");
  EXPECT_EQ(t, "＿a");
}

TEST_F(StrTrimLog, TrimReplacesUntilTheTargetIsGone) {
  log.clear();
  // Three blanks need two passes: the first turns a pair into one and leaves two, the second
  // leaves one.
  EXPECT_EQ(str::trim("a  b   c", "  ", " "), "a b c");
  EXPECT_EQ(str::trim("a1b22", "[0-9]", ""), "a1b22");     // containment is plain text
  // The plain text "[0-9]" occurs here, so the loop starts; the replacement then works as a
  // pattern and removes 0, 9 and 1, which leaves "a[-]b" without the target.
  EXPECT_EQ(str::trim("a[0-9]b1", "[0-9]", ""), "a[-]b");  // then every match goes
  EXPECT_EQ(str::trim("abc", "", "x"), "abc");
  EXPECT_TRUE(log.lines().empty());
}

// Each of these replacements contains its target, so replacing until it is gone would not end by
// itself. The loop must give up with one error line and a bounded result that still holds the
// target.
TEST_F(StrTrimLog, TrimWhoseReplacementRecreatesTheTargetEnds) {
  struct Row {
    std::string text, target, replacement;
  };
  const std::vector<Row> rows = {
      {"xa", "a", "aa"},  // grows every pass
      {"xa", "a", "a"},   // changes nothing
      {"ab", "ab", "bab"},
  };
  for (const Row& r : rows) {
    log.clear();
    std::string out = str::trim(r.text, r.target, r.replacement);
    EXPECT_TRUE(str::check(out, r.target));
    EXPECT_LT(out.size(), 100000u);
    ASSERT_EQ(lines(), 1u) << r.replacement;
    EXPECT_TRUE(error(0));
  }
}

}  // namespace
