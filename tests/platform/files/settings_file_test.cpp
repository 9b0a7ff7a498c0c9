// The settings file format and its errors, which never show a value.

#include <gtest/gtest.h>

#include "platform/files/settings_file.hpp"

namespace grotto::platform {
namespace {

TEST(SettingsFile, ReadsKeysValuesAndSkipsComments) {
  auto file = SettingsFile::parse(
      "\xEF\xBB\xBF# a comment\n; another\n\n  cipher_key =  abc def \r\nempty=\n", "g.ini");
  EXPECT_EQ(file.get("cipher_key"), "abc def");
  EXPECT_EQ(file.get("empty"), "");
  EXPECT_EQ(file.get("missing"), std::nullopt);
}

TEST(SettingsFile, ErrorsNameLineAndKeyButNoValue) {
  struct Case {
    std::string_view text;
    std::string expect;
  };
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
