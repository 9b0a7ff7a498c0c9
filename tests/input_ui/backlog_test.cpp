// The backlog: storing lines in the ring (filling, full, overwriting the oldest), the save string
// and its restore, and the viewer: entries stacked from the newest up, scrolling by the stored
// gaps, the oldest and newest limits, replaying a voice and closing (also by the Android cancel
// button).
#include <gtest/gtest.h>

#include "core/d.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/text_log.hpp"
#include "picture/pic_extras.hpp"
#include "text_window_fixture.hpp"

namespace grotto::testing {
namespace {

// Stores lines through text_log::kakunou, then checks the ring itself, its save string, or the
// pictures the viewer draws from it. Slots number places in the ring, not ages: until the ring is
// full now_log is the next free slot, afterwards it is the slot of the newest line, and the
// viewer's picture names carry the same slot numbers. The viewer is a task that reacts as frames
// are stepped, so a test opens it, sends input, steps a few frames and only then measures. y grows
// upwards; point 1 of a picture is its top left, 4 its bottom left and 0 its centre.
class Backlog : public TextWindowFixture {
 protected:
  static std::string text_pic(int slot) { return "ログ表示_文字_" + std::to_string(slot); }
  static std::string box_pic(int slot) { return "ログ表示_ボックス_" + std::to_string(slot); }
  // Numbering restarts at 1 with each call, so fill(99) followed by fill(1) stores a second 行1,
  // not 行100.
  static void fill(int n) {
    for (int i = 1; i <= n; ++i) text_log::kakunou("行" + std::to_string(i), "", "");
  }
  // The slot must already be filled. It indexes the ring directly, so after a wrap slot 0 holds a
  // newer line than slot 1.
  static std::string text_at(int slot) {
    return sub::GET_hensu_dic(text_log::all_log[static_cast<std::size_t>(slot)], "会話", "");
  }
  // Every entry as 名前|会話|音声, in slot order.
  static std::vector<std::string> entries() {
    // Flattened to plain strings so that two states of the log compare with one EXPECT_EQ, which
    // names the differing entry on failure.
    std::vector<std::string> out;
    for (const sub::str_dic& e : text_log::all_log)
      out.push_back(sub::GET_hensu_dic(e, "名前", "") + "|" + sub::GET_hensu_dic(e, "会話", "") +
                    "|" + sub::GET_hensu_dic(e, "音声", ""));
    return out;
  }
  // Two frames pass before returning so that the pictures exist when a test measures them. The
  // caller keeps the task, because close() reads done() from it.
  platform::Task<void> open() {
    auto viewer = text_log::print(0);
    frames(2);
    return viewer;
  }
  // The frames after the key let the task delete its pictures and finish, so checks that they are
  // gone belong after this call.
  void close(platform::Task<void>& viewer) {
    key("X");
    frames(2);
    EXPECT_TRUE(viewer.done());
  }
};

TEST_F(Backlog, StoringCutsTrailingLineFeedsAndKeepsASpaceForNothing) {
  text_log::kakunou("abc\n\n", "アリサ", "v1");
  text_log::kakunou("", "", "");
  text_log::kakunou("\n", "", "");
  ASSERT_EQ(text_log::all_log.size(), 3u);
  EXPECT_EQ(text_at(0), "abc");
  EXPECT_EQ(text_at(1), " ");
  EXPECT_EQ(text_at(2), " ");
  EXPECT_EQ(sub::GET_hensu_dic(text_log::all_log[0], "名前", ""), "アリサ");
  EXPECT_EQ(sub::GET_hensu_dic(text_log::all_log[0], "音声", ""), "v1");
  // With three of 100 slots used, now_log is the next free slot, 3, and not the last one written,
  // 2.
  EXPECT_EQ(text_log::now_log, 3);
}

TEST_F(Backlog, TheRingFillsThenReplacesTheOldest) {
  fill(99);
  EXPECT_EQ(text_log::now_log, 99);
  fill(1);  // the 100th: now_log on the newest slot
  EXPECT_EQ(text_log::now_log, 99);
  EXPECT_EQ(text_at(99), "行1");
  // The ring is full with now_log at 99, so this store first steps round to slot 0 and then
  // overwrites it; the next one steps to slot 1.
  text_log::kakunou("行101", "", "");
  EXPECT_EQ(text_log::all_log.size(), 100u);
  EXPECT_EQ(text_log::now_log, 0);
  EXPECT_EQ(text_at(0), "行101");  // over the oldest, line 1
  EXPECT_EQ(text_at(1), "行2");    // now the oldest
  text_log::kakunou("行102", "", "");
  EXPECT_EQ(text_log::now_log, 1);
  EXPECT_EQ(text_at(1), "行102");
  text_log::clear();
  EXPECT_TRUE(text_log::all_log.empty());
  EXPECT_EQ(text_log::now_log, 0);
  EXPECT_EQ(text_log::max_log, 100);
}

TEST_F(Backlog, SaveStringOfThreeLinesRoundTripsWithEmptySpeakerAndVoice) {
  text_log::kakunou("こんにちは", "アリサ", "v1");
  text_log::kakunou("語り", "", "");
  text_log::kakunou("声だけ", "", "v2");
  const std::string saved = text_log::log_save_str();
  // Fields are joined by <＊k＊> in the order speaker, text, voice, and entries by <＊>. Empty fields
  // keep their separators, so the narration still splits back into three fields.
  EXPECT_EQ(saved,
            "アリサ<＊k＊>こんにちは<＊k＊>v1<＊>"
            "<＊k＊>語り<＊k＊><＊>"
            "<＊k＊>声だけ<＊k＊>v2");
  const auto before = entries();
  // An extra line makes the log differ from the saved one, so the restore must replace the
  // contents and not append to them.
  text_log::kakunou("あとから", "", "");
  text_log::log_save_get(saved);
  EXPECT_EQ(entries(), before);
  EXPECT_EQ(text_log::now_log, 3);
  text_log::log_save_get("");
  EXPECT_TRUE(text_log::all_log.empty());
  text_log::log_save_get("名前だけ");  // missing fields read as empty
  ASSERT_EQ(text_log::all_log.size(), 1u);
  EXPECT_EQ(text_at(0), " ");
}

TEST_F(Backlog, ASeparatorInsideAFieldIsNamedInAWarning) {
  d::debag_flag = 1;
  platform::LogCapture log;
  // The text contains the entry separator, which in a save string looks just like the border
  // between two entries.
  text_log::kakunou("a<＊>b", "", "");
  text_log::log_save_str();
  EXPECT_EQ(log.count_containing("会話「a<＊>b」"), 1u);
}

TEST_F(Backlog, ASaveStringOf120LinesRestoresAsTheNewest100InOrder) {
  auto lines = [](int from, int to) {
    std::string out;
    for (int i = from; i <= to; ++i)
      out += (i > from ? "<＊>" : "") + std::string("<＊k＊>行") + std::to_string(i) + "<＊k＊>";
    return out;
  };
  text_log::log_save_get(lines(1, 120));
  ASSERT_EQ(text_log::all_log.size(), 100u);
  // 120 lines into 100 slots drop the 20 oldest, leaving 21 to 120.
  EXPECT_EQ(text_log::log_save_str(), lines(21, 120));
  text_log::clear();
  fill(120);  // stored directly, the ring wraps the same way
  // Here 行120 sits in slot 19 and the oldest, 行21, in slot 20. The string has to start at slot 20
  // and run round the end; starting at slot 0 would put 行101 first.
  EXPECT_EQ(text_log::log_save_str(), lines(21, 120));
}

TEST_F(Backlog, ViewerStacksTheNewestAtTheBottomWithBracketedNames) {
  text_log::kakunou("一番目", "アリサ", "");
  text_log::kakunou("二番目", "", "");
  text_log::kakunou("三番目", "旅人", "v1");
  auto viewer = open();
  EXPECT_EQ(shown(text_pic(2)), "[旅人]\n三番目\n");
  EXPECT_EQ(shown(text_pic(1)), "二番目\n");
  // The viewer shows the speaker as アリサ姫 although the log holds アリサ, so the name is changed for
  // display and not when stored.
  EXPECT_EQ(shown(text_pic(0)), "[アリサ姫]\n一番目\n");
  EXPECT_FLOAT_EQ(point(text_pic(2), 1).x, 220);
  EXPECT_FLOAT_EQ(point(text_pic(2), 1).y, 160);
  // Goes from newer to older, so slot + 1 is the entry just below. Its top plus 5 must be the
  // bottom of this one, and each box must match its text in top and height.
  for (int slot : {1, 0}) {  // each older one 5 above the newer one
    const float newer_top = point(text_pic(slot + 1), 1).y;
    EXPECT_FLOAT_EQ(point(text_pic(slot), 4).y, newer_top + 5) << slot;
    EXPECT_FLOAT_EQ(point(box_pic(slot), 1).y, point(text_pic(slot), 1).y) << slot;
    EXPECT_FLOAT_EQ(size_of(box_pic(slot)).y, size_of(text_pic(slot)).y) << slot;
  }
  // The box spans the widest line (the group itself is as wide as its empty last line).
  const picture::pic_cach* group = picture::pic_cach_list.find(text_pic(2));
  ASSERT_NE(group, nullptr);
  float widest = 0;
  for (const std::string& piece : group->data->tokusyu_text->pic_name_list)
    widest = std::max(widest, size_of(piece).x);
  EXPECT_GT(widest, 50);
  EXPECT_FLOAT_EQ(size_of(box_pic(2)).x, widest);
  EXPECT_TRUE(exists("text_log_背景黒かけ"));
  EXPECT_FLOAT_EQ(pic_get().col255("text_log_背景黒かけ", 1).a, 200);
  close(viewer);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_FALSE(exists(text_pic(slot)));
    EXPECT_FALSE(exists(box_pic(slot)));
  }
  EXPECT_FALSE(exists("text_log_背景黒かけ"));
}

TEST_F(Backlog, HundredAndHundredAndOneLinesInTheViewer) {
  fill(100);
  auto viewer = open();
  for (int slot = 0; slot < 100; ++slot) ASSERT_TRUE(exists(text_pic(slot))) << slot;
  EXPECT_FLOAT_EQ(point(text_pic(99), 1).y, 160);               // line 100, the newest
  EXPECT_GT(point(text_pic(0), 1).y, point(text_pic(1), 1).y);  // line 1 above line 2
  close(viewer);

  text_log::kakunou("行101", "", "");
  viewer = open();
  // Slot 0 now holds the newest line and takes the bottom place. The order upwards is slot 0, then
  // 99 down to 1, which is why the loop below starts at 2 and leaves out the jump between 0 and
  // 99.
  EXPECT_EQ(shown(text_pic(0)), "行101\n");
  EXPECT_FLOAT_EQ(point(text_pic(0), 1).y, 160);
  EXPECT_FLOAT_EQ(point(text_pic(99), 4).y, 160 + 5);  // line 100 right above it
  EXPECT_EQ(shown(text_pic(1)), "行2\n");              // the oldest, at the top
  for (int slot = 2; slot < 100; ++slot)
    EXPECT_LT(point(text_pic(slot), 1).y, point(text_pic(slot - 1), 1).y) << slot;
  close(viewer);
}

TEST_F(Backlog, ScrollingUpThenDownPutsEveryPictureBack) {
  // Odd lines have two rows and even ones a single row, so the gaps between entries differ and a
  // scroll by a fixed distance would fail.
  for (int i = 1; i <= 6; ++i)
    text_log::kakunou("行" + std::to_string(i) + (i % 2 ? "\n二行" : ""), "", "");
  auto viewer = open();
  std::vector<float> start;
  for (int slot = 0; slot < 6; ++slot) start.push_back(point(text_pic(slot), 1).y);

  frame([](platform::InputState& in) { in.add_wheel(3); });  // "上_3_スクロール"
  frames(2);
  // Three entries up: the newest now lies below by the gaps of the three above it.
  const float moved = start[5] - point(text_pic(5), 1).y;
  // Slot 5 has moved down by the distance from its old top to that of slot 2, which is the sum of
  // the gaps 5 to 4, 4 to 3 and 3 to 2.
  EXPECT_FLOAT_EQ(moved, start[2] - start[5]);
  for (int slot = 0; slot < 6; ++slot)
    EXPECT_FLOAT_EQ(point(box_pic(slot), 1).y, point(text_pic(slot), 1).y) << slot;
  // One key press scrolls one entry, so three of them undo the wheel's three.
  for (int i = 0; i < 3; ++i) {
    key("DownArrow");
    frames(1);
  }
  for (int slot = 0; slot < 6; ++slot) {
    EXPECT_FLOAT_EQ(point(text_pic(slot), 1).y, start[static_cast<std::size_t>(slot)]) << slot;
    EXPECT_FLOAT_EQ(point(box_pic(slot), 1).y, start[static_cast<std::size_t>(slot)]) << slot;
  }
  key("DownArrow");  // at the newest: nothing
  frames(1);
  EXPECT_FLOAT_EQ(point(text_pic(5), 1).y, start[5]);
  close(viewer);
}

TEST_F(Backlog, UpAtTheOldestDoesNothing) {
  fill(3);
  auto viewer = open();
  const float top = point(text_pic(0), 1).y;
  const float newest = point(text_pic(2), 1).y;
  wheel(10);  // more steps than entries: two are taken
  frames(2);
  const float after = point(text_pic(2), 1).y;
  // With three entries the newest can move down by two gaps at most, which brings the oldest to
  // where the newest began.
  EXPECT_FLOAT_EQ(newest - after, top - newest);
  key("UpArrow");
  frames(1);
  EXPECT_FLOAT_EQ(point(text_pic(2), 1).y, after);
  close(viewer);
}

TEST_F(Backlog, ClickingAnEntryWithAVoiceReplaysItAndPausesTheScenesVoice) {
  // Puts a scene voice into the player table first, so that the replay has something to pause.
  sound::voice_path_saisei("scene", "play_text_voice", 1);
  text_log::kakunou("声つき", "", "v1");
  text_log::kakunou("声なし", "", "");
  auto viewer = open();
  // The entry without a voice is clicked first: neither a player nor the marker may appear, which
  // could not be told apart once the voiced entry had made both.
  const platform::Vec3 silent = point(box_pic(1), 0);
  click(silent.x, silent.y);
  frames(2);
  EXPECT_FALSE(sound::chk("ログ音声再生"));
  EXPECT_FALSE(exists("text_log_マウスカーソル"));
  const platform::Vec3 voiced = point(box_pic(0), 0);  // the middle of the text
  EXPECT_GT(voiced.x, 240);
  click(voiced.x, voiced.y);
  frames(2);
  ASSERT_TRUE(sound::chk("ログ音声再生"));
  EXPECT_EQ(sound::sound_cach_list.find("ログ音声再生")->file_name, "v1");
  EXPECT_EQ(sound::sound_cach_list.find("play_text_voice")->stop_flag, 1);
  ASSERT_TRUE(exists("text_log_マウスカーソル"));
  // The marker starts 20 left of the box and is 40 wider, so it sticks out by 20 on each side.
  EXPECT_FLOAT_EQ(point("text_log_マウスカーソル", 1).x, point(box_pic(0), 1).x - 20);
  EXPECT_FLOAT_EQ(point("text_log_マウスカーソル", 1).y, point(box_pic(0), 1).y + 5);
  EXPECT_FLOAT_EQ(size_of("text_log_マウスカーソル").x, size_of(box_pic(0)).x + 40);
  close(viewer);
  // Closing stops the replay but leaves its record in the player table, so the lookup still finds
  // it.
  EXPECT_EQ(sound::sound_cach_list.find("ログ音声再生")->stop_flag, 1);
  EXPECT_FALSE(exists("text_log_マウスカーソル"));
}

TEST_F(Backlog, AnEmptyLogOpensAndClosesOnCancel) {
  auto viewer = open();
  EXPECT_TRUE(exists("text_log_背景黒かけ"));
  // An empty log does not end the viewer by itself; it waits for the cancel like a filled one.
  EXPECT_FALSE(viewer.done());
  click(640, 360, "Mouse1");
  frames(2);
  EXPECT_TRUE(viewer.done());
}

TEST_F(Backlog, OnAndroidTheCancelButtonClosesItAndGoesWithIt) {
  // Sets the flag and the hook before the viewer opens and puts both back in the destructor, which
  // also runs when an ASSERT leaves the test early. Being declared before the viewer, it outlives
  // it.
  struct android {
    android() {
      d::andoro_flag = 1;
      pic::extras_hooks.click_box_list_ko = key_get::click_box_list_ko;
    }
    ~android() {
      pic::extras_hooks = {};
      d::andoro_flag = 0;
    }
  } on_android;
  fill(2);
  auto viewer = open();
  const std::string button = "ログキャンセル予備__共通キャンセル__クリック";
  ASSERT_TRUE(exists(button));
  const platform::Vec3 at = point(button, 0);
  click(at.x, at.y);
  frames(2);
  EXPECT_TRUE(viewer.done());
  EXPECT_FALSE(exists(button));
  EXPECT_FALSE(exists("ログキャンセル予備__共通キャンセル__文字"));
}

}  // namespace
}  // namespace grotto::testing
