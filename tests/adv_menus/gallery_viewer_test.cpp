// The gallery's picture viewer: its layers, backdrop and veil; zooming out from 100 % to 20 %
// and no further (without a flash); the wheel zooming like Z and X; a pan step; the labels of
// the previous and next pictures while stepping through three; V hiding and showing labels and
// boxes; leaving; an entry whose "内容" names no row and a row without files reached by stepping.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gallery_fixture.hpp"

namespace grotto::testing {
namespace {

constexpr const char* P = "CG閲覧＿CGモード";

class GalleryViewer : public GalleryFixture {
 protected:
  GalleryViewer() {
    load_table(adv_old_cg_check::index_db_name,
               {index_head, "一枚,,,p1,100,100,0,,,,p1", "三枚,,,p1,100,100,0,,,,p1＿p2＿p3",
                "空,,,p1,100,100,0,,,,＿", "穴,,,p1,100,100,0,,,,p1＿nofile",
                "重ね,,,p1,100,100,0,,,,two"});
    load_table(adv_old_cg_check::data_db_name,
               {data_head, data_row("p1", "p1", ",", "10,20,30"), data_row("p2", "p2", "50,50"),
                data_row("p3", "p3"), "nofile,,,,,,,,,,,,,,,,,1,2,3",
                "two,asset/pic/cg/,p1.png,,,asset/pic/cg,small.png,50,50,,,,,,,,,,,"});
    add_cg("p1", 400, 300);
    add_cg("p2", 400, 300);
    add_cg("p3", 400, 300);
    add_cg("small", 200, 100);
    gallery.eturan_get(0);
  }
  // Opens entry ID and steps past the viewer's 0.5 s wait.
  void view(int ID) {
    running = gallery.pic_picup(ID);
    frames(20);
  }
  static std::string main_pic(int i) {
    return std::string(P) + "_メインピクチャ_" + std::to_string(i);
  }
  static std::string label(const std::string& suffix) { return std::string(P) + suffix + "_文字"; }
  static std::string box(const std::string& suffix) { return std::string(P) + suffix + "_BOX"; }
  static float scale(const std::string& name) { return pic_get().bairitu100(name, 0).x; }

  adv_old_cg_check gallery;
  platform::Task<void> running;
};

TEST_F(GalleryViewer, BuildsThePictureOverItsBackdropAndVeil) {
  const int M = pic_get().max_layer();
  view(0);
  const platform::Color back = pic_get().col255("CG閲覧通絵anmaku", 0);
  EXPECT_FLOAT_EQ(back.r, 10);
  EXPECT_FLOAT_EQ(back.g, 20);
  EXPECT_FLOAT_EQ(back.b, 30);
  EXPECT_FLOAT_EQ(back.a, 255);
  EXPECT_EQ(pic_get().layer_no("CG閲覧通絵anmaku", 0, 0), M + 9);
  const std::string veil = std::string(P) + "_背景黒かけ";
  EXPECT_EQ(pic_get().layer_no(veil, 0, 0), M + 10);
  EXPECT_FLOAT_EQ(pic_get().col255(veil, 0).a, 200);
  EXPECT_EQ(pic_get().layer_no(main_pic(0), 0, 0), M + 20);
  EXPECT_NEAR(point(main_pic(0), 0).x, 400, 0.01);
  EXPECT_NEAR(point(main_pic(0), 0).y, 300, 0.01);
  EXPECT_FLOAT_EQ(scale(main_pic(0)), 100);
  // Labels black on white boxes at alpha 55, one layer below; "戻る:C" takes slot 8 here.
  EXPECT_EQ(text_of(label("_ズームイン")), "拡大:Z");
  EXPECT_EQ(pic_get().layer_no(label("_ズームイン"), 0, 0), M + 35);
  EXPECT_EQ(pic_get().layer_no(box("_ズームイン"), 0, 0), M + 34);
  EXPECT_EQ(pic_get().layer_no(label("_左"), 0, 0), M + 65);
  EXPECT_EQ(pic_get().layer_no(label("_戻る"), 0, 0), M + 75);
  EXPECT_FLOAT_EQ(pic_get().col255(label("_戻る"), 0).r, 0);
  EXPECT_FLOAT_EQ(alpha(box("_戻る")), 55);
  EXPECT_NEAR(point(box("_戻る"), 0).x, 60, 0.01);
  EXPECT_NEAR(pic_get().size(box("_戻る"), 0, 1).x, pic_get().size(label("_戻る"), 0, 1).x + 20,
              0.01);
  EXPECT_FALSE(running.done());
}

TEST_F(GalleryViewer, ZoomsOutToTwentyPercentAndNoFurther) {
  view(0);
  std::vector<float> seen;
  for (int i = 0; i < 16; ++i) {
    frames(40);  // the last flash has faded
    tap("X");
    seen.push_back(scale(main_pic(0)));
    EXPECT_GT(temporary_alpha(box("_ズームアウト")), 200);
  }
  EXPECT_FLOAT_EQ(seen.front(), 95);
  EXPECT_NEAR(seen.back(), 20, 0.001);
  frames(40);
  EXPECT_FLOAT_EQ(temporary_alpha(box("_ズームアウト")), 0);
  tap("X");
  EXPECT_NEAR(scale(main_pic(0)), 20, 0.001);
  EXPECT_FLOAT_EQ(temporary_alpha(box("_ズームアウト")), 0);  // no flash
  // Zooming in has no limit and flashes its own box.
  tap("Z");
  EXPECT_NEAR(scale(main_pic(0)), 25, 0.001);
  EXPECT_GT(temporary_alpha(box("_ズームイン")), 200);
}

TEST_F(GalleryViewer, TheSmallestLayerLimitsZoomingOut) {
  view(4);
  EXPECT_FLOAT_EQ(scale(main_pic(1)), 50);
  for (int i = 0; i < 10; ++i) tap("X");
  // The small layer stops at 20; the big one has followed it step by step.
  EXPECT_NEAR(scale(main_pic(1)), 20, 0.001);
  EXPECT_NEAR(scale(main_pic(0)), 70, 0.001);
}

TEST_F(GalleryViewer, TheWheelZoomsLikeZAndX) {
  view(0);
  wheel(1);
  EXPECT_FLOAT_EQ(scale(main_pic(0)), 105);
  wheel(-1);
  wheel(-1);
  EXPECT_FLOAT_EQ(scale(main_pic(0)), 95);
}

TEST_F(GalleryViewer, APanStepIsTwoUnits) {
  view(0);
  struct Case {
    const char* key;
    float dx, dy;
    const char* flashed;
  };
  const Case cases[] = {{"UpArrow", 0, 2, "_上"},
                        {"DownArrow", 0, -2, "_下"},
                        {"LeftArrow", -2, 0, "_左"},
                        {"RightArrow", 2, 0, "_右"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const platform::Vec3 before = point(main_pic(0), 0);
    tap(c.key);
    EXPECT_NEAR(point(main_pic(0), 0).x - before.x, c.dx, 0.001);
    EXPECT_NEAR(point(main_pic(0), 0).y - before.y, c.dy, 0.001);
    EXPECT_GT(temporary_alpha(box(c.flashed)), 200);
  }
}

TEST_F(GalleryViewer, PreviousAndNextLabelsFollowThePictureShown) {
  struct Step {
    const char* key;  // nullptr: as opened
    float first_scale;
    bool previous, next;
  };
  // p2 is scaled 50 % by its row; B at the first picture and N at the last do nothing.
  const Step steps[] = {{nullptr, 100, false, true}, {"B", 100, false, true}, {"N", 50, true, true},
                        {"N", 100, true, false},     {"N", 100, true, false}, {"B", 50, true, true},
                        {"B", 100, false, true}};
  view(1);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key ? s.key : "open");
    if (s.key) {
      tap(s.key);
      frames(20);
    }
    EXPECT_FLOAT_EQ(scale(main_pic(0)), s.first_scale);
    EXPECT_EQ(exists(label("_前の画像")), s.previous);
    EXPECT_EQ(exists(box("_前の画像")), s.previous);
    EXPECT_EQ(exists(label("_次の画像")), s.next);
    EXPECT_EQ(exists(box("_次の画像")), s.next);
    EXPECT_FALSE(exists(main_pic(1)));
  }
  // A single picture shows neither.
  tap("C");
  frames(3);
  ASSERT_TRUE(running.done());
  view(0);
  EXPECT_FALSE(exists(label("_前の画像")));
  EXPECT_FALSE(exists(label("_次の画像")));
  tap("N");
  EXPECT_FLOAT_EQ(scale(main_pic(0)), 100);
}

TEST_F(GalleryViewer, VHidesAndShowsTheLabels) {
  view(0);
  const std::vector<std::string> labels = {label("_ズームイン"), label("_消す"), label("_戻る")};
  const std::vector<std::string> boxes = {box("_ズームイン"), box("_消す"), box("_戻る")};
  struct Step {
    float label_alpha, box_alpha;
  };
  const Step steps[] = {{-255, -255}, {255, 55}, {-255, -255}};
  for (const Step& s : steps) {
    heard();
    tap("V");
    EXPECT_EQ(heard(), (std::vector<std::string>{"page"}));
    for (const std::string& name : labels) EXPECT_FLOAT_EQ(alpha(name), s.label_alpha) << name;
    for (const std::string& name : boxes) EXPECT_FLOAT_EQ(alpha(name), s.box_alpha) << name;
  }
  // A hidden box stays invisible while it flashes.
  tap("Z");
  EXPECT_LE(pic_get().col255(box("_ズームイン"), 0).a, 0);
}

TEST_F(GalleryViewer, LeavingRemovesEverythingItDrew) {
  const std::size_t before = picture::pic_cach_list.size();
  view(1);
  heard();
  frame([](platform::InputState& in) { in.press("Mouse1"); });  // the right click is the sub key
  frame([](platform::InputState& in) { in.release("Mouse1"); });
  frames(2);
  EXPECT_TRUE(running.done());
  EXPECT_EQ(heard(), (std::vector<std::string>{"cancel"}));
  EXPECT_EQ(picture::pic_cach_list.size(), before);
  EXPECT_FALSE(exists("CG閲覧通絵anmaku"));
}

TEST_F(GalleryViewer, AnEntryWithoutRowsReturnsAtOnce) {
  const std::size_t before = picture::pic_cach_list.size();
  running = gallery.pic_picup(2);  // "内容" is "＿": no row
  EXPECT_TRUE(running.done());
  EXPECT_EQ(picture::pic_cach_list.size(), before);
  EXPECT_EQ(lines_containing("でーたがないです！"), 1u);
}

TEST_F(GalleryViewer, ARowWithoutFilesReachedBySteppingEndsTheViewer) {
  const std::size_t before = picture::pic_cach_list.size();
  view(3);
  EXPECT_TRUE(exists(main_pic(0)));
  tap("N");
  frames(2);
  EXPECT_TRUE(running.done());
  EXPECT_EQ(lines_containing("でーたがないです！"), 1u);
  EXPECT_EQ(picture::pic_cach_list.size(), before);
}

}  // namespace
}  // namespace grotto::testing
