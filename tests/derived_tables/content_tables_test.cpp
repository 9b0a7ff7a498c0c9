// The demo tables under content/ build as the demo needs them: standing pictures that rely on the
// folder rule, the composite body with its expression set, a wave, an idle and an attack motion,
// the click animation the menus play, 256 distinct exchange codes, cards with their dummy and
// default rows, classes, folders and the line additions, and a row of "戦闘文字" for every battle
// word the scripts write.

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

#include "tests/derived_tables/build_fixture.hpp"

namespace grotto {
namespace {

class ContentTables : public testing::BuildTest {
 protected:
  void SetUp() override {
    game_settings::resources_folder =
        std::string(std::getenv("GROTTO_SOURCE_DIR")) + "/content/resources";
    db::DB_ALL_GET_ODSTART();
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
  }
};

TEST_F(ContentTables, PictureAndMotionTables) {
  const cls_db::tatie_db& girl = *DB_tuika_temp::tatie_db_list.find("少女");
  EXPECT_EQ(girl.pic_data_dic.find(0)->full_path, "asset/pic/adv_c_pic/girl/body.png");
  EXPECT_EQ(girl.pic_data_dic.find(1)->full_path, "asset/pic/adv_c_pic/girl/face.png");
  EXPECT_EQ(DB_tuika_temp::tatie_db_list.find("少年")->pic_data_dic.find(2)->full_path,
            "asset/pic/adv_c_pic/boy/face.png");

  const auto& doll = *DB_tuika_temp::motion_chara_list.find("人形")->find("通常");
  EXPECT_EQ(doll->sotai_zahyou_DB_meigi, "人形");
  EXPECT_EQ(doll->parts_data_list.size(), 7u);
  EXPECT_TRUE(doll->itizi_gazou_DIC.contains("笑顔"));
  EXPECT_TRUE(doll->anime_set_dic.contains("目"));
  EXPECT_TRUE(chara_mo::sotai_zahyou.find("人形")->contains("右腕"));
  EXPECT_EQ(chara_mo::sotai_parts_oya_ko.find("人形")->size(), 10u);

  const cls_temp::motion_DB_data& wave = *DB_tuika_temp::motion_move_list.find("手を振る");
  EXPECT_EQ(wave.data.size(), 2u);
  EXPECT_NEAR(wave.ALL_sec, 0.7f, 1e-5);
  const cls_temp::motion_DB_data& idle = *DB_tuika_temp::motion_move_list.find("デモ待機");
  EXPECT_EQ(idle.data.at(1).roop_siten_FLAG, 1);
  const cls_temp::motion_DB_data& attack = *DB_tuika_temp::motion_move_list.find("デモ攻撃");
  EXPECT_EQ(attack.point_syori_sec.keys(), (std::vector<int>{1, 2, 3, 4}));

  const cls_db::anime& click = *db::DB_anime.find("クリックA");
  EXPECT_EQ(click.full_path, "asset/pic/anime_pic/click/クリックA");
  EXPECT_EQ(click.x_bunkatu, 4);
  EXPECT_EQ(click.y_bunkatu, 2);
  EXPECT_EQ(click.pattern_set_list.size(), 8u);

  // The code table of the character exchange: the 16 hexadecimal digits, in order.
  EXPECT_EQ(DB_tuika_temp::nigoro_roop_su, 16);
  std::string codes;
  for (const auto& [index, code] : DB_tuika_temp::nigoro_dic_int_STR) codes += code;
  EXPECT_EQ(codes, "0123456789ABCDEF");
  EXPECT_EQ(DB_tuika_temp::code_table_problem(), "");
  EXPECT_EQ(db::data("カメラマスク", "1280720", "ファイル名"), "asset/pic/camera_mask/1280720");
}

TEST_F(ContentTables, BattleDatabase) {
  // The three classes, the battle test's five, the play-through's 24, the turn demo's two, the
  // folder demo's two.
  EXPECT_EQ(DB_tuika::class_db_data_dic.size(), 36u);
  for (const char* row : {"闇種_魔族", "闇種_剣士", "闇種_魔導士", "闇種_ショタ_チュートリアル",
                          "闇種_魔導士_チュートリアル", "闇種_剣士_チュートリアル"})
    EXPECT_GE(db::db_name_iti("クラス", row), 3) << row;
  EXPECT_EQ(DB_tuika::class_db_data_dic.find(0)->motion_id, 1);
  EXPECT_EQ(*DB_tuika::class_motion.find(1)->find("待機"), (std::vector<std::string>{"戦闘_待機"}));
  EXPECT_EQ(*DB_tuika::class_motion.find(1)->find("攻撃"),
            (std::vector<std::string>{"戦闘_攻撃", "戦闘_突き"}));
  // The hit's set is expanded into the script.
  const std::string& kiru = DB_tuika::sentou_syori_dic.find("斬る")->main_syori;
  EXPECT_NE(kiru.find("＄対象＆相手＄ダメージ処理"), std::string::npos) << kiru;
  EXPECT_EQ(kiru.find("＄セット＠"), std::string::npos) << kiru;
  // Every battle action a card names is in "戦闘行動".
  for (const auto& [id, card] : DB_tuika::card_db_dic) {
    for (const std::string* name : {&card.idou_motion, &card.kougeki_kamae, &card.main_syori}) {
      if (!name->empty()) {
        EXPECT_TRUE(DB_tuika::sentou_syori_dic.contains(*name)) << *name;
      }
    }
  }
  const cls_db::card_db& slash = *DB_tuika::card_db_dic.find(db::db_name_iti("カード", "斬撃"));
  EXPECT_EQ(slash.YAMI_ID, db::db_name_iti("カード", "闇斬撃"));
  EXPECT_EQ(*slash.kihon_hensu.find("威力補正"), "0");
  EXPECT_EQ(slash.pic_path, "asset/pic/card_pic/斬撃");
  // Every line of every folder names a card.
  for (const auto& [id, folder] : DB_tuika::forder_db_dic) {
    const std::string cards = db::data("フォルダ", id, "カード内容");
    EXPECT_EQ(folder.card_list.size(),
              static_cast<std::size_t>(std::count(cards.begin(), cards.end(), '\n')) + 1)
        << id;
  }
  EXPECT_EQ(db::data("セリフ", "別れ", "文"), "またね");
}

// A floating text names a row of "戦闘文字" (else the screen shows the name +
// "_戦闘文字DBチェック"): every word the battle actions, their variables, the folders' staging and
// the rules' own extra text ("追加文章2" of an obstruction) can hand to "ダメージ文章", "ステ文章"
// or "状態文章".
TEST_F(ContentTables, EveryBattleWordTheScriptsWriteHasItsRow) {
  std::vector<std::pair<std::string, std::string>> scripts = {
      {"追加文章2", "＄ダメージ文章＿特殊妨害＆対象"}};
  for (const auto& [name, action] : DB_tuika::sentou_syori_dic) {
    scripts.emplace_back(name, action.main_syori);
    for (const auto* vars : {&action.kihon_hensu, &action.uwagaki_hensu})
      for (const auto& [var, value] : *vars) scripts.emplace_back(name + "/" + var, value);
  }
  for (int i = 0; i < db::db_data_sum["フォルダ"]; ++i)
    scripts.emplace_back(db::data("フォルダ", i, "名義"), db::data("フォルダ", i, "フォルダ演出"));
  const std::regex word("(ダメージ文章|ステ文章|状態文章)＿([^＆＄｝]*)");
  int seen = 0;
  for (const auto& [name, text] : scripts) {
    for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it) {
      const std::string w = (*it)[2];
      // Numbers and "＃variables＃" are written as they stand or filled in first.
      if (w.empty() || w.find("＃") != std::string::npos ||
          std::isdigit(static_cast<unsigned char>(w[0])) || w[0] == '-')
        continue;
      ++seen;
      EXPECT_GE(db::db_name_iti("戦闘文字", w), 0) << name << ": " << w;
    }
  }
  EXPECT_GE(seen, 8);  // the misses of the main actions and the obstruction
}

}  // namespace
}  // namespace grotto
