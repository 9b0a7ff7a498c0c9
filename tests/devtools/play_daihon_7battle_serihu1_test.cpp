// The battle-line converter: the example in both outputs, the empty heading numbered in the CSV
// only, the URL column, two "声優共通" rows, a label cell without line feed, the bare-line layout,
// no script for a character without lines, the filter, the missing table, a doubled quote, a CR
// LF table and names that are no file names.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "devtools/play_daihon_7battle_serihu1.hpp"
#include "tests/devtools/converter_fixture.hpp"

namespace grotto {
namespace {

const std::string example =
    "#<#バトルセリフ作成元#>#\n"
    "名前,攻撃,防御,,URL\n"
    "声優共通,first,,,\n"
    "Kai,＊atk＆改行＆Take this!,＊atk,＊atk＆改行＆＜小声＞x＜y＞z＜w,http://a?\"q\"\n"
    "声優共通,shout,calm,,\n"
    "Rin,plain,＊def＆改行＆two＆改行＆lines,,\n"
    "Mute,,,,u\n"
    ",orphan,,,\n";

class BattleLines : public testing::ConverterFixture {
 protected:
  BattleLines() { table("battle", example); }
  // Every file the converter wrote, by name, with its text.
  std::map<std::string, std::string> written() const {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder / "Z7バトル_声優用")) {
      out[e.path().filename().string()] = output("Z7バトル_声優用/" + e.path().filename().string());
    }
    return out;
  }
  play_daihon_7battle_serihu1 conv;
};

TEST_F(BattleLines, ScriptsPerCharacterWithLabelsNumbersAndTheLastCommonDirections) {
  conv.zikkou();
  EXPECT_EQ(output("Z7バトル_声優用/Kai.txt"),
            "(atk000)攻撃:\n<shout>\nTake this!\n\n"
            "(atk001)防御:\n<calm>\n＊atk\n\n");  // a label cell without line feed is its line
  EXPECT_EQ(output("Z7バトル_声優用/Rin.txt"),
            "(000)攻撃:\n<shout>\nplain\n\n(def000)防御:\n<calm>\ntwo\nlines\n\n");
  // Both "声優共通" rows are converted too; the second one's script replaces the first's.
  EXPECT_EQ(output("Z7バトル_声優用/声優共通.txt"),
            "(000)攻撃:\n<shout>\nshout\n\n(001)防御:\n<calm>\ncalm\n\n");
  EXPECT_FALSE(exists("Z7バトル_声優用/Mute.txt"));
  EXPECT_EQ(logged("はんてん！"), 1u);
  EXPECT_EQ(logged("2,1=[Take this!]"), 1u);
  EXPECT_EQ(logged("しゅつりょくしたよー"), 1u);
  EXPECT_EQ(logged("出力("), 0u);
}

TEST_F(BattleLines, BareLinesWithoutDirectionsAndTheFilter) {
  conv.mozi_only = 1;
  conv.chara_sitei_flag = 1;
  conv.kotei_kyara = {"Kai"};
  conv.zikkou();
  EXPECT_EQ(output("Z7バトル_声優用/Kai.txt"), "Take this!\n＊atk\n");
  EXPECT_FALSE(exists("Z7バトル_声優用/Rin.txt"));
  EXPECT_FALSE(exists("Z7バトル_声優用/声優共通.txt"));
}

TEST_F(BattleLines, TheCsvNumbersTheEmptyHeadingKeepsTheUrlAndDoublesQuotes) {
  conv.syururyoku_type = 1;
  conv.zikkou();
  EXPECT_EQ(output("Z7バトル_声優用/バトルセルフ.csv"),
            "＊項目行,＊開始ｘ,\n\n\n"
            "名前,\"声優共通\",\"Kai\",\"声優共通\",\"Rin\",\"Mute\",\n"
            "攻撃,\"/000\",\"/atk/000\",\"/000\",\"/000\",\"\",\n"
            "防御,\"\",\"/atk/001\",\"/001\",\"/def/000\",\"\",\n"
            ",\"\",\"/atk/002\",\"\",\"\",\"\",\n"
            "URL,\"\",\"http://a?\"\"q\"\"\",\"\",\"\",\"u\",\n");
  EXPECT_FALSE(exists("Z7バトル_声優用/Kai.txt"));
  EXPECT_EQ(logged("CSVだすよ"), 1u);
  EXPECT_EQ(logged("CSVしゅつりょくしたよー"), 1u);
}

TEST_F(BattleLines, ADirectionStrippedToTheNextCloseOnly) {
  conv.mozi_only = 1;
  conv.chara_sitei_flag = 1;
  conv.kotei_kyara = {"Kai"};
  table("battle",
        "#<#バトルセリフ作成元#>#\n名前,a\nKai,＜小声＞x＜y＞z＜w＆改行＆v＞\n");
  conv.zikkou();
  EXPECT_EQ(output("Z7バトル_声優用/Kai.txt"), "xz＜w\nv＞\n");
}

TEST_F(BattleLines, ACrLfTableGivesTheFilesOfItsLfCopy) {
  conv.zikkou();
  conv.syururyoku_type = 1;
  conv.zikkou();
  const std::map<std::string, std::string> lf = written();
  std::filesystem::remove_all(folder / "Z7バトル_声優用");

  // CR LF line ends, and an empty CR LF line at the end as an editor leaves it.
  std::string crlf;
  for (char c : example + "\n") {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  table("battle", crlf);
  play_daihon_7battle_serihu1 scripts, references;
  scripts.zikkou();
  references.syururyoku_type = 1;
  references.zikkou();
  EXPECT_EQ(written(), lf);
  for (const auto& [name, text] : written()) {
    EXPECT_EQ(text.find('\r'), std::string::npos) << name;
  }
}

TEST_F(BattleLines, ANameThatIsNoFileNameGetsNoScriptAndCounts) {
  table("battle", "#<#バトルセリフ作成元#>#\n名前,攻撃\n../../x,hi\na/b,hi\n..,hi\nok,hi\n");
  conv.zikkou();
  for (const char* name : {"../../x", "a/b", ".."}) {
    EXPECT_EQ(logged(std::string("ファイル名にできない名前です;") + name + ":<<<"), 1u) << name;
  }
  EXPECT_EQ(play_daihon::failed_writes, 3);
  EXPECT_EQ(written(), (std::map<std::string, std::string>{{"ok.txt", "(000)攻撃:\nhi\n\n"}}));
}

TEST_F(BattleLines, WithoutTheTableNothingIsWritten) {
  testing::clear_tables();
  std::filesystem::remove(resources / "asset/db/battle.csv");
  conv.zikkou();
  EXPECT_EQ(logged("ファイル読み込みERA-　DB名が見つかりません;バトルセリフ作成元"), 1u);
  EXPECT_FALSE(exists("Z7バトル_声優用"));
}

}  // namespace
}  // namespace grotto
