// Cutting at a separator (`str::kiridasi`) and the containment tests of `str`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/str.hpp"

using namespace grotto;

namespace {

TEST(StrCut, BackAndFrontTable) {
  struct Row {
    std::string text, kiri;
    int blank_flag, type;
    std::string back, front;
  };
  const std::vector<Row> rows = {
      {"a＿b＿c", "＿", 0, 0, "b＿c", "a"},
      {"a＿b＿c", "＿", 0, 1, "c", "a＿b"},
      {"a＿b＿c", "＿", 0, 2, "b＿c", "a"},  // any type but 1 is the first
      {"abc", "＿", 0, 0, "abc", "abc"},
      {"abc", "＿", 1, 0, "", ""},
      {"abc", "", 0, 0, "abc", "abc"},  // an empty separator never occurs
      {"abc", "", 1, 1, "", ""},
      {"aaa", "aa", 0, 1, "a", ""},  // last of the left-to-right occurrences
      {"aaa", "aa", 0, 0, "a", ""},
      {"xTIKANy＿z", "＿", 0, 0, "y＿z", "x"},  // "TIKAN" counts as an occurrence
      {"xTIKANy＿z", "＿", 0, 1, "z", "x＿y"},  // and comes out as the separator
      {"a＿", "＿", 1, 0, "", "a"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text + " / " + r.kiri);
    EXPECT_EQ(str::kiridasi.back(r.text, r.kiri, r.blank_flag, r.type), r.back);
    EXPECT_EQ(str::kiridasi.front(r.text, r.kiri, r.blank_flag, r.type), r.front);
  }
}

TEST(StrCut, DirectCutsSearchPlainly) {
  struct Row {
    std::string text, kiri;
    int blank_flag, type;
    std::string back, front;
  };
  const std::vector<Row> rows = {
      {"xTIKANy＿z", "＿", 0, 0, "z", "xTIKANy"},  // the marker is plain text here
      {"a＿b＿c", "＿", 0, 1, "c", "a＿b"},
      {"abc", "＿", 1, 0, "", ""},
      {"abc", "＿", 0, 1, "abc", "abc"},
      {"aaa", "aa", 0, 1, "", "a"},  // the last occurrence overlaps the first
      {"aaa", "aa", 0, 0, "a", ""},
      {"abab＿ab", "ab", 0, 1, "", "abab＿"},
      {"ＡＡＡ", "ＡＡ", 0, 1, "", "Ａ"},  // whole characters, never a cut inside one
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text + " / " + r.kiri + " type " + std::to_string(r.type));
    EXPECT_EQ(str::kiridasi.back_true(r.text, r.kiri, r.blank_flag, r.type), r.back);
    EXPECT_EQ(str::kiridasi.front_true(r.text, r.kiri, r.blank_flag, r.type), r.front);
  }
}

TEST(StrCut, ZengoBunkatu) {
  struct Row {
    std::string text;
    int type;
    std::string front, back;
  };
  const std::vector<Row> rows = {
      {"a＿b＿c", 0, "a", "b＿c"},
      {"a＿b＿c", 1, "a＿b", "c"},
      {"abc", 0, "abc", ""},  // front keeps the text, back is empty
  };
  for (const Row& r : rows) {
    std::string f = "old", b = "old";
    str::kiridasi.zengo_bunkatu(r.text, "＿", f, b, r.type);
    EXPECT_EQ(f, r.front) << r.text;
    EXPECT_EQ(b, r.back) << r.text;
  }
}

TEST(StrCut, ItigyouTakesTheLineWithItsLeadingLineFeed) {
  const std::string text = "one\ntwo key\nthree key";
  EXPECT_EQ(str::kiridasi.itigyou(text, "key", 0, 0), "\ntwo key");
  EXPECT_EQ(str::kiridasi.itigyou(text, "key", 0, 1), "\nthree key");
  EXPECT_EQ(str::kiridasi.itigyou(text, "one", 0, 0), "one");
  EXPECT_EQ(str::kiridasi.itigyou(text, "none", 0, 0), text);
  EXPECT_EQ(str::kiridasi.itigyou(text, "none", 1, 0), "");
  // The last occurrence by a plain search: "a\na" last begins at the second "a", on line two.
  EXPECT_EQ(str::kiridasi.itigyou("a\na\na", "a\na", 0, 1), "\na");
  EXPECT_EQ(str::kiridasi.itigyou("a\na\na", "a\na", 0, 0), "a");
}

TEST(StrCut, Kakkonukidasi) {
  EXPECT_EQ(str::kiridasi.kakkonukidasi("f{a{b}c}d"), "a{b}c");
  EXPECT_EQ(str::kiridasi.kakkonukidasi("f{a{b"), "a{b");  // unclosed: the rest
  EXPECT_EQ(str::kiridasi.kakkonukidasi("abc"), "abc");
}

TEST(StrTest, ContainsBeginsEnds) {
  EXPECT_TRUE(str::check("abc", ""));
  EXPECT_TRUE(str::check("abc", "bc"));
  EXPECT_FALSE(str::check("abc", "B"));
  EXPECT_TRUE(str::check("aBc", "b", 1));
  EXPECT_TRUE(str::check("ＡＢＣ", "ｂ", 1));  // full-width Latin has case too
  EXPECT_TRUE(str::check("ΣΟΦΙΑ", "σοφ", 1));
  EXPECT_FALSE(str::check("ＡＢＣ", "b", 1));
  EXPECT_FALSE(str::front("abc", ""));
  EXPECT_FALSE(str::back("abc", ""));
  EXPECT_TRUE(str::front("abc", "ab"));
  EXPECT_TRUE(str::back("abc", "bc"));
  EXPECT_FALSE(str::front("abc", "AB"));
  EXPECT_TRUE(str::front("abc", "AB", 1));
  EXPECT_TRUE(str::back("xＹＺ", "ｙｚ", 1));
  EXPECT_FALSE(str::back("abc", "", 1));
}

TEST(StrTest, PatternTestsAndCount) {
  EXPECT_TRUE(str::check_Match("a12", "[0-9]+"));
  EXPECT_FALSE(str::check_Match("abc", "^b"));
  EXPECT_EQ(str::count("a＿b＿c", "＿"), 2);
  EXPECT_EQ(str::count("abc", "[0-9]"), 0);
}

}  // namespace
