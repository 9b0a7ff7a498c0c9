// The composition list: the example row, the table order with a freed place reused, the commands
// that mark a change (and those that do not), defaults left out of the pieces, one row for a
// composition met in two files, the number reading, and a quote in a path doubled in the list.

#include <gtest/gtest.h>

#include "data/save_adv.hpp"
#include "devtools/play_daihon_4sasie.hpp"
#include "tests/devtools/converter_fixture.hpp"

namespace grotto {
namespace {

class Compositions : public testing::ConverterFixture {
 protected:
  std::string run(std::vector<std::string> files) {
    conv.file_list = std::move(files);
    conv.zikkou();
    return output("Z4閲覧室用/閲覧室用.csv");
  }
  play_daihon_4sasie conv;
};

TEST_F(Compositions, TheExampleRow) {
  scene("001", "＄背景＿bg01\n＄文章\nhi\n");
  EXPECT_EQ(run({"001"}), "\n001_0,\"0＆asset/pic/picture/bg01＠座標＄640_360\"");
  EXPECT_EQ(logged("出力(./Z4閲覧室用/閲覧室用.csv)"), 1u);
}

TEST_F(Compositions, TableOrderPutsANumberEnteredAfterADeleteInTheFreedPlace) {
  scene("s",
        "＄背景＿a\n＄背景対象＿1\n＄背景＿b\n＄背景対象＿2\n＄背景＿c\n＄文章\none\n＊＊＊＊\n"
        "＄背景削除\n＄背景対象＿5\n＄背景＿d\n＄ウェイト\n＊＊＊＊\n"
        "＄背景対象＿1\n＄背景削除\n＄背景対象＿1\n＄背景＿e\n＄ウェイトエフェクト\n");
  const std::string c = "＠座標＄640_360";
  const std::string p = "asset/pic/picture/";
  EXPECT_EQ(run({"s"}), "\ns_0,\"0＆" + p + "a" + c + "＠＠1＆" + p + "b" + c + "＠＠2＆" + p +
                            "c" + c + "\"" +  //
                            "\ns_1,\"5＆" + p + "d" + c + "＠＠1＆" + p + "b" + c + "＠＠2＆" +
                            p + "c" + c + "\"" +  //
                            "\ns_2,\"5＆" + p + "d" + c + "＠＠1＆" + p + "e" + c + "＠＠2＆" +
                            p + "c" + c + "\"");
}

TEST_F(Compositions, OnlyChangesRecordAndAttributesAreWrittenWhenNotDefault) {
  struct Row {
    const char* commands;  // after "＄背景＿x\n＄文章\n.\n＊＊＊＊\n", before a text
    const char* second;    // the second row's attributes ("EMPTY": no background), null: no row
  };
  const std::string x = "0＆asset/pic/picture/x";
  const Row rows[] = {
      {"＄背景ピボット＿1\n", "＠ピボット＄1＠座標＄640_360"},
      // without record: no change and no flag, so the last text records nothing more
      {"＄背景削除\n＄文章\n.\n＊＊＊＊\n＄背景ピボット＿1\n", "EMPTY"},
      {"＄背景対象＿0\n", nullptr},   // the flag alone: the composition is listed already
      {"＄背景フォルダ＿other\n", nullptr},  // does not mark a change in this class
      {"＄背景移動＿0_0\n", ""},             // no attribute
      {"＄背景移動＿-1.5_2\n", "＠座標＄-1.5_2"},
      {"＄背景サイズ＿50\n", "＠座標＄640_360＠サイズ＄50_0"},
      {"＄背景透明度＿x\n", "＠座標＄640_360＠透明度＄0"},  // a number that does not read is 0
      {"＄背景カラー＿1_2\n", "＠座標＄640_360＠カラー＄1_2"},
      {"＄背景削除\n", "EMPTY"},
      {"＄背景全部削除\n", "EMPTY"},
      {"＄エフェクト＿x\n＄背景移動＿x_y\n", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.commands);
    play_daihon_4sasie fresh;
    conv = fresh;
    scene("s", std::string("＄背景＿x\n＄文章\n.\n＊＊＊＊\n") + r.commands + "＄文章\n.\n");
    const std::string want = "\ns_0,\"" + x + "＠座標＄640_360\"";
    if (!r.second) {
      EXPECT_EQ(run({"s"}), want);
    } else if (std::string(r.second) == "EMPTY") {
      EXPECT_EQ(run({"s"}), want + "\ns_1,\"\"");
    } else {
      EXPECT_EQ(run({"s"}), want + "\ns_1,\"" + x + r.second + "\"");
    }
  }
}

TEST_F(Compositions, FolderDotsOneRowPerCompositionAcrossFilesAndADoubledQuote) {
  scene("one", "＄文章\nnothing yet\n＊＊＊＊\n＄背景フォルダ＿my.pics\n＄背景＿bg\n＄文章\na\n");
  scene("two", "＄背景フォルダ＿my.pics\n＄背景＿bg\n＄文章\na\n＊＊＊＊\n＄背景＿asset/q\"x\n＄文章\nb\n");
  EXPECT_EQ(run({"one", "two", "missing"}),
            "\none_0,\"0＆my＠座標＄640_360\"\ntwo_0,\"0＆asset/q\"\"x＠座標＄640_360\"");
  EXPECT_EQ(logged("シーン呼び出し先がない！"), 1u);
}

TEST(SasieNumbers, ReadFromTheStartOfAnArgument) {
  struct Row {
    const char* text;
    float a, b;
  };
  const Row rows[] = {{"640_360", 640, 360}, {"-1.5_-2", -1.5f, -2}, {"x_y", 0, 0},
                      {"7", 7, 0},           {"1,000_5a", 1000, 5},   {"a5_", 0, 0}};
  for (const Row& r : rows) {
    float a = -1, b = -1;
    play_daihon::sasie_suti2(r.text, a, b);
    EXPECT_FLOAT_EQ(a, r.a) << r.text;
    EXPECT_FLOAT_EQ(b, r.b) << r.text;
  }
}

}  // namespace
}  // namespace grotto
