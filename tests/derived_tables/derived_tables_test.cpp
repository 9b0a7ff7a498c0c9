// The derived picture and motion tables built from small tables: animation rows with their
// defaults, corrections and frames; body coordinates and parts kept over a second build;
// standing pictures with numbered parts and the folder rule; characters, motions, camera masks,
// battle sets, class motion effects and branches, the code table; missing tables and columns.

#include <functional>

#include "tests/derived_tables/build_fixture.hpp"

namespace grotto {
namespace {

using DerivedTables = testing::BuildTest;

// Rows fill these columns by position and may stop early; the cells left out count as empty, so
// {"空"} alone shows the defaults.
const std::vector<std::string> kAnimeHeader = {
    "名義",           "フォルダ名",  "ファイル名", "回数",           "X分割",      "Y分割",
    "基本サイズX",    "基本サイズY", "基本回転",   "基本カラー補正", "透明度補正", "基本位置",
    "ラジアルフラグ", "スキップ数",  "基本速度",   "本来の動き"};

TEST_F(DerivedTables, AnimationRows) {
  tables["アニメ"] = {
      kAnimeHeader,
      {"空"},
      {"最低", "", "", "", "", "", "", "", "", "", "", "", "", "5", "", "1_1秒10最低-1＿1_1"},
      {"枠外", "fx", "hit", "", "2", "1", "", "", "", "", "", "", "", "", "0.1", "3_1＿1_3終"},
      {"補正", "asset/pic/x/", "y", "3", "", "", "50", "", "90", "255＿128＿0", "128", "2", "1", "",
       "", "1_1秒0.2＿1_1最低0.3＿1_1"},
      {"空"},
  };
  load();
  DB_tuika_temp::DB_syoki_data();

  const cls_db::anime& empty = *db::DB_anime.find("空");
  EXPECT_EQ(empty.full_path, "asset/pic/anime_pic/");
  EXPECT_EQ(empty.roop_kaisu, 1);
  EXPECT_EQ(empty.x_bunkatu, 1);
  EXPECT_EQ(empty.y_bunkatu, 1);
  EXPECT_EQ(empty.size_x, 100);
  EXPECT_EQ(empty.size_y, 100);
  EXPECT_EQ(empty.color, (platform::Color{255, 255, 255, 1}));
  EXPECT_EQ(empty.alpha, 255);
  EXPECT_EQ(empty.tobasi, 2);
  EXPECT_TRUE(empty.syoki_hosei_list.empty());
  ASSERT_EQ(empty.pattern_set_list.size(), 1u);
  EXPECT_EQ(empty.pattern_set_list[0].x_no, 0);
  EXPECT_EQ(empty.pattern_set_list[0].y_no, 0);
  EXPECT_EQ(empty.pattern_set_list[0].syori_sec, 0);
  EXPECT_EQ(db::DB_anime.size(), 4u);  // the second "空" is not entered

  // "最低-1" sets the skip count to 0 whatever "スキップ数" says.
  const cls_db::anime& saitei = *db::DB_anime.find("最低");
  EXPECT_EQ(saitei.tobasi, 0);
  ASSERT_EQ(saitei.pattern_set_list.size(), 2u);
  EXPECT_FLOAT_EQ(saitei.pattern_set_list[0].syori_sec, 10);
  EXPECT_FLOAT_EQ(saitei.pattern_set_list[0].saitei_syori_sec, -1);

  // Column 3 of 2 becomes 2; row 3 of 1 stays; both log the error line.
  const cls_db::anime& out = *db::DB_anime.find("枠外");
  EXPECT_EQ(out.full_path, "asset/pic/anime_pic/fx/hit");
  ASSERT_EQ(out.pattern_set_list.size(), 2u);
  EXPECT_EQ(out.pattern_set_list[0].x_no, 2);
  EXPECT_EQ(out.pattern_set_list[0].y_no, 1);
  EXPECT_EQ(out.pattern_set_list[1].x_no, 1);
  EXPECT_EQ(out.pattern_set_list[1].y_no, 3);
  // A frame without its own 秒 takes the row's 基本速度, here 0.1.
  EXPECT_FLOAT_EQ(out.pattern_set_list[0].syori_sec, 0.1f);
  EXPECT_EQ(out.pattern_set_list[0].eff_syuuryo_flag, 0);
  EXPECT_EQ(out.pattern_set_list[1].eff_syuuryo_flag, 1);
  EXPECT_EQ(lines_with("設定エラーアニメ::枠外"), 1u);  // the engine log tells a text once
  EXPECT_EQ(in_debug_log("設定エラーアニメ::枠外"), 2u);

  const cls_db::anime& c = *db::DB_anime.find("補正");
  EXPECT_EQ(c.full_path, "asset/pic/x/y");
  EXPECT_EQ(c.roop_kaisu, 3);
  EXPECT_EQ(c.pivot, 2);
  EXPECT_EQ(c.radial_flag, 1);
  EXPECT_FLOAT_EQ(c.pattern_set_list[0].syori_sec, 0.2f);
  // This frame gives 最低0.3 but no 秒, and the row has no 基本速度; 0.3 then becomes its time.
  EXPECT_FLOAT_EQ(c.pattern_set_list[1].syori_sec, 0.3f);
  ASSERT_EQ(c.syoki_hosei_list.size(), 4u);
  struct Want {
    int syori_type, itizi_type;
  };
  // The filled cells give one correction each for size, rotation, colour and opacity, in that
  // order. A row with all of them empty gets no entry, as 空 shows above.
  const Want want[] = {{1, 3}, {2, 3}, {3, 2}, {4, 2}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(c.syoki_hosei_list[i].syori_type, want[i].syori_type) << i;
    EXPECT_EQ(c.syoki_hosei_list[i].print_syori.itizi_type, want[i].itizi_type) << i;
  }
  EXPECT_EQ(c.syoki_hosei_list[0].print_syori.x, 50);
  EXPECT_EQ(c.syoki_hosei_list[0].print_syori.y, 100);
  EXPECT_EQ(c.syoki_hosei_list[1].print_syori.rol, 90);
  // Colour is kept as the distance from 255: 255, 128 and 0 become 0, -127 and -255. Opacity below
  // is stored as given.
  EXPECT_EQ(c.syoki_hosei_list[2].print_syori.col, (platform::Color{0, -127, -255, 1}));
  EXPECT_EQ(c.syoki_hosei_list[3].print_syori.A, 128);
}

TEST_F(DerivedTables, BodyCoordinatesAndPartsSurviveASecondBuild) {
  // The image is 200 by 100, and points are stored from its centre with y upwards: (X - 100, 50 -
  // Y). 頭 at X100 Y20 thus becomes (0, 30); 足 without values counts as X0 Y0 and becomes (-100,
  // 50). ズラシ is stored apart and does not move the points.
  tables["モーション_素体座標"] = {
      {"名義", "画像サイズ", "ズラシ", "情報1"},
      {"体", "200_100", "5＿-3", "頭＿X100＿Y20＿L3\n腕_X50_Y10＿B\n足\n＿無名\n重心＿X10＿Y10"},
      {"体", "1＿1", "", "別＿X1"}};
  tables["モーション_素体パーツ"] = {{"名義", "親子の設定1"},
                                     {"体", "重心＿頭\n頭＿目\n腕\n手＿\n頭＿重心// comment"},
                                     {"体", "別"}};
  load();
  DB_tuika_temp::DB_syoki_data();

  auto check = [] {
    const auto& points = *chara_mo::sotai_zahyou.find("体");
    // 足元, 重心 and 横移動 are entered ahead of the table's points; the table's 重心 then replaces the
    // value but not the place.
    EXPECT_EQ(points.keys(),
              (std::vector<std::string>{"足元", "重心", "横移動", "頭", "腕_X50_Y10", "足"}));
    EXPECT_EQ(*points.find("頭"), (std::vector<double>{0, 30, 0}));
    // Fields are split at the full-width ＿ only, so the half-width _X50_Y10 stays part of the name
    // and gives no position; B sets the third value to 1.
    EXPECT_EQ(*points.find("腕_X50_Y10"), (std::vector<double>{-100, 50, 1}));
    EXPECT_EQ(*points.find("足"), (std::vector<double>{-100, 50, 0}));
    EXPECT_EQ(*points.find("重心"), (std::vector<double>{-90, 40, 0}));
    const auto& layers = *chara_mo::parts_layer_dic.find("体");
    EXPECT_EQ(layers.keys(), (std::vector<std::string>{"頭", "腕_X50_Y10", "足", "重心"}));
    EXPECT_EQ(*layers.find("頭"), 3);
    EXPECT_EQ(*chara_mo::sotai_gazou_size.find("体"), (platform::Vec2{200, 100}));
    EXPECT_EQ(*chara_mo::sotai_zurasi_zahyou.find("体"), (platform::Vec2{5, -3}));

    std::vector<std::string> links;
    for (const auto& l : *chara_mo::sotai_parts_oya_ko.find("体")) {
      links.push_back(l.oya_parts_name + ">" + l.ko_parts_name);
    }
    // The first three links do not come from the table. A part without a parent, written as 腕 or
    // 手＿, hangs from 横移動, as do points of the coordinate table that no link names. 重心 has a parent
    // already, so 頭＿重心 is dropped and no loop arises.
    EXPECT_EQ(links, (std::vector<std::string>{">足元", "足元>重心", "重心>横移動", "重心>頭",
                                               "頭>目", "横移動>腕", "横移動>手",
                                               "横移動>腕_X50_Y10", "横移動>足"}));
  };
  check();

  // A soft reset loads changed tables again; the body tables keep their first entries.
  tables["モーション_素体座標"][1][1] = "10＿10";
  tables["モーション_素体パーツ"][1][1] = "";
  load();
  // load() empties the tables but not the chara_mo maps. Had the new size of 10 by 10 been used, 頭
  // would move to (95, -15) and the check would fail.
  DB_tuika_temp::DB_syoki_data();
  check();
}

TEST_F(DerivedTables, StandingPicturePartsAndTheFolderRule) {
  // Parts are separated by a line break or ＆＆, with empty and comment pieces skipped. Repeated
  // names and nameless rows add nothing: the first 少女 stays.
  tables["ADV立ち絵"] = {
      {"名義", "メインフォルダ", "レイヤー"},
      {"少女", "girl", "face.png\n3＠eye.png＆移動0_-10\n//comment\nbody.png"},
      {"少女", "other", "x.png"},
      {"重なり", "b/", "5＠one.png\nadv_c_pic/two.png＆＆0＠three.png＆＆1＠z.png＆＆"},
      {"", "", "nameless.png"}};
  load();
  DB_tuika_temp::DB_syoki_data();

  ASSERT_EQ(DB_tuika_temp::tatie_db_list.keys(), (std::vector<std::string>{"少女", "重なり"}));
  const cls_db::tatie_db& girl = *DB_tuika_temp::tatie_db_list.find("少女");
  EXPECT_EQ(girl.main_floder, "girl/");
  // Automatic numbers count only the parts without one of their own: face gets 0, eye keeps 3,
  // body gets 1.
  EXPECT_EQ(girl.pic_data_dic.keys(), (std::vector<int>{0, 3, 1}));
  EXPECT_EQ(girl.pic_data_dic.find(0)->full_path, "asset/pic/adv_c_pic/girl/face.png");
  EXPECT_EQ(girl.pic_data_dic.find(3)->zahyou_zurasi, (platform::Vec2{0, -10}));
  EXPECT_EQ(girl.pic_data_dic.find(1)->full_path, "asset/pic/adv_c_pic/girl/body.png");

  // The automatic 1 meets an explicit 1: the later part on a number wins.
  const cls_db::tatie_db& both = *DB_tuika_temp::tatie_db_list.find("重なり");
  // An explicit 0 is treated as no number: two.png takes 0, 0＠three.png takes the automatic 1, and
  // 1＠z.png then replaces it.
  EXPECT_EQ(both.pic_data_dic.keys(), (std::vector<int>{5, 0, 1}));
  EXPECT_EQ(both.pic_data_dic.find(0)->full_path, "asset/pic/adv_c_pic/two.png");
  EXPECT_EQ(both.pic_data_dic.find(1)->full_path, "asset/pic/adv_c_pic/b/z.png");
  EXPECT_EQ(both.pic_data_dic.find(5)->full_path, "asset/pic/adv_c_pic/b/one.png");
}

TEST_F(DerivedTables, CharactersMotionsMasksAndCodes) {
  tables["モーション_素体"] = {{"名義", "通常"},
                               {"体", "体＠L1＃chara/body＆DIC笑顔％口＠＃chara/smile"},
                               {"体", "頭＠L2＃chara/head"},
                               {"", "影＃shadow"}};
  // ＄ starts a new step and ％ a new part; the block between ％tuika％ and ％tuika_END％ is taken out
  // of the step and holds no place among its parts.
  tables["モーション_動作"] = {
      {"名義", "内容", "対象フラグ"},
      {"波",
       "％動き時間＆ROL20％頭＆ROL10.png// wave\n＄＃％tuika％目＃eye.jpg％tuika_END％％腕＆ROL5",
       "2"},
      {"波", "％頭＆ROL99", "0"}};
  tables["カメラマスク"] = {{"名義", "フォルダ名", "ファイル名"},
                            {"丸", "", "丸.png"},
                            {"角", "mask\\", "角"},
                            {"無", "x/", ""}};
  tables["バイト変換文字列"] = {{"名義"}, {"あい"}, {""}, {"あう"}};
  load();
  DB_tuika_temp::DB_syoki_data();

  // Rows of one name merge; the "" row is stored too.
  EXPECT_EQ(DB_tuika_temp::motion_chara_list.keys(), (std::vector<std::string>{"体", ""}));
  const auto& body = *DB_tuika_temp::motion_chara_list.find("体")->find("通常");
  ASSERT_EQ(body->parts_data_list.size(), 2u);
  EXPECT_EQ(body->parts_data_list[1].pic_full_path, "asset/pic/chara/head");
  EXPECT_TRUE(body->itizi_gazou_DIC.contains("笑顔"));

  ASSERT_EQ(DB_tuika_temp::motion_move_list.size(), 1u);
  const cls_temp::motion_DB_data& wave = *DB_tuika_temp::motion_move_list.find("波");
  // The first 波 is kept; the second, with flag 0, is only logged.
  EXPECT_EQ(wave.taisyou_flag, 2);
  EXPECT_EQ(lines_with("モーション_動作,重複データ：波"), 1u);
  ASSERT_EQ(wave.data.size(), 2u);
  // 動き時間 carries the time in hundredths of a second: ROL20 gives 0.2.
  EXPECT_FLOAT_EQ(wave.data[0].syori_sec, 0.2f);
  EXPECT_FLOAT_EQ(wave.data[0].parts_list[2].rol, -10);  // ".png" removed as text, not pattern
  EXPECT_EQ(wave.data[1].tuika_gazou_list, "目＃asset/pic/eye");
  EXPECT_EQ(wave.data[1].parts_list[1].bui_name, "腕");

  // The build writes the finished path back into the table. An empty folder gets the default one,
  // a given folder is used here without a prefix and with its backslash turned into a slash, and
  // an empty file name stays empty whatever the folder.
  EXPECT_EQ(db::data("カメラマスク", 0, "ファイル名"), "asset/pic/camera_mask/丸");
  EXPECT_EQ(db::data("カメラマスク", 1, "ファイル名"), "mask/角");
  EXPECT_EQ(db::data("カメラマスク", 2, "ファイル名"), "");

  // The empty row takes no index, so あう gets 1 and not 2.
  EXPECT_EQ(DB_tuika_temp::nigoro_roop_su, 2);
  EXPECT_EQ(*DB_tuika_temp::nigoro_dic_int_STR.find(1), "あう");
  EXPECT_EQ(*DB_tuika_temp::nigoro_dic_STR_int.find("あい"), 0);
}

// A code table that cannot carry every byte as two characters is built as it stands and said
// once by the build.
TEST_F(DerivedTables, ACodeTableThatCannotCarryEveryByteIsLoggedOnce) {
  std::vector<std::vector<std::string>> digits = {{"名義"}};
  for (char c : std::string("0123456789ABCDEF")) digits.push_back({std::string(1, c)});
  struct Case {
    std::string what;
    std::function<void(std::vector<std::vector<std::string>>&)> change;
    std::string line;  // "" for a usable table
  };
  // Index 0 of t is the header, so t[3] is the digit 2 and t[16] is F; setting F to 1 repeats the
  // entry at t[2].
  const std::vector<Case> cases = {
      {"sixteen digits", [](auto&) {}, ""},
      {"fifteen", [](auto& t) { t.pop_back(); }, "15 entries, at least 16"},
      {"two characters", [](auto& t) { t[3] = {"あい"}; }, "\"あい\" is not one character"},
      {"repeated", [](auto& t) { t[16] = {"1"}; }, "\"1\" is repeated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log gathers over the passes, so it is emptied to count this case's lines alone. The maps
    // are not reset: 15 entries after a pass with 16 shows that the build starts its code table
    // afresh.
    log.clear();
    tables["バイト変換文字列"] = digits;
    c.change(tables["バイト変換文字列"]);
    load();
    DB_tuika_temp::DB_syoki_data();
    EXPECT_EQ(lines_with("バイト変換文字列:"), c.line.empty() ? 0u : 1u);
    if (!c.line.empty()) {
      EXPECT_EQ(lines_with(c.line), 1u);
    }
    EXPECT_EQ(DB_tuika_temp::code_table_problem().empty(), c.line.empty());
  }
}

TEST_F(DerivedTables, BattleSetsEffectsAndBranches) {
  const std::vector<std::string> set_header = {"名義", "アニメ", "se", "複数呼び出し", "内容"};
  // Of two rows named 斬撃 the first is kept. Line breaks in 内容 are removed, but in 複数呼び出し each
  // non-empty line is one call, split at the ＆, which stays with the second half.
  tables["アニメ_バトルセット"] = {
      set_header,
      {"斬撃", "斬る// x", "斬る音", "追加＆位置＿上\n\n単独", "＆a\n＆b"},
      {"空", "", "", "", ""},
      {"斬撃", "別", "", "", ""}};
  tables["クラスモーション_エフェクト"] = {
      set_header, {"光", "light", "", "", "＆c"}, {"闇", "asset/pic/dark", "", "", ""}, {"空"}};
  tables["クラスモーション_エフェクト_分岐"] = {
      {"名義", "クラスモーション_エフェクトDB名"}, {"光", "x"}, {"光か闇", "光\n\n闇"}, {"無", ""}};
  load();
  DB_tuika_temp::DB_syoki_data();

  ASSERT_EQ(db::DB_anime_SET.size(), 2u);
  const cls_db::anime_SET& cut = *db::DB_anime_SET.find("斬撃");
  EXPECT_EQ(cut.anime_name, "斬る");
  EXPECT_EQ(cut.sitei_SE, "斬る音");
  EXPECT_EQ(cut.naiyou_str, "＆a＆b");
  ASSERT_TRUE(cut.hukusu_yobidasi);
  ASSERT_EQ(cut.hukusu_yobidasi->size(), 2u);
  EXPECT_EQ((*cut.hukusu_yobidasi)[0].yobidasi_DB_name, "追加");
  EXPECT_EQ((*cut.hukusu_yobidasi)[0].gaibu_hosei_STR, "＆位置＿上");
  EXPECT_EQ((*cut.hukusu_yobidasi)[1].yobidasi_DB_name, "単独");
  EXPECT_EQ((*cut.hukusu_yobidasi)[1].gaibu_hosei_STR, "");
  EXPECT_FALSE(db::DB_anime_SET.find("空")->hukusu_yobidasi);

  const cls_db::anime_SET& light = *db::DB_motion_effct.find("光");
  // A bare animation name gets the class motion folder in front; a full asset/pic/ path and an
  // empty name are left as they are.
  EXPECT_EQ(light.anime_name, "asset/pic/anime_pic/cls_motion/light");
  EXPECT_EQ(light.naiyou_str, "＆サイズ＿キャラサイズ\n＆c");
  EXPECT_EQ(light.anme_DB_NO_flag, 1);
  EXPECT_EQ(db::DB_motion_effct.find("闇")->anime_name, "asset/pic/dark");
  EXPECT_EQ(db::DB_motion_effct.find("空")->anime_name, "");

  // 光 is missing because an effect of that name exists already, so effects have to be built before
  // branches. Blank lines are kept as entries here, unlike in 複数呼び出し.
  EXPECT_EQ(db::DB_motion_effct_BUNKI.keys(), (std::vector<std::string>{"光か闇", "無"}));
  EXPECT_EQ(*db::DB_motion_effct_BUNKI.find("光か闇"), (std::vector<std::string>{"光", "", "闇"}));
  EXPECT_EQ(*db::DB_motion_effct_BUNKI.find("無"), (std::vector<std::string>{""}));
}

TEST_F(DerivedTables, OptionalTablesLeftAsTheyWere) {
  // The base tables hold neither アニメ nor the branch table, so the build has nothing to replace
  // these entries with and must leave them.
  db::DB_anime["前"] = {};
  db::DB_motion_effct_BUNKI["前"] = {"x"};
  load();
  DB_tuika_temp::DB_syoki_data();
  EXPECT_TRUE(db::DB_anime.contains("前"));
  EXPECT_TRUE(db::DB_motion_effct_BUNKI.contains("前"));
}

TEST_F(DerivedTables, MissingTableOrColumnThrowsBeforeAnythingChanges) {
  struct Case {
    const char* table;
    int drop_column;  // -1: drop the whole table
    const char* message;
  };
  const Case cases[] = {
      {"ADV立ち絵", -1, "DBテーブルがありません「ADV立ち絵」"},
      {"バイト変換文字列", -1, "DBテーブルがありません「バイト変換文字列」"},
      {"モーション_動作", 2, "DB項目がありません「モーション_動作」「対象フラグ」"},
  };
  for (const Case& c : cases) {
    reset_maps();
    tables = testing::base_tables();
    if (c.drop_column < 0) {
      tables.erase(c.table);
    } else {
      // The header loses the column too, so later cells would stay under their names; rows too
      // short to have it are left alone.
      for (auto& row : tables[c.table]) {
        if (static_cast<int>(row.size()) > c.drop_column) row.erase(row.begin() + c.drop_column);
      }
    }
    load();
    // This marker is set after reset_maps, which would remove it. Its survival below shows that
    // the build checks tables and columns before it touches this list.
    DB_tuika_temp::tatie_db_list["前"] = {};
    try {
      DB_tuika_temp::DB_syoki_data();
      ADD_FAILURE() << c.table << " did not throw";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_TRUE(DB_tuika_temp::tatie_db_list.contains("前")) << c.table;
  }
}

}  // namespace
}  // namespace grotto
