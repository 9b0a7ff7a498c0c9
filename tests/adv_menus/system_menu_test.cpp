// The message window's system menu: its entry sets and labels; the toggles written to the global
// record's file at once; the screen mode through g::screen_size; a right click closing with
// nothing; the way to the title; loading through the photo screen, an empty slot keeping the
// menu open and a good one ending the message window with "ロード終了".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adv_menus/adv_old_menu.hpp"
#include "data/mz.hpp"
#include "input_ui/pic_msg.hpp"
#include "input_ui/sentakusi.hpp"
#include "photo_fixture.hpp"
#include "picture/masks/g_screen_size.hpp"
#include "picture/pic_get.hpp"

namespace grotto::testing {
namespace {

// Plays the system menu both on its own and from a message window, and checks labels, the global
// record's file and the result in kaeri.kekka. An empty result means the menu was closed without a
// choice; other results tell the caller what ended it. Each entry is reached by its index in
// sentaku_list, so the order of the list matters to the clicks. The hooks for the menu and the
// screen mode are global and are cleared after each test.
class SystemMenu : public PhotoFixture {
 protected:
  // Three different volumes, so that a label showing the wrong one is noticed.
  SystemMenu() {
    save::g.data("bgm", "0.8");
    save::g.data("se", "0.35");
    save::g.data("voice_DB", "0.53");
  }
  ~SystemMenu() override {
    pic::msg_hooks = {};
    g::screen_hooks = {};
  }
  static std::vector<std::string> labels(const adv_old_menu& m) {
    std::vector<std::string> out;
    for (const auto& e : m.sentaku_list) out.push_back(e.hyouzi);
    return out;
  }
  static std::string entry(int k, const std::string& what) {
    return "キャラエディット_選択項目＿" + std::to_string(k) + what;
  }
  // The task runs on the menu object, so the object is kept in a member beside it. The frames let
  // the menu appear before a test clicks.
  void open(int flag) {
    menu_obj = std::make_unique<adv_old_menu>();
    menu_task = menu_obj->main(flag);
    frames(24);
  }
  void click_entry(int k) {
    const platform::Vec3 c = point(entry(k, "_クリック"), 0);
    click(c.x, c.y);
    frames(6);
  }
  // Reads the file's raw text, so a change held only in memory does not show.
  std::string global_file() const {
    return platform::read_text(file_cont::local_path(save::g.get_save_path()));
  }
  std::unique_ptr<adv_old_menu> menu_obj;
  platform::Task<void> menu_task;
};

TEST_F(SystemMenu, TheEntrySetsOfTheThreeOptionFlags) {
  adv_old_menu m;
  // Fills the list without opening the menu. The calls below reuse the object, and each one
  // replaces the list instead of adding to it.
  m.sentakunaiyou(0);
  EXPECT_EQ(labels(m), (std::vector<std::string>{
                           mz::text("ADVメニュー_タイトルへ"), mz::text("ADVメニュー_セーブ"),
                           mz::text("ADVメニュー_ロード"), "テキスト速度", "自動文字送り:OFF",
                           "BGM音量:80%", "SE音量:35%", "VOICE音量:53%", "フルスクリーン表示"}));
  m.sentakunaiyou(1);
  // Stops here on a wrong size, before the first entry is read.
  ASSERT_EQ(m.sentaku_list.size(), 6u);
  EXPECT_EQ(m.sentaku_list.front().kettei, "テキスト速度");
  m.sentakunaiyou(2);
  EXPECT_EQ(labels(m), (std::vector<std::string>{
                           mz::text("ADVメニュー_BGM音量") + ":80%",
                           mz::text("ADVメニュー_SE音量") + ":35%",
                           mz::text("ADVメニュー_システムウェイト") +
                               mz::text("ADVメニュー_システムウェイト_有り")}));
  EXPECT_EQ(m.sentaku_list.back().kettei, "システムウェイト");
}

TEST_F(SystemMenu, TogglesAreWrittenAtOnceAndTheScreenModeIsApplied) {
  int applied = 0;
  bool last_full = false;
  // Takes the place of the real change of resolution and notes the last mode asked for. It refers
  // to locals, so it is valid only during this test.
  g::screen_hooks.set_resolution = [&](int, int, bool full) {
    ++applied;
    last_full = full;
  };
  open(0);
  // Nine entries in one column, the window centred on the screen, the labels inside the frames.
  ASSERT_EQ(menu_obj->click_box_datas.size(), 9u);
  const platform::Vec3 c = point(menu_obj->haikei_windou_pic_name, 0);
  EXPECT_NEAR(c.x, 640, 0.5);
  EXPECT_NEAR(c.y, 360, 0.5);
  for (int k = 0; k < 9; ++k) {
    // A label may be at most 20 narrower than its frame, with half a unit of tolerance.
    EXPECT_LE(pic_get().size(entry(k, "_文字"), 0, 1).x,
              pic_get().size(entry(k, "_枠"), 0, 1).x - 20 + 0.5)
        << k;
  }
  click_entry(4);  // 自動文字送り
  EXPECT_EQ(save::g.data("テキスト自動送りフラグ"), "1");
  EXPECT_EQ(text_of(entry(4, "_文字")), "自動文字送り:ON");
  // Taken after the first toggle; a different text after the second shows that each press reaches
  // the file while the menu is open.
  const std::string written = global_file();
  click_entry(4);
  EXPECT_EQ(save::g.data("テキスト自動送りフラグ"), "0");
  EXPECT_EQ(text_of(entry(4, "_文字")), "自動文字送り:OFF");
  EXPECT_NE(global_file(), written);

  click_entry(8);  // スクリーン
  EXPECT_EQ(save::g.data("フルスクリーンフラグ"), "1");
  EXPECT_GE(applied, 1);
  EXPECT_TRUE(last_full);
  // This label names the mode a click would switch to, so in full screen it offers the window. The
  // label for automatic text shows the current state instead.
  EXPECT_EQ(text_of(entry(8, "_文字")), "ウィンドウ表示");

  // A right click closes with nothing.
  click(100, 100, "Mouse1");
  frames(12);
  EXPECT_TRUE(menu_task.done());
  EXPECT_EQ(menu_obj->kaeri.kekka, "");
  EXPECT_FALSE(exists(entry(0, "_枠")));
}

TEST_F(SystemMenu, ToTheTitleAfterYes) {
  open(0);
  click_entry(0);
  frames(12);
  key("Z");  // "いいえ", where the question opens
  frames(20);
  // "いいえ" returns to the menu, which must still take the next click.
  EXPECT_FALSE(menu_task.done());
  click_entry(0);
  frames(12);
  key("LeftArrow");
  key("Z");
  frames(20);
  EXPECT_TRUE(menu_task.done());
  EXPECT_EQ(menu_obj->kaeri.kekka, "タイトル終了");
}

TEST_F(SystemMenu, AnEmptyLoadKeepsTheMenuAGoodOneEndsTheMessage) {
  // Slot 2 gets a file with no content, so the load fails on reading and not on a missing file.
  save::save_syori(save_adv::save_full_path_name(2), "");
  write_slot(3, "少女", "読み込む行", "27/01/01 10:00:00");
  // The menu lives inside the coroutine, and its result is handed to the message window as the
  // returned word.
  pic::msg_hooks.adv_old_menu = [](int flag) -> platform::Task<std::string> {
    adv_old_menu m;
    co_await m.main(flag);
    co_return m.kaeri.kekka;
  };
  pic::msg_set naiyou;
  naiyou.migi_tokusyumenyu = 1;
  naiyou.wait_sec = 0;
  // A marker value, so the final check shows that the window wrote its own result.
  pic::msg_kaeriti = "?";
  platform::Task<void> window = pic::msg("右クリックでメニュー", naiyou);
  frames(10);
  click(640, 600, "Mouse1");
  frames(30);
  // The clicks below need the entry's picture, so the test stops here if the right click did not
  // open the menu.
  ASSERT_TRUE(exists(entry(2, "_クリック")));
  click_entry(2);  // ロード
  frames(6);
  click_slot(2);
  frames(12);
  EXPECT_EQ(log.count_containing("データのロードに失敗しました！：save_data/save2.saf"), 1u);
  EXPECT_TRUE(exists(entry(2, "_クリック")));
  // The failed load is logged but gives no result, so both the menu and the message window go on
  // waiting.
  EXPECT_FALSE(window.done());

  click_entry(2);
  frames(6);
  click_slot(3);
  frames(30);
  EXPECT_TRUE(window.done());
  // The good load ends the menu, and its word passes through the hook and ends the window too.
  EXPECT_EQ(pic::msg_kaeriti, "ロード終了");
  // The text written to slot 3 is now in the loaded record, so the word stands for a real load.
  EXPECT_EQ(save::get_save_data(save::adv.load_str, "文章"), "読み込む行");
}

}  // namespace
}  // namespace grotto::testing
