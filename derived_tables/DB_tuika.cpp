// The battle database build: line additions, language, action sets and battle actions, classes
// and their motion, expression, voice and weapon-animation tables.
#include "derived_tables/DB_tuika.hpp"

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "derived_tables/build_detail.hpp"

namespace grotto::DB_tuika {

namespace {

using build_detail::cell;
using build_detail::row_count;

// Every table and column the build reads, checked before anything changes. Class rows are read
// with db::data, so a missing class column reads "" with its debug lines.
void check_tables() {
  build_detail::require("戦闘行動_セット", {"名義", "内容"});
  build_detail::require("戦闘行動", {"名義", "上書きする変数", "デフォルト変数", "通常処理"});
  build_detail::require("クラス", {});
  build_detail::require("クラスモーション", {});
  build_detail::require("クラスモーション_表情", {});
  build_detail::require("クラスボイス", {"基本フォルダ"});
  build_detail::require("武器アニメ", {});
  build_detail::require("カード", {"名義",           "闇対応",        "ドローしやすさ",
                                   "属性",           "闇フラグ",      "属性表示なし",
                                   "威力",           "ダメージ",      "ミスさせるフラグ",
                                   "特殊効果",       "距離",          "画像",
                                   "枠画像",         "移動量",        "ノックバック",
                                   "移動モーション", "構え処理",      "事前効果",
                                   "事後効果",       "通常処理",      "AIフラグ",
                                   "上書きする変数", "デフォルト変数"});
  build_detail::require(
      "フォルダ", {"名義", "特殊効果", "カード内容", "初期枚数", "闇化", "ドローしやすさ補正"});
  // The additions are optional, so their name column is required just when both tables are loaded,
  // the same condition under which line_additions does its work.
  if (build_detail::has_table("セリフの追加") && build_detail::has_table("セリフ")) {
    build_detail::require("セリフの追加", {"名義"});
  }
}

// Rows of "セリフの追加" replace the rows of the same name in "セリフ".
void line_additions() {
  const std::string add = "セリフの追加";
  const std::string lines = "セリフ";
  if (!build_detail::has_table(add) || !build_detail::has_table(lines)) return;
  // A failure here is logged and the build goes on; rows replaced before it stay replaced.
  try {
    db::db_table& target = db::db_get(lines);
    const db::db_table& source = db::db_get(add);
    for (int i = 0; i < row_count(add); ++i) {
      std::string name = cell(add, i, "名義");
      if (name.empty()) continue;
      // The name picks the target row, so additions can replace lines but not add new ones. The
      // assignment below swaps the whole row: a column the added row lacks is gone afterwards, not
      // kept from the old line.
      int row = db::db_name_iti(lines, name, 0);
      if (row < 0) {
        d::b("セリフの追加：セリフにない名義「" + name + "」");
        continue;
      }
      if (const db::db_row* from = source.find(i)) target[row] = *from;
    }
  } catch (const std::exception& e) {
    d::b("DBセリフエラー " + std::string(e.what()), 1);
  }
}

// "language.ini" in the data folder holds the language flag; a missing file is written with "0".
void language() {
  const std::string file = "language.ini";
  if (file_cont::CHECK_FILE(file)) {
    if (auto text = file_cont::GET_TEXT_FILE(file)) {
      g::eigo_FLAG = str::str_int(*text);
      return;
    }
  }
  // Reached also when the file exists but gives no text; it is then overwritten with "0".
  g::eigo_FLAG = 0;
  file_cont::FILE_OUTPUT(file, "0");  // a failed write is logged; the flag stays 0
}

// Fills the map that sentou_syori_SET_yobidasi expands from, so it has to run before
// battle_actions. Of several rows with one name the first counts.
void action_sets() {
  const std::string table = "戦闘行動_セット";
  sentou_SET_dic = {};
  for (int i = 0; i < row_count(table); ++i) {
    std::string name = cell(table, i, "名義");
    if (name.empty() || sentou_SET_dic.contains(name)) continue;
    std::string text = cell(table, i, "内容");
    // The result is just a report: a script whose blocks do not pair up is logged and stored all
    // the same.
    if (syori_naiyou_hosei_str(text) == 1) d::b("｛｝エラー：" + table + "vs " + name, 1);
    sentou_SET_dic[name] = text;
  }
}

void battle_actions() {
  const std::string table = "戦闘行動";
  sentou_syori_dic = {};
  for (int i = 0; i < row_count(table); ++i) {
    std::string name = cell(table, i, "名義");
    if (name.empty() || sentou_syori_dic.contains(name)) continue;
    sentou_syori_data action;
    build_detail::hensu_list_add(action.uwagaki_hensu, cell(table, i, "上書きする変数"));
    build_detail::hensu_list_add(action.kihon_hensu, cell(table, i, "デフォルト変数"));
    // The script is normalised first and its set references are expanded second, so the block
    // check covers the action's own text and not what the sets bring in.
    std::string text = cell(table, i, "通常処理");
    if (syori_naiyou_hosei_str(text) == 1) d::b("｛｝エラー：" + table + "vs " + name, 1);
    action.main_syori = sentou_syori_SET_yobidasi(text);
    sentou_syori_dic[name] = std::move(action);
  }
}

// "グラフィック" loses its line breaks before its comments, so a "//" runs to the cell's end.
std::string graphic(std::string text) {
  str::kaigyou_kesi(text);
  str::komento_kesi(text);
  return text;
}

// Makes one record per row, keyed by row number, and turns the names of motions, expressions,
// voices and weapon animations into row numbers. The maps built from those tables use the same
// numbers as keys, so an ID leads straight to its entry; an unknown name leaves a negative ID.
void classes() {
  const std::string table = "クラス";
  class_db_data_dic = {};
  for (int i = 0; i < row_count(table); ++i) {
    class_db_data c;
    c.kihon_HP = str::str_int(cell(table, i, "基本HP"));
    c.main_sotai_name = graphic(cell(table, i, "グラフィック"));
    c.chara_stotai_list =
        str::hairetu(graphic(cell(table, i, "追加グラフィックリスト")), "＆", 0, 0);
    c.motion_id = db::db_name_iti("クラスモーション", cell(table, i, "モーション"), 0);
    c.hyouzyou_id = db::db_name_iti("クラスモーション_表情", cell(table, i, "モーション表情"), 0);
    c.voice_id = db::db_name_iti("クラスボイス", cell(table, i, "ボイス"), 0);
    c.buki_anime_id = db::db_name_iti("武器アニメ", cell(table, i, "武器アニメ"), 0);
    std::string size = cell(table, i, "グラフィックサイズ");
    // An empty cell keeps the 100 by 100 default. "120＿80" becomes "120_80", is split into "120"
    // and "80" and gives {120, 80}; v[0] and v[1] are read unchecked and rely on the 2 passed to
    // hairetu.
    if (!size.empty()) {
      str::tikan_true(size, "＿", "_");
      std::vector<std::string> v = str::hairetu(size, "_", 2, 0);
      c.gura_size = {str::str_flo(v[0]), str::str_flo(v[1])};
    }
    class_db_data_dic[i] = std::move(c);
  }
}

// Column -> the non-empty lines of its cell, comments removed; empty cells are left out.
dic<std::vector<std::string>> row_lines(const db::db_row& row) {
  dic<std::vector<std::string>> out;
  for (const auto& [column, text] : row) {
    // Emptiness is judged after the comments are gone, so a cell holding just a comment counts as
    // unwritten; in motion_table it then leaves the base lines in place.
    std::string clean = build_detail::no_comments(text);
    if (!clean.empty()) out[column] = build_detail::non_empty_lines(clean);
  }
  return out;
}

// Every row starts from the row "基本内容" and replaces what it writes itself.
void motion_table(const std::string& table, lines_table& out) {
  out = {};
  const db::db_table& rows = db::db_get(table);
  dic<std::vector<std::string>> base;
  int base_row = db::db_name_iti(table, "基本内容", 0);
  if (const db::db_row* row = rows.find(base_row)) base = row_lines(*row);
  for (int i = 0; i < row_count(table); ++i) {
    // Replacement goes by whole column, not by line: if the base row has columns X and Y and this
    // row writes Y, the result is the base's X and this row's Y.
    dic<std::vector<std::string>> lines = base;
    if (const db::db_row* row = rows.find(i)) {
      for (auto& [column, own] : row_lines(*row)) lines[column] = std::move(own);
    }
    out[i] = std::move(lines);
  }
}

void class_voices() {
  const std::string table = "クラスボイス";
  class_voice = {};
  const db::db_table& rows = db::db_get(table);
  for (int i = 0; i < row_count(table); ++i) {
    std::string folder = "asset/sound/voice/battele/" + cell(table, i, "基本フォルダ");
    if (!str::back(folder, "/")) folder += "/";
    dic<std::vector<std::string>> voices;
    if (const db::db_row* row = rows.find(i)) {
      for (const auto& [column, text] : *row) {
        if (text.empty()) continue;
        std::string list = text;
        str::kaigyou_kesi(list);
        // The half-width sign is changed first so that "&OR" turns into "＆OR" and is then caught
        // by the spellings below. For folder "a", "x&ORasset/y" ends as
        // "asset/sound/voice/battele/a/x" and "asset/y".
        str::tikan_true(list, "&", "＆");
        for (const char* variant : {"＆OR", "＆Or", "＆oR"}) str::tikan_true(list, variant, "＆or");
        str::front_zyogai(list, "＆or");
        std::vector<std::string> paths;
        for (const std::string& item : str::hairetu(list, "＆or", 0, 0)) {
          if (item.empty()) continue;
          paths.push_back(str::front(item, "asset/") ? item : folder + item);
        }
        voices[column] = std::move(paths);
      }
    }
    class_voice[i] = std::move(voices);
  }
}

// Unlike the motion tables there is no base row here; a row number without a row still gets an
// empty entry, so the keys run without gaps.
void weapon_animations() {
  const std::string table = "武器アニメ";
  buki_anime = {};
  const db::db_table& rows = db::db_get(table);
  for (int i = 0; i < row_count(table); ++i) {
    const db::db_row* row = rows.find(i);
    buki_anime[i] = row ? row_lines(*row) : dic<std::vector<std::string>>{};
  }
}

}  // namespace

void DB_syoki_data() {
  check_tables();
  d::b("DBデータの修正");
  line_additions();
  language();
  action_sets();
  battle_actions();
  classes();
  motion_table("クラスモーション", class_motion);
  motion_table("クラスモーション_表情", class_motion_hyouzyou);
  class_voices();
  weapon_animations();
  get_zokusei_db();
  // Cards come before folders and sizes: get_foloder_db takes dark counterparts from card_db_dic,
  // and card_and_icon_sizes takes picture paths from it.
  get_card_db();
  get_foloder_db();
  detail::card_and_icon_sizes();
}

}  // namespace grotto::DB_tuika
