// Text and frame pictures (replacing a name, both text sizes, frame types and half-scale sizes),
// the frame with its click box, text strings and boxes, outlines and shadows, materials and the
// body-part table.
#include <gtest/gtest.h>

#include "layout_fixture.hpp"

namespace grotto {
namespace {

using platform::Vec2;
using platform::Vec3;

// Fixture for text pictures, frames, outlines and materials. The tests make pictures by name, then
// compare the cached entry and its data record with the scene nodes that the entry points to.
class TextsFrames : public testing::LayoutFixture {
 protected:
  // Dereferences the component without a check, so the name must belong to a picture whose content
  // node holds a UiText. For other kinds the tests call sc.get themselves and compare with
  // nullptr.
  platform::UiText& text_of(const std::string& name) {
    return *sc.get<platform::UiText>(entry(name).pic_obj_childe);
  }
};

TEST_F(TextsFrames, TextPrintMakesATextPictureOfEitherSize) {
  struct Row {
    int pivot, size_type;
    int font_size;
    platform::TextAnchor alignment;
    const char* file;
  };
  // The two arguments act separately: size_type picks the template and with it the font size (0
  // gives 20, 1 gives 24), while pivot picks the alignment, centred for 0 and upper left for 1 and
  // 3.
  for (Row row : {Row{0, 0, 20, platform::TextAnchor::middle_center, "Canvas_text"},
                  Row{1, 1, 24, platform::TextAnchor::upper_left, "Canvas_text_big"},
                  Row{3, 0, 20, platform::TextAnchor::upper_left, "Canvas_text"}}) {
    SCOPED_TRACE(row.file);
    std::string id = picture::text_print("t", "ラベル", 12, row.pivot, row.size_type);
    const picture::pic_cach& e = entry("t");
    EXPECT_EQ(id, e.ID_name);
    EXPECT_EQ(e.obj_type, "text_type");
    EXPECT_EQ(e.obj_oya_type, "canvas_type");
    EXPECT_EQ(e.obj_print_type, "mozi");
    EXPECT_EQ(sc.name(e.pic_obj_childe), "Text");
    EXPECT_EQ(e.data->file_name, row.file);
    EXPECT_EQ(e.data->file_path, std::string("prefab/") + row.file);
    // The layer becomes a negative z: layer 12 lies at z -12, and layer 3 in the frame test at -3.
    EXPECT_EQ(local(e.group_obj).z, -12);
    EXPECT_EQ(text_of("t").font_size, row.font_size);
    EXPECT_EQ(text_of("t").alignment, row.alignment);
    EXPECT_EQ(text_of("t").text, "ラベル");
    EXPECT_EQ(sc.rect_size(e.pic_obj_childe).x, text_of("t").preferred_width());
    // The pivot argument shows only in the alignment. The recorded pivot stays 0, also for the
    // rows that pass 1 and 3.
    EXPECT_EQ(data("t").pivot, 0);
  }
}

TEST_F(TextsFrames, TextPrintOverAnExistingNameDropsItsParentAndPivot) {
  make("p");
  picture::text_print("t", "old", 1, 0, 0);
  pic::oya_set("p", "t", 0);
  pic::pivot("t", 1);
  pic::idou("t", 30, 40, 0, 0, 0);
  picture::text_print("t", "new", 1, 0, 0);
  // The link to the parent is kept on both sides, so both must be cleared; otherwise "p" would
  // still list a child that no longer belongs to it.
  EXPECT_EQ(entry("t").parent_pic_name, "");
  EXPECT_FALSE(entry("p").ko_pic.contains("t"));
  EXPECT_EQ(data("t").pivot, 0);
  EXPECT_EQ(sc.pivot(entry("t").pic_obj_childe), Vec2({0.5f, 0.5f}));
  EXPECT_EQ(point("t", 0), Vec2({0, 0}));
  EXPECT_EQ(sc.parent(entry("t").group_obj), platform::Node{});
  // Adds 1 for each top-level node of that name. The new picture must stand at the root, without a
  // second node of the same name beside it.
  std::size_t roots = 0;
  for (platform::Node n : sc.roots()) roots += sc.name(n) == "t";
  EXPECT_EQ(roots, 1u);
}

TEST_F(TextsFrames, FramesByTypeAndTheirSizes) {
  struct Row {
    int type;
    const char* file;
    float root_scale;
    int bai;
    Vec2 size;
  };
  for (Row row : {Row{0, "text_waku", 1, 0, {300, 200}}, Row{1, "text_waku", 0.5f, 1, {880, 74}},
                  Row{2, "text_waku2", 1, 0, {120, 40}}}) {
    SCOPED_TRACE(row.type);
    std::string id = picture::waku_print("f", 3, row.type);
    const picture::pic_cach& e = entry("f");
    EXPECT_EQ(id, e.ID_name);
    EXPECT_EQ(e.obj_oya_type, "waku_type");
    EXPECT_EQ(e.obj_print_type, "waku");
    EXPECT_EQ(e.data->file_name, row.file);
    EXPECT_EQ(sc.local_scale(e.group_obj).x, row.root_scale);
    EXPECT_EQ(e.tokusyu_waku_bai_hyouzi, row.bai);
    EXPECT_EQ(local(e.group_obj).z, -3);
    const auto* r = sc.get<platform::SpriteRenderer>(e.pic_obj_childe);
    // Sliced drawing stretches the sprite between its borders, so a frame can take any size while
    // its corners keep their shape. That is why the sprite must have a border.
    EXPECT_EQ(r->draw_mode, platform::SpriteDrawMode::sliced);
    EXPECT_TRUE(r->sprite.has_border());
    // The size asked for is the size on screen. Type 1 has a root scaled by 0.5, so what lies
    // below the root must measure 1760 x 148 for 880 x 74 to be drawn.
    pic::size("f", row.size.x, row.size.y, 0, 0);
    EXPECT_EQ(pic::get.size("f", 0, 1), row.size);
    // What is drawn on screen has that size too.
    Vec3 drawn = sc.sprite_bounds(e.pic_obj_childe).size();
    EXPECT_EQ(Vec2({drawn.x, drawn.y}), row.size);
  }
  // All three rows print under the name "f", so a single root shows that each print removed the
  // frame before it.
  std::size_t roots = 0;
  for (platform::Node n : sc.roots()) roots += sc.name(n) == "f";
  EXPECT_EQ(roots, 1u);
}

TEST_F(TextsFrames, FrameTypeWithoutItsTemplateDrawsTheStandardFrame) {
  picture::waku_print("f", 0, 20);
  EXPECT_EQ(data("f").file_name, "text_waku");
  // The template name looked for carries the type number, here 20. It is reported once, and the
  // call still yields a usable frame.
  EXPECT_EQ(lines_containing("text_waku20"), 1u);
}

TEST_F(TextsFrames, WakuMakesTheFrameBelowAndTheClickBoxAbove) {
  cls_temp::pic_d::waku w;
  w.x = 100;
  w.y = 200;
  w.x_size = 300;
  w.y_size = 80;
  w.waku_type = 1;
  w.pivot = 1;
  std::vector<std::string> names = pic::waku("b", 10, w);
  ASSERT_EQ(names, (std::vector<std::string>{"b_枠", "b_クリックリボックス"}));
  // Both layers are relative to the 10 passed in: the frame goes one below (9), the click box
  // three above (13).
  EXPECT_EQ(data("b_枠").layer_no, 9);
  EXPECT_EQ(data("b_クリックリボックス").layer_no, 13);
  // Frame and click box share position and size, so the clickable area covers exactly what the
  // frame shows.
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(point(name, 1), Vec2({100, 200}));
    EXPECT_EQ(pic::get.size(name, 0, 1), Vec2({300, 80}));
  }
  // Alpha 0 keeps the click box invisible although it lies above the frame.
  EXPECT_EQ(data("b_クリックリボックス").color255_a, 0);

  // The list form makes the list it is asked to append to.
  platform::OrderedMap<std::string, std::vector<std::string>> lists;
  lists["others"] = {"x"};
  EXPECT_EQ(pic::waku("c", 10, w, lists, "mine"), "c_クリックリボックス");
  EXPECT_EQ(lists["mine"], (std::vector<std::string>{"c_枠", "c_クリックリボックス"}));
  EXPECT_EQ(pic::waku("d", 10, w, lists, "mine"), "d_クリックリボックス");
  // Each call appends its two names, so the second call brings the list to 2 + 2 = 4, and the list
  // under the other key keeps its single entry.
  EXPECT_EQ(lists["mine"].size(), 4u);
  EXPECT_EQ(lists["others"].size(), 1u);
}

TEST_F(TextsFrames, TextStringsAndBoxes) {
  picture::text_print("t", "a", 0, 1, 0);
  pic::text("t", "長い文字の列\n二行目");
  platform::UiText& t = text_of("t");
  EXPECT_EQ(t.text, "長い文字の列\n二行目");
  // The width is settled first, from the widest the text wants to be; the height is then measured
  // for that width, because it depends on where lines break.
  Vec2 box = sc.rect_size(entry("t").pic_obj_childe);
  EXPECT_EQ(box.x, t.preferred_width());
  EXPECT_EQ(box.y, t.preferred_height(box.x));
  // 0, 1 and 2 mean left, centre and right. The unknown value 7 falls back to left, and since it
  // follows 2, the alignment really has to change for the check to pass.
  for (auto [iti, anchor] : {std::pair{0, platform::TextAnchor::upper_left},
                             std::pair{1, platform::TextAnchor::upper_center},
                             std::pair{2, platform::TextAnchor::upper_right},
                             std::pair{7, platform::TextAnchor::upper_left}}) {
    pic::text_alignment("t", iti);
    EXPECT_EQ(t.alignment, anchor);
  }

  // A mixed layout's pieces go before the string is set.
  entry("t").obj_type_tokusyu_text = 1;
  // The flag and this child node are set by hand. Setting a plain string must remove the child and
  // put the flag back to 0.
  sc.create("piece", entry("t").pic_obj_childe);
  pic::text("t", "plain");
  EXPECT_TRUE(sc.children(entry("t").pic_obj_childe).empty());
  EXPECT_EQ(entry("t").obj_type_tokusyu_text, 0);
  EXPECT_EQ(text_of("t").text, "plain");

  // Not a text picture: nothing happens.
  make("s");
  pic::text("s", "x");
  EXPECT_EQ(sc.get<platform::UiText>(entry("s").pic_obj_childe), nullptr);
  // Nothing is checked afterwards: for a name without a picture the call only has to return.
  pic::text("absent", "x");
}

TEST_F(TextsFrames, SpriteOutlineIsOneSetOfCopiesUntilDeleted) {
  make("s");
  pic::outline("s", 255, 0, 0, 3, 2, 3);
  pic::outline("s", 0, 0, 255, 3, 2, 3);
  platform::Node content = entry("s").pic_obj_childe;
  // The second call replaces the outline of the first: the content node has one child, the holder,
  // and the list has the holder first and then its four copies.
  ASSERT_EQ(sc.children(content).size(), 1u);
  const auto& list = *entry("s").oulin_sp_obj;
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(sc.name(list[0]), "outlin_spri_add");
  // The last two arguments are the distances, x 2 and y 3, with one copy on each side. As a layer
  // is one unit of z, 0.5 puts the copies half a layer behind the content.
  const Vec3 at[] = {{0, -3, 0.5f}, {2, 0, 0.5f}, {-2, 0, 0.5f}, {0, 3, 0.5f}};
  for (std::size_t i = 1; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sc.name(list[i]), "out_" + std::to_string(i));
    EXPECT_EQ(local(list[i]), at[i - 1]);
    const auto* r = sc.get<platform::SpriteRenderer>(list[i]);
    // Blue is the colour of the second call; red here would mean that copies of the first call had
    // survived.
    EXPECT_EQ(r->color, platform::Color({0, 0, 1, 1}));
    EXPECT_EQ(r->sprite.texture, sc.get<platform::SpriteRenderer>(content)->sprite.texture);
  }
  // An alpha change takes the copies along.
  pic::alpha("s", 51, 0, 0, 0);
  // 51 of 255 is 0.2.
  EXPECT_FLOAT_EQ(sc.get<platform::SpriteRenderer>(list[1])->color.a, 0.2f);

  // `list` refers to the entry's own vector, which outline_del empties, so the node is copied out
  // first to ask later whether it is still alive.
  platform::Node copy = list[1];
  pic::outline_del("s");
  EXPECT_TRUE(entry("s").oulin_sp_obj->empty());
  EXPECT_FALSE(sc.alive(copy));
  EXPECT_TRUE(sc.children(content).empty());
  // Alpha and colour changes normally visit the copies too, so they must also work once the list
  // is empty.
  pic::alpha("s", 255, 0, 0, 0);
  pic::color("s", 10, 20, 30, 0, 0, 0);
  EXPECT_FLOAT_EQ(sc.get<platform::SpriteRenderer>(content)->color.a, 1);
}

TEST_F(TextsFrames, UserInterfaceOutlinesAndShadowsAreEffects) {
  picture::text_print("t", "a", 0, 0, 0);
  pic::outline("t", 255, 255, 0, 2, 1.5f, -1.5f);
  pic::shadow("t", 0, 0, 0, 1, 2, -2);
  const auto* fx = sc.get<platform::UiEffects>(entry("t").pic_obj_childe);
  ASSERT_NE(fx, nullptr);
  // The fifth argument is the number of effects: 2 outlines and 1 shadow make 3, listed in the
  // order of the calls.
  ASSERT_EQ(fx->list.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(fx->list[i].kind, platform::UiEffect::Kind::outline);
    EXPECT_EQ(fx->list[i].color, platform::Color({1, 1, 0, 1}));
    EXPECT_EQ(fx->list[i].distance, Vec2({1.5f, -1.5f}));
  }
  EXPECT_EQ(fx->list[2].kind, platform::UiEffect::Kind::shadow);
  EXPECT_EQ(fx->list[2].distance, Vec2({2, -2}));
  // User-interface pictures get no sprite copies, so the list stays unset, unlike the empty list
  // left after deleting a sprite outline.
  EXPECT_FALSE(entry("t").oulin_sp_obj);
  pic::outline_del("t");
  pic::outline("absent", 0, 0, 0, 1, 1, 1);
}

TEST_F(TextsFrames, MaterialAndBodyParts) {
  make("s");
  const auto* r = sc.get<platform::SpriteRenderer>(entry("s").pic_obj_childe);
  pic::material_chg("s", 1);
  // The renderer stores an index into material_names, so the test looks up the name. The pointer
  // is fetched once, which relies on material_chg altering the renderer in place.
  EXPECT_EQ(pic::material_names[static_cast<std::size_t>(r->material)],
            "Material/07やさしさゴシック");
  pic::material_chg("s", 3);
  EXPECT_EQ(pic::material_names[static_cast<std::size_t>(r->material)], "Material/defoled");

  sub::str_dic parts;
  // This older key must be gone afterwards: the table is rebuilt, not added to, and its keys come
  // out in the fixed order below with empty values.
  parts.insert_or_assign("古い", "x");
  pic::chara_part_set(parts);
  const std::vector<std::string> order{"体",   "下半身", "頭",   "左肩",   "左手", "右肩",
                                       "右手", "左もも", "左足", "右もも", "右足"};
  EXPECT_EQ(parts.keys(), order);
  for (const std::string& k : order) EXPECT_EQ(*parts.find(k), "");
  // Without an argument the same table is returned instead of being written into one the caller
  // owns.
  EXPECT_EQ(pic::chara_part_set().keys(), order);
}

}  // namespace
}  // namespace grotto
