// Splitting, padding, collapsing and joining; comments, spans and entry lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/str.hpp"

using namespace grotto;
using List = std::vector<std::string>;

namespace {

// data_su is a minimum count filled up with empty pieces, and kuuhaku 1 collapses runs of the
// separator: "a＿＿b" with 4 and 1 splits into a and b, then gets two empty pieces.
TEST(StrSplit, HairetuTable) {
  struct Row {
    std::string text, check;
    int data_su, kuuhaku;
    List pieces;
  };
  const std::vector<Row> rows = {
      {"a＿＿b", "＿", 4, 0, {"a", "", "b", ""}},
      {"a＿＿b", "＿", 4, 1, {"a", "b", "", ""}},
      {"", "＿", -1, 0, {""}},
      {"a＿b＿c", "＿", 2, 0, {"a", "b", "c"}},  // never cut
      {"＿＿a＿＿", "＿", 0, 1, {"", "a", ""}},  // runs at the ends collapse to one
      {"＿＿＿", "＿", 0, 1, {"", ""}},
      {"a1b22c", "[0-9]", 0, 1, {"a", "b", "c"}},  // a real pattern collapses too
      {"a\n\nb", "\n", 0, 1, {"a", "b"}},
      {"abc", "", 0, 1, {"", "a", "b", "c", ""}},  // "" splits between characters
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(str::hairetu(r.text, r.check, r.data_su, r.kuuhaku), r.pieces);
    EXPECT_EQ(str::hairetu_strng_ka(r.text, r.check, r.data_su, r.kuuhaku), r.pieces);
  }
  EXPECT_EQ(str::split_list("a＿＿b", "＿", 0), (List{"a", "", "b"}));
  EXPECT_EQ(str::split_list("", "＿", 0), (List{""}));
}

TEST(StrSplit, PaddingAndJoining) {
  List items{"a"};
  List& same = str::hairetu_kasa_age(items, 3);
  // Pads the caller's list in place and returns that same list, so the result must not be used
  // after the list is gone.
  EXPECT_EQ(&same, &items);
  EXPECT_EQ(items, (List{"a", "", ""}));
  str::hairetu_kasa_age(items, 1);
  EXPECT_EQ(items.size(), 3u);  // never shortened

  EXPECT_EQ(str::hairetu_str(List{}, "＿"), "");
  EXPECT_EQ(str::hairetu_str(List{"a", ""}, "＿"), "a＿");
  EXPECT_EQ(str::hairetu_str(std::vector<int>{1, -2}, ","), "1,-2");
  // Floats are joined in their short form: 0.35 without binary rounding digits, 5.0 without a
  // point.
  EXPECT_EQ(str::hairetu_str(std::vector<float>{0.35f, 5.0f}, "＿"), "0.35＿5");
}

TEST(StrSplit, CsvTrimAndLists) {
  EXPECT_EQ(str::csv_trim("＿a＿＿b＿", "＿"), "a＿b");
  EXPECT_EQ(str::csv_trim("＿", "＿"), "");
  EXPECT_EQ(str::csv_trim("a＿b", ""), "a＿b");
  // Each piece is cut at its half-width "_", while the full-width one separates pieces. A leading
  // separator leaves no empty piece, but an empty text still gives one.
  EXPECT_EQ(str::list_atamanuki("a_1＿b"), (List{"a", "b"}));
  EXPECT_EQ(str::list_atamanuki("＿x_1＿y"), (List{"x", "y"}));
  EXPECT_EQ(str::list_atamanuki(""), (List{""}));
  // Takes the pieces between pairs of ＃, here a, b and a, and keeps the first of equal ones.
  EXPECT_EQ(str::tikan_titile_nukidasi("x＃a＃y＃b＃z＃a＃"), (List{"a", "b"}));
}

TEST(StrClean, KomentoKesi) {
  struct Row {
    std::string text, expected;
  };
  const std::vector<Row> rows = {
      {"a // x\nb", "a b"},  // the line feed goes with the comment
      {"a // x", "a "},
      {"a /* x */ b", "a  b"},
      {"a /* x", "a "},
      {"a /* x */ b /* y */ c", "a  b  c"},
      {"a */ b /* c */ d", "a  b  d"},  // a stray "*/" before a block is dropped
      {"no comment", "no comment"},
  };
  for (const Row& r : rows) {
    // komento_kesi edits its argument, so the row's text is copied first.
    std::string text = r.text;
    str::komento_kesi(text);
    EXPECT_EQ(text, r.expected) << r.text;
  }
}

// Returns the span between the two marks; flag 1 adds the marks to the result, but they are cut
// from the text either way. Without a closing mark the result is the rest of the text.
TEST(StrClean, NakaNuki) {
  struct Row {
    std::string text;
    int flag;
    std::string result, left;
  };
  const std::vector<Row> rows = {
      {"x[1]y", 0, "1", "xy"},    {"x[1]y", 1, "[1]", "xy"},
      {"x[1]y[1]", 0, "1", "xy"},  // every occurrence of the span
      {"x[1y", 0, "1y", "x[1y"},   // no closing text: nothing cut
      {"xy", 0, "", "xy"},
  };
  for (const Row& r : rows) {
    std::string text = r.text;
    // The pointer form cuts the span out of the caller's text; the form below gives the same
    // result and leaves its text alone.
    EXPECT_EQ(str::naka_nuki(&text, "[", "]", "", r.flag), r.result) << r.text;
    EXPECT_EQ(text, r.left) << r.text;
    const std::string kept = r.text;
    EXPECT_EQ(str::naka_nuki(kept, "[", "]", "", r.flag), r.result);
    EXPECT_EQ(kept, r.text);
  }
}

TEST(StrClean, LineBreaksBlanksAndNames) {
  std::string t = "a\r\nb\rc";
  str::kaigyou(t);
  // Carriage returns are removed, not turned into line feeds, so a lone one joins its neighbours:
  // "b\rc" becomes "bc".
  EXPECT_EQ(t, "a\nbc");
  t = "a\r\nb\n";
  str::kaigyou_kesi(t);
  EXPECT_EQ(t, "ab");
  t = "a b\tc　d";
  str::ku_haku_kesi(t);
  EXPECT_EQ(t, "abcd");
  EXPECT_EQ(str::check_XY_maeoki("xｙＸy"), "XYXY");
  EXPECT_EQ(str::file_name("a/b\\c.png"), "c.png");
  EXPECT_EQ(str::file_name("dir/TIKAN.png"), "TIKAN.png");
  EXPECT_EQ(str::file_name("plain"), "plain");
  EXPECT_EQ(str::ume("5", "99", "0"), "05");
  EXPECT_EQ(str::ume("123", "99", "0"), "123");
  // Pads at the front to the length of the second text, and an empty filler means blanks. "あ" is
  // one character of three, so two blanks are added; counted in bytes it would already be full.
  EXPECT_EQ(str::ume("あ", "abc", ""), "  あ");  // characters, not bytes
}

TEST(StrEntries, DataGetAndDictionaries) {
  EXPECT_EQ(str::data_get("\nname： Bob\nage:5", "name"), " Bob");
  // The key is looked for right after a line feed, and a full-width colon in the key also matches
  // a half-width one in the text.
  EXPECT_EQ(str::data_get("\nname： Bob\nage:5", "age："), "5");
  EXPECT_EQ(str::data_get("name: Bob", "name"), "");  // the first line is never found
  EXPECT_EQ(str::data_get("\nname: Bob", "none"), "");

  // Entries begin at ％ and split at ：. The text before the first ％ and the entry with an empty key
  // are dropped, which leaves a, b and c.
  auto d = str::DB_str_dic_get("head％a：1％b：2：x％a：3％：4％c");
  ASSERT_EQ(d.size(), 3u);
  auto it = d.begin();
  EXPECT_EQ(it->first, "a");
  EXPECT_EQ(it->second, "1");  // the first entry of a key wins
  ++it;
  EXPECT_EQ(it->second, "2");  // a third part is dropped
  ++it;
  EXPECT_EQ(it->first, "c");
  EXPECT_EQ(it->second, "");

  platform::OrderedMap<std::string, std::string> swaps;
  swaps["name"] = "Bob";
  swaps["n"] = "[x]";
  // Keys are matched with their brackets, so the key "n" does not touch the start of "<name>".
  EXPECT_EQ(str::hukusu_tikan("Hi <name>, <n>!", swaps, "<", ">"), "Hi Bob, [x]!");
}

}  // namespace
