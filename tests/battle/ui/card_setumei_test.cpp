// The card detail panel and the folder descriptions over the game's own tables: the rows and
// their texts, the folder panel, the special folder's counters, the stacked layout and a bad id.
#include <gtest/gtest.h>

#include "battle/ui/battele_sousa_sub.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "data/mzb.hpp"
#include "picture/picture_tokusyu_text.hpp"
#include "tests/battle/view/card_test_fixture.hpp"

namespace grotto::testing {
namespace {

using platform::Vec2;

class CardPanel : public CardFixture {
 protected:
  CardPanel() {
    // A fixed measure for the attribute text, so the rows do not hang on the font.
    picture::tokusyu_text_size_for_tests = [](const std::string&) { return Vec2{100, 20}; };
  }
  ~CardPanel() override { picture::tokusyu_text_size_for_tests = nullptr; }

  static std::string text_of(const std::string& name) {
    const picture::pic_cach* e = picture::pic_cach_list.find(name);
    const auto* t = e ? platform::scene().get<platform::UiText>(e->pic_obj_childe) : nullptr;
    return t ? t->text : "<none>";
  }
  static int folder_row(const std::string& name) { return db::db_name_iti("フォルダ", name); }
  battele_sousa_sub::syousai_setumei_pic_data panel(int folder, int card, int zinei = -1,
                                                    battele* b = nullptr) {
    return battele_sousa_sub::card_setumei_print(folder, card, "P", 100, {480, 710}, zinei, b);
  }
};

TEST_F(CardPanel, PowerAndDamageArePaddedToTwoCharacters) {
  const int id = card("雷槍");
  struct Case {
    int value;
    const char* shown;
  };
  for (const Case& c : std::vector<Case>{{7, " 7"}, {12, "12"}, {123, "123"}}) {
    DB_tuika::card_db_dic[id].iryoku = c.value;
    DB_tuika::card_db_dic[id].damegi = c.value;
    auto p = panel(-1, id);
    EXPECT_EQ(text_of("P_威力_文字"), mzb::text("威力_説明表示") + c.shown);
    EXPECT_EQ(text_of("P_ダメージ_文字"), mzb::text("ダメージ_説明表示") + c.shown);
    pic::del(p.pic_name_list);
  }
}

TEST_F(CardPanel, CardPanelShowsTheCardsCellsUnderTheFolderName) {
  auto p = panel(folder_row("剣士の束"), card("突き"));
  EXPECT_EQ(text_of("P_フォルダ名_文字"), "剣士の束");
  EXPECT_EQ(text_of("P_名前_文字"), "突き");
  EXPECT_EQ(text_of("P_距離_文字"), mzb::text("近接"));
  EXPECT_EQ(text_of("P_特殊効果_タイトル"), mzb::text("特殊効果_説明"));
  EXPECT_EQ(text_of("P_特殊効果_文字"), db::data("カード", card("突き"), "説明"));
  EXPECT_EQ(text_of("P_フレーバー_タイトル"), db::data("カード", card("突き"), "フレーバー"));
  EXPECT_EQ(p.waku_pic_name, "P_後ろ枠");
  EXPECT_EQ(p.pic_name_list.back(), "P_後ろ枠");
  EXPECT_EQ(p.pic_name_list[p.pic_name_list.size() - 2], "P_フォルダ名_文字");
  EXPECT_TRUE(pic::chk("P_属性_文字"));
  pic::del(p.pic_name_list);

  // A long-range card, no folder: empty title; an empty effect text keeps its frame.
  p = panel(-1, card("魔弾"));
  EXPECT_EQ(text_of("P_フォルダ名_文字"), "");
  EXPECT_EQ(text_of("P_距離_文字"), mzb::text("遠距離"));
  pic::del(p.pic_name_list);
  p = panel(-1, card("斬撃"));
  EXPECT_EQ(text_of("P_特殊効果_文字"), "");
  EXPECT_TRUE(pic::chk("P_特殊効果_枠"));
}

TEST_F(CardPanel, FolderPanelListsShownSkillsAndTheDescription) {
  // ショタ_必殺 names ショタ必殺 and a skill the skill table lacks (skipped with a line).
  const std::size_t lines = d::d_data_list.size();
  auto p = panel(folder_row("ショタ_必殺"), -1);
  EXPECT_EQ(text_of("P_特殊効果_文字"), "ショタ必殺:" +
                                            db::data("フォルダ_スキル", "ショタ必殺", "簡易説明") +
                                            "\n");
  EXPECT_GT(d::d_data_list.size(), lines);
  // Outside a battle the special folder shows its plain description.
  EXPECT_EQ(text_of("P_フレーバー_タイトル"), db::data("フォルダ", "ショタ_必殺", "説明"));
  for (const char* row : {"_名前", "_威力", "_属性", "_距離", "_ダメージ"}) {
    EXPECT_TRUE(pic::chk(std::string("P") + row + "_枠")) << row;
  }
  EXPECT_EQ(text_of("P_名前_文字"), "");
  EXPECT_EQ(text_of("P_威力_文字"), "");
  pic::del(p.pic_name_list);

  // 魔導士の束 holds the hidden 魔力 only; 技巧 and 本気 are both shown, in the folder's order.
  EXPECT_EQ(battele_sousa_sub::foloder_setumei_SKILL_str(
                DB_tuika::forder_db_dic[folder_row("魔導士の束")]),
            "");
  EXPECT_EQ(battele_sousa_sub::foloder_setumei_SKILL_str(
                DB_tuika::forder_db_dic[folder_row("剣士の奥義")]),
            "技巧:" + db::data("フォルダ_スキル", "技巧", "簡易説明") + "\n本気:" +
                db::data("フォルダ_スキル", "本気", "簡易説明") + "\n");
  // Row 0 of the skill table is its dummy: a folder naming it shows nothing.
  cls_db::forder_db dummy;
  dummy.tokusyu_kouka_dic["スキル無し"] = 1;
  EXPECT_EQ(battele_sousa_sub::foloder_setumei_SKILL_str(dummy), "");
  // The folder of row 0 has no description.
  EXPECT_EQ(battele_sousa_sub::foloder_setumei_str(DB_tuika::forder_db_dic[0], -1, nullptr), "");
}

TEST_F(CardPanel, SpecialFolderAddsTheCountersOfItsSide) {
  const cls_db::forder_db& f = DB_tuika::forder_db_dic[folder_row("ショタ_必殺")];
  const std::string setumei = db::data("フォルダ", "ショタ_必殺", "説明");
  auto extra = [](const std::string& a, const std::string& b) {
    std::string t = mzb::text("ショタ特殊フォルダ追加説明A");
    str::tikan(t, "＃剣士枚数＃", a);
    str::tikan(t, "＃魔導士枚数＃", b);
    return t;
  };
  EXPECT_EQ(battele_sousa_sub::foloder_setumei_str(f, 0, bt.get()), setumei + "\n" + extra("0", "0"));
  chara(0).status.tokusyu_flag_dic["ショタ_剣士_蓄積"] = "2";
  chara(0).status.tokusyu_flag_dic["ショタ_魔導士_蓄積"] = "1";
  EXPECT_EQ(battele_sousa_sub::foloder_setumei_str(f, 0, bt.get()), setumei + "\n" + extra("2", "1"));
  EXPECT_EQ(battele_sousa_sub::foloder_setumei_str(f, 1, bt.get()), setumei + "\n" + extra("0", "0"));
  EXPECT_EQ(battele_sousa_sub::foloder_setumei_str(f, -1, bt.get()), setumei);
  // Any other folder ignores the battle.
  const cls_db::forder_db& other = DB_tuika::forder_db_dic[folder_row("魔族の血")];
  EXPECT_EQ(battele_sousa_sub::foloder_setumei_str(other, 0, bt.get()),
            db::data("フォルダ", "魔族の血", "説明"));
}

TEST_F(CardPanel, RowsStackByTheirMeasuredHeightsInsideTheBackFrame) {
  auto p = panel(folder_row("剣士の束"), card("突き"));
  // The joint box's top-left corner lies on the asked point.
  EXPECT_TRUE(near({pic::get.zahyou(p.pic_name_list, 1).x, pic::get.zahyou(p.pic_name_list, 1).y},
                   {480, 710}, 0.05f));
  // The back frame encloses the data 25 in and 60 down from its top-left.
  const Vec2 back = at("P_後ろ枠", 1);
  const Vec2 name = at("P_名前_枠", 1);
  EXPECT_TRUE(near(name, back + Vec2{25, -60}, 0.05f));
  // Each lower row starts 5 below the one above, by the heights the frames report.
  float y = name.y;
  for (const char* r : {"P_名前_枠", "P_威力_枠", "P_ダメージ_枠", "P_特殊効果_枠",
                        "P_フレーバー_枠"}) {
    EXPECT_NEAR(at(r, 1).y, y, 0.05f) << r;
    EXPECT_NEAR(at(r, 1).x, name.x, 0.05f) << r;
    y -= size(r).y + 5;
  }
  // Attribute and range follow the power frame 10 apart on its middle line.
  EXPECT_TRUE(near(at("P_属性_枠", 8), at("P_威力_枠", 6) + Vec2{10, 0}, 0.05f));
  EXPECT_TRUE(near(at("P_距離_枠", 8), at("P_属性_枠", 6) + Vec2{10, 0}, 0.05f));
  EXPECT_TRUE(near(at("P_威力_文字", 8), at("P_威力_枠", 8) + Vec2{10, 0}, 0.05f));
  EXPECT_TRUE(near(at("P_距離_文字", 0), at("P_距離_枠", 0), 0.05f));
  EXPECT_TRUE(near(at("P_特殊効果_タイトル", 1), at("P_特殊効果_枠", 1) + Vec2{10, -10}, 0.05f));
  // The title is centred in the frame's width, 30 below its top.
  EXPECT_TRUE(near(at("P_フォルダ名_文字", 0),
                   back + Vec2{size("P_後ろ枠").x / 2, -30}, 0.05f));
  // Layers: frame on the base, frames + 2, texts + 5.
  EXPECT_EQ(pic::get.layer_no("P_後ろ枠", 0, 0), 100);
  EXPECT_EQ(pic::get.layer_no("P_名前_枠", 0, 0), 102);
  EXPECT_EQ(pic::get.layer_no("P_名前_文字", 0, 0), 105);
}

TEST_F(CardPanel, AMissingIdIsLoggedAndDrawnAsNone) {
  const std::size_t lines = d::d_data_list.size();
  auto p = panel(9999, 9999);
  EXPECT_GT(d::d_data_list.size(), lines);
  EXPECT_EQ(text_of("P_フォルダ名_文字"), "");
  EXPECT_EQ(text_of("P_名前_文字"), "");
  EXPECT_TRUE(pic::chk("P_後ろ枠"));
  EXPECT_EQ(p.pic_name_list.size(), 17u);
}

}  // namespace
}  // namespace grotto::testing
