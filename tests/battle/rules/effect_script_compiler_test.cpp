// The effect-script compiler and substitution: the listing of a script with every block form
// against its golden file, the text forms of a command, substitution of variables and spare
// calls (nested, a fragment that calls itself, pattern characters, a text that would double
// for ever), the block check's mark in a debug run and none in a release run, the error line of
// each mistake of a script in every run, and the conditions of IF.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_syori.hpp"
#include "core/d.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "picture/chara_cach.hpp"
#include "platform/files/file_system.hpp"
#include "platform/runtime/log.hpp"
#include "tests/core/core_fixture.hpp"

namespace grotto {
namespace {

using ONE_syori = cls::battele_syori_NAIYOU::ONE_syori;

std::string fixture(const std::string& name) {
  return platform::read_text(std::string(std::getenv("GROTTO_SOURCE_DIR")) +
                             "/tests/battle/rules/fixtures/" + name);
}

// A fixture script as the table build stores it (normalised).
std::string stored_script(const std::string& name) {
  std::string text = fixture(name);
  DB_tuika::syori_naiyou_hosei_str(text);
  return text;
}

// One line per command ("|"-separated fields) and one per jump target.
std::string listing(const cls::battele_syori_NAIYOU& compiled) {
  std::string out;
  for (std::size_t i = 0; i < compiled.syori_list.size(); ++i) {
    const ONE_syori& c = compiled.syori_list[i];
    out += std::to_string(i) + "|" + c.titile + "|" + c.sub_titile + "|" + c.GOTO_type + "|" +
           c.GOTO_END_type + "|" + c.moto_str + "|" + c.naiyou + "\n";
  }
  for (const auto& [name, iti] : compiled.GOTO_END_iti_dic) {
    out += "jump|" + name + "|" + std::to_string(iti) + "\n";
  }
  return out;
}

class EffectScript : public testing::CoreFixture {
 protected:
  ~EffectScript() override { d::debag_flag = 0; }
  platform::LogCapture log;
};

TEST_F(EffectScript, EveryBlockFormCompilesToItsGoldenListing) {
  // Nested IF / ELSE; a counted loop around a target loop with a continue, a break and a label;
  // a break in two nested loops that leaves the outer one; a label defined twice.
  d::debag_flag = 1;
  const cls::battele_syori_NAIYOU compiled =
      battele_syori::syori_kouka_data_get(stored_script("nested_blocks.txt"));
  EXPECT_EQ(listing(compiled), fixture("nested_blocks.listing"));
  EXPECT_EQ(log.count_containing("るーぷすう；2"), 1u);  // the first break, two loops opened
  EXPECT_EQ(log.count_containing("るーぷすう；4"), 1u);
  EXPECT_EQ(log.count_containing("｛｝エラー"), 0u);
}

TEST_F(EffectScript, TextFormsOfACommand) {
  struct Case {
    std::string script;
    std::vector<std::vector<std::string>> commands;  // titile, sub_titile, naiyou
  };
  const std::vector<Case> cases = {
      {"＄＄ウェイト＿0.5＄", {{"ウェイト", "0.5", "ウェイト＿0.5"}}},
      {"ダメージ文章＿当たり＆対象＆秒1",
       {{"ダメージ文章", "当たり", "ダメージ文章＿当たり＆対象＆秒1"}}},
      {"A＿B＿C", {{"A", "B", "A＿B＿C"}}},
      // The title part ends before "＆", "＠" and "％"; a "＿" after them is no argument.
      {"SE＠音＿高い", {{"SE", "", "SE＠音＿高い"}}},
      {"名前％付き＿x", {{"名前", "", "名前％付き＿x"}}},
      {"キャラ移動_指定位置＿初期＆秒1",
       {{"キャラ移動_指定位置", "初期", "キャラ移動_指定位置＿初期＆秒1"}}},
      // The half-width "_" is an ordinary character.
      {"キャラ移動＿100_0", {{"キャラ移動", "100_0", "キャラ移動＿100_0"}}},
      {"＿前", {{"", "前", "＿前"}}},
      {"", {}},
      {"＄＄＄", {}},
      {"一＄二", {{"一", "", "一"}, {"二", "", "二"}}},
  };
  for (const Case& c : cases) {
    const cls::battele_syori_NAIYOU compiled = battele_syori::syori_kouka_data_get(c.script);
    ASSERT_EQ(compiled.syori_list.size(), c.commands.size()) << c.script;
    for (std::size_t i = 0; i < c.commands.size(); ++i) {
      const ONE_syori& got = compiled.syori_list[i];
      EXPECT_EQ(got.titile, c.commands[i][0]) << c.script;
      EXPECT_EQ(got.sub_titile, c.commands[i][1]) << c.script;
      EXPECT_EQ(got.naiyou, c.commands[i][2]) << c.script;
      EXPECT_EQ(got.moto_str, c.commands[i][2]) << c.script;
    }
  }
}

TEST_F(EffectScript, BlockNamesAndLoopCounts) {
  const cls::battele_syori_NAIYOU compiled =
      battele_syori::syori_kouka_data_get("IF＆a＄IF＆b＄FOR＿x＄｝＄｝＄｝＄FOR＿-2＄｝");
  const auto& list = compiled.syori_list;
  EXPECT_EQ(list[0].GOTO_type, "ごご＿TO_0");
  EXPECT_EQ(list[1].GOTO_type, "ごご＿TO_1");
  EXPECT_EQ(list[2].GOTO_type, "ごご＿TO_2");
  EXPECT_EQ(list[3].sub_titile, "FOR変数_0");
  // A count that is no number, or below 1, tests against 0 (and -2): the body runs once.
  std::vector<std::string> tests;
  for (const ONE_syori& c : list) {
    if (c.titile == "FOR終了判定") tests.push_back(c.moto_str);
  }
  EXPECT_EQ(tests, (std::vector<std::string>{"＄FOR終了判定＿FOR変数_0＆終了0",
                                             "＄FOR終了判定＿FOR変数_1＆終了-2"}));
  // Break and continue outside any loop add nothing.
  EXPECT_EQ(battele_syori::syori_kouka_data_get("FOR終了＄FOR戻る").syori_list.size(), 2u);
}

TEST_F(EffectScript, TheSharedFormIsTheCompiledOneAndADebugRunStillChecksItsBlocks) {
  const std::string unbalanced = stored_script("unbalanced.txt");
  const std::string nested = stored_script("nested_blocks.txt");
  d::debag_flag = 0;
  const auto first = battele_syori::syori_kouka_data_kyouyuu(nested);
  EXPECT_EQ(battele_syori::syori_kouka_data_kyouyuu(nested), first);  // kept, not compiled anew
  EXPECT_EQ(listing(*first), listing(battele_syori::syori_kouka_data_get(nested)));
  EXPECT_EQ(battele_syori::syori_kouka_data_kyouyuu(unbalanced)->syori_list[0].GOTO_type,
            "ごご＿TO_0");
  // A debug run compiles anew: the text kept unmarked above is marked and listed now.
  d::debag_flag = 1;
  EXPECT_EQ(battele_syori::syori_kouka_data_kyouyuu(unbalanced)->syori_list[0].GOTO_type, "エラー");
  EXPECT_EQ(log.count_containing("戸数が合わないよ"), 1u);
}

TEST_F(EffectScript, UnbalancedBlocksAreMarkedOnlyInADebugRun) {
  const std::string unbalanced = stored_script("unbalanced.txt");
  const std::string too_many = "ウェイト＿1＄｝＄ウェイト＿2";
  d::debag_flag = 0;
  EXPECT_EQ(battele_syori::syori_kouka_data_get(unbalanced).syori_list[0].GOTO_type, "ごご＿TO_0");
  EXPECT_EQ(battele_syori::syori_kouka_data_get(too_many).syori_list[0].GOTO_type, "");
  EXPECT_EQ(log.count_containing("｛｝エラー"), 0u);

  d::debag_flag = 1;
  const cls::battele_syori_NAIYOU marked = battele_syori::syori_kouka_data_get(unbalanced);
  EXPECT_EQ(marked.syori_list[0].GOTO_type, "エラー");
  EXPECT_EQ(log.count_containing("処理分の｛｝エラー　戸数が合わないよ！(1):\n＄(0)＄IF　＄ "
                                 "GOTOSTART:ごご＿TO_0　\n＄(1)＄ウェイト　"),
            1u);
  // An extra closing command is ignored and marked; the list is still safe to run.
  const cls::battele_syori_NAIYOU closed = battele_syori::syori_kouka_data_get(too_many);
  EXPECT_EQ(closed.syori_list[0].GOTO_type, "エラー");
  EXPECT_EQ(closed.syori_list.size(), 3u);
  EXPECT_EQ(log.count_containing("処理分の｛｝エラー　閉じ｝が多すぎる！(0)"), 1u);

  // The table build names the script through its hook.
  DB_tuika::hooks.syori_kouka_data_get = battele_syori::syori_kouka_data_get;
  std::string cell = fixture("unbalanced.txt");
  EXPECT_EQ(DB_tuika::syori_naiyou_hosei_str(cell), 1);
  std::string balanced = fixture("nested_blocks.txt");
  EXPECT_EQ(DB_tuika::syori_naiyou_hosei_str(balanced), 0);
  DB_tuika::hooks = {};
}

TEST_F(EffectScript, EachMistakeOfAScriptGetsOneErrorLineInEveryRun) {
  struct Case {
    std::string script;
    std::vector<std::string> mistakes;
  };
  const std::vector<Case> cases = {
      {"IF＆x＆｛＄ウェイト", {"｛｝が閉じていません（開いたまま1）"}},
      {"FOR＿2＆｛＄IF＆x＆｛＄ウェイト", {"｛｝が閉じていません（開いたまま2）"}},
      {"ウェイト＿1＄｝＄ウェイト＿2", {"閉じ｝が多すぎます"}},
      {"｝ELSE｛＄ウェイト", {"閉じ｝が多すぎます"}},
      {"FOR＿2＆｛＄ウェイト＄｝ELSE｛＄ウェイト", {"ELSEがIFの中にありません"}},
      {"IF＆x＆｛＄｝ELSE｛＄｝ELSE｛＄｝", {"ELSEがIFの中にありません"}},
      {"GOTO＿どこ＄ウェイト＄GOTO＿どこ", {"GOTOの飛び先がありません：どこ"}},
      {"IF＆x＆｛＄GOTO＿無い",
       {"｛｝が閉じていません（開いたまま1）", "GOTOの飛び先がありません：無い"}},
      // Balanced blocks, loops with break and continue, a label before and after its jump.
      {"IF＆x＆｛＄｝ELSE｛＄｝＄GOTOEND＿a＄GOTO＿a＄FOR＿対象＆｛＄FOR終了＄FOR戻る＄｝＄GOTO＿b"
       "＄"
       "GOTOEND＿b",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    log.clear();
    d::debag_flag = 0;
    const cls::battele_syori_NAIYOU release = battele_syori::syori_kouka_data_get(c.script);
    battele_syori::syori_kouka_data_get(c.script);
    d::debag_flag = 1;
    const cls::battele_syori_NAIYOU debug = battele_syori::syori_kouka_data_get(c.script);
    d::debag_flag = 0;
    EXPECT_EQ(log.count_containing("効果スクリプトの誤り："), c.mistakes.size());
    for (const std::string& what : c.mistakes) {
      EXPECT_EQ(log.count_containing("効果スクリプトの誤り：" + what + "："), 1u) << what;
    }
    // The list stays as compiled before: a release run leaves it unmarked.
    EXPECT_EQ(release.syori_list.size(), debug.syori_list.size());
    EXPECT_NE(release.syori_list[0].GOTO_type, "エラー");
  }
}

TEST_F(EffectScript, VariablesAreReplacedLiterally) {
  sub::str_dic hensu;
  hensu["X"] = "10";
  hensu["a.b"] = "点";   // pattern characters in a name
  hensu["値"] = "$1.*";  // and in a value
  hensu["入れ子"] = "＃X＃＃X＃";
  hensu["空"] = "";
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"移動＿＃X＃_0", "移動＿10_0"},
      {"＃a.b＃＃aXb＃", "点＃aXb＃"},  // "." is no wildcard; an unknown name stays
      {"＃値＃", "$1.*"},
      {"＃入れ子＃", "＃X＃＃X＃"},  // one pass; the next pass substitutes again
      {"＃空＃だけ", "だけ"},
      {"＃X", "＃X"},
      {"文字だけ", "文字だけ"},
  };
  for (const Case& c : cases) EXPECT_EQ(battele_syori::syori_str_tikan(hensu, c.in), c.out) << c.in;
  EXPECT_EQ(
      battele_syori::syori_str_tikan(hensu, battele_syori::syori_str_tikan(hensu, "＃入れ子＃")),
      "1010");
}

TEST_F(EffectScript, SpareCallsExpandAndASelfCallingFragmentStaysBounded) {
  sub::str_dic hensu;
  hensu["攻撃"] = "＄モーション＿攻撃＄予備＠音";
  hensu["音"] = "＄SE＿決定";
  hensu["自分"] = "＄ウェイト＿1＄予備＠自分";
  hensu["a+"] = "＄記号";
  EXPECT_EQ(battele_syori::syori_str_yobi_yobidasi(hensu, "＄予備＠攻撃＄処理終了"),
            "＄モーション＿攻撃＄予備＠音＄処理終了");
  EXPECT_EQ(battele_syori::syori_str_yobi_yobidasi(hensu, "＄予備＠a+＄予備＠無い＄＄"),
            "＄記号＄予備＠無い");
  EXPECT_EQ(battele_syori::syori_str_yobi_yobidasi(hensu, "＄ウェイト"), "＄ウェイト");

  // Alternating both operations as a run does: 30 passes of a fragment that calls itself leave
  // 30 copies and a last spare call, which compiles to a command that does nothing.
  std::string text = "＄予備＠自分";
  for (int pass = 0; pass < 30; ++pass) {
    text =
        battele_syori::syori_str_tikan(hensu, battele_syori::syori_str_yobi_yobidasi(hensu, text));
  }
  const cls::battele_syori_NAIYOU compiled = battele_syori::syori_kouka_data_get(text);
  ASSERT_EQ(compiled.syori_list.size(), 31u);
  EXPECT_EQ(compiled.syori_list[29].titile, "ウェイト");
  EXPECT_EQ(compiled.syori_list[30].moto_str, "予備＠自分");

  // A variable that doubles the text every pass stops at the size limit with an error line.
  d::debag_flag = 1;
  hensu["倍"] = "＃倍＃＃倍＃";
  std::string doubling = "＃倍＃";
  for (int pass = 0; pass < 30; ++pass) {
    std::string next = battele_syori::syori_str_tikan(hensu, doubling);
    if (next == doubling) break;
    doubling = std::move(next);
  }
  EXPECT_LE(doubling.size(), battele_syori::syori_str_max);
  EXPECT_GT(doubling.size(), battele_syori::syori_str_max / 4);
  EXPECT_GE(log.count_containing("処理文の置換が長すぎるので止めます"), 1u);
}

class Conditions : public EffectScript {
 protected:
  Conditions() {
    auto chara = std::make_shared<cls::battele::chara>();
    chara->sentou_iti = 0;
    bt.chara_data_list.push_back(chara);
    syori_data.zibun_sentou_iti = 0;
  }
  int holds(const std::string& moto_str) {
    ONE_syori c;
    c.moto_str = moto_str;
    return bt.bt_syori->if_han->main(syori_data, c, hensu);
  }
  battele bt;
  cls::battele_syori_data syori_data;
  sub::str_dic hensu;
};

TEST_F(Conditions, VariablesAboveZeroHold) {
  hensu["零"] = "0";
  hensu["負"] = "-1";
  hensu["字"] = "abc";
  hensu["二"] = "2";
  hensu["二つ目"] = "2＿余り";
  hensu["HP>10"] = "1";
  struct Case {
    std::string moto_str;
    int result;
  };
  const std::vector<Case> cases = {
      {"IF＆零", 0},
      {"IF＆負", 0},
      {"IF＆字", 0},
      {"IF＆二", 1},
      {"IF＆二＆｛", 1},
      {"IF＆二＠｛", 1},
      {"IF＆二つ目", 1},
      {"IF＆無い", 0},
      {"IF", 0},
      // No comparisons: the whole text is a name, held or not.
      {"IF＆HP>10", 1},
      {"IF＆二>1", 0},
      {"IF＆二==2", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(holds(c.moto_str), c.result) << c.moto_str;
  EXPECT_EQ(log.count_containing("IF へんすうなし:無い"), 0u);  // debug log off
  d::debag_flag = 1;
  holds("IF＆無い");
  EXPECT_EQ(log.count_containing("IF へんすうなし:無い"), 1u);
  EXPECT_EQ(log.count_containing("IF判定；「無い」 もとSTR：IF＆無い"), 1u);
}

TEST_F(Conditions, LastMotionIsTheVariantOfTheCurrentVariantNumber) {
  cls::battele::chara& chara = *bt.chara_data_list[0];
  chara.one_step_status.last_motion_str = "攻撃B";
  chara.one_step_status.motion_ran_su = 3;
  // Without a picture record the condition does not hold.
  EXPECT_EQ(holds("IF＆ラストモーション＠攻撃"), 0);
  chara.chara_pic = std::make_shared<cls::battele::chara::chara_pic_cls>();
  EXPECT_EQ(holds("IF＆ラストモーション＠攻撃"), 0);
  chara.chara_pic->oya_cach = std::make_shared<picture::chara_cach>();
  chara.chara_pic->oya_cach->motion_data["攻撃"] = {"攻撃A", "攻撃B"};
  EXPECT_EQ(holds("IF＆ラストモーション＠攻撃＠後"), 1);  // 3 mod 2 picks 攻撃B
  chara.one_step_status.motion_ran_su = 2;
  EXPECT_EQ(holds("IF＆ラストモーション＠攻撃"), 0);
  // A motion without variants is its own variant.
  chara.one_step_status.last_motion_str = "待機";
  EXPECT_EQ(holds("IF＆ラストモーション＠待機"), 1);
  EXPECT_EQ(holds("IF＆ラストモーション"), 0);
}

}  // namespace
}  // namespace grotto
