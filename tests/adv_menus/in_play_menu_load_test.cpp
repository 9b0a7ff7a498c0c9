// Saving and loading through the in-play menu and the photo screen: a cancel or an empty slot
// text changes nothing (the empty one is an error line), a damaged slot is kept aside when the
// screen lists it and then names no file; a good slot gives "ロード終了" for three frames, the
// scene player restores it, the strip is drawn again and a click advances the restored scene.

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
#include "photo_fixture.hpp"
#include "platform/files/file_system.hpp"
#include "script/play_text.hpp"

namespace grotto::testing {
namespace {

class MenuLoad : public PhotoFixture {
 protected:
  ~MenuLoad() override {
    play_text_menu_kiso::hooks = {};
    save_adv::hooks = {};
    text_log::clear();
  }
  // Opens the load screen, chooses the slot at position `slot` (-1: closes the screen with X),
  // and gives kekka after each frame while the request is in place (the frames in which the
  // interpreter acts on a result), until the sub-screen is over.
  std::vector<std::string> load_and_watch(int slot) {
    menu->sub_menu_OK_flag = 1;
    click_entry("ロード");
    frames(12);
    const char* button = slot < 0 ? "X" : "Mouse0";
    const platform::Vec3 at = slot < 0 ? platform::Vec3{} : point(grid(slot, "_クリック"), 0);
    std::vector<std::string> seen;
    for (int i = 0; i < 30; ++i) {
      frame([&](platform::InputState& in) {
        if (i == 0) {
          if (slot >= 0) InputFixture::point(in, at.x, at.y);
          in.press(button);
        }
        if (i == 1) in.release(button);
      });
      if (!menu->sub_menu_type_str.empty()) seen.push_back(menu->kekka);
      if (i > 4 && menu->sub_menu_zikkou_flag == 0) break;
    }
    frames(4);  // the key loop empties kekka at its next key wait
    return seen;
  }
  static int count(const std::vector<std::string>& seen, const std::string& what) {
    return static_cast<int>(std::count(seen.begin(), seen.end(), what));
  }
};

TEST_F(MenuLoad, NothingChosenOrNoFileChangesNothingAnEmptySlotIsAnErrorLine) {
  start(0);
  write_raw("save2.saf", "not a save");  // kept aside when the screen lists it
  save::save_syori(save_adv::save_full_path_name(3), "");
  struct Case {
    int slot;
    const char* path;
    std::size_t error_lines;
  };
  // The damaged slot is listed (empty) by the first opening only, which keeps it aside.
  const Case cases[] = {{2, "save_data/save2.saf", 0}, {-1, "", 0}, {3, "save_data/save3.saf", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    log.clear();
    std::vector<std::string> seen = load_and_watch(c.slot);
    EXPECT_EQ(count(seen, "ロード終了"), 0);
    EXPECT_EQ(menu->sub_menu_zikkou_flag, 0);
    EXPECT_EQ(menu->sub_menu_type_str, "");
    EXPECT_EQ(log.count_containing("データのロードに失敗しました！：" + std::string(c.path)),
              c.error_lines);
    EXPECT_EQ(menu->kekka, "");
    EXPECT_EQ(save::adv.load_str, "");
    frames(4);
  }
  EXPECT_FALSE(platform::is_file((folder / "save_data" / "save2.saf").string()));

  // A good slot: its text in the slot record's load string, "ロード終了" for three frames.
  save::save_syori("save_data/save4.saf", "＃名前「誰か」％名前END");
  std::vector<std::string> seen = load_and_watch(4);
  EXPECT_EQ(count(seen, "ロード終了"), 3);
  EXPECT_EQ(save::adv.load_str, "＃名前「誰か」％名前END");
  EXPECT_EQ(menu->kekka, "");
  // Save mode opens the same screen: a slot chosen there is written.
  menu->sub_menu_OK_flag = 1;
  click_entry("セーブ");
  frames(6);
  click_slot(6);
  frames(4);
  EXPECT_TRUE(platform::is_file((folder / "save_data" / "save6.saf").string()));
  key("X");
  frames(6);
  EXPECT_EQ(menu->sub_menu_zikkou_flag, 0);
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

  std::vector<std::string> seen = load_and_watch(1);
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
