// The title's continue entry over the play-record slot screen and fixture records in the data
// folder: the screen opens on the newest record's page with its NEW mark, a click loads it
// after a second without a question and the game goes on from it; " X " leaves the title up.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/file_cont.hpp"
#include "data/save.hpp"
#include "data/save_l.hpp"
#include "flow/main_play_syori.hpp"
#include "tests/flow/title_fixture.hpp"

namespace grotto::testing {
namespace {

class TitleContinue : public TitleFixture {
 protected:
  TitleContinue() {
    file_cont::rijndael_g.emplace(block("0123456789abcdef"), block("fedcba9876543210"));
    file_cont::escape_data_set();
    title::sub_flows_for_tests.main_play = [](main_play_syori&) {
      return []() -> platform::Task<void> { co_return; }();
    };
  }
  ~TitleContinue() override { file_cont::rijndael_g.reset(); }

  static platform::Block16 block(std::string_view text) {
    platform::Block16 out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(text[i]);
    return out;
  }
  static void write_record(int n, const std::string& turn, const std::string& time) {
    save_l r;
    r.data("洞窟モード", "1");
    r.data("現在ターン", turn);
    r.data("セーブ時間", time);
    save::save_syori("play_data/save_data_" + std::to_string(n) + ".kvsm", r.save_str_get());
  }
};

TEST_F(TitleContinue, TheNewestRecordLoadsAfterASecondAndTheGameGoesOnFromIt) {
  write_record(3, "5", "2001_05_01_10_00_00_000");
  write_record(30, "2", "2001_01_01_10_00_00_000");
  int plays = 0;
  std::string turn_at_play;
  int first_at_play = -1;
  int loaded_at_play = -1;
  title::sub_flows_for_tests.main_play = [&](main_play_syori& p) {
    ++plays;
    turn_at_play = save::l.data("現在ターン");
    first_at_play = p.faist_flag;
    loaded_at_play = screen->load_OK_flag;
    return []() -> platform::Task<void> { co_return; }();
  };
  start_title();
  click_box("メニュー＿つづきから");
  ASSERT_TRUE(until_offered("決定＿3"));
  EXPECT_EQ(text_of("データ選択枠ページタイトル文字"), "1/5");
  EXPECT_TRUE(exists("データ選択メイン表示部＿3_文字_NEW"));
  click_box("決定＿3");
  frames(20);
  EXPECT_EQ(plays, 0);  // the second's pause
  EXPECT_FALSE(exists("はいいいえ_タイｔル_文字"));
  ASSERT_TRUE(until([&] { return plays > 0; }, 120));
  EXPECT_EQ(turn_at_play, "5");
  EXPECT_EQ(first_at_play, 0);
  EXPECT_EQ(loaded_at_play, 1);
}

TEST_F(TitleContinue, TheCrossLeavesTheTitleUp) {
  start_title();
  click_box("メニュー＿つづきから");
  click_box("キャンセル");
  ASSERT_TRUE(until_offered("メニュー＿はじめから", 60));
  EXPECT_FALSE(exists("データ選択メイン表示部＿0_枠"));
  EXPECT_EQ(screen->load_OK_flag, 0);
}

}  // namespace
}  // namespace grotto::testing
