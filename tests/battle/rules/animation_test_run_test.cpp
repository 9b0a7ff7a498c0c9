// The animation test on a battle without pictures, passed by X at each key wait: the motions it
// logs (an empty second motion plays the first again with the two ranges; given motions are cut at
// their first "＠"), the animation set aimed at position 1 only without snapshots, and the
// snapshots skipped with a debug line when there is no character picture.

#include <string>
#include <vector>

#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "tests/battle/rules/rules_fixture.hpp"

namespace grotto {
namespace {

class AnimationTest : public testing::RulesTest {
 protected:
  AnimationTest() {
    key_get_st::key_fle_list = key_get_st::empty_ring();
    key_get_st::key_fle_index = 0;
    key_pad::nyuryoku_log = std::vector<key_pad::pad_naiyou>(key_pad::roop_list);
    key_pad::now_iti = 0;
    key_get_groval::key_type_string.clear();
    key_get_groval::move_key.clear();
    key_get_groval::key_set();
    key_pad::start();
    key_get_st::start();
    d::iee_flag = 1;  // debug lines collected in d::d_data_list
  }
  ~AnimationTest() override {
    g::tsk_con.cancel();
    rt.step();
  }

  void frame(bool x_down = false) {
    rt.input.begin_frame();
    if (x_down) rt.input.press("X");
    rt.step();
    if (x_down) {
      rt.input.begin_frame();
      rt.input.release("X");
      rt.step();
    }
  }
  // Runs the test, pressing X every 20 frames; the presses it took.
  int run(battele& bt, battele::ani_test_set te_set) {
    platform::Task<void> flow = bt.anime_test(std::move(te_set));
    int presses = 0;
    for (int i = 0; i < 2000 && !flow.done(); ++i) {
      const bool press = i % 20 == 19;
      presses += press;
      frame(press);
    }
    EXPECT_TRUE(flow.done());
    return presses;
  }
  static std::size_t lines_containing(const std::string& part) {
    std::size_t n = 0;
    for (const auto& line : d::d_data_list) n += line.msg.find(part) != std::string::npos;
    return n;
  }
  // The motion and animation commands of the battle's log, in order.
  static std::vector<std::string> staged(const battele& bt) {
    std::vector<std::string> out;
    for (const auto& [turn, lines] : bt.battele_ensyutu_log)
      for (const std::string& line : lines)
        if (line.starts_with("＃モーション＄") || line.starts_with("＃アニメ＄")) out.push_back(line);
    return out;
  }
};

TEST_F(AnimationTest, AnEmptySecondMotionPlaysTheFirstRaisedThenSwung) {
  build();
  battele bt;
  battele::ani_test_set te;
  te.yomikomiDB_meigi = {"剣士", "闇"};
  te.motion_name_Mae = "振り";
  te.anime_name = "斬撃";  // not played: snapshots are taken
  te.syasin_tori_FLAG = 1;
  run(bt, te);
  const std::vector<std::string> log = staged(bt);
  ASSERT_EQ(log.size(), 2u);
  // "＠～武器振り上げ": from the start to point 1; then point 1 to point 3.
  EXPECT_EQ(log[0], "＃モーション＄＆＄名前＄振り＆＄位置＄0＆＄ポイント＄0＆＄終点ポイント＄1");
  EXPECT_EQ(log[1], "＃モーション＄＆＄名前＄振り＆＄位置＄0＆＄ポイント＄1＆＄終点ポイント＄3");
  EXPECT_EQ(lines_containing("アニメテスト：キャラ画像がない：動き_前々"), 1u);
  EXPECT_EQ(lines_containing("アニメテスト：キャラ画像がない：動き_後"), 1u);
  EXPECT_EQ(lines_containing("バトルデータ読み込み終了"), 1u);
  EXPECT_EQ(*bt.zinei_chara_list.find(0), std::vector<int>{0});
  EXPECT_EQ(*bt.zinei_chara_list.find(1), std::vector<int>{1});
}

TEST_F(AnimationTest, GivenMotionsAreCutAtTheirRangeAndTheSetAimsAtPositionOne) {
  build();
  battele bt;
  battele::ani_test_set te;
  te.zinei = 1;
  te.yomikomiDB_meigi = {"剣士", "闇"};
  te.motion_name_Mae = "構え＠～武器振り上げ";
  te.motion_name_usiRO = "斬り";  // no range: the whole motion
  te.anime_name = "斬撃";
  run(bt, te);
  const std::vector<std::string> log = staged(bt);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "＃モーション＄＆＄名前＄構え＆＄位置＄1＆＄ポイント＄0＆＄終点ポイント＄1");
  EXPECT_TRUE(log[1].starts_with("＃モーション＄＆＄名前＄斬り＆＄位置＄1＆")) << log[1];
  EXPECT_TRUE(log[2].starts_with("＃アニメ＄")) << log[2];
  EXPECT_NE(log[2].find("斬撃"), std::string::npos);
  EXPECT_EQ(lines_containing("アニメテスト：キャラ画像がない"), 0u);
  // Three key waits: before the raise, before the swing, at the end.
  EXPECT_EQ(lines_containing("テストウェイト中"), 3u);
}

}  // namespace
}  // namespace grotto
