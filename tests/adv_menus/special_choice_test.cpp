// The special choice of special staging: its entries by type (words, labels, icons), the
// column and its outer frame centred on the screen, a click recording both answers, and keys
// and the right button doing nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adv_menus/adv_menu_photo.hpp"
#include "data/mz.hpp"
#include "menu_fixture.hpp"

namespace grotto::testing {
namespace {

// Runs the choice as a task, clicks its entries and checks the two places where the answer lands:
// the word in sentaku_kaeriti and the number under "キャラ選択" in save::g. The number belongs to the
// word and not to the position in the list, so the swordsman gives 1 even as the first entry. Both
// places are shared and outlive a choice, so a later answer replaces the earlier one.
class SpecialChoice : public MenuFixture {
 protected:
  // Emptied so that a word left by an earlier test cannot pass for an answer.
  SpecialChoice() { adv_menu_photo::sentaku_kaeriti.clear(); }

  static std::string entry(int k, const std::string& what) {
    return "とくしゅせんたくAA_" + std::to_string(k) + "_文字" + what;
  }
  void click_entry(int k, const char* button = "Mouse0") {
    const platform::Vec3 c = point(entry(k, "_クリック"), 0);
    click(c.x, c.y, button);
  }
};

TEST_F(SpecialChoice, EntriesByType) {
  // The first entry's word is taken from the menu's own variable, and the text rows are built from
  // it. Type 2 uses the row ending in "2" but still answers with the plain word.
  const std::string W = adv_menu_photo::sentaku_W;
  const struct {
    int type;
    std::vector<std::string> rows;
    std::vector<std::string> words;
    std::string setting;  // "キャラ選択" after choosing the first entry
  } cases[] = {
      {0,
       {"特殊選択_" + W, "特殊選択_剣士", "特殊選択_魔導士", "特殊選択_スキップ"},
       {W, "剣士", "魔導士", "スキップ"},
       "0"},
      {1, {"特殊選択_剣士", "特殊選択_魔導士"}, {"剣士", "魔導士"}, "1"},
      {2, {"特殊選択_" + W + "2", "特殊選択_スキップ"}, {W, "スキップ"}, "0"},
      {3,
       {"特殊選択_" + W, "特殊選択_剣士", "特殊選択_魔導士", "特殊選択_スキップ"},
       {W, "剣士", "魔導士", "スキップ"},
       "0"},
      {-1,
       {"特殊選択_" + W, "特殊選択_剣士", "特殊選択_魔導士", "特殊選択_スキップ"},
       {W, "剣士", "魔導士", "スキップ"},
       "0"},
  };
  // Types 3 and -1 give the same four entries as type 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    platform::Task<void> t = adv_menu_photo::tokusyu_sentaku(c.type);
    frame();
    const int n = static_cast<int>(c.rows.size());
    for (int k = 0; k < n; ++k) {
      SCOPED_TRACE(k);
      EXPECT_FALSE(mz::text(c.rows[k]).empty());
      EXPECT_EQ(text_of(entry(k, "_文字")), mz::text(c.rows[k]));
      // The skip entry alone has no icon.
      EXPECT_EQ(exists(entry(k, "_アイコン")), c.words[k] != "スキップ");
      // The label on the frame's centre, the icon 10 inside its left edge.
      const platform::Vec3 fc = point(entry(k, "_枠"), 0);
      EXPECT_NEAR(point(entry(k, "_文字"), 0).x, fc.x, 0.5);
      if (exists(entry(k, "_アイコン"))) {
        EXPECT_NEAR(point(entry(k, "_アイコン"), 8).x, point(entry(k, "_枠"), 8).x + 10, 0.5);
      }
    }
    // The index after the last one has no frame, so the list holds exactly n entries.
    EXPECT_FALSE(exists(entry(n, "_枠")));
    click_entry(0);
    // The click is followed by a pause, so the answer is checked only once the task has ended.
    EXPECT_LE(run_until(t), 40);
    EXPECT_EQ(adv_menu_photo::sentaku_kaeriti, c.words[0]);
    EXPECT_EQ(save::g.data("キャラ選択"), c.setting);
    EXPECT_FALSE(exists(entry(0, "_枠")));
    EXPECT_FALSE(exists("とくしゅせんたくAAおおｗく_枠"));
  }
}

TEST_F(SpecialChoice, TheColumnAndItsOuterFrameSitAtTheScreenCentre) {
  platform::Task<void> t = adv_menu_photo::tokusyu_sentaku(0);
  frame();
  const std::string outer = "とくしゅせんたくAAおおｗく_枠";
  const platform::Vec3 c = point(outer, 0);
  EXPECT_NEAR(c.x, 640, 0.5);
  EXPECT_NEAR(c.y, 360, 0.5);
  // Four 180 x 50 frames 10 apart: 230 high.
  EXPECT_NEAR(point(entry(0, "_枠"), 1).y - point(entry(3, "_枠"), 4).y, 230, 0.5);
  std::vector<std::string> drawn;
  for (int k = 0; k < 4; ++k)
    for (const char* what : {"_枠", "_アイコン", "_文字", "_クリック"})
      if (exists(entry(k, what))) drawn.push_back(entry(k, what));
  // The extent spans all the entries' pictures together, so the icons and click boxes count too.
  // The outer frame adds 20 on each side, which makes 40 in width and in height.
  const platform::Vec2 extent = pic_get().size(drawn);
  const platform::Vec2 frame_size = pic_get().size(outer, 0, 1);
  EXPECT_NEAR(frame_size.x, extent.x + 40, 0.5);
  EXPECT_NEAR(frame_size.y, extent.y + 40, 0.5);
  click_entry(0);
  run_until(t);
}

TEST_F(SpecialChoice, OnlyAClickOnAnEntryChoosesAndALaterChoiceOverwrites) {
  platform::Task<void> t = adv_menu_photo::tokusyu_sentaku(0);
  frame();
  key("Z");
  key("X");
  key("Return");
  // The right and middle buttons are tried on the entries themselves, the left one beside them.
  click_entry(1, "Mouse1");
  click_entry(2, "Mouse2");
  click(100, 100);
  // Long enough for an accepted input to have ended the task, since a real choice below needs at
  // most 40 frames.
  frames(40);
  EXPECT_FALSE(t.done());
  EXPECT_EQ(adv_menu_photo::sentaku_kaeriti, "");
  click_entry(3);
  frames(20);
  EXPECT_FALSE(t.done());  // the second's pause
  EXPECT_LE(run_until(t), 20);
  EXPECT_EQ(adv_menu_photo::sentaku_kaeriti, "スキップ");
  EXPECT_EQ(save::g.data("キャラ選択"), "3");

  // The word is deliberately not cleared first: "スキップ" is still in it and must give way to the new
  // answer.
  t = adv_menu_photo::tokusyu_sentaku(1);
  frame();
  click_entry(1);
  run_until(t);
  EXPECT_EQ(adv_menu_photo::sentaku_kaeriti, "魔導士");
  EXPECT_EQ(save::g.data("キャラ選択"), "2");
}

}  // namespace
}  // namespace grotto::testing
