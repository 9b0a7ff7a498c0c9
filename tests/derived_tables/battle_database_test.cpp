// The battle database built from small tables: folders in reverse with their dark conversions,
// the card fields, classes and their line tables, voices, line additions, the language file, the
// measured sizes and missing tables.

#include <filesystem>
#include <fstream>

#include "derived_tables/b_c.hpp"
#include "tests/derived_tables/build_fixture.hpp"

namespace grotto {
namespace {

using BattleDatabase = testing::BuildTest;

// Set up at program start, before any fixture exists, so base_tables must work without SetUp
// having run.
const std::vector<std::string> kCardHeader = testing::base_tables()["カード"][0];

// A card row: name, then column -> cell.
std::vector<std::string> card(const std::string& name,
                              const std::map<std::string, std::string>& cells) {
  std::vector<std::string> row(kCardHeader.size());
  row[0] = name;
  for (const auto& [column, text] : cells) {
    // A column name that the header lacks is dropped without a message, so a misspelt name in a
    // test only leaves the cell empty.
    for (std::size_t i = 0; i < kCardHeader.size(); ++i) {
      if (kCardHeader[i] == column) row[i] = text;
    }
  }
  return row;
}

TEST_F(BattleDatabase, FolderCardsInReverseWithDarkConversions) {
  // A card's ID is its row number: ダミー 0, A 1, B 2, C 3, 闇A 4 and 闇B 5. The IDs expected below
  // depend on this order.
  tables["カード"] = {kCardHeader,    card("ダミー", {}), card("A", {{"闇対応", "闇A"}}),
                      card("B", {}),  card("C", {}),      card("闇A", {}),
                      card("闇B", {})};
  // The lines of the count, dark and draw cells belong to the card on the same line of the card
  // cell. In the dark cell a number may be followed by ＿ and the name of a counterpart.
  tables["フォルダ"] = {
      {"名義", "特殊効果", "カード内容", "初期枚数", "闇化", "ドローしやすさ補正"},
      {"順", "", "A\nB\nC", "1\n2\n3", "", "5\n6"},
      {"闇", "", "ダミー\nA\nB\nB\nC", "", "2\n3\n1＿闇B\n1＿無い\n4", ""},
      {"欠け", "", "A\n\n無い", "", "", ""}};
  load();
  DB_tuika::DB_syoki_data();

  const cls_db::forder_db& order = *DB_tuika::forder_db_dic.find(0);
  EXPECT_EQ(order.folder_ID, 0);
  ASSERT_EQ(order.card_list.size(), 3u);
  const int want_id[] = {3, 2, 1};  // C, B, A
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(order.card_list[i].card_DB_id, want_id[i]) << i;
    EXPECT_EQ(order.card_list[i].list_iti, i) << i;
    EXPECT_EQ(order.card_list[i].card_FOLDER_DB_iti, 2 - i) << i;
    EXPECT_EQ(order.card_list[i].syoki_maisu, 3 - i) << i;
  }
  EXPECT_EQ(order.card_list[0].doro_siyasusa_hosei, 0);  // padded line
  EXPECT_EQ(order.card_list[2].doro_siyasusa_hosei, 5);

  const cls_db::forder_db& dark = *DB_tuika::forder_db_dic.find(1);
  ASSERT_EQ(dark.card_list.size(), 5u);
  struct Want {
    int card, yami_suti, yami_card_id;
  };
  // Listed last to first: C (4, no counterpart), B＿無い, B＿闇B, A (3, own counterpart),
  // row 0 (2, no lookup and no message).
  const Want want[] = {{3, 4, -1}, {2, 1, -1}, {2, 1, 5}, {1, 3, 4}, {0, 2, -1}};
  // A counterpart named in the folder cell is used for that line: 1＿闇B gives value 1 and card 5.
  // With a bare number the card's own 闇対応 is looked up, so A with 3 finds 闇A, row 4. A failed
  // lookup gives -1 but keeps the card and its value.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(dark.card_list[i].card_DB_id, want[i].card) << i;
    EXPECT_EQ(dark.card_list[i].yami_suti, want[i].yami_suti) << i;
    EXPECT_EQ(dark.card_list[i].yami_card_id, want[i].yami_card_id) << i;
  }
  EXPECT_EQ(lines_with("フォルダDB設定エラー　ヤミカード化のヤミカードがない　フォルダ指タイプ 元"
                       "1＿無い vs闇冥「無い」"),
            1u);
  EXPECT_EQ(lines_with("フォルダDB設定エラー　ヤミカード化のヤミカードがない　元C vs闇冥「」"), 1u);
  // The total of two shows that the conversions that were found, and the one on row 0, add no
  // message of this kind.
  EXPECT_EQ(lines_with("ヤミカード化のヤミカードがない"), 2u);

  const cls_db::forder_db& gaps = *DB_tuika::forder_db_dic.find(2);
  // The empty line and the unknown name each give a message and no card, leaving only A, whose
  // line and list position are both 0.
  ASSERT_EQ(gaps.card_list.size(), 1u);
  EXPECT_EQ(gaps.card_list[0].card_FOLDER_DB_iti, 0);
  EXPECT_EQ(gaps.card_list[0].list_iti, 0);
  EXPECT_EQ(lines_with("カードが存在してない(欠けフォルダ) 空白：欠け カード[]"), 1u);
  EXPECT_EQ(lines_with("カードが存在してない(欠けフォルダ) ：欠け カード[無い]"), 1u);
}

TEST_F(BattleDatabase, CardFields) {
  // In the variable cells one ！ divides name from value and two divide the pairs, and the
  // half-width form works as well. The row 変数デフォルト supplies variables to the other cards.
  tables["カード"] = {
      kCardHeader,
      card("", {{"画像", "ignored"}}),
      card("変数デフォルト", {{"デフォルト変数", "攻撃！1！！防御！2！！攻撃！3"}}),
      card("剣", {{"画像", "sword"},
                  {"枠画像", ""},
                  {"距離", "遠距離"},
                  {"特殊効果", "火＿2\n火\n// 注\n水＿\n＿5"},
                  {"デフォルト変数", "防御!9!! 速さ！1 0 // 注"},
                  {"上書きする変数", "名！剣！！名！刀"},
                  {"属性", "緑"},
                  {"威力", "12"},
                  {"闇対応", "無い"}}),
      card("盾",
           {{"画像", "asset/pic/shield"}, {"枠画像", "無"}, {"距離", "特殊"}, {"属性", "紫"}}),
      card("杖", {{"枠画像", "金\n\n無\nasset/pic/waku/銀"}, {"距離", "近"}}),
  };
  load();
  DB_tuika::DB_syoki_data();

  const cls_db::card_db& empty = *DB_tuika::card_db_dic.find(0);
  EXPECT_EQ(empty.card_ID, 0);
  EXPECT_EQ(empty.pic_path, "");  // a row without a name is not read
  EXPECT_TRUE(empty.ADD_pic_path_list.empty());

  const cls_db::card_db& sword = *DB_tuika::card_db_dic.find(2);
  EXPECT_EQ(sword.card_ID, 2);
  // A bare picture name gets the card folder in front, while a path that already starts with
  // asset/pic, as the shield has, is kept unchanged.
  EXPECT_EQ(sword.pic_path, "asset/pic/card_pic/sword");
  EXPECT_EQ(sword.ADD_pic_path_list,
            (std::vector<std::string>{"asset/pic/card_pic/card_waku/ノーマル"}));
  // 遠距離 gives 1 here, 特殊 gives 2 for the shield and 近 gives 0 for the staff.
  EXPECT_EQ(sword.kyori, 1);
  EXPECT_EQ(sword.zokusei_id, 1);
  EXPECT_EQ(sword.iryoku, 12);
  EXPECT_EQ(sword.YAMI_ID, -1);
  EXPECT_EQ(lines_with("闇対応エラー：剣＝＝「無い」"), 1u);
  // Repeated effects add up and a missing number counts as 1: 火＿2 and 火 give 3, and 水＿ gives 1.
  // The comment line and ＿5, which has no name, add no effect. The source text is kept whole,
  // comment included.
  EXPECT_EQ(sword.tokusyu_kouka_dic.keys(), (std::vector<std::string>{"火", "水"}));
  EXPECT_EQ(sword.GET_tokusyu_kouka("火", 0), 3);
  EXPECT_EQ(sword.GET_tokusyu_kouka("水", 0), 1);
  EXPECT_EQ(sword.tokusyu_kouka_moto_str, "火＿2\n火\n// 注\n水＿\n＿5");
  // Defaults first (a name given twice keeps the later value), then the card's own on top.
  EXPECT_EQ(sword.kihon_hensu.keys(), (std::vector<std::string>{"攻撃", "防御", " 速さ"}));
  // The default row gives 攻撃 first 1 and then 3, so 3 remains. The card does not set 攻撃, but its 9
  // replaces the default 2 of 防御.
  EXPECT_EQ(*sword.kihon_hensu.find("攻撃"), "3");
  EXPECT_EQ(*sword.kihon_hensu.find("防御"), "9");
  // Blanks are treated differently on the two sides: the name keeps its leading space, while the
  // value loses its inner space and the trailing comment, so 1 0 becomes 10.
  EXPECT_EQ(*sword.kihon_hensu.find(" 速さ"), "10");
  EXPECT_EQ(*sword.uwagaki_hensu.find("名"), "刀");

  const cls_db::card_db& shield = *DB_tuika::card_db_dic.find(3);
  EXPECT_EQ(shield.pic_path, "asset/pic/shield");
  // The frame cell has three outcomes: an empty cell gives the normal frame, 無 alone gives none,
  // and in a list an empty line stands for the normal frame while 無 is left out.
  EXPECT_TRUE(shield.ADD_pic_path_list.empty());
  EXPECT_EQ(shield.kyori, 2);
  EXPECT_EQ(shield.zokusei_id, -1);
  EXPECT_EQ(lines_with("ぞくせい文字 が存在していない：紫"), 1u);
  EXPECT_EQ(*shield.kihon_hensu.find("攻撃"), "3");

  const cls_db::card_db& staff = *DB_tuika::card_db_dic.find(4);
  EXPECT_EQ(staff.kyori, 0);
  EXPECT_EQ(staff.zokusei_id, -1);  // "" is the attribute -1, without a message
  EXPECT_EQ(
      staff.ADD_pic_path_list,
      (std::vector<std::string>{"asset/pic/card_pic/card_waku/金",
                                "asset/pic/card_pic/card_waku/ノーマル", "asset/pic/waku/銀"}));
}

TEST_F(BattleDatabase, Attributes) {
  load();
  DB_tuika::DB_syoki_data();
  // The key -1 is a real entry for having no attribute, listed after the table's rows. A lookup
  // with -1 therefore finds a record.
  EXPECT_EQ(DB_tuika::zokusei_db_dic.keys(), (std::vector<int>{0, 1, 2, 3, 4, -1}));
  const cls_db::zokusei_db& red = *DB_tuika::zokusei_db_dic.find(0);
  EXPECT_EQ(red.zokusei_str, "赤");
  EXPECT_EQ(red.tokkou_ID, 1);
  EXPECT_EQ(red.zyakuten_ID, 2);
  EXPECT_EQ(DB_tuika::zokusei_db_dic.find(2)->tokkou_ID, 0);
  EXPECT_EQ(DB_tuika::zokusei_db_dic.find(3)->tokkou_ID, -1);
  EXPECT_EQ(b_c::zokusei_ID_str("黄"), 4);
  EXPECT_EQ(b_c::zokusei_ID_str(""), -1);
}

TEST_F(BattleDatabase, ClassesAndTheirLineTables) {
  tables["クラス"] = {
      {"名義", "基本HP", "グラフィック", "追加グラフィックリスト", "モーション", "モーション表情",
       "ボイス", "武器アニメ", "グラフィックサイズ"},
      {"剣士", "30", "体\n// 注\n", "体2＆体3", "剣士", "無い", "剣士", "剣", "120＿80"},
      {"空"}};
  tables["クラスモーション"] = {{"名義", "待機", "攻撃"},
                                {"基本内容", "待つ\n\n揺れる", "振る"},
                                {"剣士", "", "突く\n// 注\n斬る"}};
  tables["クラスボイス"] = {{"名義", "基本フォルダ", "攻撃"},
                            {"剣士", "sword", "a.wav＆OR b.wav&Or\nasset/x.wav"},
                            {"魔", "", "＆orc.wav"}};
  load();
  DB_tuika::DB_syoki_data();

  // The IDs are row numbers in the other tables. 剣士 is row 1 of the motion table, because 基本内容
  // takes row 0, but row 0 of the voice table. The expression 無い matches no row and gives -1.
  const auto& sword = *DB_tuika::class_db_data_dic.find(0);
  EXPECT_EQ(sword.kihon_HP, 30);
  EXPECT_EQ(sword.main_sotai_name, "体");
  EXPECT_EQ(sword.chara_stotai_list, (std::vector<std::string>{"体2", "体3"}));
  EXPECT_EQ(sword.motion_id, 1);
  EXPECT_EQ(sword.hyouzyou_id, -1);
  EXPECT_EQ(sword.voice_id, 0);
  EXPECT_EQ(sword.buki_anime_id, 0);
  EXPECT_EQ(sword.gura_size, (platform::Vec2{120, 80}));
  // This row has only a name. Its missing cells read as empty, which gives the default size of 100
  // by 100 and 0 HP.
  const auto& blank = *DB_tuika::class_db_data_dic.find(1);
  EXPECT_EQ(blank.gura_size, (platform::Vec2{100, 100}));
  EXPECT_EQ(blank.kihon_HP, 0);

  // Every row starts from "基本内容" and replaces the columns it writes.
  const auto& base = *DB_tuika::class_motion.find(0);
  EXPECT_EQ(*base.find("待機"), (std::vector<std::string>{"待つ", "揺れる"}));
  const auto& own = *DB_tuika::class_motion.find(1);
  // 剣士 leaves this cell empty, so the lines of the base row stay, whereas its own 攻撃 replaces the
  // base line 振る entirely and does not add to it.
  EXPECT_EQ(*own.find("待機"), (std::vector<std::string>{"待つ", "揺れる"}));
  EXPECT_EQ(*own.find("攻撃"), (std::vector<std::string>{"突く", "斬る"}));
  EXPECT_EQ(*own.find("名義"), (std::vector<std::string>{"剣士"}));

  // A cell is split at ＆ or &, and an OR directly after it belongs to the separator. The blank
  // after that OR stays in the file name. A path starting with asset/ skips the voice folder and
  // the class folder.
  const auto& voices = *DB_tuika::class_voice.find(0);
  EXPECT_EQ(*voices.find("攻撃"),
            (std::vector<std::string>{"asset/sound/voice/battele/sword/a.wav",
                                      "asset/sound/voice/battele/sword/ b.wav", "asset/x.wav"}));
  // The match on or ignores letter case, so it is taken from ＆orc.wav and c.wav is left. The empty
  // base folder adds no second slash.
  EXPECT_EQ(*DB_tuika::class_voice.find(1)->find("攻撃"),
            (std::vector<std::string>{"asset/sound/voice/battele/c.wav"}));
}

TEST_F(BattleDatabase, LineAdditions) {
  tables["セリフ"] = {{"名義", "文"}, {"挨拶", "やあ"}, {"別れ", "またね"}};
  tables["セリフの追加"] = {{"名義", "文"}, {"別れ", "さらば"}, {"無い", "x"}, {"", "y"}};
  load();
  DB_tuika::DB_syoki_data();
  // An addition overwrites the row of the same name and never adds one: 別れ changes, 挨拶 keeps its
  // text and the row count stays 2.
  EXPECT_EQ(db::data("セリフ", "別れ", "文"), "さらば");
  EXPECT_EQ(db::data("セリフ", "挨拶", "文"), "やあ");
  EXPECT_EQ(db::db_data_sum["セリフ"], 2);
  // A name that is not found has the index -1. Writing through it would create a row under that
  // key, so its absence is checked separately.
  EXPECT_FALSE(db::db_get("セリフ").contains(-1));
  EXPECT_EQ(lines_with("セリフにない名義「無い」"), 1u);
}

TEST_F(BattleDatabase, LanguageFile) {
  load();
  std::string path = c_temp::loacl_address + "language.ini";
  ASSERT_FALSE(std::filesystem::exists(path));
  // Set to 1 so that the reset can be seen: with no language file the build turns the flag back to
  // 0 and creates the file holding 0.
  g::eigo_FLAG = 1;
  DB_tuika::DB_syoki_data();
  EXPECT_EQ(g::eigo_FLAG, 0);
  ASSERT_TRUE(file_cont::GET_TEXT_FILE("language.ini"));
  EXPECT_EQ(*file_cont::GET_TEXT_FILE("language.ini"), "0");

  // Now the file exists, so the second build takes the flag from it and does not write the default
  // again.
  file_cont::FILE_OUTPUT("language.ini", "1");
  DB_tuika::DB_syoki_data();
  EXPECT_EQ(g::eigo_FLAG, 1);
}

TEST_F(BattleDatabase, MeasuredSizesAreKept) {
  tables["カード"] = {kCardHeader, card("ダミー", {}), card("剣", {{"画像", "sword"}})};
  pictures["asset/pic/card_pic/sword.png"] = {120, 180};
  pictures["asset/pic/card_pic/icon/アイコンサイズ取得用.png"] = {24, 20};
  load();
  DB_tuika::DB_syoki_data();
  EXPECT_EQ(battele_print_const::card_size, (platform::Vec2{120, 180}));
  EXPECT_EQ(battele_print_const::zokusei_icon_size, (platform::Vec2{24, 20}));
  EXPECT_FALSE(picture::pic_cach_list.find("あああ"));

  // The picture is now 60 by 60, but the second build still reports 120 by 180. A size once
  // measured is kept across builds and is not taken again from the new picture.
  pictures["asset/pic/card_pic/sword.png"] = {60, 60};
  load();
  DB_tuika::DB_syoki_data();
  EXPECT_EQ(battele_print_const::card_size, (platform::Vec2{120, 180}));
}

TEST_F(BattleDatabase, MissingTableOrColumnThrowsBeforeAnythingChanges) {
  struct Case {
    const char* table;
    const char* column;  // nullptr: drop the whole table
    const char* message;
  };
  const Case cases[] = {
      {"カード", nullptr, "DBテーブルがありません「カード」"},
      {"武器アニメ", nullptr, "DBテーブルがありません「武器アニメ」"},
      {"フォルダ", "闇化", "DB項目がありません「フォルダ」「闇化」"},
      {"戦闘行動", "通常処理", "DB項目がありません「戦闘行動」「通常処理」"},
  };
  for (const Case& c : cases) {
    // The cases share the global maps and tables, so each one starts from a full set and removes
    // just one thing.
    reset_maps();
    tables = testing::base_tables();
    if (!c.column) {
      tables.erase(c.table);
    } else {
      auto& t = tables[c.table];
      // The position must be found before the loop, because the loop removes the column name from
      // the header row first.
      std::size_t at = std::find(t[0].begin(), t[0].end(), c.column) - t[0].begin();
      for (auto& row : t) {
        // Rows may be shorter than the header, and erasing past the end of a vector is undefined,
        // so such rows are left alone.
        if (row.size() > at) row.erase(row.begin() + static_cast<std::ptrdiff_t>(at));
      }
    }
    load();
    // A marker entry put in before the build. It would be lost if the build emptied its maps
    // before checking the tables, so finding it after the exception proves that the check comes
    // first.
    DB_tuika::card_db_dic[7] = {};
    try {
      DB_tuika::DB_syoki_data();
      ADD_FAILURE() << c.table << " did not throw";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_TRUE(DB_tuika::card_db_dic.contains(7)) << c.table;
  }

  // A class column that is missing reads "" with the lookup's lines.
  reset_maps();
  tables = testing::base_tables();
  // Unlike the columns above, a missing class column does not stop the build: the cells read as
  // empty, a line is logged and the HP of 30 is still taken.
  tables["クラス"] = {{"名義", "基本HP"}, {"剣士", "30"}};
  load();
  DB_tuika::DB_syoki_data();
  EXPECT_EQ(DB_tuika::class_db_data_dic.find(0)->kihon_HP, 30);
  EXPECT_GE(lines_with("項目名「グラフィック」"), 1u);
}

}  // namespace
}  // namespace grotto
