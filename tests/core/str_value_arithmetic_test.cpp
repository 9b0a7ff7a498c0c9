// Arithmetic on number texts and the tagged value strings «#name@v1_v2#».
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/str.hpp"
#include "str_log_fixture.hpp"

using namespace grotto;
using List = std::vector<std::string>;

namespace {

using StrValueLog = grotto::testing::StrLog;

TEST(StrValue, KeisanCodes) {
  struct Row {
    std::string text;
    float k;
    int code;
    std::string result;
  };
  const std::vector<Row> rows = {
      {"10", 5, 1, "15"},  {"10", 5, 2, "50"},  {"10", 5, 3, "2"},
      {"10", 5, 4, "200"}, {"10", 5, 5, "0.5"}, {"10", 5, 9, "5"},
      {"abc", 5, 1, "5"},  {"10", 0, 3, "0"},  // division by 0 writes 0, not an infinity
      {"10", 0, 4, "0"},   {"10", 0, 5, "0"},   {"1", 3, 3, "0.3333333"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(str::keisan(r.text, r.k, r.code), r.result) << r.text << " " << r.code;
  }
  EXPECT_EQ(str::zyougen("12", 10), "10");
  EXPECT_EQ(str::zyougen("8", 10), "8");
  EXPECT_EQ(str::kagen("x", 3), "3");
  EXPECT_EQ(str::kagen("5", 3), "5");
}

TEST_F(StrValueLog, HairetuStrKeisan) {
  log.clear();
  EXPECT_EQ(str::hairetu_str_keisan("1＿2＿3", 1, "9", "＿"), "1＿9＿3");
  EXPECT_EQ(str::hairetu_str_keisan("1,2,3", 0, "9", ","), "9＿2＿3");  // joined with "＿"
  EXPECT_EQ(str::hairetu_str_keisan("1＿2＿3", 2, 4.0f, "＿", 1), "1＿2＿7");
  EXPECT_TRUE(log.lines().empty());
  for (int iti : {3, 7, -1, -5}) {  // past the end, and before the first item
    log.clear();
    EXPECT_EQ(str::hairetu_str_keisan("1＿2＿3", iti, "9", "＿"), "1＿2＿3") << iti;
    EXPECT_EQ(str::hairetu_str_keisan("1＿2＿3", iti, 1.0f, "＿", 1), "1＿2＿3") << iti;
    ASSERT_EQ(lines(), 2u);
    EXPECT_TRUE(message(0, "データ位置エラー"));
    EXPECT_FALSE(error(0));
  }
}

TEST(StrValue, TaggedRecordsRoundTrip) {
  str::mozi_data_keisan_ans a;
  a.set_titile("a");
  EXPECT_EQ(a.get_titile(), "#a@");
  EXPECT_EQ(a.title_true, "a");
  a.data_list = {"1", "2"};
  std::string text = str::mozi_data_set("", a);
  EXPECT_EQ(text, "#a@1_2#");

  str::mozi_data_keisan_ans b;
  b.set_titile("b");
  b.data_list = {"3"};
  str::mozi_data_set(&text, b);
  EXPECT_EQ(text, "#a@1_2#b@3#");

  EXPECT_EQ(str::mozi_data_get(text, "a", 3).data_list, (List{"1", "2", ""}));
  EXPECT_EQ(str::mozi_data_get(text, "zz", 2).data_list, (List{"", ""}));
  EXPECT_EQ(text, "#a@1_2#b@3#");  // the by-value form leaves the text alone

  a.data_list = {"9"};
  EXPECT_EQ(str::mozi_data_set(text, a), "#b@3#a@9#");  // rewritten at the end

  std::string cut = text;
  EXPECT_EQ(str::mozi_data_get(&cut, "a", 1).data_list, (List{"1", "2"}));  // never shortened
  EXPECT_EQ(cut, "#b@3#");

  str::mozi_data_keisan_ans untitled;
  EXPECT_EQ(str::mozi_data_set(text, untitled), text);

  auto all = str::mozi_data_get_all("#a@1_2#b@3#a@4#c#");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all.find("a")->data_list, (List{"4"}));  // a later entry replaces the earlier
  EXPECT_EQ(all.find("b")->get_titile(), "#b@");
  EXPECT_EQ(all.find("c")->data_list, (List{"c"}));

  std::string rebuilt;
  str::mozi_data_set_all(rebuilt, all);
  EXPECT_EQ(rebuilt, "#a@4#b@3#c@c#");
  std::string listed;
  str::mozi_data_set_all(listed, std::vector<str::mozi_data_keisan_ans>{b, a});
  EXPECT_EQ(listed, "#b@3#a@9#");
}

TEST_F(StrValueLog, KeisanOfAValueInAnEntry) {
  log.clear();
  EXPECT_EQ(str::mozi_data_keisan_2("", "hp", 2, 5, 1), "#hp@0_0_5");  // no closing "#"
  EXPECT_EQ(str::mozi_data_keisan_2("#hp@1_2#x@3#", "hp", 1, 5, 1), "#x@3##hp@1_7");
  // An entry written without its closing "#" reads back and is rewritten whole.
  EXPECT_EQ(str::mozi_data_keisan_2("#hp@0_0_5", "hp", 2, 1, 1), "##hp@0_0_6");
  EXPECT_EQ(str::mozi_data_get("#x@1#hp@0_0_5", "hp", 3).data_list, (List{"0", "0", "5"}));
  ASSERT_EQ(lines(), 2u);  // the value text of each update, as plain lines
  EXPECT_TRUE(message(0, "1_2"));
  EXPECT_FALSE(error(0));

  log.clear();
  EXPECT_EQ(str::mozi_data_keisan_2("#hp@1#", "hp", -1, 5, 1), "#hp@1#");
  EXPECT_EQ(lines(), 1u);
}

TEST(StrValue, NumberAfterATitleChangesOnlyWhereItWasRead) {
  struct Row {
    std::string text, title;
    float k;
    int code;
    std::string result;
  };
  const std::vector<Row> rows = {
      {"HP5 MP3", "HP", 3, 1, "HP8 MP3"},
      {"MP3", "HP", 3, 1, "MP3HP3"},         // missing: appended
      {"MHP5 HP5", "HP", 3, 1, "MHP8 HP5"},  // only the occurrence read, not every «HP5»
      {"HP5.0 MP3", "HP", 1, 1, "HP6 MP3"},  // digits other than the plain text of the value
      {"HP1,200x", "HP", 1, 1, "HP1201x"},
      {"HP5,MP3", "HP", 2, 2, "HP10,MP3"},  // a trailing "," is no digit
      {"HP-2_", "HP", 1, 1, "HP-1_"},
      {"HPx", "HP", 4, 9, "HP4x"},  // nothing read: the value goes in after the title
  };
  for (const Row& r : rows) {
    EXPECT_EQ(str::mozi_data_keisan_one(r.text, r.title, r.k, r.code), r.result) << r.text;
  }
  EXPECT_EQ(str::old_mozi_datas("＆＆HP＄5.0＆＆MHP＄5", "HP", 2, 2), "＆＆HP＄10＆＆MHP＄5");
  EXPECT_EQ(str::old_mozi_datas("x", "HP", 2, 1), "x＆＆HP＄2");
  EXPECT_FLOAT_EQ(str::old_mozi_datas_get("a＆＆HP＄12.5b", "HP"), 12.5f);
  EXPECT_FLOAT_EQ(str::old_mozi_datas_get("HP5", "HP"), 0);
}

}  // namespace
