// The list save and load screen over fixture slot folders: the first page and cursor from
// "save_iti"; the walks at the ends of the list and of the pages; load mode with missing,
// kept-aside, temporary and unreadable slot files (grey, a decide buzzes) and a load; saving at once over a used slot;
// a failed write; cancel and the cleared layers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "adv_menus/adv_old_save_menu.hpp"
#include "photo_fixture.hpp"
#include "picture/pic_get.hpp"

namespace grotto::testing {
namespace {

class ListSave : public PhotoFixture {
 protected:
  void open(int load_flag) {
    list = std::make_unique<adv_old_save_menu>();
    list->sentaku_pic_name_kiso = "リスト";
    list_task = list->menu(load_flag);
    frames(2);
  }
  static std::string row(int k, const char* what) {
    return "リスト_" + std::to_string(k) + "_" + what;
  }
  // The page row the cursor frame covers (-1 none).
  int cursor_row() {
    const std::string cursor = "リスト_カーソル_左上";
    if (!exists(cursor)) return -1;
    const platform::Vec3 c = point(cursor, 1);
    for (int k = 0; k < 10; ++k) {
      if (!exists(row(k, "BOX"))) continue;
      const platform::Vec3 b = point(row(k, "BOX"), 1);
      if (std::abs(b.x - c.x) < 0.5f && std::abs(b.y - c.y) < 0.5f) return k;
    }
    return -1;
  }
  // A slot number padded to the width of "50".
  static std::string str_pad(int n) { return (n < 10 ? " " : "") + std::to_string(n); }
  std::unique_ptr<adv_old_save_menu> list;
  platform::Task<void> list_task;
};

TEST_F(ListSave, OpensOnThePageAndRowOfTheLastSavedSlot) {
  struct Case {
    int save_iti;  // -1: none stored
    int first_shown, cursor_row;
    const char* counter;
  };
  for (const Case c : {Case{-1, 1, 0, "1/5"}, Case{23, 21, 3, "3/5"}, Case{80, 41, 9, "5/5"}}) {
    SCOPED_TRACE(c.save_iti);
    prefs::forget();
    if (c.save_iti >= 0) prefs::set("save_iti", c.save_iti);
    open(0);
    EXPECT_EQ(text_of(row(0, "文字")).substr(0, 3), str_pad(c.first_shown) + ":");
    EXPECT_EQ(cursor_row(), c.cursor_row);
    EXPECT_EQ(text_of("ページ表記＿文字"), c.counter);
    key("X");
    frames(2);
    EXPECT_TRUE(list_task.done());
  }
}

TEST_F(ListSave, TheCursorWalksAroundTheEndsAndStopsAtThemByPages) {
  adv_old_save_menu screen;
  screen.sentaku_get(0);
  ASSERT_EQ(screen.sentaku_list.size(), 50u);
  struct Case {
    int from;
    const char* result;
    int to;
  };
  const Case cases[] = {
      {0, "左", 49},           {49, "右", 0},          {45, "ページ移動_1", 49},
      {5, "ページ移動_-1", 0}, {12, "ページ移動_-1", 2}, {12, "サブキー", 22},
      {3, "右_4", 7},          {7, "左_2", 5},         {3, "下", 4},
      {23, "上_3_スクロール", 20}, {8, "ページ移動_0", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.result);
    screen.sentaku_iti = c.from;
    screen.idou(c.result);
    screen.walk();
    EXPECT_EQ(screen.sentaku_iti, c.to);
  }
  EXPECT_EQ(screen.main_zahyou_x, 150);
}

TEST_F(ListSave, LoadModeGreysWhatIsNoSaveAndLoadsASavedRow) {
  write_slot(2, "少女", "二つ目", "27/01/01 10:00:00");
  save::save_syori(save_adv::save_full_path_name(3),
                   slot_text("少女", "三つ目", "27/01/01 10:00:01") +
                       save::data_one_string("表示用データ", "27/01/01 三つ目の場面"));
  write_raw("save0.saf.bad-20270101_000000", "kept aside");
  write_raw("save1.saf.tmp-AbC123", "killed write");
  write_raw("save4.saf", "not a save");
  open(1);
  EXPECT_EQ(text_of(row(0, "文字")), " 1:");
  EXPECT_EQ(text_of(row(1, "文字")), " 2:");
  EXPECT_EQ(text_of(row(2, "文字")), " 3:18/01/03 01:00:02 あいうえおかきくけこ");
  EXPECT_EQ(text_of(row(3, "文字")), " 4:27/01/01 三つ目の場面");
  // The unreadable save was kept aside: the slot is missing.
  EXPECT_EQ(text_of(row(4, "文字")), " 5:");
  EXPECT_FALSE(platform::is_file((folder / "save_data" / "save4.saf").string()));
  EXPECT_EQ(pic_get().col255(row(0, "文字"), 0).r, 122);
  EXPECT_EQ(pic_get().col255(row(4, "文字"), 0).r, 122);
  EXPECT_EQ(pic_get().col255(row(2, "文字"), 0).r, 255);
  // The missing slot under the cursor loads nothing; it buzzes.
  heard();
  key("Z");
  frames(2);
  EXPECT_FALSE(list_task.done());
  const std::vector<std::string> sounds = heard();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "buzzer"), sounds.end());
  EXPECT_EQ(cursor_row(), 0);
  key("DownArrow");
  frames(2);
  key("DownArrow");
  frames(2);
  EXPECT_EQ(cursor_row(), 2);
  key("Z");
  frames(2);
  EXPECT_TRUE(list_task.done());
  EXPECT_EQ(list->kekka, "save_data/save2.saf");
  EXPECT_FALSE(exists(row(0, "文字")));
  EXPECT_FALSE(exists("ページ表記＿文字"));
}

TEST_F(ListSave, SavingWritesAtOnceOverAUsedSlotAndKeepsTheCursor) {
  prefs::set("save_iti", 13);
  write_slot(13, "少女", "古い行", "27/01/01 10:00:00");
  save::adv.s_d.name = "少女";
  save::adv.s_d.msg_text_main = "新しい行";
  open(0);
  EXPECT_EQ(cursor_row(), 3);
  key("Z");
  frames(2);
  const std::string text = save::load_syori("save_data/save13.saf");
  EXPECT_EQ(save::get_save_data(text, "文章"), "新しい行");
  EXPECT_EQ(prefs::get("save_iti", -1), 13);
  EXPECT_EQ(cursor_row(), 3);
  EXPECT_EQ(text_of(row(3, "文字")), "14:18/01/03 01:00:02 あいうえおかきくけこ");
  EXPECT_FALSE(platform::is_file(save_adv::save_full_path_photo(13)));
  // A save into the next row moves "save_iti" there.
  key("DownArrow");
  frames(2);
  key("Z");
  frames(2);
  EXPECT_TRUE(platform::is_file((folder / "save_data" / "save14.saf").string()));
  EXPECT_EQ(prefs::get("save_iti", -1), 14);
  key("X");
  frames(2);
  EXPECT_EQ(list->kekka, "キャンセル");
  EXPECT_FALSE(exists("リスト_後ろ枠"));
}

TEST_F(ListSave, AFailedWriteBuzzesAndLeavesTheLastSavedSlot) {
  prefs::set("save_iti", 2);
  open(0);
  key("DownArrow");
  frames(2);
  heard();
  platform::inject_write_failure_for_tests(platform::WriteStep::write);
  key("Z");
  frames(2);
  platform::inject_write_failure_for_tests(std::nullopt);
  EXPECT_FALSE(platform::is_file((folder / "save_data" / "save3.saf").string()));
  EXPECT_EQ(prefs::get("save_iti", -1), 2);
  EXPECT_EQ(log.count_containing("セーブデータを書き込めません"), 1u);
  const std::vector<std::string> sounds = heard();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "buzzer"), sounds.end());
  key("X");
  frames(2);
}

}  // namespace
}  // namespace grotto::testing
