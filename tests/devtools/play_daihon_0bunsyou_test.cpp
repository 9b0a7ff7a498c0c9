// The main-text converter: the example of three lines into its script (LF and CR LF files), the
// conversion table of one text, the speakers in the head, the input paths, a missing file and
// entries that would leave the data folder.

#include <gtest/gtest.h>

#include "devtools/play_daihon_0bunsyou.hpp"
#include "tests/devtools/converter_fixture.hpp"

namespace grotto {
namespace {

// The blocks of a script without the head: what follows "＊＊syoki＊＊\n\n".
std::string blocks_of(const std::string& script) {
  // The two line feeds belong to the mark, so the result starts right at the first block. A script
  // without the mark comes back whole, and a failed comparison then shows all of it.
  const std::string mark = "＊＊syoki＊＊\n\n";
  std::size_t at = script.find(mark);
  return at == std::string::npos ? script : script.substr(at + mark.size());
}

// One spoken block as the default template writes it.
std::string spoken(const std::string& name, const std::string& setumei, const std::string& text) {
  // setumei has to bring its own closing line feed, while text gets one here. An empty name still
  // gives a complete block, since chunks without a speaker are written with an empty name line.
  return "\n\n＊＊＊＊\n＄名前＿" + name + "\n＄音声＿\n＄台本表示名前＿\n＄台本説明\n" + setumei +
         "\n＄台本文字\n\n＄文章\n" + text + "\n";
}

class MainText : public testing::ConverterFixture {
 protected:
  play_daihon_0bunsyou conv;
};

TEST_F(MainText, TheExampleBecomesItsScriptFromLfAndCrLfFiles) {
  data_file("読み込みテキスト/x.txt", fixture("main_text_example.txt"));
  data_file("読み込みテキスト/y.txt", fixture("main_text_example_crlf.txt"));
  // An entry may carry .txt or not: x and y.txt are both written with a single .txt.
  conv.file_list = {"x", "y.txt"};
  conv.zikkou();
  const std::string expected = fixture("main_text_example_script.txt");
  EXPECT_EQ(output("Z0メイン文章/x.txt"), expected);
  EXPECT_EQ(output("Z0メイン文章/y.txt"), expected);
  EXPECT_EQ(logged("ふぁいるよみこみかいぢ"), 1u);
  EXPECT_EQ(logged("file:./読み込みテキスト/x.txt"), 1u);
  EXPECT_EQ(logged("出力(./Z0メイン文章/x.txt):"), 1u);
}

TEST_F(MainText, ConvertsEachKindOfText) {
  struct Row {
    const char* what;
    std::string input;
    std::string blocks;
  };
  // A colon names a speaker when a line feed and text follow it, so a：b：c is cut after its first
  // colon into two plain chunks. In <a>b<c>d the bracketed parts go to the direction, one per
  // line, and the rest joins to bd.
  const Row rows[] = {
      {"two colons in one line give two chunks without speaker", "a：b：c",
       spoken("", "", "a：") + spoken("", "", "b：c")},
      {"a half-width colon after a name", "A:\nhi", spoken("A", "", "hi")},
      {"a chunk with a command is passed through without its speaker line",
       "A：\n＄背景＿room\nhi\n\nB：\nyo",
       "\n\n＊＊＊＊\n＄背景＿room\nhi\n" + spoken("B", "", "yo")},
      {"stage directions between angle brackets", "A：\n<a>b<c>d", spoken("A", "a\nc\n", "bd")},
      {"four line feeds are one empty line", "A：\none\n\n\n\ntwo",
       spoken("A", "", "one") + spoken("", "", "two")},
      {"CR LF line ends", "A：\r\nhi\r\n\r\nB：\r\nyo",
       spoken("A", "", "hi") + spoken("B", "", "yo")},
      {"a lone CR stays", "A：\nhi\rthere", spoken("A", "", "hi\rthere")},
      {"a lone colon line is a chunk of an empty speaker", "：\nhi", spoken("", "", "hi")},
      {"an empty text gives the head only", "", ""},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(blocks_of(conv.syori(r.input)), r.blocks) << r.what;
  }
}

TEST_F(MainText, TheHeadListsEverySpeakerOnceInOrderOfFirstAppearance) {
  // Four chunks spoken by B, A, B and nobody give three list entries. The head puts the fixed
  // lines 音声フォルダ and ナレート before them, and the empty name leaves a bare colon line.
  std::string script = conv.syori("B：\none\n\nA：\ntwo\n\nB：\nthree\n\nplain");
  EXPECT_EQ(script.substr(0, script.find("＊＊syoki＊＊")),
            "\n\n音声フォルダ：\nナレート：\nB：\nA：\n：\n\n\n");
  EXPECT_EQ(conv.name_list, (std::vector<std::string>{"B", "A", ""}));
  // A passed-through chunk's speaker is not listed; the list is renewed for every text.
  conv.syori("C：\n＄BGM＿曲");
  EXPECT_TRUE(conv.name_list.empty());
}

TEST_F(MainText, AMissingFileIsLoggedAndTheRunGoesOn) {
  data_file("読み込みテキスト/b.txt", "B：\nyo");
  data_file("読み込みテキスト/empty.txt", "");
  // The missing entry stands first, so the output of b proves that the run went on past it.
  conv.file_list = {"missing", "b", "empty"};
  conv.zikkou();
  EXPECT_EQ(logged("読み込めませんでした"), 1u);
  EXPECT_FALSE(exists("Z0メイン文章/missing.txt"));
  EXPECT_EQ(blocks_of(output("Z0メイン文章/b.txt")), spoken("B", "", "yo"));
  // An empty file, unlike a missing one, is still written, with the head alone.
  EXPECT_EQ(output("Z0メイン文章/empty.txt"), conv.syori(""));
}

TEST_F(MainText, AnEntryThatLeavesTheDataFolderIsRefusedAndNothingOutsideIsRead) {
  data_file("../MainText_outside.txt", "O：\nsecret");  // beside the data folder
  data_file("読み込みテキスト/b.txt", "B：\nyo");
  // Two steps up from 読み込みテキスト reach the file beside the data folder. An entry with asset starts
  // at the data folder itself, where asset/../.. leads to the same place. The good entry b comes
  // last and must still be converted.
  conv.file_list = {"../../MainText_outside", "/abs/x", "asset/../../MainText_outside", "b"};
  conv.zikkou();
  for (const char* entry : {"../../MainText_outside", "/abs/x", "asset/../../MainText_outside"}) {
    EXPECT_EQ(logged(std::string("データフォルダの外は読み込みません;") + entry), 1u) << entry;
  }
  // A refused read is counted here too. The counter is shared and the fixture sets it to 0, so 3
  // stands for the three refused entries.
  EXPECT_EQ(play_daihon::failed_writes, 3);
  EXPECT_EQ(logged("secret"), 0u);
  EXPECT_FALSE(exists("Z0メイン文章/MainText_outside.txt"));
  EXPECT_EQ(blocks_of(output("Z0メイン文章/b.txt")), spoken("B", "", "yo"));
}

TEST_F(MainText, AnEntryHoldingAssetIsReadUnderTheLocalDataFolderAsItStands) {
  data_file("asset/mine/c.txt", "C：\nhey");
  // The .txt is added here as well, but the input folder is not put in front, and the output keeps
  // just the last part of the path, c.txt.
  conv.file_list = {"asset/mine/c"};
  conv.zikkou();
  EXPECT_EQ(logged("file:asset/mine/c.txt"), 1u);
  EXPECT_EQ(blocks_of(output("Z0メイン文章/c.txt")), spoken("C", "", "hey"));
}

}  // namespace
}  // namespace grotto
