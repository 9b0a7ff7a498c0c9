// The escape table of the save and table formats: escaping, and the left-to-right unescaping
// that gives back every text the escaping wrote.

#include <gtest/gtest.h>

#include "core/file_cont.hpp"

namespace grotto::file_cont {
namespace {

class EscapeRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override { escape_data_set(); }
};

TEST_F(EscapeRoundTrip, EscapesAndReadsBack) {
  struct Case {
    std::string text;
    std::string escaped;
  };
  for (const Case& c : {
           Case{"＆", "＆あんぅ＆"},
           Case{"％", "＆ぱぁ＆"},
           Case{"＠", "＆あっと＆"},
           Case{"＃", "＆シャープ＆"},
           Case{",", "＆カンマ＆"},
           Case{"\n", "＆改行＆"},
           Case{"「", "＆前カッコ＆"},
           Case{"」", "＆後カッコ＆"},
           Case{"a,b\nc", "a＆カンマ＆b＆改行＆c"},
           Case{"\r\n", "\r＆改行＆"},  // the "\n" entry comes first; the "\r" stays
           Case{"＆ぱぁ＆", "＆あんぅ＆ぱぁ＆あんぅ＆"},
           Case{"＆あんぅ＆", "＆あんぅ＆あんぅ＆あんぅ＆"},
           Case{"x＆＆y", "x＆あんぅ＆＆あんぅ＆y"},
           Case{"plain かな", "plain かな"},
           Case{"", ""},
       }) {
    EXPECT_EQ(taihi(c.text), c.escaped) << c.text;
    EXPECT_EQ(taihiki_modosi(c.escaped), c.text) << c.escaped;
  }
}

TEST_F(EscapeRoundTrip, HandWrittenEscapesAndLoneSignsRead) {
  struct Case {
    std::string written;
    std::string read;
  };
  for (const Case& c : {
           Case{"＆ぱぁ＆", "％"},
           Case{"a＆カンマ＆b＆改行＆c", "a,b\nc"},
           Case{"＆", "＆"},
           Case{"a＆b", "a＆b"},
           Case{"＆不明＆", "＆不明＆"},
           Case{"＆＆ぱぁ＆", "＆％"},
           Case{"＆ぱぁ", "＆ぱぁ"},
       }) {
    EXPECT_EQ(taihiki_modosi(c.written), c.read) << c.written;
  }
}

TEST_F(EscapeRoundTrip, TableIsFilledOnce) {
  escape_data_set();
  EXPECT_EQ(dic_escape.size(), 9u);
  EXPECT_EQ(dic_escape.keys().front(), "＆");
}

}  // namespace
}  // namespace grotto::file_cont
