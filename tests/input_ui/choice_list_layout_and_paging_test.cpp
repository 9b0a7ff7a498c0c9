// The choice list's window: items laid out on pages, the window's pivot on the anchor, the
// arrows and the page counter, the title and the description, picture names and layers, the
// starting choice, the wrap of the cursor and the page turns.
#include <gtest/gtest.h>

#include <cmath>

#include "choice_fixture.hpp"
#include "input_ui/sentakusi.hpp"

namespace grotto::testing {
namespace {

class ChoiceList : public ChoiceFixture {
 protected:
  static constexpr const char* P = "テスト選択_";

  // A list of n choices "c0" .. named with the prefix P.
  void fill(sentakusi& list, int n) {
    list.syoki.sentaku_pic_name_kiso = P;
    for (int i = 0; i < n; ++i)
      list.kani_add("c" + std::to_string(i), "k" + std::to_string(i), "説明" + std::to_string(i));
  }
  static std::string item(int i, const char* part) {
    return std::string(P) + "選択項目＿" + std::to_string(i) + part;
  }
  static std::string window() { return std::string(P) + "選択項目_背景ウィンドウ"; }
  static std::string next_arrow(const char* part) {
    return std::string(P) + "矢印＿ページ矢印＿ページ進" + part;
  }
  static std::string prev_arrow(const char* part) {
    return std::string(P) + "矢印＿ページ矢印＿ページ戻る" + part;
  }
  static constexpr const char* counter = "矢印＿ページ数文字";

  // The cursor lies over the box of page position i.
  void expect_cursor_on(int i) {
    platform::Vec3 c = point(name_of_cursor(), 0);
    platform::Vec3 b = point(item(i, "_クリック"), 0);
    EXPECT_FLOAT_EQ(c.x, b.x) << i;
    EXPECT_FLOAT_EQ(c.y, b.y) << i;
  }
};

TEST_F(ChoiceList, EightChoicesOnOneBySixMakeTwoPagesWithArrowCounterAndExactNames) {
  sentakusi list;
  fill(list, 8);
  list.syoki.titile_print = "見出し";
  auto asking = list.sentaku();
  frames(2);
  ASSERT_FALSE(asking.done());
  EXPECT_EQ(list.index_MAX, 1);
  EXPECT_EQ(list.click_box_datas.size(), 6u);

  // The window's top centre on the anchor (640, 600); the first row 50 below its top.
  const platform::Vec3 top_centre = point(window(), 5);
  EXPECT_FLOAT_EQ(top_centre.x, 640);
  EXPECT_FLOAT_EQ(top_centre.y, 600);
  const float top = point(window(), 1).y, left = point(window(), 1).x;
  EXPECT_FLOAT_EQ(point(item(0, "_枠"), 1).y, top - 50);
  EXPECT_FLOAT_EQ(point(item(0, "_枠"), 1).x, left + 20);
  EXPECT_FLOAT_EQ(point(item(1, "_枠"), 1).y, top - 50 - 50);
  // Background (R + 20, |B| + 20): R = 20 + 160, B = -50 - 5 x 50 - 40.
  EXPECT_NEAR(pic_get().size(window(), 0, 1).x, 200, 0.01);
  EXPECT_NEAR(pic_get().size(window(), 0, 1).y, 360, 0.01);
  EXPECT_NEAR(pic_get().size(item(0, "_枠"), 0, 1).x, 160, 0.01);

  // Only the next-page arrow, at the window's top right + (-10, -10), and " 1 / 2".
  EXPECT_EQ(text_of(next_arrow("文字")), ">>");
  EXPECT_FLOAT_EQ(point(next_arrow("枠"), 2).x, point(window(), 2).x - 10);
  EXPECT_FLOAT_EQ(point(next_arrow("枠"), 2).y, top - 10);
  EXPECT_FALSE(exists(prev_arrow("文字")));
  EXPECT_EQ(text_of(counter), " 1 / 2");
  EXPECT_EQ(text_of(std::string(P) + "_タイｔル_文字"), "見出し");
  EXPECT_EQ(text_of(std::string(P) + "_説明_文字"), "説明0");
  EXPECT_FLOAT_EQ(point(std::string(P) + "_説明_枠", 0).x, 640);
  EXPECT_FLOAT_EQ(point(std::string(P) + "_説明_枠", 0).y, 40);
  expect_cursor_on(0);

  // Every picture on its layer above the base L.
  const int L = list.layer_no_kiso;
  struct Layer {
    std::string name;
    int offset;
  } layers[] = {
      {window(), 11},
      {item(0, "_枠"), 21},
      {item(0, "_文字"), 22},
      {item(0, "_クリック"), 30},
      {next_arrow("枠"), 23},
      {next_arrow("文字"), 24},
      {next_arrow("ボックス"), 32},
      {counter, 24},
      {std::string(P) + "_タイｔル_文字", 13},
      {std::string(P) + "_タイｔル_枠", 3},
      {std::string(P) + "_説明_文字", 13},
      {std::string(P) + "_説明_枠", 3},
      {name_of_cursor(), 100},
  };
  for (const Layer& l : layers) EXPECT_EQ(pic_get().layer_no(l.name, 0, 0), L + l.offset) << l.name;

  // The boxes the cursor and description read: keys 0 .. m - 1, choice index as "ID".
  const sub::click_box b = *list.click_box_datas.find(5);
  EXPECT_EQ((*b)["配列NO"], item(5, "_クリック"));
  EXPECT_EQ((*b)["マウス重ね"], "移動＿5");
  EXPECT_EQ((*b)["左クリック"], "決定＿5");
  EXPECT_EQ((*b)["ID"], "5");
  EXPECT_EQ((*b)["右クリック"], "");
  EXPECT_EQ((**list.click_box_sub_syori.find(0))["左クリック"], "次ページへ");
}

TEST_F(ChoiceList, DownOnTheSixthItemWrapsAndRightTurnsToTheSecondPage) {
  sentakusi list;
  fill(list, 8);
  auto asking = list.sentaku();
  frames(2);
  heard();
  for (int i = 1; i <= 5; ++i) {
    key("DownArrow");
    EXPECT_EQ(list.sentaku_iti, i);
    EXPECT_EQ(heard(), std::vector<std::string>{"cursor"});  // one player, "カーソル"
  }
  key("DownArrow");
  frames(1);
  EXPECT_EQ(list.sentaku_iti, 0);
  expect_cursor_on(0);
  key("UpArrow");
  frames(1);
  EXPECT_EQ(list.sentaku_iti, 5);

  // Page 2 holds two items; the cursor position is kept where it fits, else wraps to 0.
  struct Case {
    int from, to;
  } cases[] = {{3, 0}, {1, 1}, {0, 0}};
  for (const Case& c : cases) {
    list.sentaku_iti = c.from;
    heard();
    key("RightArrow");
    frames(1);
    ASSERT_EQ(list.index_iti, 1) << c.from;
    EXPECT_EQ(list.click_box_datas.size(), 2u);
    EXPECT_EQ(list.sentaku_iti, c.to) << c.from;
    EXPECT_EQ(heard(), std::vector<std::string>{"page"});
    EXPECT_EQ(text_of(item(1, "_文字")), "c7");
    EXPECT_FALSE(exists(item(2, "_文字")));
    EXPECT_EQ(text_of(prev_arrow("文字")), "<<");
    EXPECT_FALSE(exists(next_arrow("文字")));
    EXPECT_EQ(text_of(counter), " 2 / 2");
    // The last page again: the sound plays, the page stays.
    key("RightArrow");
    frames(1);
    EXPECT_EQ(list.index_iti, 1);
    EXPECT_EQ(heard(), std::vector<std::string>{"page"});
    key("LeftArrow");
    frames(1);
    ASSERT_EQ(list.index_iti, 0);
  }
  EXPECT_FALSE(asking.done());
}

TEST_F(ChoiceList, TwoByTwoMovesByRowsAndColumnsAndNeverTurnsPagesSideways) {
  struct Case {
    int from;
    const char* key;
    int to;
  } cases[] = {
      {0, "DownArrow", 2},  {1, "DownArrow", 3},  {2, "DownArrow", 0}, {0, "RightArrow", 1},
      {1, "RightArrow", 2}, {3, "RightArrow", 0}, {0, "UpArrow", 3},   {3, "UpArrow", 1},
      {0, "LeftArrow", 3},  {2, "LeftArrow", 1},
  };
  sentakusi list;
  fill(list, 8);  // two pages of four
  list.syoki.main_koumoku_x = 2;
  list.syoki.main_koumoku_y = 2;
  auto asking = list.sentaku();
  frames(2);
  // Columns 20 + column x (W + 10) from the window's left.
  EXPECT_FLOAT_EQ(point(item(1, "_枠"), 1).x - point(item(0, "_枠"), 1).x, 170);
  EXPECT_FLOAT_EQ(point(item(2, "_枠"), 1).y - point(item(0, "_枠"), 1).y, -50);
  for (const Case& c : cases) {
    list.sentaku_iti = c.from;
    key(c.key);
    frames(1);
    EXPECT_EQ(list.sentaku_iti, c.to) << c.from << " " << c.key;
    EXPECT_EQ(list.index_iti, 0) << c.from << " " << c.key;
  }
  // Hovering an item moves the cursor there, with the cursor sound, once.
  heard();
  const platform::Vec3 b = point(item(1, "_クリック"), 0);
  frame([&](platform::InputState& in) { InputFixture::point(in, b.x, b.y); });
  frames(2);
  EXPECT_EQ(list.sentaku_iti, 1);
  EXPECT_EQ(heard(), std::vector<std::string>{"cursor"});
  frames(5);
  EXPECT_EQ(heard(), std::vector<std::string>{});
}

TEST_F(ChoiceList, TheStartingChoiceIsTheNamedKetteiElseTheLastMarkedOne) {
  struct Case {
    const char* naiyou;
    std::vector<int> marked;
    int page, cursor;
  } cases[] = {
      {"k7", {}, 1, 1}, {"k7", {2}, 1, 1}, {"", {1, 4}, 0, 4}, {"", {6}, 1, 0}, {"ない", {}, 0, 0},
  };
  for (const Case& c : cases) {
    sentakusi list;
    fill(list, 8);
    list.syoki.syoki_sentaku_naiyou = c.naiyou;
    for (int m : c.marked) list.sentaku_list[static_cast<std::size_t>(m)].syoki_flag = 1;
    auto asking = list.sentaku();
    frames(2);
    EXPECT_EQ(list.index_iti, c.page) << c.naiyou;
    EXPECT_EQ(list.sentaku_iti, c.cursor) << c.naiyou;
    EXPECT_EQ(list.syoki.farst_flag, 0);
    expect_cursor_on(c.cursor);
    list.end(0);
    key("Z");
    frames(2);
    EXPECT_TRUE(asking.done());
    EXPECT_EQ(list.kaeri.kekka, "");
  }
}

TEST_F(ChoiceList, APageSetBeyondTheLastShowsTheLast) {
  sentakusi list;
  fill(list, 8);
  list.index_iti = 5;
  auto asking = list.sentaku();
  frames(2);
  EXPECT_EQ(list.index_iti, 1);
  EXPECT_EQ(list.click_box_datas.size(), 2u);
  EXPECT_EQ(text_of(item(0, "_文字")), "c6");
  EXPECT_EQ(text_of(counter), " 2 / 2");
}

TEST_F(ChoiceList, PivotAnchorAndTheDescriptionUnderTheWindow) {
  sentakusi list;
  fill(list, 3);
  list.syoki.pivot = 4;  // bottom-left
  list.syoki.main_zahyou_x = 100;
  list.syoki.main_zahyou_y = 200;
  list.syoki.setumei_zyahyou_awase_flag = 1.0f;
  auto asking = list.sentaku();
  frames(2);
  EXPECT_FLOAT_EQ(point(window(), 4).x, 100);
  EXPECT_FLOAT_EQ(point(window(), 4).y, 200);
  // One page: the first row 20 below the top, no arrows, no counter.
  EXPECT_FLOAT_EQ(point(item(0, "_枠"), 1).y, point(window(), 1).y - 20);
  EXPECT_FALSE(exists(counter));
  EXPECT_FALSE(exists(next_arrow("文字")));
  const platform::Vec3 bottom = point(window(), 7);
  EXPECT_FLOAT_EQ(point(std::string(P) + "_説明_文字", 0).x, bottom.x);
  EXPECT_FLOAT_EQ(point(std::string(P) + "_説明_文字", 0).y, bottom.y - 120);
}

TEST_F(ChoiceList, TheCounterClearsThePageArrowsOnEveryPage) {
  // Eight on pages of one: the widest counter " 8 / 8" beside "<<" and ">>" in a 200-wide window.
  struct Page {
    int page;
    bool prev, next;
  } pages[] = {{0, false, true}, {3, true, true}, {7, true, false}};
  for (const Page& p : pages) {
    SCOPED_TRACE(p.page);
    sentakusi list;
    fill(list, 8);
    list.syoki.main_koumoku_y = 1;
    list.index_iti = p.page;
    auto asking = list.sentaku();
    frames(2);
    ASSERT_EQ(list.index_iti, p.page);
    EXPECT_EQ(text_of(counter), " " + std::to_string(p.page + 1) + " / 8");
    ASSERT_EQ(exists(prev_arrow("枠")), p.prev);
    ASSERT_EQ(exists(next_arrow("枠")), p.next);
    if (p.prev) {
      EXPECT_GE(point(counter, 1).x, point(prev_arrow("枠"), 2).x + 5 - 0.01f);
    }
    if (p.next) {
      EXPECT_LE(point(counter, 2).x, point(next_arrow("枠"), 1).x - 5 + 0.01f);
    }
    list.end(0);
    frames(2);
  }
}

TEST_F(ChoiceList, NoDescriptionBoxWhenNoChoiceHasOne) {
  struct Case {
    const char* second;  // the second choice's description; the first has none
    bool box;
  } cases[] = {{"", false}, {"説明", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    sentakusi list;
    list.syoki.sentaku_pic_name_kiso = P;
    list.kani_add("c0", "k0", "");
    list.kani_add("c1", "k1", c.second);
    auto asking = list.sentaku();
    frames(2);
    EXPECT_EQ(exists(std::string(P) + "_説明_枠"), c.box);
    list.end(0);
    frames(2);
  }
}

}  // namespace
}  // namespace grotto::testing
