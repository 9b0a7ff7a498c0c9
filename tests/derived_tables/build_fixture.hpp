#pragma once

// Set-up of the build tests: a fresh runtime and core globals, the debug log on and captured, a
// resource folder of its own into which each test writes its tables (the base set below, with
// its own rows changed, added or removed), every map the builds fill emptied, and pictures made
// in memory as PNG files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/file_cont.hpp"
#include "core/game_settings.hpp"
#include "data/chara_mo/chara_mo.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "derived_tables/battele_print_const.hpp"
#include "picture/picture.hpp"
#include "platform/render/texture.hpp"
#include "tests/core/core_fixture.hpp"
#include "tests/data/data_fixture.hpp"
#include "tests/platform/files/temp_folder.hpp"

namespace grotto::testing {

// Rows of a table, the header first.
using rows = std::vector<std::vector<std::string>>;

inline std::map<std::string, rows> base_tables() {
  return {
      {"カメラマスク", {{"名義", "フォルダ名", "ファイル名"}, {"丸", "", "丸.png"}}},
      {"ADV立ち絵", {{"名義", "メインフォルダ", "レイヤー"}, {"少女", "girl", "face.png"}}},
      {"モーション_素体", {{"名義", "通常"}, {"体", "体＠L1＃chara/body"}}},
      {"モーション_動作", {{"名義", "内容", "対象フラグ"}, {"波", "％頭＆ROL10", "1"}}},
      {"モーション_素体座標",
       {{"名義", "画像サイズ", "ズラシ", "情報1"}, {"体", "200＿100", "0＿0", "頭＿X100＿Y20"}}},
      {"モーション_素体パーツ", {{"名義", "親子の設定1"}, {"体", "重心＿頭"}}},
      {"バイト変換文字列", {{"名義"}, {"あい"}, {"あう"}}},
      {"戦闘行動_セット", {{"名義", "内容"}, {"基本", "＄攻撃"}}},
      {"戦闘行動",
       {{"名義", "上書きする変数", "デフォルト変数", "通常処理"}, {"斬る", "", "", "＄攻撃"}}},
      {"クラス",
       {{"名義", "基本HP", "グラフィック", "追加グラフィックリスト", "モーション", "モーション表情",
         "ボイス", "武器アニメ", "グラフィックサイズ"},
        {"剣士", "30", "体", "", "基本内容", "基本内容", "剣士", "剣", ""}}},
      {"クラスモーション", {{"名義", "待機"}, {"基本内容", "待つ"}}},
      {"クラスモーション_表情", {{"名義", "通常"}, {"基本内容", "笑顔"}}},
      {"クラスボイス", {{"名義", "基本フォルダ", "攻撃"}, {"剣士", "sword", "a.wav"}}},
      {"武器アニメ", {{"名義", "振り"}, {"剣", "振る"}}},
      {"カード",
       {{"名義",         "表示名",         "闇対応",         "ドローしやすさ", "属性",
         "闇フラグ",     "属性表示なし",   "威力",           "ダメージ",       "ミスさせるフラグ",
         "特殊効果",     "距離",           "画像",           "枠画像",         "移動量",
         "ノックバック", "移動モーション", "構え処理",       "事前効果",       "事後効果",
         "通常処理",     "AIフラグ",       "上書きする変数", "デフォルト変数"},
        {"ダミー"},
        {"剣",    "剣", "", "1", "赤", "", "", "10", "5",    "", "", "",
         "sword", "",   "", "",  "",   "", "", "",   "斬る", "", "", ""}}},
      {"フォルダ",
       {{"名義", "特殊効果", "カード内容", "初期枚数", "闇化", "ドローしやすさ補正"},
        {"基本", "", "剣", "3", "", ""}}},
  };
}

class BuildTest : public CoreFixture {
 protected:
  BuildTest() {
    d::debag_flag = 1;
    file_cont::escape_data_set();
    reset_maps();
    tables = base_tables();
  }
  ~BuildTest() override {
    game_settings::resources_folder.clear();
    reset_maps();
    d::debag_flag = 0;
  }

  static void reset_maps() {
    clear_tables();
    g::eigo_FLAG = 0;
    DB_tuika::sentou_SET_dic = {};
    DB_tuika::sentou_syori_dic = {};
    DB_tuika::class_db_data_dic = {};
    DB_tuika::class_motion = {};
    DB_tuika::class_motion_hyouzyou = {};
    DB_tuika::class_voice = {};
    DB_tuika::buki_anime = {};
    DB_tuika::zokusei_db_dic = {};
    DB_tuika::zokusei_db_str = {};
    DB_tuika::card_db_dic = {};
    DB_tuika::forder_db_dic = {};
    DB_tuika::hooks = {};
    DB_tuika_temp::tatie_db_list = {};
    DB_tuika_temp::motion_chara_list = {};
    DB_tuika_temp::motion_move_list = {};
    DB_tuika_temp::nigoro_dic_int_STR = {};
    DB_tuika_temp::nigoro_dic_STR_int = {};
    DB_tuika_temp::nigoro_roop_su = 0;
    db::DB_anime = {};
    db::DB_anime_SET = {};
    db::DB_motion_effct = {};
    db::DB_motion_effct_BUNKI = {};
    chara_mo::sotai_zahyou = {};
    chara_mo::parts_layer_dic = {};
    chara_mo::sotai_gazou_size = {};
    chara_mo::sotai_zurasi_zahyou = {};
    chara_mo::sotai_parts_oya_ko = {};
    battele_print_const::card_size = {0, 0};
    battele_print_const::zokusei_icon_size = {0, 0};
    picture::pic_cach_list.clear();
    picture::sprite_dic.clear();
  }

  // Writes every table of `tables` (cells escaped, no final line break) and every picture of
  // `pictures` into a new resource folder, and loads the tables (after emptying the loaded
  // ones). A new folder each time, so the resource index never holds files of an earlier load.
  void load() {
    clear_tables();
    picture::sprite_dic.clear();
    std::string root = resources / ("g" + std::to_string(++generation));
    std::filesystem::create_directories(root + "/asset/db");
    int n = 0;
    for (const auto& [name, table] : tables) {
      std::string text = "#<#" + name + "#>#";
      for (const auto& row : table) {
        text += "\n";
        for (std::size_t i = 0; i < row.size(); ++i) {
          if (i > 0) text += ",";
          text += file_cont::taihi(row[i]);
        }
      }
      std::ofstream(root + "/asset/db/t" + std::to_string(n++) + ".txt") << text;
    }
    for (const auto& [path, size] : pictures) {
      std::filesystem::create_directories(std::filesystem::path(root + "/" + path).parent_path());
      platform::Bitmap b(size.first, size.second);
      std::vector<std::uint8_t> png = platform::encode_png(b);
      std::ofstream(root + "/" + path, std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()),
                 static_cast<std::streamsize>(png.size()));
    }
    game_settings::resources_folder = root;
    db::DB_ALL_GET_ODSTART();
  }

  std::size_t lines_with(const std::string& part) const { return log.count_containing(part); }

  TempFolder resources;
  int generation = 0;
  std::map<std::string, rows> tables;
  // Picture files (path with extension under the resource folder) -> width, height.
  std::map<std::string, std::pair<int, int>> pictures;
  platform::LogCapture log;
};

}  // namespace grotto::testing
