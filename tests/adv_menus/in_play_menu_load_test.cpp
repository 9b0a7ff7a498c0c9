// Loading through the in-play menu, with a stand-in of the photo screen that answers a slot path:
// a cancel, no path or a path of no file change nothing; a damaged file is an error line and the
// scene goes on; a good slot gives "ロード終了" for three frames, the scene player restores it,
// the strip is drawn again and a click advances the restored scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/file_cont.hpp"
#include "core/wait.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "input_ui/msg.hpp"
#include "input_ui/text_log.hpp"
#include "menu_fixture.hpp"
#include "platform/files/file_system.hpp"
#include "script/play_text.hpp"

namespace grotto::testing {
namespace {

class MenuLoad : public MenuFixture {
 protected:
  MenuLoad() {
    file_cont::rijndael_g.emplace(block("0123456789abcdef"), block("fedcba9876543210"));
    file_cont::escape_data_set();
    play_text_menu::photo_hooks.main_menu = [this](int load_flag) {
      return answer_photo(load_flag);
    };
  }
  ~MenuLoad() override {
    play_text_menu_kiso::hooks = {};
    save_adv::hooks = {};
    file_cont::rijndael_g.reset();
    text_log::clear();
  }
  static platform::Block16 block(std::string_view text) {
    platform::Block16 out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(text[i]);
    return out;
  }
  // The photo screen: a frame, then the answer the test set.
  platform::Task<std::string> answer_photo(int load_flag) {
    asked_load_flag = load_flag;
    co_await wait::f();
    co_return answer;
  }
  // kekka after each frame while the request is in place (the frames in which the interpreter
  // acts on a result), until the sub-screen is over.
  std::vector<std::string> load_and_watch() {
    menu->sub_menu_OK_flag = 1;
    click_entry("ロード");
    std::vector<std::string> seen;
    for (int i = 0; i < 30; ++i) {
      frame();
      if (!menu->sub_menu_type_str.empty()) seen.push_back(menu->kekka);
      if (i > 4 && menu->sub_menu_zikkou_flag == 0) break;
    }
    frames(4);  // the key loop empties kekka at its next key wait
    return seen;
  }
  static int count(const std::vector<std::string>& seen, const std::string& what) {
    return static_cast<int>(std::count(seen.begin(), seen.end(), what));
  }

  std::string answer;
  int asked_load_flag = -1;
};

TEST_F(MenuLoad, NothingChosenOrNoFileChangesNothingADamagedFileIsAnErrorLine) {
  start(0);
  platform::make_folders((folder / "save_data").string());
  platform::write_text_atomic((folder / "save_data" / "broken.saf").string(), "not a save");
  struct Case {
    const char* answer;
    std::size_t error_lines;
  };
  const Case cases[] = {{"キャンセル", 0},
                        {"", 0},
                        {"save_data/none.saf", 0},
                        {"save_data", 0},
                        {"save_data/broken.saf", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    answer = c.answer;
    log.clear();
    std::vector<std::string> seen = load_and_watch();
    EXPECT_EQ(asked_load_flag, 1);
    EXPECT_EQ(count(seen, "ロード終了"), 0);
    EXPECT_EQ(menu->sub_menu_zikkou_flag, 0);
    EXPECT_EQ(menu->sub_menu_type_str, "");
    EXPECT_EQ(log.count_containing("データのロードに失敗しました！：" + std::string(c.answer)),
              c.error_lines);
    EXPECT_EQ(menu->kekka, "");
    EXPECT_EQ(save::adv.load_str, "");
    frames(4);
  }

  // A good slot: its text in the slot record's load string, "ロード終了" for three frames.
  save::save_syori("save_data/save2.saf", "＃名前「誰か」％名前END");
  answer = "save_data/save2.saf";
  std::vector<std::string> seen = load_and_watch();
  EXPECT_EQ(count(seen, "ロード終了"), 3);
  EXPECT_EQ(save::adv.load_str, "＃名前「誰か」％名前END");
  EXPECT_EQ(menu->kekka, "");
  // Save mode opens the same screen with the load flag 0.
  menu->sub_menu_OK_flag = 1;
  click_entry("セーブ");
  frames(6);
  EXPECT_EQ(asked_load_flag, 0);
}

TEST_F(MenuLoad, AGoodSlotIsRestoredAndTheStripComesBack) {
  save_adv::hooks.log_save_str = [] { return text_log::log_save_str(); };
  std::shared_ptr<play_text_menu> made;
  play_text_menu_kiso::hooks.make = [&made] {
    made = std::make_shared<play_text_menu>();
    return made;
  };
  play_text player;
  player.play_text_file_path = "asset/text/demo_menu.txt";
  player.menu_type = 0;
  auto t = player.play(0);
  ASSERT_TRUE(made);
  menu = made;
  auto shown_text = [&] { return player.now_msg ? player.now_msg->print_msg : std::string(); };
  auto wait_printed = [&] {
    for (int i = 0; i < 300; ++i) {
      if (made->sub_menu_OK_flag == 1 && player.now_msg->print_end_FLAG == 1) return true;
      frame();
    }
    return false;
  };
  ASSERT_TRUE(wait_printed());
  const std::string first = shown_text();
  platform::make_folders((folder / "save_data").string());
  save::save_syori("save_data/save1.saf", save::adv.save_syori());
  click(640, 360);
  frames(4);
  ASSERT_TRUE(wait_printed());
  ASSERT_NE(shown_text(), first);

  answer = "save_data/save1.saf";
  std::vector<std::string> seen = load_and_watch();
  // The interpreter takes the result in the frame it appears.
  EXPECT_EQ(log.count_containing("ロード終了！！:"), 1u);
  EXPECT_EQ(save::adv.load_str, "");
  for (int i = 0; i < 300 && !(shown_text() == first && wait_printed()); ++i) frame();
  EXPECT_EQ(shown_text(), first);
  EXPECT_FALSE(made->con.is_cancellation_requested());
  EXPECT_TRUE(exists(entry_pic(0, "_文字")));
  EXPECT_EQ(made->menu_data_list.size(), 6u);
  click(640, 360);
  frames(4);
  ASSERT_TRUE(wait_printed());
  EXPECT_NE(shown_text(), first);
  EXPECT_FALSE(t.done());
  // The scene's flows end before the player goes.
  made->end();
  g::tsk_con.cancel();
  frames(2);
  EXPECT_TRUE(t.done());
}

}  // namespace
}  // namespace grotto::testing
