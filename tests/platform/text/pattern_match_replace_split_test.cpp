// The pattern layer: syntax, replacement text, splitting, counting and invalid patterns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/pattern.hpp"

using grotto::platform::Pattern;

namespace {

// Exercises Pattern through replacement, splitting, searching and its cache. Most tests get their
// pattern from this helper, which reports a compile failure with the source and error text but
// still returns the null pointer, because a gtest ASSERT cannot be used in a function that returns
// a value. Callers that go on to use the pattern in a table therefore assert it first.
std::shared_ptr<const Pattern> compile(const std::string& source) {
  std::string error;
  auto p = Pattern::get(source, &error);
  EXPECT_TRUE(p) << source << ": " << error;
  return p;
}

TEST(Pattern, ReplaceAllTable) {
  struct Row {
    std::string text, pattern, replacement, expected;
  };
  // "$12" with a single group is read as group 1 followed by a literal "2", so "ab" becomes "a2b".
  // The text outside the match, here "b", is kept. "x*" matches "abc" emptily at four places,
  // before each letter and at the end, hence four dashes.
  const std::vector<Row> rows = {
      {"a1b22", "[0-9]+", "#", "a#b#"},
      {"key=value", "(\\w+)=(\\w+)", "$2=$1", "value=key"},
      {"key=value", "(\\w+)=(\\w+)", "${2}x${1}", "valuexkey"},
      {"ab", "(a)", "$0$0", "aab"},
      {"ab", "(a)", "$9", "$9b"},  // no group 9: written as it is
      {"ab", "(a)", "${9}", "${9}b"},
      {"ab", "(a)", "$12", "a2b"},  // the longest number that names a group
      {"ab", "(a)", "$$1", "$1b"},
      {"ab", "(a)", "cost $", "cost $b"},
      {"ab", "(a)|(z)", "[$2]", "[]b"},  // a group that took no part inserts nothing
      {"<b>x</b><b>y</b>", "<b>(.*?)</b>", "[$1]", "[x][y]"},  // lazy repeat
      {"<b>x</b><b>y</b>", "<b>(.*)</b>", "[$1]", "[x</b><b>y]"},
      {"a\nb", "a.b", "X", "a\nb"},  // "." does not cross a line feed
      {"a\rb", "a.b", "X", "X"},
      {"あいう", "い", "イ", "あイう"},
      {"１２3", "\\d", "n", "nnn"},   // digits of every script
      {"abc", "x*", "-", "-a-b-c-"},  // empty matches, once per place
  };
  for (const Row& r : rows) {
    auto p = compile(r.pattern);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->replace_all(r.text, r.replacement), r.expected)
        << r.pattern << " / " << r.replacement;
  }
}

TEST(Pattern, SplitKeepsEmptyPieces) {
  struct Row {
    std::string text, pattern;
    std::vector<std::string> pieces;
  };
  // Each match separates two pieces, so n matches give n + 1 pieces, empty ones included: three
  // separators in the first row give four. Empty text is one empty piece, not none.
  const std::vector<Row> rows = {
      {"a＿＿b＿", "＿", {"a", "", "b", ""}},
      {"＿a", "＿", {"", "a"}},
      {"abc", "＿", {"abc"}},
      {"", "＿", {""}},
      {"a1b22c", "[0-9]+", {"a", "b", "c"}},
      {"abc", "x*", {"", "a", "b", "c", ""}},
  };
  for (const Row& r : rows) {
    auto p = compile(r.pattern);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->split(r.text), r.pieces) << r.text;
  }
}

TEST(Pattern, CountsAndFindsMatches) {
  auto p = compile("a(b)?");
  ASSERT_TRUE(p);
  // The matches are "ab", "a" and "ab"; the optional group may be absent.
  EXPECT_EQ(p->count("abaxab"), 3);
  EXPECT_EQ(p->count(""), 0);
  EXPECT_EQ(p->group_count(), 1);
  std::vector<Pattern::Span> groups;
  ASSERT_TRUE(p->find("xxab", 0, &groups));
  // Entry 0 is the whole match and entry 1 the first group, so the size is group_count() + 1.
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].begin, 2u);
  EXPECT_EQ(groups[1].begin, 3u);
  // A start past the end of the text is simply no match.
  EXPECT_FALSE(p->find("xxab", 99));
  EXPECT_EQ(p->find_all("ab a").size(), 2u);
}

TEST(Pattern, IllFormedSubjectStillMatches) {
  auto p = compile("b");
  ASSERT_TRUE(p);
  // Bytes that are not valid UTF-8 pass through unchanged around the replaced "b".
  EXPECT_EQ(p->replace_all("\xFF"
                           "b\x80",
                           "c"),
            "\xFF"
            "c\x80");
  EXPECT_EQ(p->count("\xE3\x81"), 0);
}

TEST(Pattern, InvalidPatternGivesNoPatternAndSaysWhy) {
  // The last entry shows that the pattern itself must be valid UTF-8, although the subject need
  // not be.
  for (const char* bad : {"(", "[a-", "a{2,1}", "\xFF"}) {
    std::string error;
    EXPECT_FALSE(Pattern::get(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  EXPECT_FALSE(Pattern::get("("));  // no error text wanted: still no throw
}

TEST(Pattern, CompiledPatternsAreCachedBySource) {
  // The cache is shared by the whole process, so patterns left by earlier tests would spoil the
  // size check below.
  Pattern::clear_cache();
  auto a = compile("x+");
  auto b = compile("x+");
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(Pattern::cache_size(), 1u);
  Pattern::clear_cache();
  EXPECT_EQ(Pattern::cache_size(), 0u);
  EXPECT_EQ(a->count("xx x"), 2);  // a held pattern outlives the cache
}

}  // namespace
