// Text input: the field's automatic size, the per-frame filter by type, the frozen field, and the
// dialog's keys and buttons, with the text readable after the dialog closed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/game_settings.hpp"
#include "data/db.hpp"

#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "tests/input_ui/lies_inside.hpp"
#include "tests/input_ui/text_input_fixture.hpp"

namespace grotto::testing {
namespace {

TEST(TextInputSize, AutomaticWidthAndHeight) {
  struct Row {
    int type, mozi_su;
    float size_x, size_y;
    float want_x, want_y;
  };
  const Row rows[] = {
      {0, 0, 0, 35, 451, 35},     // 20.5 x 22
      {3, 0, 0, 35, 451, 35},     // the filtered types are standard fields
      {1, 0, 0, 35, 231, 35},     // 10.5 x 22
      {2, -4, 0, 35, 231, 35},    // a negative count also takes 22
      {0, 8, 0, 35, 205, 35},     // 20.5 x (8 + 2)
      {2, 8, 0.5f, 35, 105, 35},  // below 1 is automatic
      {0, 8, 300, 35, 300, 35},  {0, 8, 300, -1, 300, 35}, {0, 8, 300, 60, 300, 60},
  };
  for (const Row& r : rows) {
    str_input::nyuryoku_kanri_cls k;
    k.nyuryoku_type = r.type;
    k.mozi_su = r.mozi_su;
    k.size_x = r.size_x;
    k.size_y = r.size_y;
    platform::Vec2 s = str_input::zidou_waku_size(k);
    EXPECT_FLOAT_EQ(s.x, r.want_x) << r.type << " " << r.mozi_su;
    EXPECT_FLOAT_EQ(s.y, r.want_y);
    EXPECT_FLOAT_EQ(k.size_y, r.want_y);  // a negative height is written back as 35
  }
}

class TextInputField : public TextInputFixture {
 protected:
  // Opens the field, lets it take the focus, then types `typed` in one frame.
  std::string typed_into(int type, int kaigyo, const std::string& typed) {
    k->nyuryoku_type = type;
    k->kaigyo_OK_flag = kaigyo;
    k->mozi_su = 30;
    flow = str_input::nyuryoku("入力欄", "", 3, k);
    frame();
    type_text_and_frame(typed);
    return k->get();
  }
  void type_text_and_frame(const std::string& text) { type(text); }
  platform::Task<void> flow;
};

TEST_F(TextInputField, FilterOfEachFrameByType) {
  struct Row {
    int type, kaigyo;
    const char* typed;
    const char* kept;
  };
  const Row rows[] = {
      {3, 0, "ab-c d/～9", "abcd/～9"},  // type 3: ASCII letters, digits, "/" and "～"
      {3, 0, "日本語x", "x"},           {4, 0, "a\\b\\c", "a/b/c"},  // type 4: backslash to slash
      {0, 0, "a\tb；c;d", "abcd"},  // one line: a tab and the reserved "；" ";" go
      {0, 0, "50%＆&@x", "50x"},    // other reserved characters
      {0, 1, "a\nb；", "a\nb"},     // several lines keep the break
      {1, 0, "-12a3", "-123"},      // whole numbers: the field's own rule
      {2, 0, "ab-c1", "abc1"},      // letters and digits
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    platform::text_fields().clear();
    picture::pic_cach_list.clear();
    EXPECT_EQ(typed_into(r.type, r.kaigyo, r.typed), r.kept);
    if (r.kaigyo == 0) {
      EXPECT_EQ(k->get_now(), r.kept);  // shown in the same frame
    }
  }
}

TEST_F(TextInputField, TheFieldIsPlacedSizedAndLimited) {
  k->hyouzi_x = 640;
  k->hyouzi_y = 360;
  k->pivot = 5;  // top-centre
  k->mozi_su = 4;
  flow = str_input::nyuryoku("入力欄", "初期値", 3, k);
  EXPECT_EQ(k->pic_name, "入力欄");
  EXPECT_EQ(k->ID_name, picture::iD_name_get("入力欄"));
  pic_get get;
  platform::Vec3 top = get.zahyou("入力欄", 5, 0, 0, 0, 0);
  EXPECT_NEAR(top.x, 640, 0.01);
  EXPECT_NEAR(top.y, 360, 0.01);
  EXPECT_EQ(get.size("入力欄", 0, 1), (platform::Vec2{20.5f * 6, 35}));
  frame();
  type("日本語テキスト");  // the initial text was all selected: replaced, up to 4 characters
  EXPECT_EQ(k->get(), "日本語テ");
}

TEST_F(TextInputField, AFrozenFieldKeepsItsLastAcceptedText) {
  flow = str_input::nyuryoku("入力欄", "abc", 3, k);
  frame();
  k->nyuryoku_itizi_teisi_flag = 1;
  type("x");
  EXPECT_EQ(k->get(), "abc");
  key("Backspace");
  EXPECT_EQ(k->get(), "abc");
  k->nyuryoku_itizi_teisi_flag = 0;
  key("End");
  key("Backspace");
  EXPECT_EQ(k->get(), "ab");
}

TEST_F(TextInputField, TheFlowEndsWhenItsPictureGoes) {
  flow = str_input::nyuryoku("入力欄", "abc", 3, k);
  frame();
  pic::del("入力欄");
  frame();
  EXPECT_TRUE(flow.done());
  EXPECT_EQ(k->get(), "");  // no field open
  EXPECT_EQ(k->get_now(), "");
}

class TextInputDialog : public TextInputFixture {
 protected:
  void open(int enter_end) {
    k->ENTER_END_FLAG = enter_end;
    k->hyouzi_x = 640;
    k->hyouzi_y = 360;
    dialog = str_input::nyuryoku_kani("名前入力", "初期", 100, k, "名前");
    frame();  // the field takes the focus with the initial text selected
  }
  bool open_now() const { return picture::pic_cach_list.find("名前入力入力") != nullptr; }
  platform::Task<void> dialog;
};

TEST_F(TextInputDialog, KeysThatCloseAndKeysThatDoNot) {
  struct Row {
    int enter_end;
    const char* key;
    bool closes;
    const char* text;  // get() after the key
  };
  const Row rows[] = {
      {0, "Return", false, "abc"}, {1, "Return", true, "abc"}, {1, "KeypadEnter", true, "abc"},
      {0, "F1", true, "abc"},      {0, "End", true, "abc"},    {0, "Escape", true, "初期"},
      {0, "Z", false, "abcz"},     {0, "X", false, "abcx"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    open(r.enter_end);
    type("abc");
    std::string letter = std::string(r.key).size() == 1 ? std::string(1, r.key[0] + 32) : "";
    frame([&](platform::InputState& in) {
      in.press(r.key);
      if (!letter.empty()) in.type_text(letter);  // a letter key types its letter too
    });
    frame([&](platform::InputState& in) { in.release(r.key); });
    EXPECT_EQ(dialog.done(), r.closes);
    EXPECT_EQ(open_now(), !r.closes);
    EXPECT_EQ(k->get(), r.text);
    if (!dialog.done()) {
      key("Escape");
      ASSERT_TRUE(dialog.done());
    }
    frame();
  }
}

TEST_F(TextInputDialog, TheTextStaysReadableAfterThePicturesAreGone) {
  open(0);
  type("ab-c");
  key("F1");
  ASSERT_TRUE(dialog.done());
  frame();
  frame();
  EXPECT_EQ(k->field(), nullptr);  // the field went with its picture
  EXPECT_EQ(k->get(), "ab-c");
  EXPECT_EQ(k->get_now(), "");
  EXPECT_TRUE(picture::pic_cach_list.empty());  // every dialog picture deleted
}

TEST_F(TextInputDialog, TheButtonsDecideAndCancel) {
  pic_get get;
  open(0);
  type("決めた");
  platform::Vec3 decide = get.zahyou("名前入力＿決定_クリック", 0, 0, 0, 0, 0);
  click(decide.x, decide.y);
  ASSERT_TRUE(dialog.done());
  EXPECT_EQ(k->get(), "決めた");

  open(0);
  type("やめた");
  platform::Vec3 cancel = get.zahyou("名前入力＿キャンセル_クリック", 0, 0, 0, 0, 0);
  EXPECT_LT(decide.x, cancel.x);  // decide on the left, cancel on the right
  click(cancel.x, cancel.y);
  ASSERT_TRUE(dialog.done());
  EXPECT_EQ(k->get(), "初期");
}

TEST_F(TextInputDialog, TheLayoutFollowsTheFieldSize) {
  k->mozi_su = 8;  // 205 wide, 35 high
  open(0);
  pic_get get;
  EXPECT_EQ(get.size("名前入力はいけいhai", 0, 1), (platform::Vec2{245, 115}));
  platform::Vec3 top = get.zahyou("名前入力はいけいhai", 5, 0, 0, 0, 0);
  platform::Vec3 field = get.zahyou("名前入力入力", 5, 0, 0, 0, 0);
  EXPECT_NEAR(field.x, top.x, 0.01);
  EXPECT_NEAR(field.y, top.y - 20, 0.01);
  platform::Vec3 title = get.zahyou("名前入力＿たいとる_文字", 7, 0, 0, 0, 0);
  EXPECT_NEAR(title.y, top.y + 21.25f, 0.01);
  EXPECT_FLOAT_EQ(k->size_x, 205);
  key("Escape");
}

TEST_F(TextInputDialog, ButtonLabelsFitInsideTheirFrames) {
  // The shipped labels: "キャンセル" is wider than its 100-wide button at the text size.
  d::asseting_flag = 0;
  game_settings::resources_folder =
      std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/content/resources";
  db::BD_CSV_GET("asset/db/項目用名");
  open(0);
  for (const char* button : {"名前入力＿決定", "名前入力＿キャンセル"}) {
    const std::string label = std::string(button) + "_文字";
    EXPECT_NE(picture::pic_cach_list.find(label), nullptr) << label;
    EXPECT_TRUE(lies_inside(label, std::string(button) + "_文字_waku", 5));
  }
  key("Escape");
  game_settings::resources_folder.clear();
}

}  // namespace
}  // namespace grotto::testing
