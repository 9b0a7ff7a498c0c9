// The scene parser: separator runs, the header, comments, the rewrites that give calls, moves,
// jump targets and choices blocks of their own, index labels with their counts, jump labels (the
// first definition wins), and the factory's start label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/play_text_com.hpp"
#include "script/play_text_data.hpp"
#include "script_fixture.hpp"

namespace grotto {
namespace {

// Keeps just the text of each parsed block, in list order, so that one vector comparison checks
// the number of blocks, their order and every line feed left at their edges. Labels and counts are
// dropped here and have tests of their own.
std::vector<std::string> blocks_of(const std::string& text) {
  std::vector<std::string> out;
  for (const auto& b : play_text_com::read_txt_str(text).data_list) out.push_back(b.moto_str);
  return out;
}

// Appends a string per star because the full-width star takes several bytes in UTF-8, so the
// count-and-character constructor of std::string could not build the run.
std::string stars(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "＊";
  return s;
}

TEST(ScriptParser, BlocksOfTheFormat) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> blocks;
  };
  const Case cases[] = {
      {"three stars are text", "a" + stars(3) + "b", {"a＊＊＊b"}},
      {"four stars separate", "a" + stars(4) + "b", {"a", "b"}},
      {"twelve stars are one separator", "a" + stars(12) + "b", {"a", "b"}},
      {"nine stars are one separator", "a" + stars(9) + "b", {"a", "b"}},
      {"a leading separator gives an empty block", stars(4) + "\nx", {"", "\nx"}},
      {"only a separator", stars(4), {"", ""}},
      {"empty text", "", {""}},
      {"header dropped", "junk\n＊＊syoki＊＊\nx", {"\nx"}},
      {"comment joins the line to the next", "a// note\nb", {"ab"}},
      {"comment on the last line", "a\nb// end", {"a\nb"}},
      {"block comment", "a/* b */c", {"ac"}},
      {"unclosed block comment removes the rest", "a/* b\n＊＊＊＊\nc", {"a"}},
      {"call joined with its GOTO line",
       "＄シーン呼び出し＿sub\nGOTO＿L\nx",
       {"", "\n＄シーン呼び出し＿subGOTO＿L\n", "\nx"}},
      {"move joined with its GOTO line",
       "a\n＄シーン移動＿sub\nGOTO＿L\n",
       {"a\n", "\n＄シーン移動＿subGOTO＿L\n", "\n"}},
      {"a GOTO line not directly below the call stays apart",
       "＄シーン呼び出し＿a\nx\nGOTO＿L\n",
       {"", "\n＄シーン呼び出し＿a\n", "\nx\nGOTO＿L\n"}},
      {"a call on the last line without line feed is not enclosed",
       "a\n＄シーン呼び出し＿sub",
       {"a\n＄シーン呼び出し＿sub"}},
      {"a choice opens a block", "a\n＄選択肢＿x", {"a\n", "\n＄選択肢＿x"}},
      {"doubled jump targets",
       "＄GOTOEND＿a\n＄GOTOEND＿b\n",
       {"", "\n＄GOTOEND＿a\n", "\n", "\n＄GOTOEND＿b\n", "\n"}},
      {"CR-LF line ends read as LF", "a\r\n" + stars(4) + "\r\nb", {"a\n", "\nb"}},
  };
  // The checks in this loop do not abort, so one wrong row still lets the rest run, and the trace
  // names the row that failed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(blocks_of(c.text), c.blocks);
  }
}

// The sample splits into five blocks. The count is kept per label, with the unlabelled blocks
// sharing the empty one: "w" is the fourth block but the second without a label, so its position
// is 3, its count 1 and its title "％1".
TEST(ScriptParser, IndexLabelsAndTheirCounts) {
  auto parsed = play_text_com::read_txt_str(
      "＄後付けインデックス＿L\nx＊＊＊＊y＊＊＊＊＄後付けインデックス＿L\nz＊＊＊＊"
      "w＊＊＊＊q\n＄後付けインデックス＿M");
  struct Want {
    std::string label;
    int count;
    std::string title;
  };
  const std::vector<Want> want = {
      {"L", 0, "L％0"}, {"", 0, "％0"}, {"L", 1, "L％1"},
      {"", 1, "％1"},   {"", 2, "％2"},  // a marker on the last line with no line feed gives no
                                         // label
  };
  // Stops on a wrong size, because the loop indexes the parsed list by the length of the expected
  // one.
  ASSERT_EQ(parsed.data_list.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& b = parsed.data_list[i];
    EXPECT_EQ(b.ren_ban, static_cast<int>(i));
    EXPECT_EQ(b.atoduke_index_titile, want[i].label);
    EXPECT_EQ(b.index_ren_ban, want[i].count);
    EXPECT_EQ(b.reban_index_titile, want[i].title);
    // The title must lead back to the block's position, which works as a key only because label
    // and count together differ for every block.
    EXPECT_EQ(*parsed.reban_index_dic.find(want[i].title), static_cast<int>(i));
  }
}

TEST(ScriptParser, JumpLabelsFirstDefinitionWins) {
  auto parsed = play_text_com::read_txt_str(
      "x\n＄GOTOEND＿a\ny＊＊＊＊＄GOTOEND＿a\n＄GOTOEND＿＊＊＊＊z\n＄GOTOEND＿end");
  // Blocks: "x\n", "\n＄GOTOEND＿a\n", "\ny", "", "\n＄GOTOEND＿a\n", "\n", "\n＄GOTOEND＿\n",
  // "\nz\n＄GOTOEND＿end" (the last line has no line feed, so it stays in its block).
  ASSERT_EQ(parsed.data_list.size(), 8u);
  // The second definition of "a" lies in a later block and must not overwrite the first.
  EXPECT_EQ(*parsed.goto_index_dic.find("a"), 1);
  // Unlike an index label, a jump label on the last line counts even with no line feed behind it.
  EXPECT_EQ(*parsed.goto_index_dic.find("end"), 7);
  EXPECT_FALSE(parsed.goto_index_dic.contains(""));
  EXPECT_EQ(parsed.goto_index_dic.size(), 2u);
}

// The factory reads scene files and reports to the debug log, so these tests need the fixture's
// resource folder and log capture, while the parser tests above work on plain strings.
class ScriptFactory : public testing::ScriptFixture {};

TEST_F(ScriptFactory, StartLabelPlacesTheInterpreterAndAMissingOneStartsAtTheTop) {
  auto found = play_text_com::make_play_data("labels", "中");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->file_name, "asset/text/labels.txt");
  // The expected place comes from the parsed labels, so editing the scene file does not break the
  // test. The next check keeps it meaningful: a label in block 0 would look the same as one that
  // was ignored.
  EXPECT_EQ(found->now_index_iti, *found->txt_data_list.goto_index_dic.find("中"));
  EXPECT_GT(found->now_index_iti, 0);
  EXPECT_FALSE(found->SAVE_ID.empty());

  auto missing = play_text_com::make_play_data("labels", "無い");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->now_index_iti, 0);
  EXPECT_EQ(logged("play_textエラー！ 最初のGOTOがない：無い"), 1u);

  // A missing file yields no interpreter at all, whereas a missing label still yields one at block
  // 0. The log is not cleared in between, but the two messages differ, so each is counted once.
  EXPECT_FALSE(play_text_com::make_play_data("無いファイル", ""));
  EXPECT_EQ(logged("play_textエラー！ シーン呼び出し先がない！：asset/text/無いファイル.txt"), 1u);
}

}  // namespace
}  // namespace grotto
