// Widths, shortening, tags and colours, number and time texts, forbidden characters and the
// comparison phrases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/str.hpp"
#include "str_log_fixture.hpp"

using namespace grotto;

namespace {

using StrFormatLog = grotto::testing::StrLog;

// Plain Latin letters count 1 and kana 2. A blank counts 2 as well, so "a い" is 1 + 2 + 2 = 5, and
// so does half-width katakana.
TEST(StrMeasure, JisWidths) {
  struct Row {
    std::string text;
    int width;
  };
  const std::vector<Row> rows = {
      {"abc", 3}, {"あい", 4}, {"a い", 5}, {"ｱ", 2}, {"¥", 1}, {"😀", 2}, {"", 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(str::mozi_nagasa(r.text), r.width) << r.text;
    EXPECT_EQ(str::mozi_nagasa_JIS(r.text), r.width) << r.text;
  }
  EXPECT_EQ(str::mozi_nagasa_UTF8("aあ"), 3);
  EXPECT_EQ(str::mozi_nagasa_one("a"), 1);
  EXPECT_EQ(str::mozi_nagasa_one(" "), 2);
  // The limit counts characters, not widths: two kana fit a limit of 2. With -1 a text within the
  // limit stays as it is, while with 0 the dots are added even though nothing was cut.
  EXPECT_EQ(str::mozi_nagasa_tikan("あいうえ", 2, -1), "あい...");
  EXPECT_EQ(str::mozi_nagasa_tikan("あい", 2, -1), "あい");
  EXPECT_EQ(str::mozi_nagasa_tikan("ab", 5, 0), "ab...");  // never cuts past the end
  EXPECT_EQ(str::get_mozi_codenomber("ab"), 97 + 98);
}

TEST(StrMeasure, ShorteningAndPrefixes) {
  // Keeps the first 2 and the last 1 characters around the mark. A text that would not get shorter
  // is left alone: "あいう" has three characters, as many as "あ…う".
  EXPECT_EQ(str::mozi_syouryaku("あいうえおかきくけこ", 2, 1, "…"), "あい…こ");
  EXPECT_EQ(str::mozi_syouryaku("あいうえ", 1, 1, "…"), "あ…え");
  EXPECT_EQ(str::mozi_syouryaku("あいう", 1, 1, "…"), "あいう");
  EXPECT_EQ(str::mozi_syouryaku("あいうえおか", 1, 0, "…"), "あ…");
  // The limit is a width, not a UTF-8 length: "aあ" is 1 + 2 = 3 wide though it takes 4 bytes. A
  // character that does not fit whole is left out, so a limit of 2 gives just "a".
  EXPECT_EQ(str::sub_in_str("aあb", 3), "aあ");
  EXPECT_EQ(str::sub_in_str("aあb", 2), "a");
  EXPECT_EQ(str::sub_in_str("", 5), "");
  EXPECT_EQ(str::sub_in_str_back("aあb", 3), "あb");
  EXPECT_EQ(str::GetByteSubstr("aあb", 2), "a");
  EXPECT_EQ(str::GetByteSubstr("aあb", 3), "aあ");
  EXPECT_EQ(str::GetByteSubstr_back("aあb", 2), "b");
}

TEST(StrStyle, TagsAndColours) {
  EXPECT_EQ(str::font_color("x", 255, 0, 16), "<color=#FF0010>x</color>");
  // 256 is 100 in hexadecimal, so the code grows to seven digits; callers must keep channels
  // within 0 to 255.
  EXPECT_EQ(str::font_color("x", 256, 1, 0), "<color=#1000100>x</color>");  // not clamped
  // Fractions are cut, not rounded: 12.9 becomes 12 (0C) and 0.5 becomes 0.
  EXPECT_EQ(str::font_color("x", 12.9f, 0.5f, 255.0f), "<color=#0C00FF>x</color>");
  EXPECT_EQ(str::font_color("x", platform::Color{1, 2, 3, 0}), "<color=#010203>x</color>");
  EXPECT_EQ(str::font_size("x", -1), "<size=20>x</size>");
  EXPECT_EQ(str::font_size("x", 32), "<size=32>x</size>");
  EXPECT_EQ(str::font_color_str("x", ""), "x");
  EXPECT_EQ(str::font_color_str("x", "255_0_16"), "<color=#FF0010>x</color>");

  platform::Color c = str::color("255_128");
  // Missing channels read 0 and alpha is set to 1. The text form has no alpha, so a colour with
  // another alpha does not survive the round trip.
  EXPECT_EQ(c, (platform::Color{255, 128, 0, 1}));
  EXPECT_EQ(str::color(c), "255_128_0");
  EXPECT_EQ(str::color(std::string("x_1.5")), (platform::Color{0, 1.5f, 0, 1}));
  EXPECT_EQ(str::color(platform::Color{0.35f, 1, 2, 1}), "0.35_1_2");
}

TEST(StrStyle, NamedColoursInTableOrder) {
  struct Row {
    std::string text;
    platform::Color color;
  };
  // "赤と緑" also contains "赤" yet has its own colour, so with a containment search the longer phrase
  // must be tried first.
  const std::vector<Row> rows = {
      {"赤と緑", {100, 195, 0, 1}}, {"赤", {255, 0, 0, 1}},       {"青空", {0, 145, 255, 1}},
      {"黄", {230, 230, 0, 1}},     {"紫", {150, 0, 250, 1}},     {"灰", {125, 125, 125, 1}},
      {"黒", {0, 0, 0, 1}},         {"ピンク", {250, 0, 204, 1}}, {"橙", {255, 255, 255, 1}},
  };
  for (const Row& r : rows) EXPECT_EQ(str::deflo_color(r.text), r.color) << r.text;
}

TEST(StrFormat, NumbersAndTimes) {
  EXPECT_EQ(str::konma(1234567), "1,234,567");
  EXPECT_EQ(str::konma(1234.5f), "1,234.5");
  EXPECT_EQ(str::konma(2.0f), "2");
  // At most three decimals, with trailing zeros dropped, whereas syousu_yuukou_keta below writes
  // exactly the number of decimals asked for.
  EXPECT_EQ(str::konma(0.12345f), "0.123");
  EXPECT_EQ(str::kingaku(0), "0");
  EXPECT_EQ(str::kingaku(-1234), "-1,234");
  EXPECT_EQ(str::syousu_yuukou_keta(3.14159f, 2), "3.14");
  EXPECT_EQ(str::syousu_yuukou_keta(2.0f, 3), "2.000");
  // 3725 is 3600 + 2 * 60 + 5. Hours do not wrap at 24 or 100, and a fraction of a second is cut.
  EXPECT_EQ(str::time_play_print(3725), "01:02:05");
  EXPECT_EQ(str::time_play_print(360000), "100:00:00");
  EXPECT_EQ(str::time_play_print(59.9f), "00:00:59");

  auto parts = str::time_save_STR("2024_03_05_07_08_09_123");
  std::vector<std::string> keys, values;
  for (const auto& [k, v] : parts) {
    keys.push_back(k);
    values.push_back(v);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"年", "月", "日", "時", "分", "秒", "フレーム"}));
  EXPECT_EQ(values, (std::vector<std::string>{"2024", "03", "05", "07", "08", "09", "123"}));
  // A short stamp still gets its keys, with empty values, so a lookup of a late part can be
  // dereferenced.
  auto short_stamp = str::time_save_STR("2024_03");
  EXPECT_EQ(*short_stamp.find("フレーム"), "");
}

TEST(StrFormat, HalfAndFullWidth) {
  // Letters and digits change width; the number sign, kana and the blank stay as they are.
  EXPECT_EQ(str::han("Ａ１ｂ"), "A1b");
  EXPECT_EQ(str::zen("A1b"), "Ａ１ｂ");
  EXPECT_EQ(str::han("＃あ"), "＃あ");
  EXPECT_EQ(str::zen("#あ "), "#あ ");
}

TEST(StrFormat, ErrMoziSets) {
  const std::string all = "a\n\r\t、。\\$＄#＃＠@％%＆&￥；; 　^~|b";
  // The second argument at 1 keeps line feeds and carriage returns. The third chooses between two
  // sets: 1 drops both blanks but keeps ＠@^~|, 0 does the reverse. The tab goes in all three
  // calls.
  EXPECT_EQ(str::err_mozi(all, 0, 1), "a＠@^~|b");
  EXPECT_EQ(str::err_mozi(all, 0, 0), "a 　b");
  EXPECT_EQ(str::err_mozi(all, 1, 0), "a\n\r 　b");
}

TEST_F(StrFormatLog, Hantei) {
  log.clear();
  // The percentage is taken of the second number: 25% of 200 is 50, so 50 passes "or more" and 49
  // does not.
  EXPECT_TRUE(str::Hantei(50, 200, "25％以上"));
  EXPECT_TRUE(str::Hantei(50, 200, "25%以上"));
  EXPECT_FALSE(str::Hantei(49, 200, "25％以上"));
  EXPECT_TRUE(log.lines().empty());
  // Without a number in the phrase the two values are compared directly, and one ordinary line is
  // logged.
  EXPECT_TRUE(str::Hantei(50, 200, "以下"));
  ASSERT_EQ(lines(), 1u);
  EXPECT_TRUE(message(0, "さぽーとちぇえええくいかいか"));
  EXPECT_FALSE(error(0));
  EXPECT_FALSE(str::Hantei(50, 200, "より"));
  EXPECT_TRUE(str::Hantei(200, 200, "同じ"));
  EXPECT_TRUE(str::Hantei(200, 200, "同値"));
  EXPECT_TRUE(str::Hantei(199, 200, "未満"));
  EXPECT_TRUE(str::Hantei(201, 200, "超過"));
  // Here the amount and the comparison come as separate texts: 50% of 200 is 100.
  EXPECT_TRUE(str::Hantei(100, 200, "50％", "同じ"));
}

}  // namespace
