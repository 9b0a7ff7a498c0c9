// Debug variables from "Assets/Editor/デバッグ変数.txt" under the local data folder.

#include "core/d_dbg_data.hpp"

#include "tests/core/files_fixture.hpp"

namespace grotto::d {
namespace {

using testing::FilesTest;
using DebugVariables = FilesTest;

const std::string file = "Assets/Editor/デバッグ変数.txt";

TEST_F(DebugVariables, ValueKeepsItsLinesUpToTheLastBreak) {
  put(data.path(), file, "＊＊＊＊＊\nA:1\n2\n");
  dbg_data_yomi();
  EXPECT_EQ(txt_dbg_get("A"), "1\n2");
  EXPECT_EQ(hen("A"), "1\n2");
}

TEST_F(DebugVariables, BlocksTitlesAndTheFirstTitleWins) {
  // The blocks differ on purpose: separators of seven and five stars, a "\r\n" break, and both the
  // wide and the plain colon after a title.
  put(data.path(), file,
      "＊＊＊＊＊＊＊\r\nname：first\n＊＊＊＊＊\nname:second\n＊＊＊＊＊\n"
      "note 改行 text：line\nkept\n＊＊＊＊＊\nno colon here\n");
  dbg_data_yomi();
  // Two of the four blocks stay: the second "name" repeats a title, and the last block has no
  // colon.
  EXPECT_EQ(yomi_data.size(), 2u);
  EXPECT_EQ(txt_dbg_get("name"), "first");
  // The word 改行 is cut out of the title while the spaces on both sides stay, so the key has two
  // spaces.
  EXPECT_EQ(txt_dbg_get("note  text"), "line\nkept\n");
  EXPECT_EQ(txt_dbg_get("none"), "");
  EXPECT_EQ(hen("none"), "");
  EXPECT_EQ(log.count_containing("そんなてきすとないよ:none"), 1u);
  EXPECT_EQ(log.count_containing("たいとるがあいよ:none"), 1u);
}

TEST_F(DebugVariables, SilentWithoutTheDebugFlagOrTheFile) {
  dbg_data_yomi();  // no file: logged by the reader, nothing kept
  EXPECT_TRUE(yomi_data.empty());
  put(data.path(), file, "＊＊＊＊＊\nA:1\n");
  // The file exists by now, so only the flag can keep the table empty.
  debag_flag = 0;
  dbg_data_yomi();
  EXPECT_TRUE(yomi_data.empty());
  EXPECT_EQ(txt_dbg_get("A"), "");
}

}  // namespace
}  // namespace grotto::d
