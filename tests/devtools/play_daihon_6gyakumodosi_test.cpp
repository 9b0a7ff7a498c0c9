// The reverse converter: one block back into its paragraph (speaker, text, script text, scene
// calls), whole scenes into files (also empty ones, the main text's output back to its dialogue),
// the ".csv" name and the table mode.

#include <gtest/gtest.h>

#include "devtools/play_daihon_0bunsyou.hpp"
#include "devtools/play_daihon_6gyakumodosi.hpp"
#include "tests/devtools/converter_fixture.hpp"

namespace grotto {
namespace {

// syori turns one block into a paragraph without touching files; zikkou loads whole scenes or a
// table and writes the joined paragraphs. Each test has a fresh conv, so a mode set in one does
// not reach the next.
class Reverse : public testing::ConverterFixture {
 protected:
  play_daihon_6gyakumodosi conv;
};

TEST_F(Reverse, OneBlockGivesItsParagraph) {
  struct Row {
    const char* what;
    std::string block;
    // What syori returns, without the three line feeds that zikkou puts behind each paragraph that
    // is not empty.
    std::string paragraph;
  };
  const Row rows[] = {
      {"speaker and two lines", "\n＄名前＿A\n＄文章\nHello\nthere\n\n", "A：\nHello\nthere"},
      {"no speaker: the bare text", "\n＄文章\nHello\n", "Hello"},
      {"an empty speaker: the bare text", "＄名前＿\n＄文章\nHello\n", "Hello"},
      {"the first name and the first text count",
       "＄名前＿A\n＄名前＿B\n＄文章\none\n＄文章\ntwo\n", "A：\none"},
      {"the script text wins after the text", "＄名前＿A\n＄文章\nshown\n＄台本文字\nread\n",
       "A：\nread"},
      {"the script text wins before the text", "＄名前＿A\n＄台本文字\nread\n＄文章\nshown\n",
       "A：\nread"},
      {"an empty script text does not", "＄名前＿A\n＄台本文字\n\n＄文章\nshown\n", "A：\nshown"},
      {"a display name does not replace the name", "＄名前＿A\n＄台本表示名前＿Z\n＄文章\nhi\n",
       "A：\nhi"},
      {"a block of staging only gives nothing", "\n＄背景＿room\n＄BGM＿曲\n＄ウェイト\n", ""},
      {"a scene call is its own command line", "\n＄シーン呼び出し＿sub＿start\n",
       "＄シーン呼び出し＿sub＿start\n"},
      {"a scene move too, the rest unread", "＄シーン移動＿next\n＄名前＿A\n＄文章\nhi\n",
       "＄シーン移動＿next\n"},
  };
  // One conv serves all rows, so they also show that no speaker is carried over: the second row
  // gives "Hello" without the "A：" of the first.
  for (const Row& r : rows) EXPECT_EQ(conv.syori(r.block), r.paragraph) << r.what;
  EXPECT_EQ(logged("文字：\n＄名前＿A\n＄文章\nHello"), 1u);
}

TEST_F(Reverse, TheMainTextsOutputComesBackAsItsDialogue) {
  play_daihon_0bunsyou main_text;
  scene("example", main_text.syori(fixture("main_text_example.txt")));
  conv.file_list = {"example"};
  conv.zikkou();
  EXPECT_EQ(output("Z6逆戻し/example.txt"), "A：\nHello\nthere\n\n\n");
  EXPECT_EQ(logged("出力(./Z6逆戻し/example.txt):"), 1u);
}

// The last part has no ＊＊＊＊ around the scene call, yet gives three paragraphs, so the scene is
// also cut before and after the call. Without the second cut "third" would be lost, as syori stops
// reading at a call. The call's paragraph ends in a line feed of its own, which makes four in a
// row.
TEST_F(Reverse, AScriptBecomesOneParagraphPerSpokenBlockAndSceneCall) {
  scene("route",
        "// a comment\n＄BGM＿曲\n＊＊syoki＊＊\n＄背景＿room\n＄名前＿A\n＄文章\nfirst\n＊＊＊＊\n"
        "＄背景＿street\n＊＊＊＊\n＄文章\nsecond\n＄シーン呼び出し＿sub\n＄名前＿B\n＄文章\nthird"
        "\n");
  conv.file_list = {"asset/text/route"};
  conv.zikkou();
  EXPECT_EQ(output("Z6逆戻し/route.txt"),
            "A：\nfirst\n\n\nsecond\n\n\n＄シーン呼び出し＿sub\n\n\n\nB：\nthird\n\n\n");
}

// An empty paragraph gets no separator either, so two blocks of staging give an empty text and not
// six line feeds.
TEST_F(Reverse, AFileWithoutSpokenBlocksIsStillWrittenEmpty) {
  scene("staging", "＄背景＿room\n＊＊＊＊\n＄ウェイト\n");
  scene("blank", "");
  conv.file_list = {"staging", "blank"};
  conv.zikkou();
  ASSERT_TRUE(exists("Z6逆戻し/staging.txt"));
  EXPECT_EQ(output("Z6逆戻し/staging.txt"), "");
  EXPECT_EQ(output("Z6逆戻し/blank.txt"), "");
}

// A missing scene does not end the run: the next entry is still converted.
TEST_F(Reverse, AMissingSceneIsLoggedByTheLoaderAndNothingIsWritten) {
  scene("there", "＄文章\nhi\n");
  conv.file_list = {"not_there", "there"};
  conv.zikkou();
  EXPECT_EQ(logged("シーン呼び出し先がない！：asset/text/not_there.txt"), 1u);
  EXPECT_FALSE(exists("Z6逆戻し/not_there.txt"));
  EXPECT_EQ(output("Z6逆戻し/there.txt"), "hi\n\n\n");
}

TEST_F(Reverse, WordCountModeWritesACsvNameWithoutPrologue) {
  scene("a", "＄名前＿A\n＄文章\nhi\n");
  conv.file_list = {"a"};
  // Changes the extension here, not the layout: the text has no cells or quotes.
  conv.word_su_keisan = 1;
  conv.zikkou();
  EXPECT_EQ(output("Z6逆戻し/a.csv"), "A：\nhi\n\n\n");
  EXPECT_FALSE(exists("Z6逆戻し/a.txt"));
}

// ＆改行＆ in a cell stands for a line feed and ＊＊＊＊ cuts it into blocks, so two rows give three
// paragraphs. The prologue is written once, in front of them.
TEST_F(Reverse, TableModeConvertsEveryScriptCellIntoOneFile) {
  table("adv呼び出し",
        "#<#ADV呼び出し#>#\n名義,表示文字\n"
        "一,＄名前＿A＆改行＆＄文章＆改行＆one\n"
        "二,＄文章＆改行＆two＆改行＆＊＊＊＊＆改行＆＄名前＿B＆改行＆＄文章＆改行＆three\n");
  // With the flag set the table replaces file_list, and the output is named DB_ plus the table's
  // name.
  conv.DB_MODE_FLAG = 1;
  conv.word_charawake_str = "prologue";
  conv.file_list = {"ignored"};
  conv.zikkou();
  // The test never sets this name; the run fills in the default.
  EXPECT_EQ(conv.db_settei.DB_name, "ADV呼び出し");
  EXPECT_EQ(output("Z6逆戻し/DB_ADV呼び出し.txt"),
            "prologue\nA：\none\n\n\ntwo\n\n\nB：\nthree\n\n\n");
  EXPECT_FALSE(exists("Z6逆戻し/ignored.txt"));
}

}  // namespace
}  // namespace grotto
