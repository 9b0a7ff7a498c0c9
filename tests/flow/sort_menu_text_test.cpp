// The sort-key picker's input and result: the result text parsed into keys and written back,
// the initial keys matched against the available ones, the frame sizing from the texts.
#include <gtest/gtest.h>

#include "flow/sort_menu.hpp"

namespace grotto::testing {
namespace {

using parts = std::vector<std::pair<std::string, int>>;

// Keeps only the result text and the direction of each key, in list order, so a whole list
// compares in one expectation.
parts parts_of(const std::vector<sort_menu::kekka_data>& list) {
  parts p;
  for (const auto& k : list) p.emplace_back(k.kekka, k.syouzyun_kouzyun);
  return p;
}

TEST(SortMenuText, ParsesEveryPartAndWritesItBack) {
  struct Case {
    std::string text;
    parts want;
    std::string written;
  };
  // Two full-width underscores part the keys and # sets off the direction, which reads as 0 when
  // absent or blank. Empty text still yields one empty key, and four underscores enclose another.
  // Of three underscores the first two split, so the third stays at the front of the next key.
  const Case cases[] = {
      {"P#1＿＿Q#0＿＿R", {{"P", 1}, {"Q", 0}, {"R", 0}}, "P#1＿＿Q#0＿＿R#0"},
      {"", {{"", 0}}, "#0"},
      {"威力#1＿＿＿＿名前#0", {{"威力", 1}, {"", 0}, {"名前", 0}}, "威力#1＿＿#0＿＿名前#0"},
      {"A#＿＿＿B", {{"A", 0}, {"＿B", 0}}, "A#0＿＿＿B#0"},
      {"A#-3", {{"A", -3}}, "A#-3"},
  };
  for (const Case& c : cases) {
    sort_menu m;
    m.syoki_syutoku(c.text);
    EXPECT_EQ(parts_of(m.syoki.syoki_list), c.want) << c.text;
    EXPECT_EQ(sort_menu::kekka_text(m.syoki.syoki_list), c.written) << c.text;
  }
}

TEST(SortMenuText, KeysWithoutOwnResultTakeTheirDisplayText) {
  sort_menu m;
  // An empty second argument makes the display text the result as well.
  m.kani_add("威力", "", 0);
  m.kani_add("名前順", "名前", 1);
  ASSERT_EQ(m.syoki.main_data_list.size(), 2u);
  EXPECT_EQ(m.syoki.main_data_list[0].kekka, "威力");
  EXPECT_EQ(m.syoki.main_data_list[1].kekka, "名前");
  EXPECT_EQ(m.syoki.main_data_list[1].syouzyunn_NOT_flag, 1);
}

TEST(SortMenuText, UnmatchedInitialKeysAreDroppedAndCancelReturnsTheRest) {
  sort_menu m;
  m.kani_add("威力", "", 0);
  m.kani_add("名前", "", 0);
  // The order comes from this text, not from the kani_add calls: 名前 was added second, so id 1
  // leads and id 0 follows.
  m.syoki_syutoku("無い#1＿＿名前#1＿＿威力");
  m.syoki_settei(0);
  ASSERT_EQ(m.migi_data_list.size(), 2u);
  EXPECT_EQ(m.migi_data_list[0].id, 1);
  EXPECT_EQ(m.migi_data_list[1].id, 0);
  // The remembered text is built from the matched keys, so 無い is missing and 威力 has gained its #0.
  EXPECT_EQ(m.saisyono_sentakuzumi_data, "名前#1＿＿威力#0");
  const auto cancelled = m.cansel_kekka();
  EXPECT_EQ(cancelled.cansel_flag, 1);
  EXPECT_EQ(cancelled.kekka_str, "名前#1＿＿威力#0");
  EXPECT_TRUE(cancelled.kekka_list.empty());

  m.migi_data_list.push_back({-1, -1, 1, 0});  // a placeholder counts for nothing
  // The decision reads the list as it stands now, so this direction replaces the initial 1.
  m.migi_data_list[0].syouzyun_kouzyun = 0;
  const auto finished = m.kettei_kekka();
  EXPECT_EQ(finished.cansel_flag, 0);
  EXPECT_EQ(parts_of(finished.kekka_list), (parts{{"名前", 0}, {"威力", 0}}));
  EXPECT_EQ(finished.kekka_str, "名前#0＿＿威力#0");
}

TEST(SortMenuText, FramesSizedFromTheTexts) {
  struct Case {
    int sort_menyu_flag, saidai;
    float width, left_h, right_h;
  };
  const Case cases[] = {
      {1, 3, 100 + 40 + 60, 25 * 4 + 10, 25 * 3 + 10},
      {0, 0, 100 + 40, 25 * 4 + 10, 25 * 4 + 10},  // no maximum: the left pane's height
  };
  for (const Case& c : cases) {
    sort_menu m;
    for (const char* k : {"a", "b", "c", "d"}) m.kani_add(k, "", 0);
    m.syoki.size_moziawase_flag = 1;
    m.syoki.sort_menyu_flag = c.sort_menyu_flag;
    m.syoki.sentaku_saidai_su = c.saidai;
    m.syoki_settei(100);
    EXPECT_FLOAT_EQ(m.window_size_x, c.width);
    EXPECT_FLOAT_EQ(m.hidari_window_size_y, c.left_h);
    EXPECT_FLOAT_EQ(m.migi_window_size_y, c.right_h);
    // Half the height above 300: a height of 110 gives 355, and 85 gives 342.5.
    EXPECT_FLOAT_EQ(m.hidari_kiso_y, c.left_h * 0.5f + 300);
    EXPECT_FLOAT_EQ(m.migi_kiso_y, c.right_h * 0.5f + 300);
  }
  sort_menu unsized;
  // Without size_moziawase_flag set, the 100 passed here does not shape the width.
  unsized.syoki_settei(100);
  EXPECT_FLOAT_EQ(unsized.window_size_x, 300);
  EXPECT_FLOAT_EQ(unsized.hidari_kiso_y, 530);
}

}  // namespace
}  // namespace grotto::testing
