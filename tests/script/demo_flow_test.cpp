// The flow demo of the content through the scene player: its blocks run in the order that the
// variable 経路 spells (loop, calculations, conditions, the call with its start label into the
// sub scene, the table scene it calls, the closing move), and the slot text at the end matches
// the golden one beside this test.

#include <gtest/gtest.h>

#include <string>

#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "platform/files/file_system.hpp"
#include "script/play_text.hpp"
#include "script_fixture.hpp"

namespace grotto {
namespace {

class DemoFlow : public testing::ScriptFixture {};

TEST_F(DemoFlow, BlocksRunInOrderAndTheSlotTextMatchesTheGolden) {
  game_settings::resources_folder = testing::source_dir() + "/content/resources";
  db::DB_ALL_GET_ODSTART();
  play_text player;
  player.play_text_file_path = "demo_flow";
  auto t = player.play(0);
  ASSERT_TRUE(t.done());
  EXPECT_FALSE(t.failed());
  EXPECT_EQ(save::adv_data.data("経路"), "ABBBCDEFKGHZ");
  EXPECT_EQ(save::adv_data.data("呼び名"), "ゆうしゃさま");
  EXPECT_EQ(save::adv_data.data("挨拶"), "やあ,元気？");
  EXPECT_EQ(save::g.data("デモ到達"), "1");
  EXPECT_EQ(logged("エラー"), 0u);
  EXPECT_EQ(
      save::adv.save_syori(),
      platform::read_text(testing::source_dir() + "/tests/script/fixtures/demo_flow_slot.txt"));
}

}  // namespace
}  // namespace grotto
