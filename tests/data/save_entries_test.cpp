// The tagged entry text of the slot files: values with markers, escapes and line feeds come
// back unchanged, the first entry of a title wins, and taking an entry out removes it once.

#include <gtest/gtest.h>

#include "data/save.hpp"
#include "tests/data/data_fixture.hpp"

namespace grotto::save {
namespace {

using SaveEntries = testing::DataTest;

TEST_F(SaveEntries, ValuesRoundTrip) {
  const std::string values[] = {"＃", "「",       "」％",       "a\nb",
                                "",   "＆ぱぁ＆", "＆あんぅ＆", "％＠,「x」"};
  std::string text;
  for (std::size_t i = 0; i < std::size(values); ++i)
    text += data_one_string("値" + std::to_string(i), values[i]);
  auto dic = get_deta_dic(text);
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const std::string title = "値" + std::to_string(i);
    SCOPED_TRACE(title);
    ASSERT_NE(dic.find(title), nullptr);
    EXPECT_EQ(*dic.find(title), values[i]);
    EXPECT_EQ(get_save_data(text, title), values[i]);
  }
  EXPECT_EQ(data_one_string("空", ""), "＃空「」％空END");
  EXPECT_EQ(data_one_string("数", 12), "＃数「12」％数END");
  EXPECT_EQ(data_one_string("数", 0.35f), "＃数「0.35」％数END");
  EXPECT_EQ(data_one_string("数", 100.0), "＃数「100」％数END");
}

TEST_F(SaveEntries, FirstEntryOfATitleWins) {
  std::string text =
      data_one_string("A", "first") + data_one_string("B", "b") + data_one_string("A", "second");
  EXPECT_EQ(*get_deta_dic(text).find("A"), "first");
  EXPECT_EQ(get_save_data(text, "A"), "first");
}

TEST_F(SaveEntries, TakingAnEntryOutRemovesIt) {
  std::string text = data_one_string("A", "1") + data_one_string("B", "2");
  const std::string whole = text;
  EXPECT_EQ(get_save_data(whole, "A"), "1");  // by value: the text stays
  EXPECT_EQ(whole, text);
  EXPECT_EQ(get_save_data(&text, "A"), "1");
  EXPECT_EQ(get_save_data(&text, "A"), "");
  EXPECT_EQ(text, data_one_string("B", "2"));
  EXPECT_EQ(get_save_data(&text, "nai"), "");

  std::string damaged = "＃A「no close";
  EXPECT_EQ(get_save_data(&damaged, "A"), "");
  EXPECT_EQ(damaged, "＃A「no close");
}

TEST_F(SaveEntries, KeyValueRecordTextEscapesItsSeparators) {
  platform::OrderedMap<std::string, std::string> dic;
  dic["t＃1"] = "v＠＠2＆＄";
  dic["b"] = "";
  const std::string text = detail::kv_text(dic);
  EXPECT_TRUE(text.ends_with(hengen_type_g));
  std::vector<std::pair<std::string, std::string>> read;
  detail::kv_read(text,
                  [&](const std::string& t, const std::string& v) { read.emplace_back(t, v); });
  ASSERT_EQ(read.size(), 3u);  // the empty piece before the first "＠＠"
  EXPECT_EQ(read[1], (std::pair<std::string, std::string>{"t＃1", "v＠＠2＆＄"}));
  EXPECT_EQ(read[2], (std::pair<std::string, std::string>{"b", ""}));
}

// The last value is written right before the trailer, so a value "セーブタイプ＿スタート" makes
// the text hold the trailer's start twice; the trailer of a written text is its end.
TEST_F(SaveEntries, KeyValueRecordTextKeepsALastValueThatLooksLikeTheTrailer) {
  platform::OrderedMap<std::string, std::string> dic;
  dic["a"] = "1";
  dic["型"] = "セーブタイプ＿スタート";
  std::vector<std::pair<std::string, std::string>> read;
  detail::kv_read(detail::kv_text(dic),
                  [&](const std::string& t, const std::string& v) { read.emplace_back(t, v); });
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[2], (std::pair<std::string, std::string>{"型", "セーブタイプ＿スタート"}));

  // A text without the whole trailer at its end ends at the first trailer start, as before.
  read.clear();
  detail::kv_read("＠＠a＃1＃セーブタイプ＿スタート＃＠＠b＃2",
                  [&](const std::string& t, const std::string& v) { read.emplace_back(t, v); });
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1], (std::pair<std::string, std::string>{"a", "1"}));
}

}  // namespace
}  // namespace grotto::save
