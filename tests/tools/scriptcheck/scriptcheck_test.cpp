// The scriptcheck tool on the built content: the block table of the flow demo with its index
// labels, counts, read-mark titles and command titles, its jump table, a script file given by
// path, a scene held in a table, and the failures.

#include <gtest/gtest.h>

#include <string>

#include "platform/files/file_system.hpp"
#include "tests/platform/files/temp_folder.hpp"
#include "tests/tools/tool_run.hpp"

namespace {

using grotto::testing::ToolRun;

ToolRun scriptcheck(const std::string& args) {
  return grotto::testing::run_tool(SCRIPTCHECK_EXE, args);
}

bool has_line(const std::string& out, const std::string& line) {
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

TEST(Scriptcheck, FlowDemoBlocksAndJumps) {
  ToolRun run = scriptcheck("asset/text/demo_flow.txt");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with("block\tlabel\tcount\tread-mark\tcommands\n"));
  EXPECT_TRUE(
      has_line(run.out, "0\t開始\t0\t開始％0\t後付けインデックス 変数 変数 変数 グローバル変数"));
  EXPECT_TRUE(has_line(run.out, "2\t\t1\t％1\tGOTOEND"));
  EXPECT_TRUE(
      has_line(run.out, "4\tループ\t0\tループ％0\t後付けインデックス 変数追加 変数計算 IF数値"));
  EXPECT_TRUE(has_line(run.out, "27\t\t21\t％21\tシーン呼び出し"));
  EXPECT_TRUE(has_line(run.out, "jump\tループ\t2"));
  EXPECT_TRUE(has_line(run.out, "jump\t呼び出し\t25"));
  // The same by scene name.
  EXPECT_EQ(scriptcheck("demo_flow").out, run.out);
}

TEST(Scriptcheck, FileOnDiskAndTableScene) {
  grotto::testing::TempFolder dir;
  const std::string file = dir.path() + "/s.txt";
  grotto::platform::write_text_atomic(file,
                                      "＄後付けインデックス＿L\n＄名前＿a＊＊＊＊＄GOTOEND＿x");
  ToolRun disk = scriptcheck(file);
  ASSERT_EQ(disk.status, 0);
  EXPECT_TRUE(has_line(disk.out, "0\tL\t0\tL％0\t後付けインデックス 名前"));
  EXPECT_TRUE(has_line(disk.out, "1\t\t0\t％0\tGOTOEND"));
  EXPECT_TRUE(has_line(disk.out, "jump\tx\t1"));

  ToolRun cell = scriptcheck("DBデモ小話");
  ASSERT_EQ(cell.status, 0);
  EXPECT_TRUE(has_line(cell.out, "0\t\t0\t％0\t変数追加 変数"));
}

TEST(Scriptcheck, Failures) {
  EXPECT_EQ(scriptcheck("無いシーン").status, 1);
  EXPECT_EQ(scriptcheck("../etc/passwd").status, 1);
  EXPECT_EQ(scriptcheck("").status, 2);
  EXPECT_EQ(scriptcheck("a b").status, 2);
  EXPECT_EQ(scriptcheck("a --bad").status, 2);
}

}  // namespace
