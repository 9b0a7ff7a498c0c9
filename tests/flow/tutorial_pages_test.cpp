// The tutorial picture pages: the page list of a row, the command words of keys and flicks, the
// buttons page by page, paging with clicks and keys until "END", and `kani_main`, which shows a
// tutorial once and writes the global record before it shows.
#include <gtest/gtest.h>

#include <memory>

#include "core/d.hpp"
#include "flow/tyutoriau.hpp"
#include "platform/runtime/log.hpp"
#include "tests/flow/hub_fixture.hpp"

namespace grotto::testing {
namespace {

// Drives the tutorial page flow through simulated input. The inherited `flow` holds the running
// task, so a test can tell a page that is still waiting (`flow.done()` false) from a closed
// tutorial.
class TutorialPages : public HubFixture {
 protected:
  // `main` runs at once up to its first wait, so a name that shows nothing has already finished
  // when this returns.
  void open(const std::string& row) {
    pages = std::make_unique<tyutoriau>();
    flow = pages->main(row);
  }
  // Waits on a click box instead of a picture, so a test sends its input only once the page can
  // take it.
  bool showing() { return !offered("ページ数＿0").empty(); }
  static std::string counter() { return text_of("チュートリアル予備ページ数_文字"); }
  // The page, a button or the dimmer (the click effect of the last click may still play).
  static bool showing_anything() {
    // The prefix search also finds click effects, which may outlive the page; counting them would
    // make a closed tutorial look open.
    for (const std::string& name : pic_get().pic_serch_front("チュートリアル"))
      if (name.find("クリックアニメ") == std::string::npos &&
          name.find("アニッ") == std::string::npos)
        return true;
    return false;
  }
  // Looks for the button's frame picture, e.g. "戻る" gives "チュートリアル予備戻る_枠".
  static bool has(const char* element) {
    return exists(std::string("チュートリアル予備") + element + "_枠");
  }
  std::unique_ptr<tyutoriau> pages;
};

TEST_F(TutorialPages, PageListOfARow) {
  struct Case {
    const char* folder;
    const char* files;
    std::vector<std::string> pages;
  };
  const std::string T = "asset/pic/tyuto/";
  // A note line vanishes together with its line break, but an empty line stays a page:
  // "01\n\n02\n" gives four entries, two of them the bare folder "A/". A name that already starts
  // with "asset/" gets no folder put before it.
  const Case cases[] = {
      {"", "01", {T + "01"}},
      {"A", "01\n02", {T + "A/01", T + "A/02"}},
      {"A", "01\n// a note\n02", {T + "A/01", T + "A/02"}},
      {"A", "/* old */asset/pic/x/01\n02", {"asset/pic/x/01", T + "A/02"}},
      {"A", "01\n\n02\n", {T + "A/01", T + "A/", T + "A/02", T + "A/"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tyutoriau::page_list(c.folder, c.files), c.pages) << c.files;
}

TEST_F(TutorialPages, CommandWordsOfKeysAndFlicks) {
  struct Case {
    const char* result;
    const char* command;
  };
  // A flick of -1 goes forward and one of 1 goes back. A flick of 0 and the results of click boxes
  // pass through unchanged.
  const Case cases[] = {{"決定", "進"},
                        {"右", "進"},
                        {"-1_フリック", "進"},
                        {"キャンセル", "戻"},
                        {"左", "戻"},
                        {"1_フリック", "戻"},
                        {"0_フリック", "0_フリック"},
                        {"終わり＿1", "終わり＿1"},
                        {"進む＿2", "進む＿2"},
                        {"ページ数＿0", "ページ数＿0"}};
  for (const Case& c : cases) EXPECT_EQ(tyutoriau::command_word(c.result), c.command) << c.result;
}

TEST_F(TutorialPages, OnePageShowsTheCounterAndOnlyTheEndButton) {
  open("00カード選択");
  ASSERT_TRUE(until([&] { return showing(); }, 90));
  EXPECT_EQ(counter(), "1/1");
  EXPECT_FALSE(has("戻る"));
  EXPECT_FALSE(has("進む"));
  EXPECT_FALSE(offered("終わり＿1").empty());
  EXPECT_FALSE(exists("チュートリアル暗幕"));
  EXPECT_EQ(pages->pange_pic_name, std::vector<std::string>{"asset/pic/tyuto/00カード選択/01"});
  // Forward and back both have no page to go to here, and neither may close the tutorial; only the
  // end button does.
  key("Z");
  key("Escape");
  frames(3);
  EXPECT_FALSE(flow.done());
  click_box("終わり＿1");
  ASSERT_TRUE(until([&] { return flow.done(); }, 10));
  EXPECT_FALSE(showing_anything());
}

TEST_F(TutorialPages, PagingWithKeysAndButtonsEndsOnlyOnTheLastPage) {
  open("02カード");
  ASSERT_TRUE(until([&] { return showing(); }, 90));
  struct Step {
    const char* input;  // a key name, or "box:" + a left-click result
    const char* counter;
    bool back, forward, end;
  };
  // The rows form one walk, each starting on the page the row before it left: 1, 2, 1, 2, 3, 3, 2,
  // 3. Back is missing only on page 1, forward only on page 3, and end shows only on page 3.
  const Step steps[] = {
      {"Escape", "1/3", false, true, false},  // no page before the first
      {"Z", "2/3", true, true, false},           {"box:戻る＿1", "1/3", false, true, false},
      {"box:進む＿1", "2/3", true, true, false}, {"RightArrow", "3/3", true, false, true},
      {"Z", "3/3", true, false, true},  // no page after the last
      {"LeftArrow", "2/3", true, true, false},   {"Return", "3/3", true, false, true},
  };
  EXPECT_EQ(counter(), "1/3");
  for (const Step& s : steps) {
    const std::string in = s.input;
    if (in.starts_with("box:"))
      click_box(in.substr(4));
    else
      key(s.input);
    frames(2);
    EXPECT_EQ(counter(), s.counter) << in;
    EXPECT_EQ(has("戻る"), s.back) << in;
    EXPECT_EQ(has("進む"), s.forward) << in;
    EXPECT_EQ(has("終わり"), s.end) << in;
  }
  EXPECT_FALSE(offered("終わり＿2").empty());
  EXPECT_FALSE(flow.done());
  click_box("終わり＿2");
  ASSERT_TRUE(until([&] { return flow.done(); }, 10));
  EXPECT_FALSE(showing_anything());
}

TEST_F(TutorialPages, ANameWithoutARowShowsNothing) {
  open("無い");
  // Checked without running a frame: a missing row must end the flow inside the call itself.
  EXPECT_TRUE(flow.done());
  EXPECT_FALSE(showing_anything());
}

TEST_F(TutorialPages, KaniMainShowsOnceAndWritesTheRecordBeforeShowing) {
  flow = tyutoriau::kani_main("00カード選択");
  ASSERT_TRUE(until([&] { return showing(); }, 90));
  EXPECT_EQ(save::g.data("チュートリアル"), "＿00カード選択＿");
  // A fresh record loaded from storage proves that the name was written while the page is still
  // open, not just set in memory.
  save_g written;
  written.load_syori();
  EXPECT_EQ(written.data("チュートリアル"), "＿00カード選択＿");
  click_box("終わり＿1");
  ASSERT_TRUE(until([&] { return flow.done(); }, 10));
  // The name is now in the record, so the second call finishes at once and does not add it again.
  flow = tyutoriau::kani_main("00カード選択");
  EXPECT_TRUE(flow.done());
  EXPECT_EQ(save::g.data("チュートリアル"), "＿00カード選択＿");
}

}  // namespace
}  // namespace grotto::testing

namespace grotto::testing {
namespace {

TEST_F(TutorialPages, AFailedWriteOfTheRecordIsOneErrorLineAndThePagesShowAllTheSame) {
  d::debag_flag = 1;
  platform::LogCapture log;
  // Set before the call, because the record is written before the first page appears.
  platform::inject_write_failure_for_tests(platform::WriteStep::rename);
  flow = tyutoriau::kani_main("00カード選択");
  ASSERT_TRUE(until([&] { return showing(); }, 90));
  EXPECT_EQ(log.count_containing("チュートリアル：全体記録を書けません"), 1u);
  // The record in memory keeps the name even though the write failed.
  EXPECT_EQ(save::g.data("チュートリアル"), "＿00カード選択＿");
  click_box("終わり＿1");
  EXPECT_TRUE(until([&] { return flow.done(); }, 10));
  d::debag_flag = 0;
}

}  // namespace
}  // namespace grotto::testing
