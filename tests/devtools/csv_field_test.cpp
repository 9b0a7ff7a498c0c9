// One CSV field: plain text as it is, quotes doubled, separators and line breaks kept inside
// quotes, and the form that quotes every cell.

#include <gtest/gtest.h>

#include "devtools/csv_field.hpp"

namespace grotto {
namespace {

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
  struct Row {
    const char* text;
    const char* field;
    const char* always;
  };
  const Row rows[] = {
      {"plain テキスト", "plain テキスト", "\"plain テキスト\""},
      {"", "", "\"\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\"", "\"say \"\"hi\"\"\""},
      {"a,b", "\"a,b\"", "\"a,b\""},
      {"one\ntwo", "\"one\ntwo\"", "\"one\ntwo\""},
      {"one\r\ntwo", "\"one\r\ntwo\"", "\"one\r\ntwo\""},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(csv_field(r.text), r.field) << r.text;
    EXPECT_EQ(csv_field(r.text, true), r.always) << r.text;
  }
}

}  // namespace
}  // namespace grotto
