// The illustration gallery: reading the index (hidden and nameless rows, unlock keys, sizes and
// pages that do not read as numbers, a database without the index); the page's layout with its
// row wrap, locked silhouettes, a missing picture and an entry without layers; deciding a locked
// and an unlocked entry; the cursor past both ends of its page and on an empty page; the page
// keys; the opening curtain with staging on and off; what closing leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gallery_fixture.hpp"
#include "picture/pic.hpp"

namespace grotto::testing {
namespace {

class Gallery : public GalleryFixture {
 protected:
  // Three entries of page 0 (300 x 100, 300 x 150, 300 x 100: the third wraps) and one of page
  // 1; "b" is unlocked.
  void three_and_one() {
    load_table(adv_old_cg_check::index_db_name,
               {index_head, "a,,,ra,300,100,0,,,,ra", "b,,,rb,300,150,0,,,,rb",
                "c,,,rc,300,100,0,,,,rc", "d,,,ra,100,100,1,,,,ra"});
    load_table(adv_old_cg_check::data_db_name,
               {data_head, data_row("ra", "a"), data_row("rb", "b"), data_row("rc", "c")});
    add_cg("a", 600, 200);
    add_cg("b", 600, 300);
    add_cg("c", 600, 200);
    unlock({"b"});
  }
};

TEST_F(Gallery, ReadingTheIndex) {
  load_table(adv_old_cg_check::index_db_name,
             {index_head,
              "見える,,,t1,0.5,abc,1,10,x,30,p＿q",  // 0.5 and "abc" give 50, "x" gives 0
              "隠す,1,,t2,10,10,7,,,,",              // hidden: not listed, page not raised
              ",,,t3,10,10,9,,,,",                   // no name: skipped
              "名前,,鍵,t4,10,10,ｘ,,,,",            // page "ｘ" reads 0; unlock name 鍵
              "半分,,,t5,10,10,0,,,,"});
  struct Case {
    const char* flags;
    std::vector<int> unlocked;  // OK_FLAG of 見える, 名前, 半分
  };
  const std::string M = adv_old_cg_check::cg_check_flag_mae;
  const Case cases[] = {
      {"", {0, 0, 0}},
      {"＃閲覧CG見える＃閲覧CG", {1, 0, 0}},
      {"＃閲覧CG鍵＃閲覧CG", {0, 1, 0}},
      {"＃閲覧CG名前＃閲覧CG", {0, 0, 0}},  // the unlock name is 鍵, not the entry name
      {"見える＃閲覧CG半分", {0, 0, 0}},    // no whole mark on both sides
      {"＃閲覧CG半分＃閲覧", {0, 0, 0}},    // half a closing mark
      {"＃閲覧CG半分＃END閲覧CG", {0, 0, 0}},
      {"ごみ＃閲覧CG半分＃閲覧CGごみ", {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    save::g.data(adv_old_cg_check::eturan_flag_key, c.flags);
    adv_old_cg_check gallery;
    gallery.eturan_get(0);
    ASSERT_EQ(gallery.cg_data_list.size(), 3u);
    EXPECT_EQ(gallery.max_page, 1);
    std::vector<int> got;
    for (const auto& e : gallery.cg_data_list) got.push_back(e.OK_FLAG);
    EXPECT_EQ(got, c.unlocked);
    // Page 0 lists 名前 and 半分, in table order, with their flags.
    ASSERT_EQ(gallery.print_data_list.size(), 2u);
    EXPECT_EQ(gallery.print_data_list[0].cg_data_iti, 1);
    EXPECT_EQ(gallery.print_data_list[1].cg_data_iti, 2);
    EXPECT_EQ(gallery.print_data_list[0].eturan_OK_flag, c.unlocked[1]);
  }
  adv_old_cg_check gallery;
  gallery.eturan_get(1);
  const adv_old_cg_check::cg_data& e = gallery.cg_data_list[0];
  EXPECT_EQ(e.cg_path, "t1");
  EXPECT_FLOAT_EQ(e.size_x, 50);
  EXPECT_FLOAT_EQ(e.size_y, 50);
  EXPECT_EQ(e.size_tokusyuflag, 1);
  EXPECT_EQ(e.page_no, 1);
  EXPECT_EQ(e.R, 10);
  EXPECT_EQ(e.G, 0);
  EXPECT_EQ(e.B, 30);
  EXPECT_EQ(e.cg_naiyou, "p＿q");
  EXPECT_EQ(gallery.print_data_list.size(), 1u);
}

TEST_F(Gallery, ADatabaseWithoutTheIndexListsNothing) {
  adv_old_cg_check gallery;
  gallery.eturan_get(0);
  EXPECT_TRUE(gallery.cg_data_list.empty());
  EXPECT_TRUE(gallery.print_data_list.empty());
  EXPECT_EQ(lines_containing("閲覧室インデックス"), 1u);
}

TEST_F(Gallery, PageLayoutWrapsBelowTheTallestAndDarkensLockedEntries) {
  three_and_one();
  adv_old_cg_check gallery;
  auto t = open(gallery);
  // The frame: 700 x 525 centred on (400, 330), white.
  const std::string frame = gallery.pic_name_kiso + "_後ろ枠";
  EXPECT_NEAR(point(frame, 1).x, 50, 0.01);
  EXPECT_NEAR(point(frame, 1).y, 592.5, 0.01);
  EXPECT_NEAR(point(frame, 3).x, 750, 0.01);
  EXPECT_FLOAT_EQ(pic_get().col255(frame, 0).r, 255);
  const int L = gallery.layer_no_kiso;

  struct Want {
    float x, y, w, h;
    bool locked;
  };
  // left 80, top 572.5; the third passes x 770 and goes below the taller second (150) + 20.
  const Want want[] = {{80, 572.5, 300, 100, true},
                       {400, 572.5, 300, 150, false},
                       {80, 572.5 - 170, 300, 100, true}};
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    const std::string layer = entry_pic(gallery, n, "_0");
    const std::string box = entry_pic(gallery, n, "_BOX");
    EXPECT_NEAR(point(layer, 1).x, want[n].x, 0.01);
    EXPECT_NEAR(point(layer, 1).y, want[n].y, 0.01);
    EXPECT_NEAR(pic_get().size(layer, 0, 1).x, want[n].w, 0.01);
    EXPECT_NEAR(pic_get().size(layer, 0, 1).y, want[n].h, 0.01);
    EXPECT_NEAR(point(box, 1).x, want[n].x, 0.01);
    EXPECT_NEAR(point(box, 1).y, want[n].y, 0.01);
    EXPECT_NEAR(pic_get().size(box, 0, 1).x, want[n].w, 0.01);
    EXPECT_EQ(pic_get().layer_no(layer, 0, 0), L + 14);
    EXPECT_EQ(pic_get().layer_no(box, 0, 0), L + 23);
    const platform::Color c = pic_get().col255(layer, 0);
    EXPECT_FLOAT_EQ(c.r, want[n].locked ? 0 : 255);
    EXPECT_FLOAT_EQ(c.a, want[n].locked ? 100 : 255);
    const sub::click_box b = *gallery.menu_click_box_oya.find(n);
    EXPECT_EQ((*b)["配列NO"], box);
    EXPECT_EQ((*b)["左クリック"], "決定＿" + std::to_string(n));
    EXPECT_EQ((*b)["マウス重ね"], "移動＿" + std::to_string(n));
  }
  EXPECT_EQ(cursor_at(gallery), 0);
}

TEST_F(Gallery, AMissingPictureAndARowWithoutLayersKeepTheirPlaces) {
  load_table(adv_old_cg_check::index_db_name,
             {index_head, "欠け,,,missing,120,90,0,,,,", "無し,,,empty,80,60,0,,,,",
              "後,,,later,100,100,0,,,,"});
  load_table(adv_old_cg_check::data_db_name,
             {data_head, data_row("missing", "nothing_here"), "empty,,,,,,,,,,,,,,,,,,,",
              data_row("later", "later")});
  add_cg("later", 100, 100);
  adv_old_cg_check gallery;
  auto t = open(gallery);
  // The blank stands in, at the thumbnail's size, with its two debug lines.
  EXPECT_TRUE(exists(entry_pic(gallery, 0, "_0")));
  EXPECT_NEAR(pic_get().size(entry_pic(gallery, 0, "_0"), 0, 1).x, 120, 0.01);
  EXPECT_EQ(lines_containing("asset/pic/cg/nothing_here"), 2u);
  // No layer: no picture, a hit box of the thumbnail's size.
  EXPECT_FALSE(exists(entry_pic(gallery, 1, "_0")));
  EXPECT_NEAR(pic_get().size(entry_pic(gallery, 1, "_BOX"), 0, 1).x, 80, 0.01);
  EXPECT_NEAR(pic_get().size(entry_pic(gallery, 1, "_BOX"), 0, 1).y, 60, 0.01);
  EXPECT_NEAR(point(entry_pic(gallery, 2, "_0"), 1).x, 80 + 120 + 20 + 80 + 20, 0.01);
  // The cursor can rest on the entry without layers.
  tap("RightArrow");
  EXPECT_EQ(cursor_at(gallery), 1);
}

TEST_F(Gallery, DecidingALockedEntryBuzzesAnUnlockedOneOpensTheViewer) {
  three_and_one();
  adv_old_cg_check gallery;
  auto t = open(gallery);
  heard();
  tap("Z");  // entry 0, locked
  EXPECT_EQ(heard(), (std::vector<std::string>{"buzzer"}));
  EXPECT_FALSE(exists("CG閲覧通絵anmaku"));
  // A click on entry 1 moves the cursor there and opens it.
  const platform::Vec3 c = point(entry_pic(gallery, 1, "_BOX"), 0);
  click(c.x, c.y);
  frame();
  EXPECT_EQ(heard().back(), "decide");  // after the hover's cursor sound
  EXPECT_TRUE(exists("CG閲覧通絵anmaku"));
  EXPECT_TRUE(exists("CG閲覧＿CGモード_メインピクチャ_0"));
  frames(20);
  tap("C");
  frame();
  EXPECT_FALSE(exists("CG閲覧通絵anmaku"));
  EXPECT_EQ(cursor_at(gallery), 1);
}

TEST_F(Gallery, TheCursorWrapsWithinItsPage) {
  three_and_one();
  adv_old_cg_check gallery;
  auto t = open(gallery);
  struct Step {
    const char* key;
    int want;
  };
  // Up and down move like left and right; before the first entry is the last, past the last the
  // first.
  const Step steps[] = {{"LeftArrow", 2}, {"RightArrow", 0}, {"UpArrow", 2},   {"DownArrow", 0},
                        {"DownArrow", 1}, {"RightArrow", 2}, {"RightArrow", 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    heard();
    tap(s.key);
    EXPECT_EQ(cursor_at(gallery), s.want);
    EXPECT_EQ(heard(), (std::vector<std::string>{"cursor"}));
  }
  // A page of one entry: every move stays on it.
  tap("R");
  tap("LeftArrow");
  EXPECT_EQ(cursor_at(gallery), 0);
  tap("RightArrow");
  EXPECT_EQ(cursor_at(gallery), 0);
}

TEST_F(Gallery, AnEmptyPageShowsNoCursorAndIgnoresDecide) {
  load_table(adv_old_cg_check::index_db_name,
             {index_head, "a,,,ra,100,100,0,,,,ra", "z,,,ra,100,100,2,,,,ra"});
  load_table(adv_old_cg_check::data_db_name, {data_head, data_row("ra", "a")});
  add_cg("a", 100, 100);
  unlock({"a", "z"});
  adv_old_cg_check gallery;
  auto t = open(gallery);
  EXPECT_EQ(cursor_at(gallery), 0);
  tap("R");  // page 1 holds nothing
  frame();
  EXPECT_TRUE(gallery.print_data_list.empty());
  EXPECT_EQ(cursor_at(gallery), -1);
  struct Step {
    const char* key;
    std::vector<std::string> sounds;
  };
  const Step steps[] = {
      {"Z", {}}, {"LeftArrow", {"cursor"}}, {"RightArrow", {"cursor"}}, {"Z", {}}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    heard();
    tap(s.key);
    EXPECT_EQ(heard(), s.sounds);
  }
  EXPECT_FALSE(exists("CG閲覧通絵anmaku"));
  EXPECT_EQ(cursor_at(gallery), -1);
  tap("R");  // page 2
  EXPECT_EQ(cursor_at(gallery), 0);
  EXPECT_FALSE(t.done());
}

TEST_F(Gallery, PageKeysAndTheSubKey) {
  three_and_one();
  adv_old_cg_check gallery;
  auto t = open(gallery);
  struct Step {
    const char* key;
    int page_entries;                 // entries on the page afterwards
    std::vector<std::string> sounds;  // the page sound plays on its one player "ページ"
  };
  const Step steps[] = {
      {"L", 3, {"page"}},                      // at the first page: the page sound only
      {"C", 3, {}},                            // the sub key: a page move without direction
      {"R", 1, {"page"}}, {"R", 1, {"page"}},  // at the last page
      {"L", 3, {"page"}},
  };
  tap("RightArrow");
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    heard();
    tap(s.key);
    EXPECT_EQ(gallery.print_data_list.size(), static_cast<std::size_t>(s.page_entries));
    EXPECT_EQ(heard(), s.sounds);
  }
  // A page change puts the cursor on the first entry.
  EXPECT_EQ(cursor_at(gallery), 0);
}

TEST_F(Gallery, StagingOffLiftsTheCurtainAtOnceAndReadsKeysAfterATenthOfASecond) {
  three_and_one();
  for (const char* off : {"0", "1"}) {
    SCOPED_TRACE(off);
    save::g.data("演出なし", off);
    const bool staging = off[0] == '0';
    adv_old_cg_check gallery;
    // The curtain goes up at once and starts to go in the first pass, inside the call.
    auto t = gallery.cg_menu();
    EXPECT_EQ(exists("開始暗幕"), staging);
    frames(6);
    EXPECT_EQ(exists("開始暗幕"), staging);
    // Frames 7 and 8: read when the wait was 0.1 s; otherwise the 0.6 s wait still runs and the
    // cursor is not drawn yet.
    tap("RightArrow");
    EXPECT_EQ(cursor_at(gallery), staging ? -1 : 1);
    frames(20);
    EXPECT_FALSE(exists("開始暗幕"));
    tap("RightArrow");
    EXPECT_EQ(cursor_at(gallery), staging ? 1 : 2);
    tap("X");
    frames(60);
    ASSERT_TRUE(t.done());
    pic::del("終了暗幕");
  }
}

TEST_F(Gallery, ClosingLeavesOnlyTheEndCurtain) {
  three_and_one();
  const int below = 5;
  picture::text_print("下の絵", "下", below, 0, 0);
  adv_old_cg_check gallery;
  auto t = open(gallery);
  heard();
  tap("X");
  EXPECT_EQ(heard(), (std::vector<std::string>{"cancel"}));
  EXPECT_TRUE(exists("終了暗幕"));
  EXPECT_TRUE(exists(entry_pic(gallery, 0, "_0")));  // gone after the 1.5 s wait
  EXPECT_LT(run_until(t, 60), 60);
  std::vector<std::string> left;
  for (const auto& [name, e] : picture::pic_cach_list) left.push_back(name);
  EXPECT_EQ(left, (std::vector<std::string>{"下の絵", "終了暗幕"}));
  EXPECT_FLOAT_EQ(pic_get().col255("終了暗幕", 0).a, 255);
  EXPECT_GT(pic_get().layer_no("終了暗幕", 0, 0), gallery.layer_no_kiso + 1000);
  EXPECT_EQ(gallery.anmku_pic_name, "終了暗幕");
}

}  // namespace
}  // namespace grotto::testing
