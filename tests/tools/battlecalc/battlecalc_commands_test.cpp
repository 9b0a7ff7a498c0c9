// The battlecalc tool on the built content: a class's combatant, a card's power and damage with
// their modifiers, one turn's set-up and the enemy's passes repeated byte for byte, a battle
// action's compiled script, a presentation log played with the frames its waits end in, and the
// failures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/tool_run.hpp"

namespace {

using grotto::testing::ToolRun;

// Takes the arguments as one command line and returns the exit status with the captured output.
ToolRun battlecalc(const std::string& args) {
  return grotto::testing::run_tool(BATTLECALC_EXE, args);
}

// Matches whole lines only: "hp\t45" is not found in "hp\t45\tmax 45". The newline put in front
// lets the first line match too, and a `line` with a newline inside matches consecutive lines in
// that order.
bool has_line(const std::string& out, const std::string& line) {
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

TEST(BattlecalcCommands, CharaListsFoldersSlotsAndSkills) {
  ToolRun run = battlecalc("chara 魔族");
  ASSERT_EQ(run.status, 0);
  // Folders and slots count from 0, so slot 3 is the last of the four in folder 0.
  for (const char* line : {"name\t魔族", "hp\t45\tmax 45", "darkness\t0\tdark by nature 0",
                           "folder 0\t魔族の束\tslots 4", "\tslot 3\t斬撃\tcount 2\tease 4",
                           "folder 1\t魔族の血\tslots 2", "skill\tダメージアップ\t20"}) {
    EXPECT_TRUE(has_line(run.out, line)) << line << "\n" << run.out;
  }
  // The mage is dark by nature.
  EXPECT_TRUE(has_line(battlecalc("chara 魔導士").out, "darkness\t100\tdark by nature 1"));
}

TEST(BattlecalcCommands, PowerListsEveryModifierWithItsName) {
  ToolRun run =
      battlecalc("power 斬撃 --class 魔族 --step 0 --vs 剣士 --vs-card 突き --status 攻撃:2");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(has_line(run.out, "\t+3\t属性")) << run.out;
  EXPECT_TRUE(has_line(run.out, "\t+1\tスキル")) << run.out;
  EXPECT_TRUE(has_line(run.out, "damage\t4\tbase 4")) << run.out;
  // A modifier that comes to 0 is still listed by name, so the reader sees that the status was
  // taken into account.
  EXPECT_TRUE(has_line(run.out, "\t0\t攻撃アップ")) << run.out;
  EXPECT_TRUE(has_line(run.out, "\tcolour\t0 -255 -255 1")) << run.out;

  // Without a class there is nothing to modify the card: power and damage equal their bases. The
  // whole output is compared, so an extra modifier line would fail the test.
  ToolRun plain = battlecalc("power 魔弾");
  EXPECT_EQ(
      plain.out,
      "card\t魔弾\npower\t9\tbase 9\n\tcolour\t0 0 0 1\ndamage\t3\tbase 3\n\tcolour\t0 0 0 1\n");
  ToolRun swordsman = battlecalc("power 溜め --class 剣士");  // 本気 +2, 手加減 -1
  EXPECT_TRUE(has_line(swordsman.out, "power\t4\tbase 3")) << swordsman.out;
  // Each share is cut toward zero before it is added. The status takes 2.4 from the base 8 and
  // counts as -2; the class's 20 per cent damage skill gives 1.6 and counts as +1; 8 - 2 + 1 = 7.
  ToolRun lowered = battlecalc("power 必殺剣 --class 魔族 --status 攻撃:-3");
  EXPECT_TRUE(has_line(lowered.out, "damage\t7\tbase 8")) << lowered.out;  // -2.4 and +1.6
  EXPECT_TRUE(has_line(lowered.out, "\t-2\t攻撃アップ")) << lowered.out;
  EXPECT_TRUE(has_line(lowered.out, "\tcolour\t-120 -120 0 1")) << lowered.out;
}

// The same seed must reproduce the output exactly, while seed 8 must differ, which shows that the
// seed really reaches the random choices.
TEST(BattlecalcCommands, TurnRepeatsByteForByte) {
  ToolRun first = battlecalc("turn 魔族 剣士 --seed 7");
  ASSERT_EQ(first.status, 0);
  EXPECT_EQ(battlecalc("turn 魔族 剣士 --seed 7").out, first.out);
  EXPECT_TRUE(has_line(first.out, "steps\t4"));
  for (const char* pass : {"pass\tfixed", "pass\tfirst", "pass\tsecond", "pass\tlast"}) {
    EXPECT_TRUE(has_line(first.out, pass)) << pass;
  }
  // The swordsman's fixed card goes to the fourth step; its second and fourth steps are hidden.
  EXPECT_NE(first.out.find("\tstep 3\t雷槍\tfolder 1 剣士の奥義\tslot 2\thidden\n"),
            std::string::npos)
      << first.out;
  EXPECT_NE(first.out.find("side 1\t剣士\tmodifiers\t"), std::string::npos);
  // Steps are numbered from 0, so 1 and 3 are the second and the fourth.
  EXPECT_NE(first.out.find("\thidden steps\t1 3\n"), std::string::npos);
  EXPECT_NE(battlecalc("turn 魔族 剣士 --seed 8").out, first.out);

  // Under this title neither side has hidden steps, printed as "-", and both modifiers are 0.
  ToolRun tutorial = battlecalc("turn 魔族 魔導士 --seed 1 --title チュートリアル2 --steps 2");
  EXPECT_NE(tutorial.out.find("side 0\t魔族\tmodifiers\t0 0\thidden steps\t-\n"), std::string::npos)
      << tutorial.out;
  EXPECT_NE(tutorial.out.find("side 1\t魔導士\tmodifiers\t0 0\thidden steps\t-\n"),
            std::string::npos);
}

TEST(BattlecalcCommands, CompilePrintsTheSubstitutedScriptTheListingAndTheJumps) {
  ToolRun run = battlecalc("compile 基本移動処理");
  ASSERT_EQ(run.status, 0);
  // Each listing line starts with the command's index, and the jump lines map a label to such an
  // index. The GOTO at 25 names 移動終わり, whose jump entry is 35, so the commands between them are
  // skipped.
  for (const char* line :
       {"variable\tX移動\t0", "1\tIF\t-\tgoto ごご＿TO_0\tend -\tIF＆跳ぶ＆｛",
        "3\t｝ELSE｛\t-\tgoto ごご＿TO_0_ELSE_END\tend ごご＿TO_0\t｝ELSE｛",
        "4\tキャラ移動\t0_0\tgoto -\tend -\tキャラ移動＿0_0＆秒0.4",
        "10\tGOTO\tFOR変数_0_break\tgoto FOR変数_0_break\tend -\t＄GOTO＿FOR変数_0_break",
        "16\tFOR終了判定\tFOR変数_0\tgoto -\tend -\t＄FOR終了判定＿FOR変数_0＆終了2",
        "22\tFOR対象リストコピー\tFOR変数_1\tgoto -\tend -\t＄FOR対象リストコピー＿FOR変数_1",
        "25\tGOTO\t移動終わり\tgoto 移動終わり\tend -\tGOTO＿移動終わり",
        "37\tモーション\t基本立ち\tgoto -\tend -\tモーション＿基本立ち",  // the set's commands
        "jump\tFOR変数_0＿戻り\t7", "jump\t移動終わり\t35"}) {
    EXPECT_TRUE(has_line(run.out, line)) << line << "\n" << run.out;
  }
  // Only the start of the substituted script is compared, since the listing above already covers
  // later commands.
  EXPECT_NE(run.out.find("\nscript\t＄表情＿基本表情＄IF＆跳ぶ＆｛＄キャラ移動＿0_0＆秒0.4"),
            std::string::npos);
  // A script file; an unbalanced one is marked on its first command.
  const std::string fixtures =
      std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/tests/battle/rules/fixtures/";
  // The argument may be a script path as well as an action name. An unbalanced script still
  // compiles with status 0 and carries its mark in the goto column, while an unknown action gives
  // 1.
  ToolRun file = battlecalc("compile " + fixtures + "unbalanced.txt");
  ASSERT_EQ(file.status, 0);
  EXPECT_TRUE(has_line(file.out, "0\tIF\t-\tgoto エラー\tend -\tIF＆a＆｛")) << file.out;
  EXPECT_EQ(battlecalc("compile 無い行動").status, 1);
}

TEST(BattlecalcCommands, LogPrintsCommandsAndTheFramesTheWaitsEndIn) {
  const std::string log =
      std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/tests/battle/rules/fixtures/waits.log";
  ToolRun run = battlecalc("log " + log);
  ASSERT_EQ(run.status, 0);
  // At 30 frames per second the 0.5 s wait takes 15 frames and ends in frame 16, and the 1 s wait
  // ends 30 frames later, in 46. The colour change of 0.3 s, about 9 frames, runs during that
  // second wait, so the full wait after it has nothing left to wait for and ends in 46 as well.
  EXPECT_EQ(run.out,
            "command\t0\t\n\t拘束\t0\n"
            "command\t1\tSE\n\t名前\t決定\n"
            "command\t2\tウェイト\n"
            "command\t3\t任意ウェイト\n\t秒\t0.5\n"
            "command\t4\tキャラカラー\n\t位置\t0\n\tカラー\t255_0_0\n\t秒\t0.3\n"
            "command\t5\t任意ウェイト\n\t秒\t1\n"
            "command\t6\t完全ウェイト\n"
            "command\t7\tレイヤー全員戻す\n"
            "wait\t2\tウェイト\tends in frame 0\n"
            "wait\t3\t任意ウェイト\tends in frame 16\n"
            "wait\t5\t任意ウェイト\tends in frame 46\n"
            "wait\t6\t完全ウェイト\tends in frame 46\n"
            "finished\tframe 46\n");
  // A log that cannot be opened gives 1, a command line without its argument 2.
  EXPECT_EQ(battlecalc("log /nonexistent.log").status, 1);
  EXPECT_EQ(battlecalc("log").status, 2);
}

TEST(BattlecalcCommands, RunPrintsTheCommandsTheLogAndTheChangesOfState) {
  ToolRun run = battlecalc("run 斬る --side 0 --card 斬撃 --seed 3");
  ASSERT_EQ(run.status, 0);
  // The first number of a command line counts what was executed, the second is the index in the
  // script. "5 10" therefore shows the jump over the miss branch, whereas the run with ミス=1 below
  // has "5 5". A "-" before the arrow means the variable had no value yet.
  for (const char* line :
       {"entry\t斬る\tside 0\tcard 斬撃\tseed 3", "variable\t威力\t100",
        "command\t1\t1\tIF\tIF＆ミス＆｛", "command\t5\t10\tダメージ処理\tダメージ処理",
        "change\tside 1 剣士 hp\t45 -> 41", "change\tturn variable 合計ダメージ_0\t- -> 4",
        "executed\t10"}) {
    EXPECT_TRUE(has_line(run.out, line)) << line << "\n" << run.out;
  }
  EXPECT_NE(run.out.find("\nlog\t＃HP変更＄"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\nscript\t＄対象＆相手＄IF＆ミス＆｛"), std::string::npos) << run.out;
  EXPECT_EQ(battlecalc("run 斬る --side 0 --card 斬撃 --seed 3").out, run.out);

  // The miss branch: no damage.
  ToolRun miss = battlecalc("run 斬る --side 0 --card 斬撃 --seed 3 --var ミス=1");
  EXPECT_TRUE(has_line(miss.out, "command\t5\t5\t処理終了\t処理終了")) << miss.out;
  // Looks for the bare label anywhere in the output, so a change of hit points on either side
  // would fail.
  EXPECT_EQ(miss.out.find("hp\t"), std::string::npos) << miss.out;
  EXPECT_NE(miss.out.find("＃文章_キャラ_ステ＄＆＄位置＄0＆＄文＄ミス"), std::string::npos);

  // A cyclic jump ends at the cap with its error line; what ran before stays.
  const std::string fixtures =
      std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/tests/battle/rules/fixtures/";
  // Reaching the cap is reported in the output, not in the exit status, which stays 0.
  ToolRun cyclic = battlecalc("run " + fixtures + "cyclic_goto.txt --side 1 --card 斬撃");
  ASSERT_EQ(cyclic.status, 0);
  EXPECT_TRUE(has_line(cyclic.out, "executed\t100000"));
  EXPECT_NE(cyclic.out.find("\nerror\t効果処理の実行数が上限(100000)に達したので止めます"),
            std::string::npos);
  EXPECT_TRUE(has_line(cyclic.out, "change\tturn variable 回った\t- -> 1"));

  // Names that are not found give 1; a side outside 0 and 1, an absent --side or a --var without a
  // value is a usage error and gives 2.
  EXPECT_EQ(battlecalc("run 無い --side 0 --card 斬撃").status, 1);
  EXPECT_EQ(battlecalc("run 斬る --side 0 --card 無い").status, 1);
  EXPECT_EQ(battlecalc("run 斬る --side 2 --card 斬撃").status, 2);
  EXPECT_EQ(battlecalc("run 斬る --card 斬撃").status, 2);
  EXPECT_EQ(battlecalc("run 斬る --side 0 --card 斬撃 --var ミス").status, 2);
}

TEST(BattlecalcCommands, StepPrintsTheDecisionTheRunsAndTheStateAfter) {
  // A card is given as folder:slot for side 0 and then side 1; "-" leaves the choice to the tool,
  // which here plays 2:0 for the swordsman. His power of 13 beats 6.
  ToolRun run = battlecalc("step 魔族 剣士 --seed 7 --cards 0:0 -");
  ASSERT_EQ(run.status, 0);
  for (const char* line : {"card side 0\t見切り\t0:0\tpower\t6\tbase 5",
                           "card side 1\t必殺剣\t2:0\tpower\t13\tbase 12",
                           "winner\t1\tloser\t0\tadvantage\t-1\tdistance type\t0",
                           "run\tside 0\t接近_お互い接近\t接近割合=0.5", "run\tside 1\t斬る\t-",
                           "side 0\t魔族\thp 35\tdarkness 0\tdistance 0\tstatuses -"}) {
    EXPECT_TRUE(has_line(run.out, line)) << line << "\n" << run.out;
  }
  EXPECT_EQ(battlecalc("step 魔族 剣士 --seed 7 --cards 0:0 -").out, run.out);
  // Equal powers: the near card wins at near distance, and the far loser plays a miss first.
  ToolRun tie = battlecalc("step 魔族 剣士 --seed 7 --cards 0:2 1:1 --step 2");
  EXPECT_TRUE(has_line(tie.out, "winner\t1\tloser\t0\tadvantage\t-1\tdistance type\t0"))
      << tie.out;
  EXPECT_TRUE(has_line(tie.out, "run\tside 0\t魔法\tミス=1")) << tie.out;
  // Folder 9 does not exist, which is a failed lookup. One card instead of two, or step 4 when
  // steps run from 0 to 3, is a usage error.
  EXPECT_EQ(battlecalc("step 魔族 剣士 --seed 7 --cards 9:0 -").status, 1);
  EXPECT_EQ(battlecalc("step 魔族 剣士 --seed 7 --cards 0:0").status, 2);
  EXPECT_EQ(battlecalc("step 魔族 剣士 --seed 7 --cards 0:0 - --step 4").status, 2);
}

// One demo step per resolution case, with the lines that show it (a line block keeps its order).
TEST(BattlecalcCommands, StepDemosShowEachResolutionCase) {
  struct Case {
    const char* what;
    const char* args;
    std::vector<const char*> lines;
  };
  // The advantage column names the side that holds it, or -1 for none. Side 0 plays the same
  // losing card in two cases: with the advantage its 癒す runs normally, without it the action gets
  // ミス=1. In the broken case side 1 holds the advantage and still misses. A draw has -1 for winner
  // and loser, and both sides miss.
  const std::vector<Case> cases = {
      {"draw", "魔族 剣士 --seed 7 --cards 1:0 0:0",
       {"winner\t-1\tloser\t-1\tadvantage\t-1\tdistance type\t0",
        "run\tside 0\t溜める\tミス=1", "run\tside 1\t守る\tミス=1"}},
      {"tie won by distance", "魔族 剣士 --seed 7 --cards 0:2 1:1 --step 2",
       {"card side 0\t魔弾\t0:2\tpower\t11\tbase 9",
        "card side 1\t足払い\t1:1\tpower\t11\tbase 6",
        "winner\t1\tloser\t0\tadvantage\t-1\tdistance type\t0"}},
      {"advantage used", "魔族 剣士 --seed 7 --cards 0:0 1:2",
       {"winner\t1\tloser\t0\tadvantage\t0\tdistance type\t0", "run\tside 0\t癒す\t-"}},
      {"advantage broken", "魔族 剣士 --seed 7 --cards 0:2 1:0",
       {"winner\t0\tloser\t1\tadvantage\t1\tdistance type\t0",
        "run\tside 1\t溜める\tミス=1\nrun\tside 0\t魔法\t-"}},
      {"miss", "魔族 剣士 --seed 7 --cards 0:0 1:1",
       {"winner\t1\tloser\t0\tadvantage\t-1\tdistance type\t0",
        "run\tside 0\t癒す\tミス=1"}},
      {"obstruction", "剣士 剣士 --seed 7 --cards 1:2 1:2",
       {"winner\t1\tloser\t0\tadvantage\t-1\tdistance type\t0",
        "run\tside 1\t雷撃\t追加文章2=＄ダメージ文章＿特殊妨害＆対象"}},
      {"late special card", "魔族 剣士 --seed 7 --cards 1:1 1:2",
       {"winner\t0\tloser\t1\tadvantage\t-1\tdistance type\t0",
        "run\tside 0\t斬る\t-\nrun\tside 1\t雷撃\t-"}},
      {"焦土", "魔族 魔導士 --seed 7 --cards 0:0 0:0",
       {"winner\t1\tloser\t0\tadvantage\t-1\tdistance type\t0",
        "log\t＃文章DB_キャラ_状態＄＆＄位置＄1＆＄DB＄戦闘文字＆＄文＄カード破壊_焦土＆＄項目＄表示名"
        "＆＄カラー＄255_0_0＆＄秒＄1"}},
      {"手応え", "魔族 剣士 --seed 7 --cards 0:0 0:1 --step 3",
       {"winner\t1\tloser\t0\tadvantage\t-1\tdistance type\t0",
        "log\t＃文章DB_キャラ_状態＄＆＄位置＄1＆＄DB＄戦闘文字＆＄文＄カード手応え＆＄項目＄表示名"
        "＆＄カラー＄100_195_0＆＄秒＄1"}},
      {"dark card", "魔族 魔導士 --seed 7 --cards 0:0 1:0",
       {"card side 1\t闇斬撃\t1:0\tpower\t21\tbase 14",
        "winner\t1\tloser\t0\tadvantage\t-1\tdistance type\t0",
        "run\tside 1\t闇斬り\t-"}},
  };
  for (const Case& c : cases) {
    ToolRun run = battlecalc(std::string("step ") + c.args);
    // A failed run ends the test here, because its output would make each line check below fail as
    // well; `what` names the case.
    ASSERT_EQ(run.status, 0) << c.what;
    for (const char* line : c.lines) {
      EXPECT_TRUE(has_line(run.out, line)) << c.what << ": " << line << "\n" << run.out;
    }
  }
}

// Status 1 means a well-formed request for something the content does not have, 2 a command line
// that cannot be used. An unknown status name is therefore 1, while one without its level is 2.
TEST(BattlecalcCommands, Failures) {
  EXPECT_EQ(battlecalc("chara 無い").status, 1);
  EXPECT_EQ(battlecalc("power 無い").status, 1);
  EXPECT_EQ(battlecalc("power 斬撃 --class 剣士 --status 無い:1").status, 1);
  EXPECT_EQ(battlecalc("power 斬撃 --status 攻撃:1").status, 2);  // a status needs a class
  EXPECT_EQ(battlecalc("power 斬撃 --class 剣士 --status 攻撃").status, 2);
  EXPECT_EQ(battlecalc("turn 魔族 剣士").status, 2);  // no seed
  EXPECT_EQ(battlecalc("turn 魔族 剣士 --seed x").status, 2);
  // An unknown subcommand counts as a usage error too.
  EXPECT_EQ(battlecalc("fight").status, 2);
}

}  // namespace
