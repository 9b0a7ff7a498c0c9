// Card drawing over the game's own cards: a card at half size (parts halved, icons and power at
// their own sizes, placed on the small card's corners), a card without attribute display, the
// power redrawn (one picture, one entry; raised, lowered and base colours), the icon path table,
// the attribute texts, the alignment job (0 s aligns once, a deleted card ends it), a missing
// picture with an unknown attribute, and a card id the table lacks.
#include <gtest/gtest.h>

#include "battle/view/battele_card_print.hpp"
#include "card_test_fixture.hpp"
#include "core/d.hpp"
#include "core/g.hpp"
#include "derived_tables/DB_tuika.hpp"

namespace grotto {
namespace {

class CardPrint : public testing::CardFixture {};

TEST_F(CardPrint, AHalfSizeCardHalvesItsBodyButNotItsIconsOrPower) {
  const cls::card_PIC_data c =
      battele_card_print::print_set(card("斬撃"), "T", 100, 50, -1, nullptr, 0);
  EXPECT_EQ(c.oya_pic_name, "T_親");
  EXPECT_EQ(c.main_card_pic_name, "T_カード");
  EXPECT_EQ(c.kyori_pic_name, "T_距離");
  EXPECT_EQ(c.zokusei_pic_name, "T_属性");
  EXPECT_EQ(c.iryoku_pic_name, "T_威力");
  EXPECT_EQ(c.sentaku_ZUMi_pic_name, "T_選択済み");
  EXPECT_TRUE(c.sentaku_HAIKEI_pic_name.empty());
  // Card image and its default frame travel with the body and are halved.
  EXPECT_EQ(c.card_idou_pic_name_list, (std::vector<std::string>{"T_カード", "T_枠ループ_0"}));
  for (const std::string& name : c.card_idou_pic_name_list) {
    EXPECT_TRUE(near(scale(name, 1), {50, 50})) << name;
    EXPECT_EQ(entry(name).parent_pic_name, "T_親");
  }
  EXPECT_EQ(data(c.main_card_pic_name).file_path.find("斬撃") != std::string::npos, true);
  EXPECT_TRUE(near(size(c.main_card_pic_name), {60, 84}));
  EXPECT_TRUE(near(scale(c.kyori_pic_name, 1), {90, 90}));
  EXPECT_TRUE(near(scale(c.zokusei_pic_name, 1), {100, 100}));
  EXPECT_TRUE(near(scale(c.iryoku_pic_name, 1), {60, 70}));
  // Inner orders of the one sorting group.
  EXPECT_EQ(data(c.main_card_pic_name).layer_no, 3);
  EXPECT_EQ(data("T_枠ループ_0").layer_no, 6);
  EXPECT_EQ(data(c.kyori_pic_name).layer_no, 10);
  EXPECT_EQ(data(c.iryoku_pic_name).layer_no, 15);
  EXPECT_EQ(data(c.oya_pic_name).layer_no, 100);
  // Placed on the small card: distance top-right, attribute top-left, power on the attribute.
  EXPECT_TRUE(near(at(c.kyori_pic_name, 2), at(c.main_card_pic_name, 2)));
  EXPECT_TRUE(near(at(c.zokusei_pic_name, 1), at(c.main_card_pic_name, 1)));
  EXPECT_TRUE(near(at(c.iryoku_pic_name, 0), at(c.zokusei_pic_name, 0)));
  EXPECT_TRUE(near(at(c.sentaku_ZUMi_pic_name, 0), at(c.main_card_pic_name, 0)));
  EXPECT_TRUE(near(size(c.sentaku_ZUMi_pic_name), {65, 89}));
}

TEST_F(CardPrint, ACardWithoutAttributeDisplayHasNoIconsNorPowerAndStillAligns) {
  const cls::card_PIC_data c =
      battele_card_print::print_set(card("カード未選択"), "U", 10, 100, -1, nullptr, 0);
  EXPECT_TRUE(c.kyori_pic_name.empty());
  EXPECT_TRUE(c.zokusei_pic_name.empty());
  EXPECT_TRUE(c.iryoku_pic_name.empty());
  EXPECT_FALSE(pic::chk("U_威力"));
  // Natural size: the card is not resized at all.
  EXPECT_TRUE(near(scale(c.main_card_pic_name, 1), {100, 100}));
  pic::idou(c.main_card_pic_name, 300, 200, 0, 0, 0);
  battele_card_print::zahyou_setting(c);
  EXPECT_TRUE(near(at(c.sentaku_ZUMi_pic_name, 0), at(c.main_card_pic_name, 0)));
}

TEST_F(CardPrint, TheZeroCardShadowBecomesTheCardThatAlignmentFollows) {
  cls::card_PIC_data c = battele_card_print::print_set(card("突き"), "Z", 10, 100, -1, nullptr, 1);
  EXPECT_EQ(c.main_card_pic_name, "Z_0mai_kagekake");
  EXPECT_EQ(c.card_idou_pic_name_list.back(), "Z_0mai_kagekake");
  EXPECT_EQ(data("Z_0mai_kagekake").layer_no, 19);
  battele_card_print::add_break(c, 1);
  EXPECT_EQ(c.card_idou_pic_name_list.back(), "Z_親_カード");
  EXPECT_EQ(data("Z_親_カード").layer_no, 20);
  EXPECT_TRUE(near(at("Z_親_カード", 7), at(c.main_card_pic_name, 7)));
}

TEST_F(CardPrint, ThePowerRedrawnTwiceIsOnePictureAndOneEntry) {
  cls::card_PIC_data c = battele_card_print::print_set(card("斬撃"), "P", 10, 100, -1, nullptr, 0);
  const cls_db::card_db& row = *DB_tuika::card_db_dic.find(card("斬撃"));
  for (int i = 0; i < 2; ++i) {
    battele_card_print::card_iryoku_print(c.iryoku_pic_name, 14, row, {0, -255, -255, 1}, c);
  }
  EXPECT_EQ(std::count(c.pic_name_list.begin(), c.pic_name_list.end(), "P_威力"), 1);
  EXPECT_TRUE(pic::chk("P_威力"));
  EXPECT_EQ(picture::pic_cach_list.find("P_威力")->data->layer_no, 15);
}

TEST_F(CardPrint, RaisedLoweredAndBasePowerColours) {
  struct Row {
    const char* what;
    platform::Color col;
    float wider;  // size slot 3
  };
  const cls_db::card_db& row = *DB_tuika::card_db_dic.find(card("魔弾"));
  for (Row r : {Row{"raised", {0, -255, -255, 1}, 0}, Row{"lowered", {-255, -255, 0, 1}, 0},
                Row{"base", {0, 0, 0, 1}, 30}}) {
    SCOPED_TRACE(r.what);
    cls::card_PIC_data c =
        battele_card_print::print_set(card("魔弾"), "C", 10, 100, -1, nullptr, 0);
    // Start from a tinted number, so that the base case shows it is not tinted again.
    battele_card_print::card_iryoku_print(c.iryoku_pic_name, 12, row, {0, -255, -255, 1}, c);
    battele_card_print::card_iryoku_print(c.iryoku_pic_name, 9, row, r.col, c);
    const pic_data& d = data(c.iryoku_pic_name);
    EXPECT_EQ(d.color255_r_itchizi[1], r.wider > 0 ? 0 : r.col.r);
    EXPECT_EQ(d.color255_g_itchizi[1], r.wider > 0 ? 0 : r.col.g);
    EXPECT_EQ(d.color255_b_itchizi[1], r.wider > 0 ? 0 : r.col.b);
    EXPECT_EQ(d.bairitu_x_itchizi[3], r.wider);
    EXPECT_EQ(d.bairitu_y_itchizi[3], 0);
    EXPECT_TRUE(near(scale(c.iryoku_pic_name, 1), {60, 70}));
  }
}

TEST_F(CardPrint, TheIconPathTable) {
  struct Row {
    int id, yami;
    const char* path;
  };
  const std::string I = "asset/pic/card_pic/icon/";
  for (Row r : {Row{0, 0, "赤"}, Row{0, 1, "紫赤"}, Row{1, 0, "緑"}, Row{1, 2, "紫緑"},
                Row{2, 0, "青"}, Row{2, 1, "紫青"}, Row{4, 0, "黄"}, Row{4, 1, "黄"},
                Row{3, 0, "紫"}, Row{3, 1, "紫"}, Row{-1, 0, ""}, Row{77, 1, ""}}) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(battele_card_print::zokusei_pic_path(r.id, r.yami),
              std::string(r.path).empty() ? "" : I + r.path);
  }
}

TEST_F(CardPrint, AttributeTextsWithAndWithoutWeakness) {
  // 赤 is weak against 青; 黒 has no weakness.
  EXPECT_EQ(battele_card_print::zokusei_str_print(0),
            "<?icon>赤属性<?> 弱点<?icon>青属性<?>");
  EXPECT_EQ(battele_card_print::zokusei_str_print(3), "<?icon>黒属性<?> 弱点なし");
  EXPECT_EQ(battele_card_print::zokusei_str_print(99), "");
}

TEST_F(CardPrint, AlignmentJobs) {
  ASSERT_NE(g::main_mono, nullptr);
  const cls::card_PIC_data c =
      battele_card_print::print_set(card("斬撃"), "A", 10, 100, -1, nullptr, 0);
  const std::size_t before = g::main_mono->count();
  // 0 s: aligned in the starting frame, then over.
  pic::idou(c.main_card_pic_name, 400, 300, 0, 0, 0);
  battele_card_print::card_AUTO_awase(c, 0);
  EXPECT_TRUE(near(at(c.kyori_pic_name, 2), at(c.main_card_pic_name, 2)));
  frames(1);
  EXPECT_EQ(g::main_mono->count(), before);
  pic::idou(c.main_card_pic_name, 500, 300, 0, 0, 0);
  frames(2);
  EXPECT_FALSE(near(at(c.kyori_pic_name, 2), at(c.main_card_pic_name, 2)));
  // A long job follows the card, and ends once the card image is deleted.
  battele_card_print::card_AUTO_awase(c, 100);
  pic::idou(c.main_card_pic_name, 200, 100, 0, 0, 0);
  frames(1);
  EXPECT_TRUE(near(at(c.kyori_pic_name, 2), at(c.main_card_pic_name, 2)));
  EXPECT_EQ(g::main_mono->count(), before + 1);
  pic::del(c.main_card_pic_name);
  frames(2);
  EXPECT_EQ(g::main_mono->count(), before);
}

TEST_F(CardPrint, AMissingPictureAndAnUnknownAttributeStillDrawTheCard) {
  cls_db::card_db& row = *DB_tuika::card_db_dic.find(card("守り"));
  row.pic_path = "asset/pic/card_pic/ない絵";
  row.zokusei_id = 55;
  const cls::card_PIC_data c =
      battele_card_print::print_set(card("守り"), "B", 10, 100, -1, nullptr, 0);
  EXPECT_TRUE(pic::chk(c.main_card_pic_name));  // the picture layer's blank
  EXPECT_TRUE(c.zokusei_pic_name.empty());
  EXPECT_FALSE(pic::chk("B_属性"));
  // The power keeps the missing icon's corner of the card.
  EXPECT_TRUE(near(at(c.iryoku_pic_name, 0), at(c.main_card_pic_name, 1)));
}

TEST_F(CardPrint, ACardIdTheTableLacksDrawsNothing) {
  d::debag_flag = 1;
  const int n = picture_count();
  const cls::card_PIC_data c =
      battele_card_print::print_set(9999, "M", 10, 100, -1, &chara(0), 0);
  d::debag_flag = 0;
  EXPECT_TRUE(c.main_card_pic_name.empty());
  EXPECT_TRUE(c.oya_pic_name.empty());
  EXPECT_TRUE(c.pic_name_list.empty());
  EXPECT_EQ(picture_count(), n);
  EXPECT_EQ(lines_containing("カードテーブルにないカードID：9999"), 1u);
  battele_card_print::zahyou_setting(c);  // an empty record aligns nothing, safely
}

}  // namespace
}  // namespace grotto
