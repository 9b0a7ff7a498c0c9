// The settings file format and its errors, which never show a value.

#include <gtest/gtest.h>

#include "platform/files/settings_file.hpp"

namespace grotto::platform {
namespace {

TEST(SettingsFile, ReadsKeysValuesAndSkipsComments) {
  // The text opens with a UTF-8 byte order mark; if it were kept, the first line would not begin
  // with # and would not pass as a comment. The spaces around the value and the carriage return
  // are dropped, while the space inside "abc def" stays.
  auto file = SettingsFile::parse(
      "\xEF\xBB\xBF# a comment\n; another\n\n  cipher_key =  abc def \r\nempty=\n", "g.ini");
  EXPECT_EQ(file.get("cipher_key"), "abc def");
  // A key with nothing after the equals sign is present with an empty value, unlike a missing key,
  // which gives nullopt.
  EXPECT_EQ(file.get("empty"), "");
  EXPECT_EQ(file.get("missing"), std::nullopt);
}

TEST(SettingsFile, ErrorsNameLineAndKeyButNoValue) {
  struct Case {
    std::string_view text;
    std::string expect;
  };
  // In turn: a line without an equals sign, a line without a key, and a key given twice, even with
  // equal values.
  for (const Case& c :
       {Case{"a = 1\nsecret_value_only\n", "line 2"}, Case{"= secret_value\n", "line 1"},
        Case{"k = secret_value\nk = secret_value\n", "setting k is given twice"}}) {
    try {
      SettingsFile::parse(c.text, "g.ini");
      ADD_FAILURE() << c.text << ": no exception";
    } catch (const SettingsError& e) {
      std::string message = e.what();
      EXPECT_NE(message.find(c.expect), std::string::npos) << message;
      EXPECT_NE(message.find("g.ini"), std::string::npos) << message;
      EXPECT_EQ(message.find("secret_value"), std::string::npos) << message;
    }
  }
  EXPECT_THROW(SettingsFile::load("/nonexistent/grotto.ini"), SettingsError);
}

}  // namespace
}  // namespace grotto::platform

namespace grotto::platform {
namespace {

TEST(SettingsFile, RequiredSettingsFollowTheirRules) {
  using Rule = SettingsFile::Rule;
  // sign has 16 characters and upper has 19, so they can fail only by a character that is not
  // allowed; short and long fail by their length, 4 and 20.
  auto file = SettingsFile::parse(
      "key = Ab3456789012345Z\nshort = Ab34\nsign = Ab345678901234-Z\n"
      "password = abc_defghijklmnopqr\nupper = Abc_defghijklmnopqr\nlong = abc_defghijklmnopqrs\n",
      "g.ini");
  EXPECT_EQ(file.require("key", Rule::letters_or_digits_16), "Ab3456789012345Z");
  EXPECT_EQ(file.require("password", Rule::password_19), "abc_defghijklmnopqr");
  struct Case {
    const char* key;
    Rule rule;
    std::string expect;
  };
  for (const Case& c : {Case{"missing", Rule::letters_or_digits_16, "missing in g.ini is missing"},
                        Case{"short", Rule::letters_or_digits_16, "short in g.ini must be 16"},
                        Case{"sign", Rule::letters_or_digits_16, "sign in g.ini must be 16"},
                        Case{"upper", Rule::password_19, "upper in g.ini must be 19"},
                        Case{"long", Rule::password_19, "long in g.ini must be 19"},
                        Case{"key", Rule::password_19, "key in g.ini must be 19"}}) {
    try {
      file.require(c.key, c.rule);
      ADD_FAILURE() << c.key << ": no exception";
    } catch (const SettingsError& e) {
      std::string message = e.what();
      EXPECT_NE(message.find(c.expect), std::string::npos) << message;
      // Each refused value begins with one of these pieces, so a message quoting only the start of
      // a value, such as its first seven characters, is caught too.
      for (auto value : {"Ab34", "Abc_def", "abc_def", "Ab3456"}) {
        EXPECT_EQ(message.find(value), std::string::npos) << message;
      }
    }
  }
}

}  // namespace
}  // namespace grotto::platform
