// Shift_JIS byte counts and prefixes, and decoding of the legacy code pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/code_page.hpp"

using namespace grotto::platform;

namespace {

// Checks conversion between UTF-8 and the legacy code pages, mostly through tables of input and
// expected output. Lengths, prefixes and suffixes are measured in Shift_JIS bytes but taken from
// and returned as UTF-8, and the last test ties encode and decode together by a round trip.
TEST(CodePage, ShiftJisLengths) {
  struct Row {
    std::string text;
    std::size_t bytes;
  };
  const std::vector<Row> rows = {
      {"", 0},     {"abc", 3}, {"あい", 4}, {"aあb", 4}, {"ｱ", 1},  // half-width katakana: one byte
      {"😀", 1},                                                     // not encodable: one byte
      {"\xFF", 1},
  };
  for (const Row& r : rows) EXPECT_EQ(shift_jis_length(r.text), r.bytes) << r.text;
}

TEST(CodePage, ShiftJisPrefixAndSuffixDropACharacterCutInTwo) {
  // In Shift_JIS "aあb" takes 1 + 2 + 1 bytes. A budget of 2 ends inside the kana, so only "a" is
  // kept and the spare byte stays unused.
  EXPECT_EQ(shift_jis_prefix("aあb", 2), "a");
  EXPECT_EQ(shift_jis_prefix("aあb", 3), "aあ");
  EXPECT_EQ(shift_jis_prefix("aあb", 4), "aあb");
  EXPECT_EQ(shift_jis_prefix("aあb", 0), "");
  EXPECT_EQ(shift_jis_prefix("aあb", -3), "");
  EXPECT_EQ(shift_jis_prefix("😀x", 1), "😀");  // kept as it was, not as "?"
  EXPECT_EQ(shift_jis_suffix("aあb", 2), "b");
  EXPECT_EQ(shift_jis_suffix("aあb", 3), "あb");
  EXPECT_EQ(shift_jis_suffix("aあb", 9), "aあb");
}

TEST(CodePage, DecodesEachPageAndReplacesWhatDoesNotDecode) {
  const std::string kana = "かな";
  struct Row {
    CodePage page;
    std::string bytes;
    std::string text;
  };
  // Rows with NUL bytes pass an explicit length, since a plain literal would end at the first NUL.
  // Literals are split after some hex escapes because a following "A" or "b" would be read as
  // another hex digit.
  const std::vector<Row> rows = {
      {CodePage::shift_jis, "\x82\xA9\x82\xC8", kana},
      {CodePage::euc_jp, "\xA4\xAB\xA4\xCA", kana},
      {CodePage::utf16le, std::string("\x4B\x30\x6A\x30", 4), kana},
      {CodePage::utf16be, std::string("\x30\x4B\x30\x6A", 4), kana},
      {CodePage::utf8, kana, kana},
      {CodePage::utf8,
       "a\xFF"
       "b",
       "a<?>b"},
      {CodePage::shift_jis, "a\x82", "a<?>"},               // lead byte cut at the end
      {CodePage::utf16le, std::string("A\0B", 3), "A<?>"},  // odd byte
      {CodePage::utf16le,
       std::string("\x00\xD8"
                   "A\0",
                   4),
       "<?>A"},  // lone surrogate
  };
  for (const Row& r : rows) EXPECT_EQ(decode(r.bytes, r.page, "<?>"), r.text);
}

TEST(CodePage, EncodesAndRoundTrips) {
  EXPECT_EQ(encode("かな", CodePage::shift_jis), "\x82\xA9\x82\xC8");
  // The "?" is one byte, in line with the length of 1 that shift_jis_length gives an emoji.
  EXPECT_EQ(encode("a😀", CodePage::shift_jis), "a?");
  for (CodePage page : {CodePage::shift_jis, CodePage::euc_jp, CodePage::utf16le, CodePage::utf16be,
                        CodePage::utf8}) {
    EXPECT_EQ(decode(encode("漢字とabc", page), page, "?"), "漢字とabc");
  }
}

}  // namespace
