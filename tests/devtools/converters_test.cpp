// The converters by name: the names of this build, and fields set from text (numbers, texts,
// lists, nested fields) with the errors that name the field or the value.

#include <gtest/gtest.h>

#include "devtools/converters.hpp"
#include "tests/devtools/converter_fixture.hpp"

namespace grotto {
namespace {

class Converters : public testing::ConverterFixture {};

TEST_F(Converters, AreFoundByName) {
  ASSERT_NE(converters::find("main-text"), nullptr);
  ASSERT_NE(converters::find("voice-actor"), nullptr);
  ASSERT_NE(converters::find("voice-fill"), nullptr);
  ASSERT_NE(converters::find("reverse"), nullptr);
  ASSERT_NE(converters::find("compositions"), nullptr);
  ASSERT_NE(converters::find("captures"), nullptr);
  ASSERT_NE(converters::find("battle-lines"), nullptr);
  EXPECT_EQ(converters::find("nothing"), nullptr);
  // The seven names above are the whole registry, so adding or removing a converter fails here.
  EXPECT_EQ(converters::all().size(), 7u);
}

TEST_F(Converters, FieldsAreSetFromTextAndTheRunUsesThem) {
  // In a cell ＆改行＆ stands for a line feed, so row 一 holds a name line, a text line and the text
  // hi.
  table("表", "#<#表#>#\n名義,本文\n一,＄名前＿A＆改行＆＄文章＆改行＆hi\n");
  auto conv = converters::find("reverse")->make();
  std::string error;
  // A dot reaches into a nested struct, as in db_settei.DB_name. DB_MODE_FLAG 1 turns the run to
  // the table, and the folder and table name set here come back in the path mine/DB_表.csv.
  for (auto [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
           {"DB_MODE_FLAG", "1"},
           {"word_su_keisan", "2"},
           {"syuturyoku_flade", "./mine/"},
           {"db_settei.DB_name", "表"},
           {"db_settei.DB_koumokumei", "本文"}}) {
    EXPECT_TRUE(converters::set_field(*conv, name, value, &error)) << name << ": " << error;
  }
  conv->zikkou();
  EXPECT_EQ(output("mine/DB_表.csv"), "A：\nhi\n\n\n");
}

TEST_F(Converters, ListsAreCommaSeparatedAndTheLastSetWins) {
  auto conv = converters::find("main-text")->make();
  data_file("読み込みテキスト/x.txt", "A：\nhi");
  data_file("読み込みテキスト/y.txt", "B：\nyo");
  std::string error;
  ASSERT_TRUE(converters::set_field(*conv, "file_list", "nothing,else", &error)) << error;
  // This set replaces the first list; x and y are converted below because they are now the
  // entries.
  ASSERT_TRUE(converters::set_field(*conv, "file_list", "x,y", &error)) << error;
  conv->zikkou();
  EXPECT_TRUE(exists("Z0メイン文章/x.txt"));
  EXPECT_TRUE(exists("Z0メイン文章/y.txt"));
  EXPECT_FALSE(exists("Z0メイン文章/nothing.txt"));
}

TEST_F(Converters, AnUnknownFieldOrAValueOfTheWrongTypeIsRefused) {
  auto conv = converters::find("reverse")->make();
  struct Row {
    const char* name;
    const char* value;
    const char* error;
  };
  // A number must fill its whole text: an empty value is not taken as 0, and 1.5 is not cut to 1.
  // A struct such as db_settei is no field by itself; its members are reached with the dot.
  const Row rows[] = {
      {"nothing", "1", "no field \"nothing\""},
      {"name_renban", "1", "no field \"name_renban\""},
      {"DB_MODE_FLAG", "yes", "field \"DB_MODE_FLAG\" needs a whole number, not \"yes\""},
      {"DB_MODE_FLAG", "", "field \"DB_MODE_FLAG\" needs a whole number, not \"\""},
      {"DB_MODE_FLAG", "1.5", "field \"DB_MODE_FLAG\" needs a whole number, not \"1.5\""},
      {"db_settei", "x", "no field \"db_settei\""},
  };
  for (const Row& r : rows) {
    std::string error;
    EXPECT_FALSE(converters::set_field(*conv, r.name, r.value, &error)) << r.name;
    EXPECT_EQ(error, r.error);
  }
  std::string error;
  // The temporary converter lives until the end of this full expression, so the reference stays
  // valid during the call.
  EXPECT_FALSE(converters::set_field(*converters::find("main-text")->make(), "yomikomi_floder_path",
                                     "x", &error));  // a constant
  // A minus sign is accepted, and the refusals above leave the converter usable.
  EXPECT_TRUE(converters::set_field(*conv, "DB_MODE_FLAG", "-2", &error)) << error;
}

}  // namespace
}  // namespace grotto
