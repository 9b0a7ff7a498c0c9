// Scripts a modder may get wrong: loops of commands that never wait for a frame (a jump to the
// block itself, a conditional jump, a scene that moves to itself) yield a frame at the command
// budget with one error line per scene; scenes that call themselves (or each other)
// stop at the depth limit with one error line and unwind; files with no command ("no scene
// blocks", and a first scene the player could not read), whose debug-log copy is cut at 4 KB.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/game_settings.hpp"
#include "platform/text/number_format.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data.hpp"
#include "script_fixture.hpp"

namespace grotto {
namespace {

std::vector<std::string> records;

class HostileScripts : public testing::ScriptFixture {
 protected:
  HostileScripts() {
    records.clear();
    // "積む": its argument and the height of the stack when it ran.
    play_text_data::add_command("積む", [](play_text_data& self, play_text_data::syori_body&,
                                           const play_text_data::command& c) {
      records.push_back(c.data_str + "|" +
                        platform::number_text(static_cast<int>(self.stack().size())));
    });
  }
  ~HostileScripts() override {
    play_text_data::commands_per_frame = 10000;
    play_text_data::call_depth_max = 64;
  }
  std::size_t errors_containing(std::string_view part) const {
    std::size_t n = 0;
    for (const auto& l : log.lines())
      if (l.level == platform::LogLevel::error && l.text.find(part) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(HostileScripts, ALoopWithoutAFrameWaitYieldsAtTheBudgetAndSaysSoOncePerScene) {
  play_text_data::commands_per_frame = 50;
  for (const char* scene : {"loop_goto", "loop_if", "loop_move"}) {
    SCOPED_TRACE(scene);
    records.clear();
    log.clear();
    save::adv = save_adv();
    play_text player;
    player.play_text_file_path = scene;
    auto t = player.play(0);  // without the budget this call never returns
    EXPECT_FALSE(t.done());
    const std::string line =
        "50 commands without a frame wait: scene asset/text/" + std::string(scene) + ".txt, block ";
    EXPECT_EQ(errors_containing(line), 1u);
    // The frames go on, the loop runs a budget per frame and tells nothing more.
    std::size_t before = records.size();
    frames(5);
    EXPECT_GT(records.size(), before + 5 * 5);
    EXPECT_LE(records.size(), before + 6 * 50);
    EXPECT_EQ(errors_containing(line), 1u);
    EXPECT_FALSE(t.done());
    g::tsk_con.cancel();  // ends the flow at its next frame wait
    frames(1);
    EXPECT_TRUE(t.done());
    g::tsk_con = platform::CancellationSource();
  }
}

TEST_F(HostileScripts, CallsPastTheDepthLimitAreRefusedAndTheScenesUnwind) {
  struct Case {
    const char* scene;
    const char* first_in;   // what the first scene records before its call
    const char* first_out;  // and after it
  };
  const Case cases[] = {{"call_self", "in", "out"}, {"call_cycle_a", "a", "a out"}};
  for (int depth : {64, 3}) {
    play_text_data::call_depth_max = depth;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(depth));
      records.clear();
      log.clear();
      save::adv = save_adv();
      play_text player;
      player.play_text_file_path = c.scene;
      auto t = player.play(0);
      ASSERT_TRUE(t.done());
      EXPECT_TRUE(save::adv.s_d.file_iti_list.empty());
      // Each scene records going in at its height; the deepest one's call is refused and it
      // goes on; then every scene records coming out, one height lower each.
      ASSERT_EQ(records.size(), static_cast<std::size_t>(2 * depth));
      EXPECT_EQ(records.front(), std::string(c.first_in) + "|1");
      EXPECT_EQ(records[static_cast<std::size_t>(depth - 1)].substr(
                    records[static_cast<std::size_t>(depth - 1)].find('|')),
                "|" + std::to_string(depth));
      EXPECT_EQ(records[static_cast<std::size_t>(depth)].substr(
                    records[static_cast<std::size_t>(depth)].find('|')),
                "|" + std::to_string(depth));
      EXPECT_EQ(records.back(), std::string(c.first_out) + "|1");
      EXPECT_EQ(errors_containing("scene call refused: " + std::to_string(depth) +
                                  " scenes deep, asset/text/"),
                1u);
    }
  }
}

TEST_F(HostileScripts, AFileWithNoCommandIsNoSceneAndItsDebugCopyIsCut) {
  namespace fs = std::filesystem;
  fs::path text = folder / "resources" / "asset" / "text";
  fs::create_directories(text);
  std::string big;
  while (big.size() < 10000) big += "あいうえお abc ";
  struct Case {
    const char* name;
    std::string content;
  };
  const Case cases[] = {
      {"garbage", std::string("\x01\x02\xff\xfe garbage \x7f", 12)},
      {"headerless", "ただの文章\n二行目\n"},
      {"header_only", "＊＊syoki＊＊\n＊＊＊＊\nhello\n"},
      {"empty", ""},
      {"big", big},
  };
  for (const Case& c : cases) std::ofstream(text / (std::string(c.name) + ".txt")) << c.content;
  game_settings::resources_folder = (folder / "resources").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    auto data = std::make_shared<play_text_data>();
    data->file_name = c.name;
    EXPECT_TRUE(data->load_file());  // it plays nothing
    EXPECT_FALSE(data->holds_commands());
    EXPECT_EQ(errors_containing("no scene blocks in asset/text/" + std::string(c.name) + ".txt"),
              1u);
    std::size_t copies = 0;
    for (const auto& l : log.lines()) {
      if (l.text.find("読み込みテキスト:") == std::string::npos) continue;
      ++copies;
      EXPECT_LE(l.text.size(), 4096u + 600u);  // the copy, the counter and the caller
    }
    EXPECT_EQ(copies, 1u);
    EXPECT_EQ(log.count_containing("bytes)"), c.content.size() > 4096 ? 1u : 0u);
    // The scene player plays nothing and says the first scene could not be read.
    save::adv = save_adv();
    play_text player;
    player.play_text_file_path = c.name;
    auto t = player.play(0);
    ASSERT_TRUE(t.done());
    EXPECT_EQ(player.first_scene_failed, 1);
  }
}

}  // namespace
}  // namespace grotto
