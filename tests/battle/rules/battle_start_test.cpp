// Combatants at battle start: the class row's name, HP and darkness, registration by side, the
// starting folders from "初期フォルダ" (line ends, blanks, comments, unknown names), the battle
// folders built from the folder records, and the skills summed over them.

#include "tests/battle/rules/rules_fixture.hpp"

namespace grotto {
namespace {

using testing::chara;

class BattleStart : public testing::RulesTest {
 protected:
  void set_folders(const std::string& klass, const std::string& cell) {
    for (auto& row : tables["クラス"]) {
      if (row[0] == klass) row[4] = cell;
    }
  }
  static std::vector<int> folder_ids(const chara& c) {
    std::vector<int> out;
    for (const auto& f : c.folder) out.push_back(f.floder_ID);
    return out;
  }
};

TEST_F(BattleStart, ClassRowNameHpAndDarkness) {
  build();
  battele bt;
  bt.kobetu_yami_gazi_syoki_suti = {30, 40};
  bt.syoki_chara.chara_make(0, "剣士");
  bt.syoki_chara.chara_make(1, "闇");
  bt.syoki_chara.chara_make(1, "無闇");

  const chara& sword = *bt.get_chara(0);
  EXPECT_EQ(sword.name, "剣士");
  EXPECT_EQ(sword.sentou_iti, 0);
  EXPECT_EQ(sword.status.class_id, 0);
  EXPECT_EQ(sword.status.hp, 30);
  EXPECT_EQ(sword.status.b_hp, 30);
  EXPECT_EQ(sword.status.max_hp, 30);
  EXPECT_EQ(sword.status.yami_suti, 30);  // the side's starting gauge
  EXPECT_EQ(sword.status.yami_flag, 0);

  const chara& dark = *bt.get_chara(1);
  EXPECT_EQ(dark.zinei, 1);
  EXPECT_EQ(dark.status.yami_suti, 100);  // dark by nature: full, whatever the side's start
  EXPECT_EQ(dark.status.yami_flag, 1);    // "2" in the table, exactly 1 here
  EXPECT_EQ(bt.get_chara(2)->status.yami_suti, 40);

  EXPECT_EQ(bt.zinei_chara_list.find(0)->size(), 1u);
  EXPECT_EQ(*bt.zinei_chara_list.find(1), (std::vector<int>{1, 2}));
  EXPECT_THROW(bt.get_chara(3), std::out_of_range);

  g::eigo_FLAG = 1;
  bt.syoki_chara.chara_make(0, "闇");
  EXPECT_EQ(bt.get_chara(3)->name, "Dark one");
}

TEST_F(BattleStart, AnUnknownClassStillMakesAnEmptyCombatant) {
  build();
  battele bt;
  bt.syoki_chara.chara_make(0, "無い");
  const chara& c = *bt.get_chara(0);
  EXPECT_EQ(c.status.class_id, -1);
  EXPECT_EQ(c.name, "");
  EXPECT_EQ(c.status.hp, 0);
  EXPECT_TRUE(c.folder.empty());
  EXPECT_EQ(lines_with("えらああー　キャラデータ取得エラー　クラスDBに名義がない：無い"), 1u);
}

TEST_F(BattleStart, StartingFoldersInLineOrder) {
  set_folders("剣士", "空\r\n\r\n//予備\r\n本気1// 主力\r\n無い\r\n/* 昔の\r\n束 */本気と技巧");
  build();
  battele bt;
  bt.syoki_chara.chara_make(0, "剣士");
  const chara& c = *bt.get_chara(0);
  // A comment after a name ends at its line's end: the next line is still read.
  EXPECT_EQ(folder_ids(c),
            (std::vector<int>{folder_row("空"), folder_row("本気1"), folder_row("本気と技巧")}));
  EXPECT_EQ(lines_with("初期フォルダエラー："), 1u);
  EXPECT_EQ(lines_with("初期フォルダエラー：無い が存在していない"), 1u);
}

TEST_F(BattleStart, AFolderRowWithoutItsBattleRecordIsLeftOut) {
  build();
  DB_tuika::forder_db_dic.erase(folder_row("本気1"));
  battele bt;
  bt.syoki_chara.chara_make(0, "剣士");
  EXPECT_EQ(folder_ids(*bt.get_chara(0)), (std::vector<int>{folder_row("空")}));
  EXPECT_EQ(lines_with("DBが存在しないフォルダIDだよ："), 1u);
  EXPECT_EQ(lines_with("初期フォルダエラー：本気1 のフォルダデータがない"), 1u);
}

TEST_F(BattleStart, BattleFoldersAreIndependentCopiesOfTheRecord) {
  build();
  const cls_db::forder_db& record = *DB_tuika::forder_db_dic.find(folder_row("本気1"));
  auto a = b_c::folder_data_make(folder_row("本気1"));
  auto b = b_c::folder_data_make(folder_row("本気1"));
  ASSERT_TRUE(a && b);
  ASSERT_EQ(a->card_data_list->size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const auto& slot = (*a->card_data_list)[i];
    EXPECT_EQ(slot.card_OOMOTO_DB_id, record.card_list[i].card_DB_id);
    EXPECT_EQ(slot.card_iti, i);
    EXPECT_EQ(slot.card_maisu, record.card_list[i].syoki_maisu);
  }
  // The record lists its cell's last line first: 緑5 (1 copy, ease 0 - 1), then 赤10.
  EXPECT_EQ((*a->card_data_list)[0].card_OOMOTO_DB_id, card("緑5"));
  EXPECT_EQ((*a->card_data_list)[0].doro_siyasusa, -1);
  EXPECT_EQ((*a->card_data_list)[1].doro_siyasusa, 2);
  (*a->card_data_list)[1].card_maisu = 0;
  EXPECT_EQ((*b->card_data_list)[1].card_maisu, 3);
  EXPECT_TRUE(b_c::folder_data_make(folder_row("空"))->card_data_list->empty());
  EXPECT_FALSE(b_c::folder_data_make(99));
}

TEST_F(BattleStart, SkillsSumOverTheFolders) {
  build();
  chara c;
  for (const char* f : {"本気1", "本気と技巧", "本気0"})
    c.folder.push_back(*b_c::folder_data_make(folder_row(f)));
  b_c::skill_KEISAn(c);
  EXPECT_EQ(c.status.skill_list_dic.keys(), (std::vector<std::string>{"本気", "技巧"}));
  EXPECT_EQ(b_c::skill_LV_GET(c, "本気").LV, 2);
  EXPECT_EQ(b_c::skill_LV_GET(c, "技巧").LV, 2);
  EXPECT_FALSE(b_c::skill_LV_GET(c, "焦土").attayo);

  c.folder = {*b_c::folder_data_make(folder_row("本気0"))};
  b_c::skill_KEISAn(c);
  EXPECT_TRUE(b_c::skill_LV_GET(c, "本気").attayo);  // level 0 is still a skill
  EXPECT_EQ(b_c::skill_LV_GET(c, "本気").LV, 0);

  c.folder.clear();
  b_c::skill_KEISAn(c);
  EXPECT_TRUE(c.status.skill_list_dic.empty());
}

}  // namespace
}  // namespace grotto
