// The block interpreter: read marks and the acceleration they allow under "未読スキップ",
// variables replaced only for slot variables, a failing command that lets the block go on while a
// cancellation ends the flow, loading scenes from files and table cells with their diagnostics,
// and refused scene names.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/g.hpp"
#include "core/sub.hpp"
#include "core/wait.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data.hpp"
#include "script_fixture.hpp"

namespace grotto {
namespace {

// What the test command "記録" saw: its arguments and the block's acceleration.
struct seen {
  std::string args;
  int kidoku_flag;
  std::string kasoku_str;
};
std::vector<seen> records;

void register_test_commands() {
  play_text_data::add_command("記録", [](play_text_data& self, play_text_data::syori_body&,
                                         const play_text_data::command& c) {
    std::string args;
    for (const std::string& a : c.data_list) args += (args.empty() ? "" : "|") + a;
    records.push_back({args, self.kidoku_flag, self.kasoku_str});
  });
  play_text_data::add_command(
      "投げる", [](play_text_data&, play_text_data::syori_body&, const play_text_data::command&) {
        throw std::runtime_error("壊れた");
      });
  play_text_data::add_async_command(
      "待つ",
      [](play_text_data&, play_text_data::syori_body&,
         play_text_data::command) -> platform::Task<void> { co_await wait::f(); });
}

// A menu whose fields the tests set; it runs nothing.
struct test_menu : play_text_menu_kiso {
  int on_off_count = 0;
  platform::Task<void> main() override { co_return; }
  void end() override {}
  void on_off() override { ++on_off_count; }
};

class BlockInterpreter : public testing::ScriptFixture {
 protected:
  BlockInterpreter() {
    records.clear();
    register_test_commands();
    player.play_menu = menu;
  }
  std::shared_ptr<play_text_data> scene(const std::string& text,
                                        const std::string& name = "asset/text/t.txt") {
    auto data = std::make_shared<play_text_data>();
    data->file_name = name;
    data->now_main_play = &player;
    data->load_str(text);
    return data;
  }

  play_text player;
  std::shared_ptr<test_menu> menu = std::make_shared<test_menu>();
};

TEST_F(BlockInterpreter, ReadMarksAndUnreadSkip) {
  struct Case {
    const char* name;
    const char* unread_skip;
    bool read_before;
    int kidoku_flag;
    bool skip_reset;
  };
  const Case cases[] = {
      {"unread, unread skip off", "0", false, 0, true},
      {"unread, unread skip on", "1", false, 1, false},
      {"read, unread skip off", "0", true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save_g::kidoku_dic.clear();
    save::g.data("未読スキップ", c.unread_skip);
    if (c.read_before) save_g::chk_kidou("asset/text/t.txt", "L", 0);
    records.clear();
    menu->skip_flag = 3;
    menu->on_off_count = 0;
    sub::kasoku_dic_set("ADV加速", 4.5f);
    auto data = scene("＄後付けインデックス＿L\n＄記録＿x");
    auto t = data->play();
    ASSERT_TRUE(t.done());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kidoku_flag, c.kidoku_flag);
    EXPECT_EQ(records[0].kasoku_str, c.kidoku_flag == 1 ? "ADV加速" : "");
    EXPECT_EQ(menu->skip_flag, c.skip_reset ? 0 : 3);
    EXPECT_EQ(*g::kasoku_keisu_dic.find("ADV加速"), c.skip_reset ? 1.0f : 4.5f);
    EXPECT_EQ(menu->on_off_count, c.skip_reset ? 1 : 0);
    // The first visit marked the block read; the file ended, so the index names its last block.
    EXPECT_TRUE(save_g::chk_kidou("asset/text/t.txt", "L", 0));
    EXPECT_EQ(data->now_index_str, "L％0");
  }
}

TEST_F(BlockInterpreter, OnlySlotVariablesAreReplaced) {
  save::adv_data.data("known", "値");
  auto data = scene("＄記録＿＃known＃＿＃unknown＃＿＃＃＿＃known＃");
  auto t = data->play();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].args, "値|＃unknown＃|＃＃|値");
}

TEST_F(BlockInterpreter, AFailingCommandLetsTheBlockGoOn) {
  d::debag_flag = 0;
  auto quiet_scene = scene("＄投げる\n＄記録＿後");
  auto quiet = quiet_scene->play();
  EXPECT_TRUE(quiet.done());  // no frame wait outside debug runs
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(logged("コマンドエラー：壊れた"), 1u);  // an error line in every run
  EXPECT_EQ(log.error_count(), 1u);
  log.clear();

  d::debag_flag = 1;
  d::forget_told_errors();  // the debug run as a start of its own
  records.clear();
  auto debug_scene = scene("＄投げる\n＄記録＿後");
  auto debug = debug_scene->play();
  EXPECT_FALSE(debug.done());  // a debug run waits a frame after the failure
  frames(1);
  EXPECT_TRUE(debug.done());
  EXPECT_FALSE(debug.failed());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(logged("コマンドエラー：壊れた"), 1u);
  EXPECT_EQ(log.error_count(), 1u);
}

TEST_F(BlockInterpreter, CancellationEndsTheFlow) {
  auto waiting_scene = scene("＄待つ\n＄記録＿後");
  auto waiting = waiting_scene->play();
  g::tsk_con.cancel();
  frames(1);
  ASSERT_TRUE(waiting.failed());
  EXPECT_THROW(waiting.get(), platform::OperationCancelled);
  EXPECT_TRUE(records.empty());

  // A failure seen after the cancellation waits on the cancelled source, which ends the flow.
  d::debag_flag = 0;
  auto failing_scene = scene("＄投げる\n＄記録＿後");
  auto failing = failing_scene->play();
  frames(1);
  ASSERT_TRUE(failing.failed());
  EXPECT_THROW(failing.get(), platform::OperationCancelled);
  EXPECT_TRUE(records.empty());
}

TEST_F(BlockInterpreter, ScenesFromTableCells) {
  db::DB_ALL_GET_ODSTART();
  struct Case {
    const char* name;
    std::string first_block;
    std::vector<std::string> lines;  // diagnostics, beside the final "DBがないよ！" line
  };
  const Case cases[] = {
      {"DB話", "＄記録＿DB\n＄記録＿二行目", {}},
      {"db話", "＄記録＿DB\n＄記録＿二行目", {}},
      {"DB＠場面％本文＠話2", "＄記録＿場面", {}},
      {"DB無い話", "", {"DB名義がエラー:[無い話]"}},
      {"DB＠無い表％本文＠話2", "", {"DBがエラー:[無い表]"}},
      {"DB＠場面％無い列＠話2", "", {"DB項目名がエラー:[無い列]"}},
      {"DB＠場面％本文＠無い", "", {"DB名義がエラー:[無い]"}},
      {"DB＠場面％空＠話2", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    play_text_data data;
    data.file_name = c.name;
    ASSERT_TRUE(data.load_file());
    EXPECT_EQ(data.file_name, c.name);
    ASSERT_EQ(data.txt_data_list.data_list.size(), 1u);
    EXPECT_EQ(data.txt_data_list.data_list[0].moto_str, c.first_block);
    for (const std::string& line : c.lines) EXPECT_EQ(logged(line), 1u) << line;
    std::size_t specific =
        logged("DBがエラー") + logged("DB項目名がエラー") + logged("DB名義がエラー");
    EXPECT_EQ(specific, c.lines.size());
    EXPECT_EQ(logged("シーン呼び出しエラー DBがないよ！"), c.first_block.empty() ? 1u : 0u);
  }
}

TEST_F(BlockInterpreter, SceneFilesAndRefusedNames) {
  struct Case {
    const char* name;
    bool loads;
    std::string path;
    const char* line;
  };
  const Case cases[] = {
      {"labels", true, "asset/text/labels.txt", "ファイル存在OK"},
      {"asset/text/labels.txt", true, "asset/text/labels.txt", "ファイル存在OK"},
      {"無い", false, "", "シーン呼び出し先がない！：asset/text/無い.txt"},
      {"../text/labels", false, "", "シーン名が不正です"},
      {"asset/text/../text/labels.txt", false, "", "シーン名が不正です"},
      {"sub\\..\\..\\labels", false, "", "シーン名が不正です"},
      {"/etc/hostname", false, "", "シーン名が不正です"},
      {"C:/labels", false, "", "シーン名が不正です"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    play_text_data data;
    data.file_name = c.name;
    EXPECT_EQ(data.load_file(), c.loads);
    if (c.loads) {
      EXPECT_EQ(data.file_name, c.path);
      EXPECT_EQ(data.txt_data_list.data_list.size(), 4u);
    }
    EXPECT_EQ(logged(c.line), 1u);
  }
}

}  // namespace
}  // namespace grotto
