// Icon references to picture paths, and inline icon markers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/str.hpp"

using namespace grotto;

namespace {

const std::string kBase = "asset/pic/icons/";

TEST(StrIcon, IconPathTable) {
  struct Row {
    std::string ref, path;
  };
  const std::vector<Row> rows = {
      {"剣’赤", kBase + "type2/color04/icon-c04-001"},
      {"盾’青", kBase + "type2/color06/icon-c06-004"},
      {"盾’青”", kBase + "color06/icon-c06-004"},        // no type folder
      {"盾’白”", kBase + "type2/color00/icon-c00-004"},  // white keeps it
      {"山’赤", kBase + "type2/color04/icon-c04-020"},
      {"未知’赤", kBase + "type2/color04/icon-c04-020"},  // unknown shape: 山
      {"枠’金", kBase + "type2/color01/icon-c01"},
      {"剣”’赤", kBase + "color02/icon-c02-001"},  // "’" after "”": colour 2
      {"ダイア’黒", kBase + "type2/color08/icon-c08-090"},
      {"宝石丸’銀", kBase + "type2/color02/icon-c02-009"},
      {"宝石かくかく’銅", kBase + "type2/color03/icon-c03-010"},
      {"ハート’紫", kBase + "type2/color05/icon-c05-089"},
      {"剣’緑", kBase + "type2/color07/icon-c07-001"},
      {"asset/pic/plain", "asset/pic/plain"},  // no icon reference
  };
  for (const Row& r : rows) EXPECT_EQ(str::icon_path(r.ref), r.path) << r.ref;
}

TEST(StrIcon, InlineMarkers) {
  std::string t = "a＜P剣’赤P＞b<P盾’青P>c";
  str::icon_path_str(t, 1);
  EXPECT_EQ(t, "a" + kBase + "type2/color04/icon-c04-001b" + kBase + "type2/color06/icon-c06-004c");

  std::string ascii_only = "a<P剣’赤P>b";
  str::icon_path_str(ascii_only, 1);  // no "＜": untouched
  EXPECT_EQ(ascii_only, "a<P剣’赤P>b");

  std::string first = "剣’赤P＞x＜P盾’青";
  str::icon_path_str(first, 0);  // the first piece is read as a marker too
  EXPECT_EQ(first, kBase + "type2/color04/icon-c04-001x" + kBase + "type2/color06/icon-c06-004");
}

}  // namespace
