// The play-record slot screen over fixture records in the data folder: the page it opens on and
// the NEW mark, the grid and its texts by record (cave mode, seed flags, gauges, the tutorial),
// saving into an empty and a filled slot and a failed write, loading as the title and the hub
// do, the middle button, the right button and a flick, and the page arrows.

#include <gtest/gtest.h>

#include <vector>

#include "data/mz.hpp"
#include "input_ui/key_pad.hpp"
#include "input_ui/sentakusi.hpp"
#include "save_slots_fixture.hpp"

namespace grotto::testing {
namespace {

// Drives the slot screen frame by frame over records written beforehand and compares its pictures,
// its public fields, the files and the live record save::l. Records must be written before open(),
// because the page, the NEW mark and the grid are checked as they stand after opening. In open(),
// 0 loads and 1 saves, and a second argument of 1 drops the question before a load. File numbers
// are absolute, while the picture index i counts within the page, so page index p shows records
// 12p to 12p + 11.
class SaveSlots : public SaveSlotsFixture {};

// Fixed-width fields, zero-padded and with the year first, so comparing them as text gives the
// order in time.
constexpr const char* jan = "2001_01_01_10_00_00_000";
constexpr const char* feb = "2001_02_01_10_00_00_000";
constexpr const char* mar = "2001_03_01_10_00_00_000";

TEST_F(SaveSlots, TheNewestSaveChoosesThePageAndCarriesTheMark) {
  write_cave(3, jan);
  write_cave(24, mar);
  write_cave(40, feb);
  open(0);
  // The index of the last page, counted from 0; the counter below counts from 1 and shows 5 pages.
  EXPECT_EQ(screen->max_page, 4);
  EXPECT_EQ(screen->new_data_iti, 24);
  // Record 24 lies on page index 24 / 12 = 2, which the counter shows as 3.
  EXPECT_EQ(counter(), "3/5");
  EXPECT_TRUE(next_arrow());
  EXPECT_TRUE(previous_arrow());
  // Labels count from 1, so record 24, the first on this page, reads 25.
  EXPECT_EQ(text_of(slot(0, "_文字")), "save.25");
  EXPECT_EQ(text_of(slot(0, "_文字_NEW")), mz::text("ADVメニュー＿最新セーブ"));
  const platform::Color c = pic_get().col255(slot(0, "_文字_NEW"), 0);
  EXPECT_EQ(c.r, 230);
  EXPECT_EQ(c.g, 230);
  EXPECT_EQ(c.b, 0);
  for (int i = 1; i < 12; ++i) EXPECT_FALSE(exists(slot(i, "_文字_NEW"))) << i;
  // Three columns of 400 x 140 frames, four rows, 10 apart; the heading at the top right.
  const float xs[] = {40, 450, 860}, ys[] = {600, 450, 300, 150};
  // Slots fill row by row: i = 5 is column 5 % 3 = 2 and row 5 / 3 = 1, so its corner is at 860,
  // 450. The y values fall from row to row because y grows upwards.
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const platform::Vec3 tl = point(slot(i, "_枠"), 1);
    EXPECT_NEAR(tl.x, xs[i % 3], 0.5);
    EXPECT_NEAR(tl.y, ys[i / 3], 0.5);
    const platform::Vec2 s = pic_get().size(slot(i, "_枠"), 0, 1);
    EXPECT_NEAR(s.x, 400, 0.5);
    EXPECT_NEAR(s.y, 140, 0.5);
  }
  const platform::Vec3 head = point("データ選択メイン表示部＿ロードセーブタイトル_枠", 2);
  EXPECT_NEAR(head.x, 1220, 0.5);
  EXPECT_NEAR(head.y, 650, 0.5);
  EXPECT_EQ(text_of("データ選択メイン表示部＿ロードセーブタイトル_文字"), mz::text("汎用_ロード"));
  EXPECT_TRUE(exists("データ選択影かけ"));
  EXPECT_EQ(log.count_containing("サーチ開始(0):"), 1u);
  // The right button ends the screen's task, and the bound keeps the closing fade short.
  click(900, 100, "Mouse1");
  EXPECT_LE(run_until(screen_task), 12);
}

TEST_F(SaveSlots, ATieMarksTheLowerSlotAndARecordWithoutTimeSortsLast) {
  write_record(2, {{"洞窟モード", "1"}});  // no save time at all
  // The higher slot is written first, so the tie cannot be settled by the order of writing; equal
  // times go to the lower number.
  write_cave(30, feb);
  write_cave(7, feb);
  open(0);
  EXPECT_EQ(screen->new_data_iti, 7);
  EXPECT_EQ(counter(), "1/5");
  EXPECT_TRUE(exists(slot(7, "_文字_NEW")));
  EXPECT_FALSE(exists(slot(2, "_文字_NEW")));
  // A missing time leaves only the separators of the date format, without any digits.
  EXPECT_EQ(text_of(slot(2, "_文字_保存時間")), "// ::");
  EXPECT_EQ(text_of(slot(7, "_文字_保存時間")), "2001/02/01 10:00:00");
}

TEST_F(SaveSlots, WithoutFilesEverySlotIsALabelAndALoadBuzzes) {
  open(0);
  // Opening the screen creates the folder, even when there is nothing to list.
  EXPECT_TRUE(std::filesystem::is_directory(folder / "play_data"));
  // -1 stands for no newest record; the screen then opens on the first page.
  EXPECT_EQ(screen->new_data_iti, -1);
  EXPECT_EQ(counter(), "1/5");
  EXPECT_TRUE(next_arrow());
  EXPECT_FALSE(previous_arrow());
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    // One-digit numbers get a space in front: i = 8 gives "save. 9" and i = 9 gives "save.10".
    EXPECT_EQ(text_of(slot(i, "_文字")), (i < 9 ? "save. " : "save.") + std::to_string(i + 1));
    // Type 2 marks a slot without a usable record. A slot with an unreadable file gets the same
    // value.
    EXPECT_EQ(screen->data_list[static_cast<std::size_t>(i)].type, 2);
    for (const char* what : {"_ターン表記", "_顔", "_顔_剣士", "_文字_保存時間", "_文字_NEW"})
      EXPECT_FALSE(exists(slot(i, what))) << what;
  }
  // Called for its effect alone, so that the buzzer found below comes from the click and not from
  // the opening.
  heard();
  click_slot(5);
  frames(2);
  EXPECT_TRUE(heard_sound("buzzer"));
  EXPECT_FALSE(screen_task.done());
  EXPECT_EQ(screen->game_end_FLAG, 0);
}

TEST_F(SaveSlots, IconsAndGaugesFollowTheRecord) {
  std::vector<std::string> asked;
  // Notes the turn and the word of each call, which shows which records were asked about and in
  // what order. The lambda refers to the local list, so it may be called only while this test body
  // runs.
  save_sentaku::hooks.kao_giura_syutoku = [&asked](const save_l& r, const std::string& word) {
    asked.push_back(r.data("現在ターン") + word);
    return word + "_顔";
  };
  // The low end of the gauges: with the seed flag set, 0 still shows as a percentage, padded to
  // three places.
  write_record(0, {{"洞窟モード", "1"},
                   {"現在ターン", "7"},
                   {"剣士闇種フラグ", "1"},
                   {"剣士闇ゲージ", "0"},
                   {"魔導士闇種フラグ", "1"},
                   {"魔導士闇ゲージ", "49"},
                   {"セーブ時間", jan}});
  // The upper half, with 100 filling all three places so that no padding is left.
  write_record(1, {{"洞窟モード", "1"},
                   {"現在ターン", "8"},
                   {"剣士闇種フラグ", "1"},
                   {"剣士闇ゲージ", "50"},
                   {"魔導士闇種フラグ", "1"},
                   {"魔導士闇ゲージ", "100"},
                   {"セーブ時間", feb}});
  // The swordsman has a gauge of 70 but no seed flag, so the flag decides and the "no seed" text
  // appears. The mage's gauge is not a number and counts as 0. Cave mode "2" gets the two-icon
  // layout as well.
  write_record(2, {{"洞窟モード", "2"},
                   {"現在ターン", "9"},
                   {"剣士闇ゲージ", "70"},
                   {"魔導士闇種フラグ", "1"},
                   {"魔導士闇ゲージ", "多い"},
                   {"セーブ時間", jan}});
  // Without a cave mode entry the slot takes the single-icon layout.
  write_record(3, {{"現在ターン", "1"}, {"セーブ時間", jan}});  // the tutorial
  open(0);
  const std::string none = mz::text("闇種_種なし");
  const struct {
    int slot;
    std::string kensi, madousi;
  } cases[] = {{0, "  0%", " 49%"}, {1, " 50%", "100%"}, {2, none, "  0%"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(text_of(slot(c.slot, "_文字_剣士_闇ゲージ")), c.kensi);
    EXPECT_EQ(text_of(slot(c.slot, "_文字_魔導士_闇ゲージ")), c.madousi);
    EXPECT_TRUE(exists(slot(c.slot, "_顔_剣士")));
    EXPECT_TRUE(exists(slot(c.slot, "_顔_魔導士")));
    EXPECT_FALSE(exists(slot(c.slot, "_顔")));
    // The gauge starts at the icon's right-middle point, the second 5 further.
    const platform::Vec3 icon = point(slot(c.slot, "_顔_剣士"), 6);
    // Point 1 is the top left corner of the text, so the text hangs down from the icon's middle.
    const platform::Vec3 gauge = point(slot(c.slot, "_文字_剣士_闇ゲージ"), 1);
    EXPECT_NEAR(gauge.x, icon.x, 0.5);
    EXPECT_NEAR(gauge.y, icon.y, 0.5);
    EXPECT_NEAR(point(slot(c.slot, "_文字_魔導士_闇ゲージ"), 1).x,
                point(slot(c.slot, "_顔_魔導士"), 6).x + 5, 0.5);
    // Both scale and position matter here: the icons are drawn at 75 percent, and the gauge is
    // placed by the edge of the scaled icon.
    EXPECT_NEAR(pic_get().bairitu100(slot(c.slot, "_顔_剣士"), 0).x, 75, 0.01);
  }
  // Slots are asked in rising order, the swordsman before the mage. Slot 3 adds no call, so the
  // tutorial layout does not use this hook.
  EXPECT_EQ(asked,
            (std::vector<std::string>{"7剣士", "7魔導士", "8剣士", "8魔導士", "9剣士", "9魔導士"}));
  EXPECT_EQ(text_of(slot(0, "_ターン表記")), "7 " + mz::text("闇種_ターン"));
  EXPECT_EQ(text_of(slot(1, "_文字_保存時間")), "2001/02/01 10:00:00");
  // The tutorial's record: one icon and the tutorial title.
  EXPECT_TRUE(exists(slot(3, "_顔")));
  EXPECT_FALSE(exists(slot(3, "_顔_剣士")));
  EXPECT_FALSE(exists(slot(3, "_文字_剣士_闇ゲージ")));
  EXPECT_EQ(text_of(slot(3, "_文字_チュートリアルタイトル")),
            mz::text("闇種_チュートリアル_セーブ"));
  // Every text stays inside its frame.
  for (int i = 0; i < 4; ++i)
    for (const char* what : {"_文字", "_ターン表記", "_文字_保存時間"}) {
      // Point 3 is the lower right corner: a text must end left of the frame's right edge and,
      // with y growing upwards, above its bottom.
      EXPECT_LE(point(slot(i, what), 3).x, point(slot(i, "_枠"), 3).x) << i << what;
      EXPECT_GE(point(slot(i, what), 3).y, point(slot(i, "_枠"), 3).y) << i << what;
    }
}

TEST_F(SaveSlots, AnEmptySlotIsWrittenAtOnceAFilledOneAsksFirst) {
  write_cave(5, jan);
  // save::l is the record a save writes out, so turn 12 is what slot 3 must hold afterwards.
  save::l.data("洞窟モード", "1");
  save::l.data("現在ターン", "12");
  open(1);
  EXPECT_EQ(text_of("データ選択メイン表示部＿ロードセーブタイトル_文字"), mz::text("汎用_セーブ"));
  EXPECT_TRUE(exists(slot(5, "_文字_NEW")));
  click_slot(3);
  frames(8);
  save_l back;
  // Read back from the file, so the check does not rest on what the screen shows.
  ASSERT_TRUE(back.load_syori(slot_path(3)));
  EXPECT_EQ(back.data("現在ターン"), "12");
  EXPECT_TRUE(text_shown(mz::text("ADVメニュー_セーブ完了", 1)));
  // The new save is later than the January record, so the mark moves from slot 5 to slot 3 without
  // the screen being reopened.
  EXPECT_TRUE(exists(slot(3, "_文字_NEW")));
  EXPECT_FALSE(exists(slot(5, "_文字_NEW")));
  EXPECT_EQ(text_of(slot(3, "_ターン表記")), "12 " + mz::text("闇種_ターン"));
  key("Z");  // the notice goes
  frames(20);
  EXPECT_FALSE(text_shown(mz::text("ADVメニュー_セーブ完了", 1)));

  // The filled slot asks; "いいえ", where the question opens, leaves its bytes.
  const auto before = slot_bytes(5);
  // From here the slot is filled, so a click opens the question and writes nothing yet.
  click_slot(5);
  frames(20);
  EXPECT_EQ(text_of("はいいいえ_タイｔル_文字"), mz::text("ADVメニュー_上書きセーブ", 1));
  key("Z");
  frames(20);
  EXPECT_EQ(sentakusi::yes_no_kekka, "いいえ");
  EXPECT_EQ(slot_bytes(5), before);
  EXPECT_FALSE(screen_task.done());
  // "はい" writes it.
  click_slot(5);
  frames(20);
  // The question opens on "いいえ", so the cursor has to move before Z can confirm the overwrite.
  key("LeftArrow");
  key("Z");
  frames(20);
  EXPECT_EQ(sentakusi::yes_no_kekka, "はい");
  EXPECT_NE(slot_bytes(5), before);
  EXPECT_TRUE(exists(slot(5, "_文字_NEW")));
  EXPECT_FALSE(exists(slot(3, "_文字_NEW")));
  key("Z");
  frames(20);
  // Unlike a load, a save leaves the screen open and game_end_FLAG at 0, ready for another slot.
  EXPECT_FALSE(screen_task.done());
  EXPECT_EQ(screen->game_end_FLAG, 0);
}

TEST_F(SaveSlots, AnUnreadableSlotIsKeptAsideShowsEmptyAndTakesASaveWithoutAQuestion) {
  // The folder has to be made by hand, because the broken file must be there before open() runs.
  platform::make_folders((folder / "play_data").string());
  platform::write_text_atomic((folder / slot_path(8)).string(), "壊れた記録");
  save::l.data("現在ターン", "3");
  open(1);
  // A file whose text cannot be read as a record counts as an empty slot.
  EXPECT_EQ(screen->data_list[8].type, 2);
  EXPECT_FALSE(exists(slot(8, "_ターン表記")));
  bool kept_aside = false;
  for (const auto& e : std::filesystem::directory_iterator(folder / "play_data"))
    kept_aside = kept_aside || e.path().filename().string().starts_with("save_data_8.kvsm.bad-");
  EXPECT_TRUE(kept_aside);
  click_slot(8);
  frames(8);
  // The question depends on the slot's type and not on whether a file was there, so the save goes
  // straight through.
  EXPECT_FALSE(exists("はいいいえ_タイｔル_文字"));
  save_l back;
  ASSERT_TRUE(back.load_syori(slot_path(8)));
  EXPECT_EQ(back.data("現在ターン"), "3");
  EXPECT_EQ(text_of(slot(8, "_ターン表記")), "3 " + mz::text("闇種_ターン"));
}

TEST_F(SaveSlots, AFailedWriteKeepsTheOldBytesAndShowsNoSavedNotice) {
  write_cave(4, jan);
  const auto before = slot_bytes(4);
  open(1);
  heard();
  // Set after opening, so that it meets the save and not the setup. It stays in force for both
  // saves below.
  platform::inject_write_failure_for_tests(platform::WriteStep::rename);
  // Slot 4 is filled, so the question must first be answered with "はい" before the write is tried.
  click_slot(4);
  frames(20);
  key("LeftArrow");
  key("Z");
  frames(20);
  // A failure at the rename step leaves the earlier file byte for byte as it was.
  EXPECT_EQ(slot_bytes(4), before);
  EXPECT_FALSE(text_shown(mz::text("ADVメニュー_セーブ完了", 1)));
  EXPECT_TRUE(text_shown(mz::text("ADVメニュー_セーブ失敗", 1)));
  EXPECT_TRUE(heard_sound("buzzer"));
  EXPECT_EQ(log.count_containing("セーブデータを書き込めません"), 1u);
  key("Z");
  frames(20);
  // An empty slot that cannot be written stays empty.
  click_slot(6);
  frames(8);
  EXPECT_FALSE(platform::is_file((folder / slot_path(6)).string()));
  // The slot's entry in memory must not change either, or the next click would ask about a record
  // that does not exist.
  EXPECT_EQ(screen->data_list[6].type, 2);
  EXPECT_FALSE(exists(slot(6, "_ターン表記")));
  EXPECT_TRUE(text_shown(mz::text("ADVメニュー_セーブ失敗", 1)));
  // Ends the injected failure, so that later writes succeed again.
  platform::inject_write_failure_for_tests(std::nullopt);
}

TEST_F(SaveSlots, TheTitleLoadsAfterASecondWithoutAQuestion) {
  write_record(9, {{"洞窟モード", "1"}, {"現在ターン", "8"}, {"セーブ時間", jan}});
  // The second argument sets LOAD_keikoku_OFF_flag, which leaves out the question.
  open(0, 1);
  click_slot(9);
  frames(20);
  EXPECT_FALSE(screen_task.done());
  EXPECT_FALSE(exists("はいいいえ_タイｔル_文字"));
  // The live record is replaced only after the pause; 20 frames fall inside it and the next 12 run
  // past its end.
  EXPECT_EQ(save::l.data("現在ターン"), "");
  frames(12);
  EXPECT_TRUE(screen_task.done());
  EXPECT_EQ(screen->game_end_FLAG, 1);
  EXPECT_EQ(save::l.data("現在ターン"), "8");
  EXPECT_FALSE(exists(slot(9, "_枠")));
  // The shade outlives the slot pictures and needs one more frame to go.
  frame();
  EXPECT_FALSE(exists("データ選択影かけ"));
}

TEST_F(SaveSlots, TheHubAsksBeforeItLoads) {
  write_record(2, {{"洞窟モード", "1"}, {"現在ターン", "4"}, {"セーブ時間", jan}});
  open(0);
  click_slot(2);
  frames(20);
  EXPECT_EQ(text_of("はいいいえ_タイｔル_文字"), mz::text("ADVメニュー_ロード", 1));
  key("Z");  // "いいえ"
  frames(20);
  EXPECT_FALSE(screen_task.done());
  // "いいえ" leaves the live record untouched and the screen open, so the same slot can be clicked
  // again.
  EXPECT_EQ(save::l.data("現在ターン"), "");
  click_slot(2);
  frames(20);
  key("LeftArrow");
  key("Z");
  EXPECT_LE(run_until(screen_task), 30);
  EXPECT_EQ(screen->game_end_FLAG, 1);
  EXPECT_EQ(save::l.data("現在ターン"), "4");
}

TEST_F(SaveSlots, TheMiddleButtonChoosesTheFirstSlotOfThePage) {
  // The newest record is 13, on page index 13 / 12 = 1, but it is only the second slot there.
  // Loading 12 therefore shows that the position counts, not the NEW mark.
  write_record(13, {{"現在ターン", "13"}, {"セーブ時間", mar}});
  write_record(12, {{"現在ターン", "12"}, {"セーブ時間", jan}});
  open(0, 1);
  EXPECT_EQ(counter(), "2/5");
  // This point lies inside the frame of the last slot (860 to 1260 across, 10 to 150 up), yet the
  // first slot of the page is taken.
  click(1000, 60, "Mouse2");
  EXPECT_LE(run_until(screen_task), 40);
  EXPECT_EQ(screen->game_end_FLAG, 1);
  EXPECT_EQ(save::l.data("現在ターン"), "12");
}

TEST_F(SaveSlots, TheRightButtonAndAFlickCloseAfterTheFade) {
  open(0);
  // The task runs on until the fade is over: 8 frames are too few, 14 are enough.
  click(700, 40, "Mouse1");
  frames(8);
  EXPECT_FALSE(screen_task.done());  // 0.35 s after the fade began
  frames(6);
  EXPECT_TRUE(screen_task.done());
  EXPECT_EQ(screen->game_end_FLAG, 0);
  EXPECT_FALSE(exists("データ選択影かけ"));

  // The touch sampler runs only where touch is on.
  d::andoro_flag = 1;
  key_pad::start();
  open(0);
  // Above the slots, where no box lies.
  frame([](platform::InputState& in) { in.touch_down(1, 400, 690); });
  // The finger goes from 400 to 490 in nine steps of 10 and lifts at 500: 100 to the right at a
  // constant height.
  for (int i = 1; i <= 9; ++i)
    frame([&](platform::InputState& in) { in.touch_move(1, 400 + 10.0f * i, 690); });
  frame([](platform::InputState& in) { in.touch_up(1, 500, 690); });
  EXPECT_LE(run_until(screen_task), 16);
  EXPECT_EQ(screen->game_end_FLAG, 0);
  // The flag is global, so it is put back for the tests that follow.
  d::andoro_flag = 0;
}

TEST_F(SaveSlots, ArrowsOnTheFirstMiddleAndLastPages) {
  open(0);
  // One entry per arrow: the first page has only the one that goes forward.
  EXPECT_EQ(screen->click_box_sub_syori.size(), 1u);
  heard();
  click_arrow("ページ進");
  EXPECT_TRUE(heard_sound("page"));
  EXPECT_EQ(counter(), "2/5");
  EXPECT_TRUE(next_arrow());
  EXPECT_TRUE(previous_arrow());
  // The middle pages have two arrows, under the keys 100 and 101.
  EXPECT_TRUE(screen->click_box_sub_syori.contains(101));
  EXPECT_EQ(text_of(slot(0, "_文字")), "save.13");
  for (int i = 0; i < 3; ++i) click_arrow("ページ進");
  EXPECT_EQ(counter(), "5/5");
  EXPECT_FALSE(next_arrow());
  EXPECT_TRUE(previous_arrow());
  // Must hold before the next line, which dereferences the entry found under 100.
  ASSERT_EQ(screen->click_box_sub_syori.size(), 1u);
  // Key 100 is not tied to a direction: on the last page, where the forward arrow is missing, it
  // belongs to the one that goes back.
  EXPECT_EQ(*(*screen->click_box_sub_syori.find(100))->find("左クリック"), "前ページへ");
  // Page index 4 ends with record 4 * 12 + 11 = 59, labelled 60.
  EXPECT_EQ(text_of(slot(11, "_文字")), "save.60");
  click_arrow("ページ戻る");
  EXPECT_EQ(counter(), "4/5");
}

}  // namespace
}  // namespace grotto::testing
