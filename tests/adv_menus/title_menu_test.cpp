// The title menu of the older menu family: the first turn starts on continue and each later turn
// on the entry chosen last; options open the three-entry system menu and the menu is drawn anew
// after it; the entries keep their width over returns; quit asks, "いいえ" goes back, "はい" asks
// the runtime to quit.

#include <gtest/gtest.h>

#include <string>

#include "adv_menus/adv_old_titile_menu.hpp"
#include "data/mz.hpp"
#include "input_ui/sentakusi.hpp"
#include "photo_fixture.hpp"
#include "picture/pic_get.hpp"

namespace grotto::testing {
namespace {

class TitleMenu : public PhotoFixture {
 protected:
  void start() {
    title = std::make_unique<adv_old_titile_menu>();
    title_task = title->menu();
    frames(10);
  }
  void press(const char* name, int wait = 10) {
    key(name);
    frames(wait);
  }
  std::size_t chosen(const std::string& key) {
    return log.count_containing("タイトルメニュー：" + key);
  }
  static constexpr const char* back = "タイトル背景背景絵";
  std::unique_ptr<adv_old_titile_menu> title;
  platform::Task<void> title_task;
};

TEST_F(TitleMenu, StartsOnContinueThenOnTheLastChoice) {
  start();
  EXPECT_TRUE(exists(back));
  EXPECT_TRUE(exists("タイトル背景影かけ"));
  EXPECT_FLOAT_EQ(pic_get().col255("タイトル背景影かけ", 0).a, 100);
  EXPECT_NE(sound::sound_cach_list.find("BGMプレイヤー"), nullptr);
  press("Z");
  EXPECT_EQ(chosen("タイトルメニュー_つづきから"), 1u);
  press("RightArrow");
  press("Z");
  EXPECT_EQ(chosen("タイトルメニュー_はじめから"), 1u);
  press("Z");
  EXPECT_EQ(chosen("タイトルメニュー_はじめから"), 2u);
  press("X");  // a cancel redraws too
  EXPECT_EQ(chosen("キャンセル"), 1u);
  EXPECT_TRUE(exists(back));
  EXPECT_FALSE(title_task.done());
}

TEST_F(TitleMenu, TheEntriesKeepTheirWidthOverReturns) {
  // The frame of the first entry (the list names its pictures after itself).
  auto first_frame = [] {
    for (const auto& [name, entry] : picture::pic_cach_list)
      if (name.starts_with("選択肢_") && name.ends_with("選択項目＿0_枠")) return name;
    return std::string();
  };
  start();
  ASSERT_NE(first_frame(), "");
  const float first = pic_get().size(first_frame(), 0, 1).x;
  EXPECT_GT(first, 0);
  for (int turn = 0; turn < 8; ++turn) press("Z");  // continue, drawn anew each time
  EXPECT_EQ(chosen("タイトルメニュー_つづきから"), 8u);
  ASSERT_NE(first_frame(), "");
  EXPECT_FLOAT_EQ(pic_get().size(first_frame(), 0, 1).x, first);
}

TEST_F(TitleMenu, OptionsOpenTheThreeEntrySystemMenuThenTheMenuIsDrawnAgain) {
  start();
  press("DownArrow");
  press("Z", 30);
  EXPECT_EQ(chosen("タイトルメニュー_オプション"), 1u);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(exists("キャラエディット_選択項目＿" + std::to_string(k) + "_クリック")) << k;
  EXPECT_FALSE(exists("キャラエディット_選択項目＿3_クリック"));
  click(640, 100, "Mouse1");
  frames(30);
  EXPECT_FALSE(exists("キャラエディット_選択項目＿0_クリック"));
  EXPECT_TRUE(exists(back));
  // The redraw starts on options.
  press("Z", 30);
  EXPECT_EQ(chosen("タイトルメニュー_オプション"), 2u);
  click(640, 100, "Mouse1");
  frames(30);
}

TEST_F(TitleMenu, QuitAsksNoGoesBackYesAsksTheRuntimeToQuit) {
  start();
  press("DownArrow");
  press("RightArrow");
  press("Z", 20);
  EXPECT_EQ(chosen("タイトルメニュー_終了"), 1u);
  EXPECT_EQ(text_of("はいいいえ_タイｔル_文字"), mz::text("ゲームを終了"));
  press("Z", 20);  // "いいえ", where the question opens
  EXPECT_EQ(sentakusi::yes_no_kekka, "いいえ");
  EXPECT_FALSE(rt.quit_requested());
  EXPECT_TRUE(exists(back));
  press("Z", 20);  // the redraw starts on quit
  press("LeftArrow");
  press("Z", 20);
  EXPECT_EQ(sentakusi::yes_no_kekka, "はい");
  EXPECT_TRUE(rt.quit_requested());
  EXPECT_EQ(rt.quit_status(), 0);
  EXPECT_TRUE(title_task.done());
}

}  // namespace
}  // namespace grotto::testing
