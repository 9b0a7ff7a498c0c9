// Special text: the pieces the markup splits into, characters counted and cut for a partial
// print, line layout and group sizes over a stand-in text measurer (10 units a character, 24
// high, times the piece's scale), line positions kept by a partial print, digit strings with
// their outlines, the measuring print leaving the caller's pictures alone, and one print with
// the real font and the icon table of the content.

#include <gtest/gtest.h>

#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "picture/pic.hpp"
#include "picture/picture_tokusyu_text.hpp"
#include "platform/text/utf8.hpp"
#include "timed_fixture.hpp"

namespace grotto::testing {
namespace {

using picture::tokusyu_text_data;

// Replaces the text measurer so that expected positions can be worked out by hand. The hook is
// global, hence the reset in the destructor: without it, later tests such as those with the real
// font would get these sizes.
class SpecialText : public TimedFixture {
 protected:
  SpecialText() {
    add_picture("asset/pic/picture/click_square_blanck", 100, 100, {0, 0, 0, 0});
    // Ten units a character and 24 high, times the scale: "ab" is 20 x 24, and one character at
    // 150 percent is 15 x 36. A picture without text has width 0 but still a height.
    picture::tokusyu_text_size_for_tests = [](const std::string& name) {
      const auto* e = picture::pic_cach_list.find(name);
      const auto* t = e ? platform::scene().get<platform::UiText>(e->pic_obj_childe) : nullptr;
      // Counts characters rather than bytes; a Japanese character takes three bytes in UTF-8 and
      // would otherwise come out three times as wide.
      const float chars = t ? static_cast<float>(platform::utf8::length(t->text)) : 0;
      const platform::Vec3 s = pic::get.bairitu100(name, 0);
      return platform::Vec2{10 * chars * s.x / 100, 24 * s.y / 100};
    };
  }
  ~SpecialText() override { picture::tokusyu_text_size_for_tests = nullptr; }

  static tokusyu_text_data parsed(const std::string& text) {
    tokusyu_text_data d(0);
    d.get_list(text);
    return d;
  }
  // The size stored in the group's record by the print, which the layout tests compare with the
  // sum of the pieces.
  platform::Vec2 group_size(const std::string& name) { return data(name).tokusyu_text->moto_size; }
  platform::Vec2 raw(const std::string& name) {
    platform::Vec3 p = pic::get.zahyou(name, -1, 0, 0, 0, 0);
    return {p.x, p.y};
  }
};

// Piece type 0 is text, 1 an icon and 2 a line break. An empty line gets a text piece with a
// full-width space, but in a run of three breaks the second empty line gets an empty string. Text
// that opens with a tag still starts with an empty text piece, so the tagged piece has index 1.
TEST_F(SpecialText, MarkupSplitsIntoPieces) {
  struct Piece {
    int type;
    const char* print_str;
  };
  struct Case {
    const char* name;
    const char* text;
    std::vector<Piece> pieces;
  };
  const Case cases[] = {
      {"two words and a break", "ab\ncd", {{0, "ab"}, {2, ""}, {0, "cd"}}},
      {"leading break", "\nab", {{0, "　"}, {2, ""}, {0, "ab"}}},
      {"double break", "a\n\nb", {{0, "a"}, {2, ""}, {0, "　"}, {2, ""}, {0, "b"}}},
      {"three breaks fill one line",
       "a\n\n\nb",
       {{0, "a"}, {2, ""}, {0, "　"}, {2, ""}, {0, ""}, {2, ""}, {0, "b"}}},
      {"carriage returns dropped", "a\r\nb", {{0, "a"}, {2, ""}, {0, "b"}}},
      {"opener after a break dropped", "a\n<?>b", {{0, "a"}, {2, ""}, {0, "b"}}},
      {"icon and back to text", "<?icon>火属性<?>の力", {{0, ""}, {1, "火属性"}, {0, "の力"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tokusyu_text_data d = parsed(c.text);
    // A wrong count has to stop the test here, because the loop indexes both lists together.
    ASSERT_EQ(d.text_list.size(), c.pieces.size());
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
      EXPECT_EQ(d.text_list[i]->type, c.pieces[i].type) << i;
      EXPECT_EQ(d.text_list[i]->print_str, c.pieces[i].print_str) << i;
    }
  }
}

// Half-width and full-width brackets must parse alike. The tagged piece is at index 1, behind the
// empty text piece.
TEST_F(SpecialText, TagsGiveIconsAndSizes) {
  tokusyu_text_data half = parsed("<?size150_150>大きい");
  tokusyu_text_data full = parsed("＜？size150_150＞大きい");
  ASSERT_EQ(full.text_list.size(), half.text_list.size());
  for (const tokusyu_text_data* d : {&half, &full}) {
    const auto& piece = *d->text_list[1];
    EXPECT_EQ(piece.type, 0);
    EXPECT_EQ(piece.print_str, "大きい");
    ASSERT_TRUE(piece.kouka_naiyou);
    EXPECT_EQ(piece.kouka_naiyou->size, (platform::Vec2{150, 150}));
  }
  // One number serves for both axes, and a size tag without numbers means 100 percent. A bare tag
  // carries no effect record at all.
  EXPECT_EQ(parsed("<?size120>a").text_list[1]->kouka_naiyou->size, (platform::Vec2{120, 120}));
  EXPECT_EQ(parsed("<?size>a").text_list[1]->kouka_naiyou->size, (platform::Vec2{100, 100}));
  EXPECT_FALSE(parsed("<?>a").text_list[1]->kouka_naiyou);

  // The full-width ampersand separates icons within one piece, and such a piece counts as one
  // character however many icons it holds.
  tokusyu_text_data two = parsed("<?icon>火属性＆水属性<?>");
  ASSERT_TRUE(two.text_list[1]->icon_list);
  EXPECT_EQ(*two.text_list[1]->icon_list, (std::vector<std::string>{"火属性", "水属性"}));
  EXPECT_EQ(two.get_mozi_su(), 1);
  // One for the icon, two for the text after it and two for the second line; the break counts
  // nothing.
  EXPECT_EQ(parsed("<?icon>火属性<?>の力\nです").get_mozi_su(), 5);
}

// The argument is the index of the last character shown, not a count: 0 shows one character, and
// an index past the end shows the whole text.
TEST_F(SpecialText, ShownCharactersCutTextNeverIcons) {
  tokusyu_text_data d = parsed("abc");
  struct Case {
    int mozi_su;
    const char* shown;
  };
  for (Case c : {Case{0, "a"}, Case{2, "abc"}, Case{10, "abc"}}) {
    SCOPED_TRACE(c.mozi_su);
    std::vector<picture::tokusyu_piece> shown = d.get_hyouzi_mozi(c.mozi_su);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->print_str, c.shown);
  }
  // Cutting the stored piece itself would lose the rest of the text for the next, longer print.
  EXPECT_EQ(d.text_list[0]->print_str, "abc");  // the cut piece is a copy

  // The indices are 0 and 1 for the first two characters, 2 for the icon piece, 3 for the
  // character after it and 4 for the one on the second line. The break has no index of its own but
  // is returned as a piece, which makes five pieces at index 4.
  tokusyu_text_data mixed = parsed("あい<?icon>火属性＆水属性<?>う\nえ");
  std::vector<picture::tokusyu_piece> two = mixed.get_hyouzi_mozi(1);
  ASSERT_EQ(two.size(), 1u);
  EXPECT_EQ(two[0]->print_str, "あい");
  std::vector<picture::tokusyu_piece> icon = mixed.get_hyouzi_mozi(2);
  ASSERT_EQ(icon.size(), 2u);
  EXPECT_EQ(icon[1]->type, 1);
  std::vector<picture::tokusyu_piece> next_line = mixed.get_hyouzi_mozi(4);
  ASSERT_EQ(next_line.size(), 5u);
  EXPECT_EQ(next_line[3]->type, 2);
  EXPECT_EQ(next_line[4]->print_str, "え");
}

// Pieces are named from _99 downwards. On the first line the widths 20 and 30 add up to 50, the
// second piece starts at x 20, and y is the line's bottom at -24.
TEST_F(SpecialText, LinesStackDownwardsAndTheGroupTakesTheLastLinesWidth) {
  picture::text_print_icon("文", "ab<?>abc", 5, 0);
  EXPECT_EQ(group_size("文"), (platform::Vec2{50, 24}));
  EXPECT_EQ(entry("文").obj_print_type, "tokusyu_text");
  EXPECT_EQ(data("文").tokusyu_text->pic_name_list, (std::vector<std::string>{"文_99", "文_98"}));
  EXPECT_EQ(raw("文_99"), (platform::Vec2{0, -24}));
  EXPECT_EQ(raw("文_98"), (platform::Vec2{20, -24}));
  // The link runs one way here: the group lists the piece among its children, while the piece
  // names no parent.
  EXPECT_TRUE(entry("文_99").parent_pic_name.empty());
  EXPECT_TRUE(entry("文").ko_pic.contains("文_98"));

  // Printing again under the same name replaces the pieces. The second line lies 3 below the
  // first, so its bottom is at -(24 + 3 + 24) = -51. The group is as wide as the last line, 20,
  // even though the first is wider. The break uses up no name, so the last text is _97.
  auto record = picture::text_print_icon("文", "ab<?>abc\nab", 5, 0);
  EXPECT_EQ(group_size("文"), (platform::Vec2{20, 51}));
  EXPECT_EQ(raw("文_97"), (platform::Vec2{0, -51}));
  ASSERT_TRUE(record->arakazime_one_gyou_size);
  EXPECT_EQ(*record->arakazime_one_gyou_size, (std::vector<platform::Vec2>{{50, 24}, {20, 24}}));
  // Deleting the group has to take its pieces along.
  pic::del("文");
  EXPECT_FALSE(pic::chk("文_99"));
}

TEST_F(SpecialText, PartialPrintKeepsTheLinesOfTheWholeText) {
  auto record = std::make_shared<tokusyu_text_data>(0);
  record->get_list("a<?size150_150>b<?>\ncd");
  // Here -1 prints the whole text.
  picture::text_print_icon_syori("文", *record, 5, -1);
  const platform::Vec2 whole = raw("文_99");
  EXPECT_EQ(whole, (platform::Vec2{0, -36}));
  picture::text_print_icon_syori("文", *record, 5, 0);
  EXPECT_EQ(raw("文_99"), whole);
  EXPECT_FALSE(pic::chk("文_98"));
  picture::text_print_icon_syori("文", *record, 5, 2);
  // The empty text after the closing tag takes the name _97, so the second line is _96. Its bottom
  // is at -(36 + 3 + 24) = -63, and the character total stays 4 although three are shown.
  EXPECT_EQ(raw("文_96"), (platform::Vec2{0, -63}));
  EXPECT_EQ(record->mozi_su_goukei, 4);

  // A first print that is already partial counts (and measures) the whole text once.
  auto fresh = std::make_shared<tokusyu_text_data>(0);
  fresh->get_list("a<?size150_150>b<?>\ncd");
  picture::text_print_icon_syori("文", *fresh, 5, 0);
  EXPECT_EQ(raw("文_99"), whole);
  ASSERT_TRUE(fresh->arakazime_one_gyou_size);
  // One entry for each of the two lines; measuring twice into the same list would give four.
  EXPECT_EQ(fresh->arakazime_one_gyou_size->size(), 2u);
}

// Counting characters prints the text under a reserved name to measure it and deletes that picture
// afterwards. It also leaves the line sizes in the record, ready for a later partial print.
TEST_F(SpecialText, MeasuringLeavesTheCallersPicturesAlone) {
  make("ああああ", 3);
  const std::string id = picture::iD_name_get("ああああ");
  tokusyu_text_data d = parsed("ab\ncd");
  EXPECT_EQ(d.get_mozi_su(), 4);
  // An unchanged ID shows that the caller's picture was not made again, which a check for the name
  // alone would miss.
  EXPECT_EQ(picture::iD_name_get("ああああ"), id);
  EXPECT_FALSE(pic::chk(tokusyu_text_data::keisoku_pic_name));
  ASSERT_TRUE(d.arakazime_one_gyou_size);
  EXPECT_EQ(d.arakazime_one_gyou_size->size(), 2u);
}

// Digits are placed by their centres with a gap of 2. Widths of 15, 13 and 15 give centres 7.5, 15
// + 2 + 6.5 = 23.5 and 32 + 7.5 = 39.5, and a total of 47. The height of 22 puts the centres at
// -11.
TEST_F(SpecialText, DigitsFromImagesWithLettersDropped) {
  // The second text has a letter and a space that must vanish without leaving a gap, so both texts
  // share the same expectations.
  for (const char* text : {"+12", "+1a 2"}) {
    SCOPED_TRACE(text);
    picture::suti_print("数", text, 10, "HP", "");
    const std::vector<std::string> files = {"asset/pic/suti/HP_p", "asset/pic/suti/HP_1",
                                            "asset/pic/suti/HP_2"};
    const std::vector<float> xs = {7.5f, 23.5f, 39.5f};
    ASSERT_EQ(data("数").tokusyu_text->pic_name_list.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const std::string name = "数_" + std::to_string(99 - i);
      EXPECT_EQ(data(name).file_path, files[i]);
      EXPECT_EQ(raw(name), (platform::Vec2{xs[i], -11}));
    }
    EXPECT_EQ(group_size("数"), (platform::Vec2{47, 22}));
  }
  // With nothing but letters no piece is left; the group is still made, with width 0 and the usual
  // height.
  picture::suti_print("数", "HP", 10, "HP", "");
  EXPECT_TRUE(data("数").tokusyu_text->pic_name_list.empty());
  EXPECT_EQ(group_size("数"), (platform::Vec2{0, 22}));
  picture::suti_print("数", "-3.5", 10, "UI", "");
  // The decimal point has an image of its own, ending in _c.
  EXPECT_EQ(data("数_97").file_path, "asset/pic/suti/UI_c");
  // Half the last digit's 18, plus the widths of the three pieces before it (15, 18 and 13), each
  // followed by a gap of 2.
  EXPECT_EQ(raw("数_96"), (platform::Vec2{9 + 15 + 2 + 18 + 2 + 13 + 2, -11}));
}

TEST_F(SpecialText, DigitOutlinesTakeTheirColourAndOffset) {
  struct Case {
    const char* out_lin_str;
    bool outlined;
    platform::Color colour;
    float offset;
  };
  const Case cases[] = {
      {"255_0_0", true, {1, 0, 0, 1}, 1.5f},
      {"0_0_255＆3", true, {0, 0, 1, 1}, 3},
      {"0_128.9_0＆", true, {0, 128 / 255.0f, 0, 1}, 1.5f},
      {"", false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out_lin_str);
    picture::suti_print("数", "5", 10, "HP", c.out_lin_str);
    const picture::pic_cach& piece = entry("数_99");
    // An outline counts as present when the list has more than one entry; the copy examined below
    // is entry 1.
    ASSERT_EQ(piece.oulin_sp_obj.has_value() && piece.oulin_sp_obj->size() > 1, c.outlined);
    if (!c.outlined) continue;
    platform::Node copy = (*piece.oulin_sp_obj)[1];
    const auto* r = platform::scene().get<platform::SpriteRenderer>(copy);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->color.r, c.colour.r, 1e-4);
    EXPECT_NEAR(r->color.g, c.colour.g, 1e-4);
    EXPECT_NEAR(r->color.b, c.colour.b, 1e-4);
    const platform::Vec3 at = platform::scene().local_position(copy);
    // This copy is shifted downwards, so the offset appears with a negative sign.
    EXPECT_FLOAT_EQ(at.y, -c.offset);
  }
}

}  // namespace
}  // namespace grotto::testing

namespace grotto::testing {
namespace {

// Leaves the measuring hook alone, so sizes come from the real font. The icon table is loaded into
// global stores, which the destructor empties together with the resources folder to keep them out
// of other tests.
class SpecialTextFont : public TimedFixture {
 protected:
  SpecialTextFont() {
    add_picture("asset/pic/picture/click_square_blanck", 100, 100, {0, 0, 0, 0});
    add_picture("asset/pic/icon/zokusei_hi", 32, 32, {200, 50, 40, 255});
    // The folder has to be set before the table is read, as the content lies below it.
    game_settings::resources_folder =
        std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/content/resources";
    db::BD_CSV_GET("asset/db/アイコン");
  }
  ~SpecialTextFont() override {
    db::all_db.clear();
    db::db_name_iti_alls.clear();
    db::db_data_sum.clear();
    game_settings::resources_folder.clear();
  }
};

TEST_F(SpecialTextFont, IconAndTextOnOneLineWithTheRealFont) {
  // Checks the table entry first, so that a missing or changed row fails here and not as a
  // puzzling layout difference.
  ASSERT_EQ(db::data("アイコン", "火属性", "パス"), "zokusei_hi");
  picture::text_print_icon("札", "<?icon>火属性<?>の力", 5, 0);
  EXPECT_EQ(data("札_98").file_path, "asset/pic/icon/zokusei_hi");
  const platform::Vec2 empty = pic::get.size("札_99", 0, 1);
  const platform::Vec2 words = pic::get.size("札_97", 0, 1);
  EXPECT_GT(words.x, 30);  // two characters of the 20-unit font
  EXPECT_GT(words.y, 15);
  // The tallest piece decides the line height; the icon is 32 high, and the text heights come from
  // the font.
  const float a = std::max({empty.y, 32.0f, words.y});
  // The empty first piece is measured too, so its width is added in rather than taken to be 0.
  EXPECT_EQ(data("札").tokusyu_text->moto_size, (platform::Vec2{empty.x + 32 + words.x, a}));
  // The icon stands bottom-left on the line, after the empty first piece.
  platform::Vec3 icon = pic::get.zahyou("札_98", 4, 0, 0, 0, 0);
  EXPECT_NEAR(icon.x, empty.x, 1e-3);
  // Pieces of different heights share the bottom of the line at -a, so icon and text have the same
  // y.
  EXPECT_NEAR(icon.y, -a, 1e-3);
  platform::Vec3 text = pic::get.zahyou("札_97", 4, 0, 0, 0, 0);
  EXPECT_NEAR(text.x, empty.x + 32, 1e-3);
  EXPECT_NEAR(text.y, -a, 1e-3);
}

}  // namespace
}  // namespace grotto::testing

namespace grotto::testing {
namespace {

class MixedText : public TimedFixture {
 protected:
  MixedText() { add_picture("asset/pic/picture/maru", 40, 30, {255, 0, 0, 255}); }
};

// The second round builds over the picture left by the first. The count of three items shows that
// the old children are gone rather than added to.
TEST_F(MixedText, BuildsIntoAFreshTextPictureOfThatName) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    picture::ch_text_img("混合", "ab＃｛font_size：30｝cdpic｛maru.png｝", 5);
    ASSERT_TRUE(pic::chk("混合"));
    const picture::pic_cach& e = entry("混合");
    EXPECT_EQ(e.obj_type_tokusyu_text, 1);
    EXPECT_EQ(e.obj_type, "text_type");
    platform::Scene& sc = platform::scene();
    const std::vector<platform::Node> items = sc.children(e.pic_obj_childe);
    ASSERT_EQ(items.size(), 3u);
    const auto* small = sc.get<platform::UiText>(items[0]);
    const auto* large = sc.get<platform::UiText>(items[1]);
    const auto* image = sc.get<platform::UiImage>(items[2]);
    // The order is plain text, text in the new font size, image. The pointers are null if an item
    // is of another kind, so this has to hold before they are used.
    ASSERT_TRUE(small && large && image);
    EXPECT_EQ(small->text, "ab");
    EXPECT_EQ(large->font_size, 30);
    EXPECT_EQ(image->sprite.size(), (platform::Vec2{40, 30}));
    // The text widths depend on the font and are read back from the items; the image adds its own
    // width of 40.
    const float width = sc.rect_size(items[0]).x + sc.rect_size(items[1]).x + 40;
    EXPECT_FLOAT_EQ(sc.rect_size(e.pic_obj_childe).x, width);
  }
}

}  // namespace
}  // namespace grotto::testing
