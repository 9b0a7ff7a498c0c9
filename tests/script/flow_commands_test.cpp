// Flow and variable commands: conditional jumps (numeric "＜＝" on equal, smaller and larger
// values, "!=", the spellings "ＩＦ" and "if", global entries, every text condition), a jump to a
// label the file lacks, GOTO, 変数計算 (division by zero, "=", an unknown operator, 32-bit
// overflow, the lowest int divided by -1), 変数 and 変数追加, グローバル変数 saved at once, and the
// scene-call stack (a call inside a callee, a move, failed calls and refused names).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/number_format.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data.hpp"
#include "script_fixture.hpp"

namespace grotto {
namespace {

std::vector<std::string> records;

class FlowCommands : public testing::ScriptFixture {
 protected:
  FlowCommands() {
    records.clear();
    // "積む": its argument and the height of the stack when it ran.
    play_text_data::add_command("積む", [](play_text_data& self, play_text_data::syori_body&,
                                           const play_text_data::command& c) {
      records.push_back(c.data_str + "|" +
                        platform::number_text(static_cast<int>(self.stack().size())));
    });
  }
  // Runs one block in a file whose label L names block 1; true when it jumped there.
  bool jumps(const std::string& block) {
    auto data = std::make_shared<play_text_data>();
    data->file_name = "asset/text/t.txt";
    data->load_str("x＊＊＊＊＄GOTOEND＿L\n");
    data->now_index_iti = 5;
    auto t = data->syori(block);
    EXPECT_TRUE(t.done());
    return data->now_index_iti == 0;
  }
  std::vector<std::string> play(const std::string& scene) {
    play_text player;
    player.play_text_file_path = scene;
    auto t = player.play(0);
    EXPECT_TRUE(t.done());
    EXPECT_TRUE(save::adv.s_d.file_iti_list.empty());
    return records;
  }
};

TEST_F(FlowCommands, ConditionalJumps) {
  struct Case {
    const char* title;
    std::string variable;  // slot variable v
    std::string data_str;  // after "v＠"
    bool jump;
  };
  const Case cases[] = {
      {"IF数値", "5", "5＆＜＝", true},
      {"IF数値", "4", "5＆＜＝", true},
      {"IF数値", "6", "5＆＜＝", false},
      {"IF数値", "5", "5＆<=", true},
      {"IF数値", "5", "5＆＝", true},
      {"IF数値", "4", "5＆＝", false},
      {"IF数値", "5", "5＆!=", false},
      {"IF数値", "4", "5＆!=", true},
      {"IF数値", "4", "5＆！＝", true},
      {"IF数値", "6", "5＆＞", true},
      {"IF数値", "5", "5＆＞", false},
      {"IF数値", "5", "5＆>=", true},
      {"IF数値", "4", "5＆＜", true},
      {"IF数値", "5", "5＆＜", false},
      {"IF数値", "5", "5＆謎", false},
      {"IF数値", "abc", "0＆＝", true},  // a non-numeric value counts as 0
      {"IF数値", "", "0＆＝", true},
      {"ＩＦ数値", "4", "5＆＜", true},
      {"if数値", "4", "5＆＜", true},
      {"条件IF数値です", "4", "5＆＜", true},
      {"IF", "ゆうしゃ", "ゆう＆前方一致", true},
      {"IF", "ゆうしゃ", "しゃ＆前方一致", false},
      {"IF", "ゆうしゃ", "しゃ＆後方一致", true},
      {"IF", "ゆうしゃ", "ゆう＆後方一致", false},
      {"IF", "ゆうしゃ", "うし＆含む", true},
      {"IF", "ゆうしゃ", "まお＆含む", false},
      {"IF", "ゆうしゃ", "まお＆！含む", true},
      {"IF", "ゆうしゃ", "うし＆！含む", false},
      {"IF", "ゆうしゃ", "まおう＆不一致", true},
      {"IF", "ゆうしゃ", "ゆうしゃ＆不一致", false},
      {"IF", "ゆうしゃ", "ゆうしゃ＆", true},
      {"IF", "ゆうしゃ", "ゆう＆", false},
      {"IF", "ゆうしゃ", "ゆうしゃ＆謎", true},  // any other condition compares equal
      {"IF", "", "＆", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " " + c.variable + " " + c.data_str);
    save::adv_data.data("v", c.variable);
    records.clear();
    EXPECT_EQ(jumps("＄" + std::string(c.title) + "＿v＠" + c.data_str + "＿L\n＄積む＿後"),
              c.jump);
    EXPECT_EQ(records.size(), c.jump ? 0u : 1u);  // a jump ends the block
  }
}

TEST_F(FlowCommands, GlobalConditionsReadTheGlobalRecord) {
  save::g.data("g", "7");
  save::adv_data.data("g", "1");
  EXPECT_TRUE(jumps("＄IFグローバル数値＿g＠7＆＝＿L"));
  EXPECT_FALSE(jumps("＄IF数値＿g＠7＆＝＿L"));
  save::g.data("名", "勇者");
  EXPECT_TRUE(jumps("＄IFグローバル＿名＠勇＆前方一致＿L"));
  EXPECT_FALSE(jumps("＄IF＿名＠勇＆前方一致＿L"));
}

TEST_F(FlowCommands, JumpsToMissingLabelsAreLoggedAndTheBlockGoesOn) {
  save::adv_data.data("v", "x");
  EXPECT_FALSE(jumps("＄IF＿v＠x＆＿無い\n＄積む＿後"));
  EXPECT_EQ(logged("IF文のGOTO文エラー；とび先がない：「無い」"), 1u);
  log.clear();
  EXPECT_TRUE(jumps("＄GOTO＿L\n＄積む＿後"));
  EXPECT_FALSE(jumps("＄GOTO＿無い\n＄積む＿後"));
  EXPECT_EQ(logged("GOTO文エラー；とび先がない：「無い」"), 1u);
  EXPECT_EQ(records, (std::vector<std::string>{"後|0", "後|0"}));
}

TEST_F(FlowCommands, Calculation) {
  struct Case {
    const char* op;
    const char* a;  // nullptr: the variable does not exist
    const char* b;
    const char* result;
  };
  const Case cases[] = {
      {"+", "2", "3", "5"},
      {"-", "2", "3", "-1"},
      {"＊", "4", "5", "20"},
      {"/", "7", "2", "3"},
      {"/", "-7", "2", "-3"},
      {"/", "5", "0", "0"},
      {"=", "9", "4", "4"},
      {"%", "9", "4", "9"},
      {"*", "9", "4", "9"},  // the half-width star is no operator
      {"+", nullptr, "3", "3"},
      {"+", "abc", "1", "1"},
      {"+", "12345678", "1", "12345679"},
      {"+", "2147483647", "1", "-2147483648"},
      {"-", "-2147483648", "1", "2147483647"},
      {"＊", "65536", "65536", "0"},
      {"＊", "-2147483648", "-1", "-2147483648"},
      {"/", "-2147483648", "-1", "-2147483648"},  // refused, the variable stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a ? c.a : "(none)") + " " + c.op + " " + c.b);
    save::adv_data = save_adv_data(0);
    if (c.a) save::adv_data.data("n", c.a);
    log.clear();
    play_text_data data;  // outlives its block, which may wait a frame
    auto t = data.syori(std::string("＄変数計算＿") + c.op + "＿n＿" + c.b + "\n＄変数＿後＿1");
    frames(1);  // a refused division waits the debug run's frame
    EXPECT_EQ(save::adv_data.data("n"), c.result);
    EXPECT_EQ(save::adv_data.data("後"), "1");
    EXPECT_EQ(logged("変数計算エラー"),
              std::string(c.op) == "/" && std::string(c.b) == "-1" ? 1u : 0u);
  }
}

TEST_F(FlowCommands, VariablesAndGlobalVariables) {
  play_text_data data;
  auto t = data.syori(
      "＄変数＿名＿値\n＄変数追加＿名＿足す\n＄変数追加＿新＿x\n＄変数＿＿空\n＄変数＿空欄＿"
      "\n＄グローバル変数＿G＿9");
  EXPECT_EQ(save::adv_data.data("名"), "値足す");
  EXPECT_EQ(save::adv_data.data("新"), "x");
  EXPECT_TRUE(save::adv_data.data_dic.contains("空欄"));
  EXPECT_FALSE(save::adv_data.data_dic.contains(""));
  EXPECT_EQ(save::g.data("G"), "9");
  save_g stored;
  stored.load_syori();  // the global record was written at once
  EXPECT_EQ(stored.data("G"), "9");
}

TEST_F(FlowCommands, ACallInsideACalleeStacksThreeAndUnwindsOnePerScene) {
  EXPECT_EQ(play("stack_main"),
            (std::vector<std::string>{"main1|1", "sub1|2", "leaf1|3", "sub2|2", "main2|1"}));
}

TEST_F(FlowCommands, AMoveDiscardsTheCallers) {
  EXPECT_EQ(play("move_main"), (std::vector<std::string>{"main1|1", "sub1|2", "end1|1"}));
}

TEST_F(FlowCommands, FailedCallsAndMovesSkipNothing) {
  EXPECT_EQ(play("fail_call"), (std::vector<std::string>{"a|1", "b|1", "c|1", "d|1"}));
  EXPECT_EQ(logged("シーン呼び出し先がない！：asset/text/無い.txt"), 1u);  // told once
  EXPECT_EQ(in_debug_log("シーン呼び出し先がない！：asset/text/無い.txt"), 2u);
  EXPECT_EQ(logged("シーン名が不正です：../stack_leaf"), 1u);
}

}  // namespace
}  // namespace grotto
