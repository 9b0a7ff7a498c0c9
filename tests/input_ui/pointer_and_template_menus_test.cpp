// The pointer menu: clicks on choices, on the frame between them, beside the menu and with the
// right button; keys; keeping the menu on the logical screen whatever the window's pixels; a
// disabled choice. The template menu: its wrap, deciding (a debug line, the menu stays) and
// cancelling.
#include <gtest/gtest.h>

#include "choice_fixture.hpp"
#include "input_ui/sentaku_hinagatra.hpp"
#include "input_ui/sentakusi_click.hpp"
#include "tests/input_ui/lies_inside.hpp"

namespace grotto::testing {
namespace {

// Drives two menus frame by frame through simulated input, then reads back their pictures, layers,
// sounds and results. Each test starts the menu's flow and runs a few frames so that its pictures
// exist before any position is looked up. Clicks are aimed at the centres of named pictures, so
// the picture names built by the fixtures' helpers must match the menus' own. The flow works on
// the menu object, which therefore has to outlive it.
class PointerMenu : public ChoiceFixture {
 protected:
  // The part is 枠 (frame), 文字 (text) or クリック (click area). choice(2, "クリック") gives
  // "右クリ九選択肢_選択肢_2_クリック".
  static std::string choice(int j, const char* part) {
    return "右クリ九選択肢_選択肢_" + std::to_string(j) + "_" + part;
  }
  static constexpr const char* outer = "右クリ九選択肢_選択肢外枠枠";
  static constexpr const char* cancel_box = "右クリ九選択肢_キャンセル枠クリック";

  // Choice i shows "項目i" and answers "ki", so picking the third choice leaves "k2" in kekka.
  void fill(sentakusi_click& menu, int n) {
    for (int i = 0; i < n; ++i) {
      sentakusi::senn_naiyou c(0);
      c.hyouzi = "項目" + std::to_string(i);
      c.kettei = "k" + std::to_string(i);
      menu.sentaku_list.push_back(c);
    }
  }
  void click_at(const std::string& pic_name, const char* button = "Mouse0") {
    const platform::Vec3 p = point(pic_name, 0);
    click(p.x, p.y, button);
  }
};

TEST_F(PointerMenu, ClicksOnChoicesFrameOutsideAndRightButtonAndTheKeys) {
  struct Case {
    const char* what;
    const char* answer;  // nullptr: the menu stays open
    // The sounds after the menu has opened, in order. The pointer starts away from the choices, so
    // reaching one gives "cursor" before the click acts. Cancelling adds no sound of its own.
    std::vector<std::string> sounds;
  } cases[] = {
      {"choice 2", "k2", {"cursor", "decide"}},
      {"between", nullptr, {}},
      {"outside", "キャンセル", {}},
      {"right on choice 1", "キャンセル", {"cursor"}},
      {"right outside", "キャンセル", {}},
      {"Return", nullptr, {}},
      {"Escape", "キャンセル", {}},
  };
  for (const Case& c : cases) {
    // Parks the pointer off the menu, since the previous case may have left it where a choice of
    // the new menu appears.
    frame([&](platform::InputState& in) { InputFixture::point(in, 5, 5); });
    sentakusi_click menu;
    fill(menu, 3);
    auto asking = menu.main();
    frames(2);
    // Drops the sounds made so far, so the comparison below covers just this case's input.
    heard();
    const std::string what = c.what;
    if (what == "choice 2") {
      click_at(choice(2, "クリック"));
    } else if (what == "between") {
      const float x = point(choice(0, "枠"), 0).x;
      // Reference 4 is the bottom-left corner. Choice 0 ends at y 450 and choice 1 begins at 440,
      // so y 445 is the middle of the gap, over the frame alone.
      click(x, point(choice(0, "枠"), 4).y - 5);
    } else if (what == "outside") {
      click(1200, 650);
    } else if (what == "right on choice 1") {
      click_at(choice(1, "クリック"), "Mouse1");
    } else if (what == "right outside") {
      click(1200, 650, "Mouse1");
    } else {
      key(what == "Return" ? "Return" : "Escape");
    }
    frames(1);
    EXPECT_EQ(heard(), c.sounds) << what;
    if (!c.answer) {
      EXPECT_FALSE(asking.done()) << what;
      EXPECT_TRUE(exists(outer));
      // The open menu's flow ends with the global source, before its object goes.
      g::tsk_con.cancel();
      frame();
      // A fresh source is needed because the next case's menu would otherwise start under the
      // cancelled one.
      g::tsk_con = platform::CancellationSource();
      menu.end();
      continue;
    }
    ASSERT_TRUE(asking.done()) << what;
    EXPECT_EQ(menu.kekka, c.answer) << what;
    EXPECT_FALSE(exists(outer));
    EXPECT_FALSE(exists(cancel_box));
  }
}

TEST_F(PointerMenu, LaidOutFromTheCornerWithLayersAndTheCursorOnTop) {
  sentakusi_click menu;
  fill(menu, 3);
  auto asking = menu.main();
  frames(2);
  EXPECT_FLOAT_EQ(point(outer, 1).x, 400);
  EXPECT_FLOAT_EQ(point(outer, 1).y, 500);
  // The choices start 10 inside the outer corner and follow every 50: three of height 40 with two
  // gaps of 10 make the 140 below.
  EXPECT_FLOAT_EQ(point(choice(0, "枠"), 1).x, 410);
  EXPECT_FLOAT_EQ(point(choice(0, "枠"), 1).y, 490);
  EXPECT_FLOAT_EQ(point(choice(1, "枠"), 1).y, 440);
  // Outer frame: the choices' bounding box (160 x 140) + 20.
  EXPECT_NEAR(pic_get().size(outer, 0, 1).x, 180, 0.01);
  EXPECT_NEAR(pic_get().size(outer, 0, 1).y, 160, 0.01);
  // Layers are checked relative to the menu's base. The click areas stack as cancel box, outer
  // frame, choice, which agrees with a click on a choice deciding, one between choices doing
  // nothing and one outside cancelling.
  const int L = menu.layer_no_kiso;
  EXPECT_EQ(pic_get().layer_no(cancel_box, 0, 0), L + 1);
  EXPECT_EQ(pic_get().layer_no(outer, 0, 0), L + 4);
  EXPECT_EQ(pic_get().layer_no("右クリ九選択肢_選択肢外枠クリック", 0, 0), L + 6);
  EXPECT_EQ(pic_get().layer_no(choice(0, "枠"), 0, 0), L + 11);
  EXPECT_EQ(pic_get().layer_no(choice(0, "文字"), 0, 0), L + 12);
  EXPECT_EQ(pic_get().layer_no(choice(0, "クリック"), 0, 0), L + 13);
  const std::string cursor = "右クリ九選択肢カーソル_カーソル_真ん中";
  ASSERT_TRUE(exists(cursor));
  EXPECT_EQ(pic_get().layer_no(cursor, 0, 0), L + 14);
  EXPECT_FLOAT_EQ(point(cursor, 0).y, point(choice(0, "クリック"), 0).y);
  // Hovering moves the cursor.
  const platform::Vec3 p = point(choice(2, "クリック"), 0);
  frame([&](platform::InputState& in) { InputFixture::point(in, p.x, p.y); });
  frames(2);
  EXPECT_EQ(menu.sentaku_iti, 2);
  EXPECT_FLOAT_EQ(point(cursor, 0).y, p.y);
}

TEST_F(PointerMenu, KeptOnTheLogicalScreenWhateverTheWindowsPixels) {
  frame([](platform::InputState& in) { in.set_screen_size(1920, 1080); });
  sentakusi_click menu;
  fill(menu, 6);
  // From this corner the menu would overrun both edges: 1200 + 180 is 1380, and 100 - 310 is -210.
  // Six choices take 6 x 40 + 5 x 10 = 290, plus 20 for the frame.
  menu.main_zahyou_x = 1200;
  menu.main_zahyou_y = 100;
  auto asking = menu.main();
  frames(2);
  EXPECT_NEAR(point(outer, 3).y, 0, 0.01);  // lifted: its bottom on y 0
  EXPECT_NEAR(point(outer, 3).x, 1280, 0.01);
  EXPECT_NEAR(point(outer, 1).y, 310, 0.01);
  EXPECT_NEAR(point(choice(5, "枠"), 4).y, 10, 0.01);
  // The cancel box is the logical screen: a click in its top-right corner cancels.
  EXPECT_NEAR(pic_get().size(cancel_box, 0, 1).x, 1280, 0.01);
  EXPECT_NEAR(pic_get().size(cancel_box, 0, 1).y, 720, 0.01);
  click(1275, 715);
  EXPECT_TRUE(asking.done());
  EXPECT_EQ(menu.kekka, "キャンセル");
}

TEST_F(PointerMenu, ADisabledChoiceIsGreyAndItsClickFallsThroughToTheFrame) {
  sentakusi_click menu;
  fill(menu, 3);
  menu.sentaku_list[1].not_sentaku_flag = 1;
  // The disabled choice also gets a print type, yet the grey value 125 is what is expected of its
  // frame.
  menu.sentaku_list[1].print_type = "赤";
  auto asking = menu.main();
  frames(2);
  EXPECT_FLOAT_EQ(pic_get().col255(choice(1, "枠"), 0).r, 125);
  click_at(choice(1, "クリック"));
  frames(2);
  EXPECT_FALSE(asking.done());
  EXPECT_EQ(menu.kekka, "");
  // An enabled choice still decides afterwards, so the ignored click has not blocked the menu.
  click_at(choice(0, "クリック"));
  EXPECT_TRUE(asking.done());
  EXPECT_EQ(menu.kekka, "k0");
}

TEST_F(PointerMenu, NoColumnsOrRowsCountsAsOne) {
  sentakusi_click menu;
  fill(menu, 2);
  // Zero in both directions becomes 1 x 1, one choice per page, so the second choice is not drawn.
  menu.main_koumoku_x = 0;
  menu.main_koumoku_y = 0;
  auto asking = menu.main();
  frames(2);
  EXPECT_EQ(menu.one_page_max, 1);
  EXPECT_EQ(menu.index_MAX, 1);
  EXPECT_TRUE(exists(choice(0, "枠")));
  EXPECT_FALSE(exists(choice(1, "枠")));
}

class TemplateMenu : public ChoiceFixture {
 protected:
  // Unlike choice(), this adds no separator, so the part brings its own leading underscore.
  static std::string entry(int e, const char* part) {
    return "キャラエディット_ADV_メインメニュー＿" + std::to_string(e) + part;
  }
  static std::string cursor() { return name_of_cursor(); }
};

TEST_F(TemplateMenu, DownWrapsDecideLogsAndStaysCancelDeletes) {
  // Deciding shows itself just as a debug line, so the flag must be on for the log counts below.
  d::debag_flag = 1;
  platform::LogCapture log;
  sentaku_hinagatra menu;
  auto running = menu.main_menu();
  frames(3);
  EXPECT_EQ(text_of(entry(0, "_文字")), "はじめから");
  EXPECT_EQ(text_of(entry(1, "_文字")), "つづきから");
  EXPECT_FLOAT_EQ(point(entry(0, "_文字_waku"), 0).y, 200);
  EXPECT_FLOAT_EQ(point(entry(1, "_文字_waku"), 0).y, 150);
  EXPECT_EQ(pic_get().layer_no(cursor(), 0, 0), menu.layer_no_kiso + 500);
  key("DownArrow");
  EXPECT_FLOAT_EQ(point(cursor(), 0).y, 150);
  key("DownArrow");  // wraps to "はじめから"
  EXPECT_FLOAT_EQ(point(cursor(), 0).y, 200);
  // Clears the sounds of the two cursor moves, leaving "decide" alone for the next check.
  heard();
  key("Z");
  EXPECT_EQ(log.count_containing("あはじ"), 1u);
  EXPECT_EQ(heard(), std::vector<std::string>{"decide"});
  EXPECT_FALSE(running.done());
  EXPECT_FLOAT_EQ(point(cursor(), 0).y, 200);  // drawn again on the same entry
  const platform::Vec3 second = point(entry(1, "_クリック"), 0);
  click(second.x, second.y);
  EXPECT_EQ(log.count_containing("じのも"), 1u);
  // Away first: after a click the hover over the entry is reported again.
  frame([&](platform::InputState& in) { InputFixture::point(in, 900, 600); });
  frames(2);
  key("Escape");
  ASSERT_TRUE(running.done());
  EXPECT_FALSE(exists(entry(0, "_文字")));
  EXPECT_FALSE(exists(cursor()));
  // Only the last sound is compared, because the click and pointer moves since the previous check
  // may have added others.
  EXPECT_EQ(heard().back(), "cancel");
}

TEST_F(TemplateMenu, EntryTextsFitInsideTheirFrames) {
  // Five characters at the text size are wider than the 100-wide frames less their margins.
  sentaku_hinagatra menu;
  auto running = menu.main_menu();
  frames(3);
  // The margin of 5 leaves 90 of the 100 width for the text.
  for (int e : {0, 1}) EXPECT_TRUE(lies_inside(entry(e, "_文字"), entry(e, "_文字_waku"), 5)) << e;
  key("Escape");
  EXPECT_TRUE(running.done());
}

}  // namespace
}  // namespace grotto::testing
