// What a field draws: the part of a long line that keeps the caret in view, the caret's place,
// the selection rects behind the text, the composition at the caret, and the pixels of them.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/renderer.hpp"
#include "platform/render/text.hpp"
#include "platform/window/window.hpp"
#include "tests/platform/widgets/field_fixture.hpp"

namespace grotto::platform::testing {
namespace {

class TextFieldView : public FieldTest {
 protected:
  TextFieldView() {
    field = text_fields().add(box);
    field->text_component = text;
  }
  const UiImage* image(const char* path) const { return sc.get<UiImage>(sc.find(text, path)); }
  TextField* field = nullptr;
};

TEST_F(TextFieldView, ALongLineScrollsToKeepTheCaretInView) {
  // 18 Latin letters of width 10 fill the 180-wide text rect.
  field->set_text("abcdefghijklmnopqrstuvwxyz");
  frame();
  EXPECT_EQ(sc.get<UiText>(text)->text, "abcdefghijklmnopqr");  // unfocused: from the start
  EXPECT_FALSE(sc.get<UiText>(text)->rich_text);
  field->activate();
  frame();  // focused with the caret at the end
  EXPECT_EQ(field->shown_text(), "ijklmnopqrstuvwxyz");
  EXPECT_NEAR(field->caret_point().x, 90, 0.5f);
  key("Home");
  EXPECT_EQ(field->shown_text(), "abcdefghijklmnopqr");
  EXPECT_NEAR(field->caret_point().x, -90, 0.5f);
  field->set_text("abc");  // room again: everything shows
  key("End");
  EXPECT_EQ(field->shown_text(), "abc");
  EXPECT_NEAR(field->caret_point().x, -60, 0.5f);
}

TEST_F(TextFieldView, CaretBlinksAndShowsAgainAfterEachChange) {
  field->activate();
  frame();
  EXPECT_TRUE(image("Caret")->enabled);
  for (int i = 0; i < 16; ++i) frame();
  EXPECT_FALSE(image("Caret")->enabled);
  type("a");
  EXPECT_TRUE(image("Caret")->enabled);
  click(100, 100);
  EXPECT_FALSE(image("Caret")->enabled);
}

TEST_F(TextFieldView, SelectionDrawsBehindTheTextAndCompositionAtTheCaret) {
  field->set_text("あいうえ");
  field->activate();
  frame();
  field->set_caret(1, false);
  field->set_caret(3, true);
  frame();
  // The selection sits before the text among the box's children, so it draws first.
  const auto& kids = sc.children(box);
  ASSERT_EQ(kids.size(), 2u);
  EXPECT_EQ(sc.name(kids[0]), "Selection");
  EXPECT_EQ(kids[1], text);
  Node rect = sc.find(box, "Selection/Selected");
  ASSERT_TRUE(sc.alive(rect));
  EXPECT_TRUE(sc.get<UiImage>(rect)->enabled);
  EXPECT_NEAR(sc.local_position(rect).x, -90 + 20, 0.5f);  // kana are 20 wide at size 20
  EXPECT_NEAR(sc.rect_size(rect).x, 40, 0.5f);

  frame([](InputState& in) { in.set_composition({"かな", 1, 0}); });
  EXPECT_EQ(field->shown_text(), "あかなえ");  // in place of the selection
  EXPECT_EQ(field->text(), "あいうえ");        // nothing typed yet
  EXPECT_FALSE(sc.get<UiImage>(rect)->enabled);
  EXPECT_TRUE(image("Composition")->enabled);
  EXPECT_NEAR(sc.rect_size(sc.find(text, "Composition")).x, 40, 0.5f);
  EXPECT_NEAR(field->caret_point().x, -90 + 40, 0.5f);
  frame([](InputState& in) {
    in.set_composition({});
    in.type_text("仮名");
  });
  EXPECT_EQ(field->text(), "あ仮名え");
  EXPECT_FALSE(image("Composition")->enabled);
}

TEST_F(TextFieldView, SeveralLinesShowTheLinesAroundTheCaret) {
  field->line_type = LineType::multi_line_newline;
  sc.get<UiText>(text)->alignment = TextAnchor::upper_left;
  sc.set_rect_size(text, {180, 2 * text_line_height(20) + 1});  // two lines fit
  field->set_text("one\ntwo\nthree");
  field->activate();
  frame();
  EXPECT_EQ(field->shown_text(), "two\nthree");
  key("Home");
  EXPECT_EQ(field->shown_text(), "one\ntwo");
  field->set_caret(5, false);  // in "two": no scrolling needed
  frame();
  EXPECT_EQ(field->shown_text(), "one\ntwo");
  float top = text_line_height(20) + 0.5f;
  EXPECT_NEAR(field->caret_point().y, top - 2 * text_line_height(20), 0.5f);
  EXPECT_EQ(field->position_at({-90 + 12, top - 1.5f * text_line_height(20)}), 5);
}

// Pixels: a render of the box shows the selection colour behind the text and the caret.
TEST_F(TextFieldView, CaretAndSelectionArePainted) {
  WindowOptions options;
  options.headless = true;
  options.width = 320;
  options.height = 180;
  Window window(options);
  Renderer renderer;
  field->caret_color = {1, 0, 0, 1};
  field->selection_color = {0, 0, 1, 1};
  field->set_text("ああああ");  // 80 wide from x = -90
  field->activate();
  frame();
  field->set_caret(0, false);
  field->set_caret(2, true);
  frame();

  Node cam = sc.create("shot");
  sc.set_local_position(cam, {640, 360, -10});
  Camera* c = sc.add<Camera>(cam);
  c->orthographic_size = 20;
  c->background = {0, 0, 0, 0};
  c->target = Texture::render_target(200, 40);
  renderer.render_now(sc, cam);
  Bitmap shot = read_pixels(*c->target, {0, 0, 200, 40});
  sc.destroy(cam);
  auto px = [&](int x, int y) { return shot.at(x, y); };
  // Local x -90 is pixel 10; the caret sits at the selection's end (x -50, pixel 50).
  EXPECT_GT(px(50, 20)[0], 200);  // red caret
  EXPECT_LT(px(50, 20)[2], 60);
  // Along the line box's lowest rows, below the kana strokes: blue inside the selection, the
  // white box beyond it (rows run from the bottom).
  int y = static_cast<int>(20 - text_line_height(20) / 2 + 1.5f);
  int blue = 0, white = 0;
  for (int x = 12; x < 48; ++x) blue += px(x, y)[2] > 200 && px(x, y)[0] < 60;
  for (int x = 92; x < 180; ++x) white += px(x, y)[0] > 200 && px(x, y)[2] > 200;
  EXPECT_GT(blue, 30);
  EXPECT_GT(white, 80);
}

}  // namespace
}  // namespace grotto::platform::testing
