// The photo save and load screen over fixture slot folders: which files count as slots and
// which save is newest; the grid, the tabs and the thumbnails (good, damaged, of another size,
// missing) and their small copies; the cursor from "save_iti" and the key results; saving into an empty and a used
// slot, a failed write and a failed render; loading and cancelling.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "data/mz.hpp"
#include "input_ui/sentakusi.hpp"
#include "photo_fixture.hpp"
#include "picture/pic_get.hpp"

namespace grotto::testing {
namespace {

class PhotoScreen : public PhotoFixture {};

TEST_F(PhotoScreen, WholeSlotNamesCountAndTheNewestSaveIsMarked) {
  write_slot(3, "少女", "三つ目", "27/01/01 10:00:00");
  write_slot(12, "少年", "十三番目", "27/01/02 09:00:00");
  write_slot(20, "少年", "同じ時刻", "27/01/02 09:00:00");  // a tie: 12 keeps the mark
  // Kept-aside, temporary and other names beside a slot's name are no save of that slot.
  write_raw("save7.saf.bad-20270101_000000", "x");
  write_raw("save8.saf.tmp-AbC123", "x");
  write_raw("save9.saf.old", "x");
  write_raw("xsave10.saf", "x");

  adv_menu_photo photo;
  photo.sentaku_get(1);
  ASSERT_EQ(photo.sentaku_list.size(), 210u);
  for (int n = 0; n < 210; ++n) {
    SCOPED_TRACE(n);
    const bool saved = n == 3 || n == 12 || n == 20;
    const adv_menu_photo::save_data_naiyou& slot = photo.sentaku_list[static_cast<size_t>(n)];
    EXPECT_EQ(slot.NO, saved ? n : -1);
    EXPECT_EQ(slot.not_sentaku_flag, saved ? 0 : 1);
    EXPECT_EQ(slot.file_name, saved ? save_adv::save_file_name(n) : "");
  }
  EXPECT_EQ(photo.sentaku_list[3].main_name, "少女");
  EXPECT_EQ(photo.sentaku_list[3].main_text, "三つ目");
  EXPECT_EQ(photo.sentaku_list[12].save_time, "27/01/02 09:00:00");
  EXPECT_EQ(photo.saisin_save_iti, 12);
  // Save mode: every slot can be chosen.
  photo.sentaku_get(0);
  EXPECT_EQ(photo.sentaku_list[7].not_sentaku_flag, 0);

  open(1);
  EXPECT_EQ(text_of(grid(3, "_文字")), "  4:27/01/01 10:00:00");
  EXPECT_EQ(text_of(grid(12, "_文字_最新")), mz::text("ADVメニュー＿最新セーブ"));
  EXPECT_FALSE(exists(grid(3, "_文字_最新")));
  EXPECT_EQ(pic_get().col255(grid(12, "_文字_最新"), 0).b, 0);
  EXPECT_EQ(pic_get().col255(grid(12, "_文字_最新"), 0).r, 255);
  // Grey slots: no save in load mode.
  EXPECT_EQ(pic_get().col255(grid(4, "_枠"), 0).r, 122);
  EXPECT_EQ(pic_get().col255(grid(3, "_枠"), 0).r, 255);
  close();
}

TEST_F(PhotoScreen, FifteenSlotsFourteenTabsAndTheThumbnails) {
  write_slot(0, "少女", "写真あり", "27/01/01 10:00:00");
  write_photo(0, 640, 360);
  write_slot(1, "少女", "写真が小さい", "27/01/01 10:00:01");
  write_photo(1, 320, 180);
  write_slot(2, "少女", "写真が壊れている", "27/01/01 10:00:02");
  write_raw("photo/002.png", "\x89PNG\r\n\x1a\n truncated");
  write_slot(3, "少女", "写真がない", "27/01/01 10:00:03");
  open(0);

  const float columns[] = {40, 279, 518, 757, 996};
  const float rows[] = {490, 329, 168};
  for (int k = 0; k < 15; ++k) {
    SCOPED_TRACE(k);
    const platform::Vec3 tl = point(grid(k, "_枠"), 1);
    EXPECT_NEAR(tl.x, columns[k % 5], 0.5);
    EXPECT_NEAR(tl.y, rows[k / 5], 0.5);
    const platform::Vec2 size = pic_get().size(grid(k, "_写真"), 0, 1);
    EXPECT_NEAR(size.x, 224, 0.5);
    EXPECT_NEAR(size.y, 126, 0.5);
    // The slot text stays inside its frame.
    EXPECT_LE(point(grid(k, "_文字"), 3).x, point(grid(k, "_枠"), 3).x);
  }
  EXPECT_FALSE(exists(grid(15, "_枠")));
  EXPECT_TRUE(shows_thumbnail(0));
  for (int k : {1, 2, 3, 4}) EXPECT_FALSE(shows_thumbnail(k)) << k;
  // One line for each bad thumbnail of a save; none for the empty slots.
  EXPECT_EQ(log.count_containing("サムネイルの大きさが違います"), 1u);
  EXPECT_EQ(log.count_containing("サムネイルがありません"), 1u);

  const int base = screen->layer_no_kiso + adv_menu_photo::layer_no_s::page;
  for (int t = 0; t < 14; ++t) {
    SCOPED_TRACE(t);
    const std::string tab = "セーブデータ選択_ページ選択_" + std::to_string(t) + "_";
    const platform::Vec3 bl = point(tab + "_枠", 4);
    EXPECT_NEAR(bl.x, 40 + 85 * t, 0.5);
    EXPECT_NEAR(bl.y, 490, 0.5);
    EXPECT_EQ(text_of(tab + "_文字"), std::to_string(t + 1));
    EXPECT_EQ(pic_get().layer_no(tab + "_枠", 0, 0), base + (t == 0 ? 30 : 0) + 1);
    EXPECT_EQ(pic_get().col255(tab + "_枠", 0).a, t == 0 ? 255 : 125);
  }
  EXPECT_FALSE(exists("セーブデータ選択_ページ選択_14__枠"));
  // The status panel of the slot under the cursor (slot 0).
  EXPECT_EQ(text_of("セーブデータ選択_状況_文字__文字"), "  1: [27/01/01 10:00:00]");
  EXPECT_EQ(text_of("セーブデータ選択_状況_文字__文字後ろ"), "少女:\n写真あり");
  EXPECT_TRUE(exists("セーブデータ選択_状況_写真"));
  close();
  EXPECT_TRUE(screen_task.done());
  EXPECT_FALSE(exists(grid(0, "_枠")));
}

TEST_F(PhotoScreen, TheGridShowsTheSmallCopyOnlyWhenItIsCurrentAndSound) {
  struct Case {
    const char* what;
    int small_w, small_h;  // 0: raw bytes instead
    bool older;            // the copy is older than the thumbnail
    bool from_small;
  };
  const Case cases[] = {
      {"current copy", adv_menu_photo::small_w, adv_menu_photo::small_h, false, true},
      {"older copy", adv_menu_photo::small_w, adv_menu_photo::small_h, true, false},
      {"copy of another size", 100, 50, false, false},
      {"damaged copy", 0, 0, false, false},
  };
  for (int n = 0; n < 4; ++n) {
    const Case& c = cases[n];
    write_slot(n, "少女", c.what, "27/01/01 10:00:0" + std::to_string(n));
    write_photo(n, 640, 360);
    if (c.small_w == adv_menu_photo::small_w) {
      write_small(n);
    } else if (c.small_w > 0) {
      platform::Bitmap b(c.small_w, c.small_h);
      platform::write_file_atomic(adv_menu_photo::small_photo_path(n), platform::encode_png(b));
    } else {
      write_small(n, "\x89PNG\r\n\x1a\n truncated");
    }
    if (c.older) {
      const std::filesystem::path big = save_adv::save_full_path_photo(n);
      std::filesystem::last_write_time(adv_menu_photo::small_photo_path(n),
                                       std::filesystem::last_write_time(big) -
                                           std::chrono::seconds(10));
    }
  }
  open(0);
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(cases[n].what);
    EXPECT_TRUE(shows_thumbnail(n));
    EXPECT_EQ(photo_file(n).ends_with("_s.png"), cases[n].from_small) << photo_file(n);
  }
  // The small copy is the thumbnail shrunk: its grey survives.
  int w = 0, h = 0;
  const std::optional<platform::Bitmap> small = platform::decode_bitmap_fitted(
      platform::read_file(adv_menu_photo::small_photo_path(0)), 1000, 1000, &w, &h);
  ASSERT_TRUE(small);
  EXPECT_EQ(w, adv_menu_photo::small_w);
  EXPECT_EQ(h, adv_menu_photo::small_h);
  EXPECT_EQ(small->at(100, 60)[0], 200);
  close();
}

TEST_F(PhotoScreen, TheCursorStartsOnTheLastSavedSlotAndFollowsTheKeys) {
  ASSERT_TRUE(prefs::set("save_iti", 37));
  open(0);
  EXPECT_EQ(screen->index_iti, 2);
  EXPECT_EQ(cursor_position(), 7);
  EXPECT_EQ(text_of("セーブデータ選択_状況_文字__文字"), " 38: ");
  frame([](platform::InputState& in) { in.add_wheel(-3); });
  frames(2);
  EXPECT_EQ(cursor_position(), 10);
  // Results that are no row of the table: the cursor and the page stay.
  for (const char* k : {"LeftArrow", "RightArrow", "R", "L"}) {
    SCOPED_TRACE(k);
    key(k);
    frames(2);
    EXPECT_EQ(cursor_position(), 10);
    EXPECT_EQ(screen->index_iti, 2);
  }
  // A tab turns the page and keeps the position.
  const platform::Vec3 tab = point("セーブデータ選択_ページ選択_5__クリック", 0);
  click(tab.x, tab.y);
  frames(2);
  EXPECT_EQ(screen->index_iti, 5);
  EXPECT_EQ(cursor_position(), 10);
  close();

  // "上" on the first position goes to the last.
  prefs::set("save_iti", 30);
  open(0);
  EXPECT_EQ(cursor_position(), 0);
  key("UpArrow");
  frames(2);
  EXPECT_EQ(cursor_position(), 14);
  key("DownArrow");
  frames(2);
  EXPECT_EQ(cursor_position(), 0);
  close();
}

TEST_F(PhotoScreen, SavingIntoAnEmptySlotAndOverAUsedOne) {
  save::adv.s_d.name = "少女";
  save::adv.s_d.msg_text_main = "保存した行";
  write_photo(4, 640, 360);  // an older scene's photo of the empty slot
  write_small(4);
  open(0);
  click_slot(4);
  frames(4);
  // No question: the slot file, "save_iti" and the store's file.
  const std::string text = save::load_syori("save_data/save4.saf");
  EXPECT_EQ(save::get_save_data(text, "名前"), "少女");
  EXPECT_EQ(save::get_save_data(text, "文章"), "保存した行");
  EXPECT_EQ(prefs::get("save_iti", -1), 4);
  EXPECT_EQ(platform::read_text((folder / "prefs.txt").string()), "save_iti=4\n");
  EXPECT_FALSE(std::filesystem::is_directory(folder / "prefs.txt"));
  // This fixture has no copy camera, so the render fails: the old photo is gone, the black box
  // shows, and the slot is the newest.
  EXPECT_EQ(log.count_containing("コピーエラー"), 1u);
  EXPECT_FALSE(platform::is_file(save_adv::save_full_path_photo(4)));
  EXPECT_FALSE(platform::is_file(adv_menu_photo::small_photo_path(4)));
  EXPECT_FALSE(shows_thumbnail(4));
  EXPECT_TRUE(exists(grid(4, "_文字_最新")));
  EXPECT_EQ(screen->index_iti, 0);
  EXPECT_EQ(cursor_position(), 4);

  // The used slot asks; "いいえ" (the question's start) keeps its bytes.
  const auto before = platform::read_file((folder / "save_data" / "save4.saf").string());
  save::adv.s_d.msg_text_main = "別の行";
  click_slot(4);
  frames(20);
  key("Z");
  frames(20);
  EXPECT_EQ(sentakusi::yes_no_kekka, "いいえ");
  EXPECT_EQ(platform::read_file((folder / "save_data" / "save4.saf").string()), before);
  EXPECT_FALSE(screen_task.done());
  close();
}

TEST_F(PhotoScreen, AFailedWriteBuzzesAndChangesNothing) {
  prefs::set("save_iti", 2);
  write_photo(5, 640, 360);
  open(0);
  heard();
  platform::inject_write_failure_for_tests(platform::WriteStep::write);
  click_slot(5);
  frames(4);
  platform::inject_write_failure_for_tests(std::nullopt);
  EXPECT_FALSE(platform::is_file((folder / "save_data" / "save5.saf").string()));
  EXPECT_EQ(prefs::get("save_iti", -1), 2);
  EXPECT_TRUE(platform::is_file(save_adv::save_full_path_photo(5)));
  EXPECT_EQ(log.count_containing("セーブデータを書き込めません"), 1u);
  const std::vector<std::string> sounds = heard();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "buzzer"), sounds.end());
  close();
}

TEST_F(PhotoScreen, LoadingGivesTheSlotPathGreySlotsBuzzCancelGivesNothing) {
  write_slot(12, "少年", "十三番目", "27/01/02 09:00:00");
  open(1);
  heard();
  click_slot(0);
  frames(2);
  EXPECT_FALSE(screen_task.done());
  const std::vector<std::string> sounds = heard();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "buzzer"), sounds.end());
  click_slot(12);
  frames(2);
  EXPECT_TRUE(screen_task.done());
  EXPECT_EQ(screen->kekka, "save_data/save12.saf");

  open(1);
  click(1240, 680, "Mouse1");
  frames(2);
  EXPECT_TRUE(screen_task.done());
  EXPECT_EQ(screen->kekka, "");
}

}  // namespace
}  // namespace grotto::testing
