// Counting, indexing and cutting by code point, over well-formed and ill-formed text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/utf8.hpp"

namespace utf8 = grotto::platform::utf8;

namespace {

// ASCII, kana and an emoji outside the BMP: each counts one.
const std::string kMixed = "aあ😀bい";

TEST(Utf8, LengthCountsCodePoints) {
  struct Row {
    std::string text;
    std::size_t length;
  };
  const std::vector<Row> rows = {
      {"", 0}, {"abc", 3}, {"あい", 2}, {kMixed, 5}, {"\xF0\x9F\x98\x80", 1},
  };
  for (const Row& r : rows) EXPECT_EQ(utf8::length(r.text), r.length) << r.text;
}

TEST(Utf8, CutsByCodePoint) {
  EXPECT_EQ(utf8::substr(kMixed, 1, 2), "あ😀");
  EXPECT_EQ(utf8::substr(kMixed, 2), "😀bい");
  EXPECT_EQ(utf8::substr(kMixed, 4, 10), "い");
  EXPECT_EQ(utf8::substr(kMixed, 5), "");
  EXPECT_EQ(utf8::substr(kMixed, 99, 1), "");
  EXPECT_EQ(utf8::head(kMixed, 3), "aあ😀");
  EXPECT_EQ(utf8::tail(kMixed, 2), "bい");
  EXPECT_EQ(utf8::tail(kMixed, 9), kMixed);
  EXPECT_EQ(utf8::at(kMixed, 2), "😀");
  EXPECT_EQ(utf8::at(kMixed, 5), "");
  EXPECT_EQ(utf8::offset(kMixed, 2), 4u);
  EXPECT_EQ(utf8::offset(kMixed, 50), kMixed.size());
}

TEST(Utf8, IteratesAndRoundTripsCodePoints) {
  std::vector<std::string> seen;
  for (std::string_view ch : utf8::chars(kMixed)) seen.emplace_back(ch);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "あ", "😀", "b", "い"}));

  std::string rebuilt;
  for (std::size_t pos = 0; pos < kMixed.size();) utf8::append(rebuilt, utf8::decode(kMixed, pos));
  EXPECT_EQ(rebuilt, kMixed);
  EXPECT_EQ(utf8::encode(U'あ'), "あ");
  EXPECT_EQ(utf8::encode(0x1F600), "😀");
  EXPECT_EQ(utf8::encode(0xD800), "\xEF\xBF\xBD");  // a surrogate is no character
}

TEST(Utf8, IllFormedBytesCountOneEachAndNeverReadPastTheEnd) {
  struct Row {
    std::string text;
    std::size_t length;
  };
  const std::vector<Row> rows = {
      {"\x80", 1},              // stray continuation byte
      {"a\xE3\x81", 3},         // sequence cut at the end: two bytes, two characters
      {"\xC0\xAF", 2},          // overlong "/"
      {"\xED\xA0\x80", 3},      // encoded surrogate
      {"\xF5\x80\x80\x80", 4},  // above U+10FFFF
      {"\xFF"
       "あ",
       2},  // the good character after a bad byte survives
  };
  for (const Row& r : rows) {
    EXPECT_EQ(utf8::length(r.text), r.length);
    EXPECT_FALSE(utf8::valid(r.text));
    std::size_t pos = r.text.size() - 1;
    utf8::decode(r.text, pos);
    EXPECT_LE(pos, r.text.size());
  }
  std::size_t pos = 0;
  EXPECT_EQ(utf8::decode("\x80", pos), utf8::kInvalid);
  EXPECT_EQ(pos, 1u);
  EXPECT_EQ(utf8::substr("\xFF"
                         "あ",
                         1),
            "あ");
  EXPECT_TRUE(utf8::valid(kMixed));
}

TEST(Utf8, EachIllFormedSequenceBecomesOneReplacementCharacter) {
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  const struct {
    std::string text, want;
  } rows[] = {
      {"あa😀", "あa😀"},                     // well-formed: unchanged
      {"a\xE3\x81", "a" + r},               // a cut sequence is one
      {"\xE3\x81z", r + "z"},               // also before a good character
      {"\x80\x80", r + r},                  // each stray continuation byte is one
      {"\xC0\xAF", r + r},                  // overlong: the lead can take no continuation
      {"\xE0\x80\x80", r + r + r},          // overlong three-byte form
      {"\xED\xA0\x80", r + r + r},          // encoded surrogate
      {"\xF0\x9F\x98", r},                  // a four-byte sequence cut at the end
      {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
      {"\xFF"
       "あ",
       r + "あ"},
  };
  for (const auto& row : rows) {
    std::string got = utf8::replace_invalid(row.text);
    EXPECT_EQ(got, row.want);
    EXPECT_TRUE(utf8::valid(got));
  }
}

}  // namespace
