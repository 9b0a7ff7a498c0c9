// The effect interpreter on a fixture battle: loops, targets, variables of the three scopes,
// IF through a run, late references, references that come back through their own variable, the
// end of a run and the cap on executed commands.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/d.hpp"
#include "core/sub.hpp"
#include "platform/files/file_system.hpp"
#include "tests/battle/rules/effect_run_fixture.hpp"

namespace grotto::testing {
namespace {

std::string var(const battele_syori_kouka& k, const std::string& name) {
  return sub::GET_hensu_dic(k.hensu_dic, name, "(none)");
}

TEST_F(EffectRunTest, CountedLoopsRunTheirBodyTheCountAndAtLeastOnce) {
  struct Case {
    const char* count;
    const char* passes;
  };
  for (const Case& k : {Case{"3", "3"}, Case{"0", "1"}, Case{"-2", "1"}, Case{"x", "1"}}) {
    const auto kouka = run(std::string("＄FOR_") + k.count + "＆{＄変数＿回＆加算1＄}");
    EXPECT_EQ(var(kouka, "回"), k.passes) << k.count;
  }
}

TEST_F(EffectRunTest, ATargetLoopRunsOncePerPositionWithThatPositionAsTarget) {
  const auto kouka = run("＄対象＆拘束＄FOR_対象＆{＄変数＿回＆加算1＄状態異常更新＆対象＄}");
  EXPECT_EQ(var(kouka, "回"), "2");
  const std::vector<std::string> log = commands();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(cls::battele::ensyutu_data(log[0]).get_data("位置"), "0");
  EXPECT_EQ(cls::battele::ensyutu_data(log[1]).get_data("位置"), "1");
  // The loop is over: the target list is dropped and the own position is the target again.
  EXPECT_TRUE(kouka.syori_data.FOR_roop_hensu_list.empty());
  EXPECT_EQ(kouka.taisyou_iti(kouka.syori_data), 0);
}

TEST_F(EffectRunTest, ANestedTargetLoopWithoutAListOfItsOwnLoopsOverTheCurrentTarget) {
  const auto kouka =
      run("＄対象＆拘束＄FOR_対象＆{＄FOR_対象＆{＄変数＿内＆加算1＄状態異常更新＆対象＄}＄}");
  EXPECT_EQ(var(kouka, "内"), "2");
  const std::vector<std::string> log = commands();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(cls::battele::ensyutu_data(log[0]).get_data("位置"), "0");
  EXPECT_EQ(cls::battele::ensyutu_data(log[1]).get_data("位置"), "1");
}

TEST_F(EffectRunTest, TargetsAndTheirVariables) {
  struct Case {
    const char* script;
    int own;
    const char* target;
  };
  for (const Case& k :
       {Case{"＄対象＆自分", 0, "0"}, Case{"＄対象＆相手", 0, "1"}, Case{"＄対象＆相手", 1, "0"},
        Case{"＄対象", 0, "1"}, Case{"＄対象＆何か", 1, "0"}}) {
    const auto kouka = run(k.script, {}, k.own);
    EXPECT_EQ(var(kouka, "対象位置"), k.target) << k.script;
    EXPECT_EQ(var(kouka, "元対象位置"), k.target) << k.script;
    EXPECT_EQ(var(kouka, "守護位置"), "") << k.script;
  }
}

TEST_F(EffectRunTest, NumberAndTextVariables) {
  const auto kouka =
      run("＄変数＿A＆5＆加算2＄変数＿B＆加算3＄変数＿C＆x＄文字列＿S＆ab＄文字列＿S＆ab＆追加"
          "＄文字列＿T＆cd＄文字列＿T＆ef");
  EXPECT_EQ(var(kouka, "A"), "7");
  EXPECT_EQ(var(kouka, "B"), "3");
  EXPECT_EQ(var(kouka, "C"), "0");
  EXPECT_EQ(var(kouka, "S"), "abab");
  EXPECT_EQ(var(kouka, "T"), "ef");
}

TEST_F(EffectRunTest, TheThreeScopesKeepTheirOwnVariables) {
  bt->now_trun_hensu_dic["回"] = "4";
  const auto kouka = run("＄変数＿回＆加算1＄ターン変数＿回＆加算1＄バトル変数＿回＆加算1");
  EXPECT_EQ(var(kouka, "回"), "1");
  EXPECT_EQ(sub::GET_hensu_dic(bt->now_trun_hensu_dic, "回", ""), "5");
  EXPECT_EQ(sub::GET_hensu_dic(bt->battele_hensu_dic, "回", ""), "1");
  // Only the run's variables are substituted and tested.
  const auto second = run("＄IF＆回＆{＄変数＿見えた＆1＄}＄文字列＿値＆＃回＃");
  EXPECT_EQ(var(second, "見えた"), "(none)");
  EXPECT_EQ(var(second, "値"), "(none)");  // skipped: the reference never resolves
}

TEST_F(EffectRunTest, IfHoldsForAVariableAboveZero) {
  struct Case {
    const char* value;
    bool runs;
  };
  for (const Case& k : {Case{"0", false}, Case{"-1", false}, Case{"abc", false}, Case{"2", true}}) {
    const auto kouka = run("＄IF＆X＆{＄変数＿真＆1＄}else{＄変数＿偽＆1＄}＄変数＿後＆1",
                           hensu({{"X", k.value}}));
    EXPECT_EQ(var(kouka, "真"), k.runs ? "1" : "(none)") << k.value;
    EXPECT_EQ(var(kouka, "偽"), k.runs ? "(none)" : "1") << k.value;
    EXPECT_EQ(var(kouka, "後"), "1") << k.value;
  }
  const auto missing = run("＄IF＆無い＆{＄変数＿真＆1＄}");
  EXPECT_EQ(var(missing, "真"), "(none)");
}

TEST_F(EffectRunTest, EndAloneLeavesOnlyTheRestraintMarkers) {
  run("＄処理終了＄変数＿後＆1＄ウェイト＿1");
  EXPECT_EQ(bt->pt_bunki->ensyutu_log, (std::vector<std::string>{"＄拘束＄0", "＄拘束＄1"}));
  run("＄処理終了", {}, 1);  // another run restrains anew: side 1 first
  EXPECT_EQ(bt->pt_bunki->ensyutu_log.size(), 4u);
  EXPECT_EQ(bt->pt_bunki->ensyutu_log[2], "＄拘束＄1");
}

TEST_F(EffectRunTest, AReferenceSetDuringTheRunReachesLaterCommandTexts) {
  const auto kouka = run("＄変数＿A＆35＄キャラレイヤー＿＃A＃＄キャラレイヤー＿＃無い＃");
  ASSERT_EQ(commands().size(), 1u);
  EXPECT_EQ(cls::battele::ensyutu_data(commands()[0]).get_data("レイヤー"), "35");
  EXPECT_EQ(lines_with("もう一度置換！"), 2u);
  EXPECT_EQ(lines_with("だめっぽい"), 1u);
  EXPECT_EQ(kouka.zikkou_su, 3);
}

TEST_F(EffectRunTest, RunsOfOneTextOutsideADebugRunEachSubstituteTheirOwnLateReferences) {
  // Outside a debug run the compiled form of a text is shared between runs: the late
  // substitution of one run must not reach the next.
  d::debag_flag = 0;
  const std::string script = "＄対象＆自分＄キャラレイヤー＿＃対象位置＃";
  for (int own : {0, 1, 0}) {
    clear_log();
    run(script, {}, own);
    ASSERT_EQ(commands().size(), 1u) << own;
    EXPECT_EQ(cls::battele::ensyutu_data(commands()[0]).get_data("レイヤー"),
              std::to_string(own));
  }
  d::debag_flag = 1;
}

TEST_F(EffectRunTest, JumpsGoOnAfterTheirTargetAndAMissingTargetIsSkipped) {
  const auto kouka =
      run("＄GOTO＿先＄変数＿飛ばされた＆1＄GOTOEND＿先＄変数＿着いた＆1＄GOTO＿無い＄変数＿後＆1");
  EXPECT_EQ(var(kouka, "飛ばされた"), "(none)");
  EXPECT_EQ(var(kouka, "着いた"), "1");
  EXPECT_EQ(var(kouka, "後"), "1");
  EXPECT_EQ(lines_with("とびさきえらーーーー:無い"), 1u);
}

TEST_F(EffectRunTest, ABreakAndAContinueInACountedLoop) {
  // Pass 1 sets 止める; pass 2 breaks before anything else.
  const auto broken =
      run("＄FOR_5＆{＄変数＿回＆加算1＄IF＆止める＆{＄FOR終了＄}"
          "＄変数＿後＆加算1＄変数＿止める＆1＄}");
  EXPECT_EQ(var(broken, "回"), "2");
  EXPECT_EQ(var(broken, "後"), "1");
  const auto continued =
      run("＄FOR_3＆{＄変数＿回＆加算1＄IF＆回＆{＄FOR戻る＄}＄変数＿後＆加算1＄}");
  EXPECT_EQ(var(continued, "回"), "3");
  EXPECT_EQ(var(continued, "後"), "(none)");
}

TEST_F(EffectRunTest, ARunawayJumpStopsAtTheCapKeepingEarlierChanges) {
  d::debag_flag = 0;  // no debug lines for a hundred thousand commands
  const auto kouka = run("＄ターン変数＿前＆1＄GOTOEND＿上＄変数＿n＆加算1＄GOTO＿上");
  d::debag_flag = 1;
  EXPECT_EQ(kouka.zikkou_su, battele_syori_kouka::zikkou_max);
  EXPECT_EQ(kouka.zikkou_max_end, 1);
  EXPECT_EQ(var(kouka, "n"), "49999");  // two commands a pass after the first two
  EXPECT_EQ(sub::GET_hensu_dic(bt->now_trun_hensu_dic, "前", ""), "1");
  EXPECT_EQ(lines_with(battele_syori_kouka::zikkou_max_msg), 1u);
}

TEST_F(EffectRunTest, AVariableThatReferencesItselfGetsOneErrorLinePerScript) {
  d::debag_flag = 0;
  const auto h = hensu({{"自分", "＃自分＃"},
                        {"甲", "＃乙＃"},
                        {"乙", "＃甲＃"},
                        {"呼ぶ", "＄ウェイト＄予備＠呼ぶ"},
                        {"値", "3"}});
  const std::string script = "＄変数＿a＆＃自分＃＄変数＿b＆＃甲＃＄予備＠呼ぶ＄変数＿c＆＃値＃";
  for (int i = 0; i < 3; ++i) {
    const auto kouka = run(script, h);
    EXPECT_EQ(var(kouka, "c"), "3");       // the run goes on
    EXPECT_EQ(var(kouka, "a"), "(none)");  // the command that keeps a reference is skipped
  }
  for (const char* name : {"自分", "甲", "呼ぶ"}) {
    EXPECT_EQ(
        lines_with(std::string("変数の参照が置き換わりません（自分を参照しています）：") + name),
        1u)
        << name;
  }
  EXPECT_EQ(lines_with("効果スクリプトの誤り："), 3u);
  run("＄変数＿x＆＃値＃＄変数＿y＆＃無い＃", h);  // no variable of the run left: no line
  EXPECT_EQ(lines_with("効果スクリプトの誤り："), 3u);
  d::debag_flag = 1;
}

TEST_F(EffectRunTest, UnknownTitlesAndBadNumbersRunOn) {
  const auto kouka = run("＄謎の命令＿1＆2＄ウェイト＿abc＄キャラレイヤー＄変数＿後＆1");
  EXPECT_EQ(var(kouka, "後"), "1");
  EXPECT_EQ(lines_with("知らない処理「謎の命令」"), 1u);
  EXPECT_EQ(titles(), (std::vector<std::string>{"ウェイト", "キャラレイヤー"}));
}

// Every command title of the interpreter, the staging commands and the special branches runs
// from the fixture script: the run ends, with the state changes the script asks for.
TEST_F(EffectRunTest, TheFixtureScriptOfEveryTitleRuns) {
  std::string script = platform::read_text(std::string(std::getenv("GROTTO_SOURCE_DIR")) +
                                           "/tests/battle/rules/fixtures/every_command.txt");
  DB_tuika::syori_naiyou_hosei_str(script);
  c(0).step_card = {{give(c(0), card("赤10")), 0, 0}};
  c(1).step_card = {{give(c(1), card("緑5")), 0, 0}};
  const auto kouka =
      run(script, hensu({{"HP回復", "5"}, {"闇", "10"}, {"闇対象", "20"}}), 0, card("赤10"));
  EXPECT_EQ(var(kouka, "ループ"), "6");
  EXPECT_LT(c(1).status.hp, 100);
  EXPECT_EQ(c(0).status.yami_suti, 10);
  EXPECT_EQ(c(1).status.yami_suti, 20);
  EXPECT_EQ(var(kouka, "最後"), "1");
  EXPECT_EQ(kouka.zikkou_max_end, 0);
}

}  // namespace
}  // namespace grotto::testing
