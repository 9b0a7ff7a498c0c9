// The creators: path rule and sprite cache, the blank picture for a missing file, pattern cells,
// input boxes, free names, depth by layer, templates and the object roles of each kind.
#include <gtest/gtest.h>

#include "data/c_temp.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture_templates.hpp"
#include "picture/str_input_InputFieldCustom.hpp"
#include "picture_fixture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/slider.hpp"

namespace grotto {
namespace {

using platform::Vec2;

// Fixture for the creator tests. The base class empties the shared scene and the picture tables
// before and after a test, so a picture printed in one test is gone in the next.
class Creation : public testing::PictureFixture {
 protected:
  platform::Scene& sc = platform::scene();
  pic_get get;

  // Reads the renderer of a picture whose sprite sits on the content child. entry() throws for an
  // unknown name, so a picture that was not created ends the test there. Pictures from
  // sprite_print carry their renderer on group_obj and need their own lookup.
  const platform::SpriteRenderer* renderer(const std::string& name) {
    return sc.get<platform::SpriteRenderer>(entry(name).pic_obj_childe);
  }
};

TEST_F(Creation, PathRuleAndOneLoadForTwoPrints) {
  struct Row {
    const char* given;
    const char* loaded;
  };
  const Row rows[] = {
      {"a/b", "a/b"},                             // contains "/": as given
      {"x", "asset/pic/picture/x"},               // bare name: in the picture folder
      {"pic\\x.png", "asset/pic/picture/pic/x"},  // tested before "\" becomes "/"
      {"asset/pic/y.png", "asset/pic/y"},         // extension cut
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.given);
    // The picture is served under the normalised path: the test loader matches the whole string,
    // so a wrong prefix or a leftover extension would end in the missing-file branch.
    add_picture(r.loaded, 8, 4, {255, 0, 0, 255});
    // Cleared per row, because the comparison below is against the whole map: a second load, or a
    // load of any other path, fails the row.
    loads.clear();
    picture::print("one", r.given, 1);
    picture::print("two", r.given, 1);
    EXPECT_EQ(loads, (std::map<std::string, int>{{r.loaded, 1}}));
    EXPECT_EQ(data("two").file_path, r.loaded);
    // The same texture pointer on both renderers shows that the second print took its sprite from
    // the cache, not from an equal copy.
    EXPECT_EQ(renderer("two")->sprite.texture, renderer("one")->sprite.texture);
    EXPECT_EQ(entry("two").pic_texture, renderer("two")->sprite.texture);
  }
  // The last row printed "asset/pic/y.png", so the short name has lost both the folder and the
  // extension.
  EXPECT_EQ(data("two").file_name, "y");
}

TEST_F(Creation, MissingFileShowsTheBlankWithTwoLinesAndIsNotCached) {
  // No file was added under this name, so the loader answers nullopt. The print still creates its
  // entry and returns an ID, which lets the later calls on "m" work.
  std::string id = picture::print("m", "nothing_here", 2);
  EXPECT_FALSE(id.empty());
  ASSERT_EQ(d::d_data_list.size(), 2u);
  EXPECT_NE(d::d_data_list[0].msg.find(
                "画像ファイルなしエラー　ファイルパス：「asset/pic/picture/nothing_here」 "),
            std::string::npos);
  // The first line is the error proper (flag 1). The second, with the red markup, is logged as an
  // ordinary line (flag 0).
  EXPECT_EQ(d::d_data_list[0].err_flag, 1);
  EXPECT_NE(d::d_data_list[1].msg.find("(<color=red>"), std::string::npos);
  EXPECT_EQ(d::d_data_list[1].err_flag, 0);
  EXPECT_EQ(renderer("m")->sprite.size(), Vec2({100, 100}));  // the blank
  // The blank must not be stored under the missing path, or later prints of that path would find
  // it in the cache and not ask the loader again. The load count of 2 below shows that they do
  // ask.
  EXPECT_FALSE(picture::sprite_dic.contains("asset/pic/picture/nothing_here"));
  d::forget_told_errors();  // a text is told once per scene: the second print starts afresh
  picture::print("m2", "nothing_here", 2);
  EXPECT_EQ(loads["asset/pic/picture/nothing_here"], 2);
  EXPECT_EQ(d::d_data_list.size(), 4u);
}

TEST_F(Creation, SpritePrintOfAMissingFileShowsTheBlankToo) {
  add_picture("asset/pic/s", 30, 20, {0, 255, 0, 255});
  // One path has its extension and the other has not. Both reach the loader as "asset/pic/s", so
  // the count of 2 comes from two real loads of one file.
  picture::sprite_print("s", "asset/pic/s.png", 4);
  picture::sprite_print("s2", "asset/pic/s", 4);
  EXPECT_EQ(loads["asset/pic/s"], 2);  // no cache
  picture::sprite_print("gone", "asset/pic/none", 4);
  EXPECT_EQ(lines_containing("画像ファイルなしエラー"), 1u);
  // A plain sprite has its renderer on the root object itself, without the holder nodes of print.
  // That is also why pic_obj_rote is empty further down.
  const auto* r = sc.get<platform::SpriteRenderer>(entry("gone").group_obj);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->sprite.valid());
  EXPECT_EQ(r->sprite.size(), Vec2({100, 100}));
  const picture::pic_cach& e = entry("s");
  EXPECT_EQ(e.obj_oya_type, "midle_sprite_type");
  EXPECT_EQ(e.pic_texture, nullptr);
  EXPECT_TRUE(e.pic_obj_rote.empty());
  EXPECT_EQ(sc.local_position(e.group_obj).z, -4);
}

TEST_F(Creation, TheCacheReleasesTheOldestPicturesNoneShowsBeyondItsBudget) {
  // The budget is a global that outlives the test, so it is saved here and put back on the last
  // line. The checks in between are EXPECTs, which let the test run on to that line after a
  // failure.
  const std::size_t budget = picture::sprite_cache_unused_bytes;
  picture::sprite_cache_unused_bytes = 2 * 20 * 20 * 4;  // two unshown 20 x 20 pictures
  for (const char* name : {"a", "b", "c", "d", "e"})
    add_picture(std::string("asset/pic/picture/") + name, 20, 20, {0, 0, 255, 255});
  auto cached = [&](const char* name) {
    return picture::sprite_dic.contains(std::string("asset/pic/picture/") + name);
  };
  // "e" gets a file but is not printed yet. It is kept back as the new picture that triggers the
  // sweep later on.
  for (const char* name : {"a", "b", "c", "d"}) picture::print(name, name, 1);
  pic::del("a");
  pic::del("b");
  pic::del("c");
  picture::print("b2", "b", 1);  // asked for again: now the newest of the unshown
  pic::del("b2");
  // Unshown are "a", "c" and "b", from oldest to newest request: 3 x 1600 = 4800 bytes against a
  // budget of 3200. Dropping one picture is enough, and the return value is the number of bytes
  // released. "d" is on screen and does not count.
  EXPECT_EQ(picture::release_unused_sprites(), 20u * 20 * 4);  // "a", the oldest unshown
  EXPECT_FALSE(cached("a"));
  EXPECT_TRUE(cached("b"));
  EXPECT_TRUE(cached("c"));
  EXPECT_TRUE(cached("d"));  // shown
  // A new picture makes the cache sweep itself: of "b", "c" and "d" unshown, "c" was asked for
  // longest ago; the shown one stays whatever the budget.
  pic::del("d");
  picture::sprite_cache_unused_bytes = 2 * 20 * 20 * 4;
  // Loading "e" finds "c", "d" and "b" unshown, again 4800 bytes against 3200, so one has to go.
  // No call to release_unused_sprites is needed here.
  picture::print("e", "e", 1);
  EXPECT_FALSE(cached("c"));
  EXPECT_TRUE(cached("b"));
  EXPECT_TRUE(cached("d"));
  // With a budget of 0 both unshown pictures go, "b" and "d", which makes 3200 bytes. "e" is shown
  // and survives even this.
  picture::sprite_cache_unused_bytes = 0;
  EXPECT_EQ(picture::release_unused_sprites(), 2u * 20 * 20 * 4);
  EXPECT_TRUE(cached("e"));
  // A released picture loads again, the same as before.
  loads.clear();
  picture::print("a", "a", 1);
  EXPECT_EQ(loads["asset/pic/picture/a"], 1);
  EXPECT_EQ(renderer("a")->sprite.size(), Vec2({20, 20}));
  picture::sprite_cache_unused_bytes = budget;
}

TEST_F(Creation, PatternCutsCellsOfTheSheet) {
  add_picture("asset/pic/picture/sheet", 256, 128, {255, 255, 255, 255});
  // The sheet is printed once and then cut by each row in turn, so a cut has to start from the
  // whole sheet and not from the cell left by the row before.
  picture::print("p", "sheet", 0);
  struct Row {
    int x_no, y_no, x_bunkatu, y_bunkatu;
    platform::Rect rect;
    int columns, rows, column, row;
  };
  // Cells count from 1 at the top left, while the rect's y counts from the bottom. Cell (2, 1) of
  // 4 x 2 has 256 / 4 = 64 by 128 / 2 = 64 pixels, x = (2 - 1) * 64 = 64 and y = 128 - 64 = 64.
  // The order of the rows matters: the one with counts of 0 relies on the 4 x 2 set before it.
  const Row rows[] = {
      {2, 1, 4, 2, {64, 64, 64, 64}, 4, 2, 2, 1},  // top row is the upper half
      {1, 2, 4, 2, {0, 0, 64, 64}, 4, 2, 1, 2},
      {9, 1, 4, 2, {192, 64, 64, 64}, 4, 2, 4, 1},  // column clamped to 4
      {0, 5, 0, 0, {0, 0, 64, 64}, 4, 2, 1, 2},     // counts kept, cell clamped to (1, 2)
      {3, 1, 3, 1, {2 * 256 / 3.0f, 0, 256 / 3.0f, 128}, 3, 1, 3, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.x_no * 10 + r.y_no);
    picture::pattern("p", r.x_no, r.y_no, r.x_bunkatu, r.y_bunkatu);
    platform::Rect got = renderer("p")->sprite.rect;
    EXPECT_FLOAT_EQ(got.x, r.rect.x);
    EXPECT_FLOAT_EQ(got.y, r.rect.y);
    EXPECT_FLOAT_EQ(got.w, r.rect.w);
    EXPECT_FLOAT_EQ(got.h, r.rect.h);
    EXPECT_EQ(renderer("p")->sprite.pivot, Vec2({0.5f, 0.5f}));
    const picture::pic_cach& e = entry("p");
    // The first two numbers are the counts in force and the last two the cell after clamping, so a
    // request of column 9 is remembered as 4.
    EXPECT_EQ(std::vector<int>({e.pattern_x, e.pattern_y, e.now_pattern_x, e.now_pattern_y}),
              std::vector<int>({r.columns, r.rows, r.column, r.row}));
  }
  EXPECT_EQ(get.pattern("p"), Vec2({3, 1}));
}

// A width that does not divide evenly: 10 / 3 = 3.333, so the last column starts at 6.667 and
// rounding could push its right edge past the texture.
TEST_F(Creation, PatternCutsTheLastColumnAtTheRightEdge) {
  add_picture("asset/pic/picture/odd", 10, 4, {255, 255, 255, 255});
  picture::print("p", "odd", 0);
  picture::pattern("p", 3, 1, 3, 1);
  platform::Rect got = renderer("p")->sprite.rect;
  EXPECT_FLOAT_EQ(got.x + got.w, 10);
  // The upper bound keeps the last column from being widened to reach the edge; the small
  // allowance is for float rounding.
  EXPECT_LE(got.w, 10.0f / 3 + 1e-4f);
}

TEST_F(Creation, PatternWithoutATextureDoesNothing) {
  add_picture("asset/pic/img", 40, 40, {255, 255, 255, 255});
  // An image picture has an entry but no texture to cut, so its column count stays 1 although 2
  // were asked for. The unknown name after it must not create an entry either.
  picture::pic_image("img", "asset/pic/img", 0);
  picture::pattern("img", 2, 2, 2, 2);
  EXPECT_EQ(entry("img").pattern_x, 1);
  picture::pattern("absent", 2, 2, 2, 2);
  EXPECT_EQ(picture::pic_cach_list.size(), 1u);
}

TEST_F(Creation, ImagesUseThePathAsGivenAtNativeSize) {
  add_picture("asset/pic/img", 40, 30, {255, 255, 255, 255});
  // A second file under the bare name "img" tells the two path rules apart: print would look in
  // the picture folder, whereas pic_image loads "img" itself, 10 x 10.
  add_picture("img", 10, 10, {255, 255, 255, 255});
  picture::pic_image("i", "img", 6);
  // count() is used because loads[...] would insert the path it asks about.
  EXPECT_EQ(loads.count("asset/pic/picture/img"), 0u);
  EXPECT_EQ(get.size("i", 0, 1), Vec2({10, 10}));
  // Printing under a name already in use replaces the picture. The checks at the end find one
  // entry and one root object, so the first canvas is not left behind in the scene.
  picture::pic_image("i", "asset/pic/img.png", 6);
  const picture::pic_cach& e = entry("i");
  EXPECT_EQ(e.obj_type, "image_type");
  EXPECT_EQ(e.obj_oya_type, "canvas_type");
  EXPECT_EQ(e.obj_print_type, "image");
  EXPECT_EQ(sc.name(e.pic_obj_childe), "Image");
  EXPECT_EQ(sc.rect_size(e.pic_obj_childe), Vec2({40, 30}));
  EXPECT_EQ(sc.local_position(e.group_obj).z, -6);
  // The layer goes into the z position alone (layer 6 gives -6); the canvas keeps sorting order 0.
  EXPECT_EQ(sc.get<platform::Canvas>(e.group_obj)->sorting_order, 0);
  EXPECT_EQ(picture::pic_cach_list.size(), 1u);
  EXPECT_EQ(sc.roots().size(), 1u);
}

// The three widths fit 41 + 20.5 * (n / 2) with n / 2 in whole numbers: 9 gives 4 and 123, 10
// gives 5 and 143.5, 0 gives 41. A float division would make the first one 133.25.
TEST_F(Creation, OldInputBoxIsSizedByIntegerDivision) {
  struct Row {
    int mozi_su;
    Vec2 size;
  };
  for (Row r : {Row{9, {123, 35}}, Row{10, {143.5f, 35}}, Row{0, {41, 35}}}) {
    SCOPED_TRACE(r.mozi_su);
    picture::print_nyuryoku_old("in", 3, r.mozi_su);
    EXPECT_EQ(sc.rect_size(entry("in").pic_obj_childe), r.size);
    EXPECT_EQ(get.size("in", 0, 1), r.size);
  }
  // The old box is a plain sized object. Code that fetches an InputFieldCustom from it gets null,
  // unlike with the box in the next test.
  EXPECT_EQ(str_input::InputFieldCustom::get(entry("in").pic_obj_childe), nullptr);
}

TEST_F(Creation, InputBoxCarriesTheFieldAndItsTextStartsAtTheLeftEdge) {
  picture::print_nyuryoku("in", 3, 8, {200, 40}, 1);
  const picture::pic_cach& e = entry("in");
  platform::Node box = e.pic_obj_childe;
  EXPECT_EQ(sc.name(box), "main_input");
  EXPECT_EQ(sc.name(sc.parent(box)), "obj_c_oya");
  platform::Node text = sc.find(box, "Text");
  // Fatal on failure, since the text node is used by the checks below.
  ASSERT_TRUE(sc.alive(text));
  auto* field = str_input::InputFieldCustom::get(box);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text_component, text);
  EXPECT_EQ(field->line_type, platform::LineType::multi_line_newline);
  // Setting the field's text has to reach the separate text component, which is what the player
  // sees.
  field->set_text("入力");
  EXPECT_EQ(sc.get<platform::UiText>(text)->text, "入力");
  // Left edges: box -100, text at its position less pivot times width.
  float text_left = sc.local_position(text).x - sc.pivot(text).x * sc.rect_size(text).x;
  EXPECT_FLOAT_EQ(text_left, -100);
  EXPECT_EQ(e.obj_oya_type, "canvas_type");
  EXPECT_TRUE(e.obj_getsize.empty());
  // The same call with 0 as its last argument gives a single-line field, where 1 gave one that
  // takes line breaks.
  picture::print_nyuryoku("one_line", 3, 8, {200, 40}, 0);
  EXPECT_EQ(str_input::InputFieldCustom::get(entry("one_line").pic_obj_childe)->line_type,
            platform::LineType::single_line);
}

TEST_F(Creation, BarsHoldASliderOfTheirSize) {
  picture::print_bar("bar", 2, {300, 24});
  const picture::pic_cach& e = entry("bar");
  EXPECT_EQ(sc.name(e.pic_obj_childe), "Slider");
  EXPECT_EQ(e.data->obj_c, e.pic_obj_childe);
  EXPECT_EQ(get.size("bar", 0, 1), Vec2({300, 24}));
  // The knob is as wide as the bar is high, 24, so it travels 300 - 24 = 276. At 0.25 that makes
  // 69, plus half a knob, 12: a fill of 81.
  platform::set_slider_value(e.pic_obj_childe, 0.25f);
  EXPECT_FLOAT_EQ(platform::get_slider(e.pic_obj_childe)->value(), 0.25f);
  // The fill ends at the knob's centre: 12 (half the knob) + 0.25 of the 276 it travels.
  EXPECT_EQ(sc.rect_size(sc.find(e.pic_obj_childe, "Fill Area/Fill")), Vec2({81, 24}));
  EXPECT_TRUE(sc.alive(sc.find(e.pic_obj_childe, "Background")));
  EXPECT_TRUE(sc.alive(sc.find(e.pic_obj_childe, "Handle Slide Area/Handle")));
  picture::print_bar_color("col", 2);
  // The colour bar is built from a differently named slider and its canvas has sorting order 100,
  // where an image picture's canvas has 0.
  EXPECT_EQ(sc.name(entry("col").pic_obj_childe), "Slider_R");
  EXPECT_EQ(sc.get<platform::Canvas>(entry("col").group_obj)->sorting_order, 100);
}

TEST_F(Creation, TemplatesAreRegisteredUnderThePrefix) {
  // One printed bar comes before the checks, and after it the templates of the other kinds must be
  // there as well, not just the bar's own.
  picture::print_bar("bar", 0, {10, 10});
  for (const char* name : {"MainSpra_pic", "Canvas_image", "Supte_pic", "bar", "bar_color",
                           "text_nyuryoku", "zoom_canvas"}) {
    EXPECT_TRUE(sc.has_template(c_temp::pre_path + name)) << name;
    // The bare name must not resolve, so a lookup has to put pre_path in front.
    EXPECT_FALSE(sc.has_template(name)) << name;
  }
}

TEST_F(Creation, ZoomCanvasStartsAtHomeWithItsPivot) {
  std::string id = picture::zoom_canvas("zoom");
  const picture::pic_cach& e = entry("zoom");
  EXPECT_EQ(e.ID_name, id);
  EXPECT_EQ(e.obj_print_type, "cha_mi");
  // The pivot number is kept twice, in the entry and in its data, and the two have to agree. 7 is
  // the middle of the bottom edge.
  EXPECT_EQ(e.pivot_type, 7);
  EXPECT_EQ(e.data->pivot, 7);
  EXPECT_EQ(sc.name(e.group_obj), "zoom_zahyou_hosei");
  EXPECT_EQ(sc.name(e.pic_obj_zahyou), "zoom_zahyou");
  // The container itself stands at (400, 300), yet a child of group_obj at (10, 20) is also at
  // (10, 20) in the world, so the nodes above group_obj cancel that offset between them.
  EXPECT_EQ(sc.local_position(e.pic_obj), platform::Vec3({400, 300, 0}));
  // A picture under the container keeps its own place while the container is at home.
  platform::Node inside = sc.create("inside", e.group_obj);
  sc.set_local_position(inside, {10, 20, 0});
  EXPECT_EQ(sc.world_position(inside), platform::Vec3({10, 20, 0}));
}

TEST_F(Creation, FreeNamesAvoidTakenOnesWithTheSeededGenerator) {
  add_picture("asset/pic/picture/box", 4, 4, {255, 255, 255, 255});
  picture::print("name", "box", 0);
  // Reseeding with the same number before each call repeats the same draws, so the expected suffix
  // can be computed here instead of written down.
  rt.random.reseed(5);
  std::string free = picture::get_pic_name("name");
  rt.random.reseed(5);
  std::string expected = "name_" + std::to_string(rt.random.range(0, 200));
  EXPECT_EQ(free, expected);
  picture::print(free, "box", 0);
  // The first draw after this reseed gives the name just taken, so the function has to go on: it
  // appends a second suffix to the taken name, in the form name_N_M.
  rt.random.reseed(5);
  std::string twice = picture::get_pic_name("name");
  EXPECT_EQ(twice.rfind(free + "_", 0), 0u);
  // Skips the taken name and its underscore. The bounds after it, 0 to 199, hold because range
  // leaves out its upper end.
  int suffix = std::stoi(twice.substr(free.size() + 1));
  EXPECT_GE(suffix, 0);
  EXPECT_LE(suffix, 199);
  EXPECT_EQ(picture::get_pic_name("other"), "other");
  // 03:04:05.000 on the test clock: 4 · 60000 + 5 · 1000.
  EXPECT_DOUBLE_EQ(picture::key_list_time(), 245000);
  // The fallback name uses the clock number checked above, in which the hour has no part.
  EXPECT_EQ(picture::get_pic_name(""), "picture_245000");
}

TEST_F(Creation, LargerLayersDrawInFront) {
  add_picture("asset/pic/picture/box", 4, 4, {255, 255, 255, 255});
  // The front picture is printed first, so the expected order can only come from the layers and
  // not from the order of creation. Layer 40 lies at z -40, and the list draws from back to front.
  picture::print("front", "box", 40);
  picture::print("back", "box", 39);
  EXPECT_EQ(sc.local_position(entry("front").group_obj).z, -40);
  platform::DrawList list;
  list.build(sc, {640, 360, 640, 360});
  ASSERT_EQ(list.sprite_order().size(), 2u);
  EXPECT_EQ(list.sprite_order()[0], entry("back").pic_obj_childe);
  EXPECT_EQ(list.sprite_order()[1], entry("front").pic_obj_childe);
}

TEST_F(Creation, ChangingAndOutliningAbsentPicturesDoesNothing) {
  add_picture("asset/pic/picture/box", 4, 4, {255, 255, 255, 255});
  add_picture("asset/pic/picture/other", 6, 6, {255, 255, 255, 255});
  // "box" does exist as a file, so it is the unknown picture name alone that makes the call do
  // nothing.
  picture::chnge_pic("absent", "box");
  EXPECT_EQ(picture::set_outline("absent", 255, 0, 0), nullptr);
  EXPECT_TRUE(picture::pic_cach_list.empty());

  picture::print("p", "box", 0);
  picture::chnge_pic("p", "other");
  EXPECT_EQ(renderer("p")->sprite.size(), Vec2({6, 6}));
  // chnge_pic swaps the sprite but not the stored name, so file_name tells what was printed first
  // and not what is showing now.
  EXPECT_EQ(data("p").file_name, "box");  // kept
  platform::UiEffect* fx = picture::set_outline("p", 255, 0, 51);
  ASSERT_NE(fx, nullptr);
  // Channels are given from 0 to 255 and stored from 0 to 1: 51 / 255 = 0.2. The alpha is 1
  // without being passed.
  EXPECT_EQ(fx->color, platform::Color({1, 0, 0.2f, 1}));
  // A sprite picture carries the outline on pic_obj, an image picture on its content child, as the
  // last check shows.
  EXPECT_NE(sc.get<platform::UiEffects>(entry("p").pic_obj), nullptr);
  picture::pic_image("i", "asset/pic/picture/box", 0);
  picture::set_outline("i", 0, 0, 0);
  EXPECT_NE(sc.get<platform::UiEffects>(entry("i").pic_obj_childe), nullptr);
}

TEST_F(Creation, CharacterPartsAndContainers) {
  add_picture("asset/pic/picture/eye", 8, 8, {255, 255, 255, 255});
  platform::Node oya = sc.create("oya"), ko = sc.create("ko", oya);
  // The layer is read back from z by cutting off the fraction: -12.7 gives -12, where rounding
  // down would give -13. The sign is kept, unlike in print, where layer 40 gives z -40.
  sc.set_local_position(oya, {0, 0, -12.7f});
  sc.add<platform::SpriteRenderer>(ko)->sorting_order = 5;
  picture::chara_chah_sets("chara", oya, ko, "", 0);
  EXPECT_EQ(data("chara").layer_no, -12);
  EXPECT_EQ(sc.get<platform::SpriteRenderer>(ko)->sorting_order, 0);
  EXPECT_TRUE(entry("chara").group_obj.empty());
  std::string id = entry("chara").ID_name;
  // The same nodes are registered again, so a changed ID is the sign that a new entry took the old
  // one's place.
  picture::chara_chah_sets("chara", oya, ko, "", 0);  // replaces the entry
  EXPECT_NE(entry("chara").ID_name, id);
  EXPECT_EQ(picture::pic_cach_list.size(), 1u);

  picture::print("parent", "eye", 1);
  // A part is named after its number and its parent, "3&&parent", and the parent lists it under
  // the key "3". The number also becomes the part's layer.
  EXPECT_EQ(picture::chara_parts_change("parent", "eye", 3, 0), "3&&parent");
  // Kept before the second call, because the entry will then point at the new root and the old one
  // could no longer be asked whether it is alive.
  platform::Node first_root = entry("3&&parent").group_obj;
  EXPECT_EQ(sc.parent(first_root), entry("parent").pic_obj);
  EXPECT_EQ(*entry("parent").ko_pic.find("3"), "3&&parent");
  EXPECT_EQ(data("3&&parent").layer_no, 3);
  picture::chara_parts_change("parent", "eye", 3, 0);  // the old part goes first
  EXPECT_FALSE(sc.alive(first_root));
  EXPECT_EQ(*entry("parent").ko_pic.find("3"), "3&&parent");
}

}  // namespace
}  // namespace grotto
