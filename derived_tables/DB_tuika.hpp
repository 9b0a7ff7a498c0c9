#pragma once

// DB_tuika: the battle database, built from the loaded tables once per start-up chain before the
// derived picture tables: line additions, the language flag, action sets and battle actions with
// their effect scripts, classes with their motions, expressions, voices and weapon animations,
// attributes, cards and folders, and the measured card and icon sizes. Every map is made afresh
// by each build. Effect scripts stay text; the battle rules compile them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/cls.hpp"
#include "data/cls_db.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::DB_tuika {

template <class V>
using dic = platform::OrderedMap<std::string, V>;
using lines_table = platform::OrderedMap<int, dic<std::vector<std::string>>>;

// One battle action.
struct sentou_syori_data {
  std::string main_syori;          // the script after set expansion
  dic<std::string> uwagaki_hensu;  // variables that overwrite
  dic<std::string> kihon_hensu;    // default variables
};

// One class.
struct class_db_data {
  std::string main_sotai_name;  // main body graphic
  std::vector<std::string> chara_stotai_list;
  int kihon_HP = 0;
  int kin_setu_kougekiryoku = 0;
  int kan_setu_kougekiryoku = 0;
  int subayasa = 0;
  // Row numbers in the motion, expression, voice and weapon-animation tables; -1 unknown name,
  // -2 unknown table.
  int motion_id = 0;
  int hyouzyou_id = 0;
  int voice_id = 0;
  int buki_anime_id = 0;
  platform::Vec2 gura_size = {100, 100};
  int voice_sport_id = 0;
  platform::Color class_color = {0, 0, 0, 0};
  std::vector<std::string> TAisen_motion_NAME;
  std::vector<std::string> taisen_tuika_gura;
};

struct sentou_syori_data_naiyou {
  std::string titile;
  std::string sub_titile;
  std::string hozyo_data;
};

inline dic<std::string> sentou_SET_dic;  // action set name -> cleaned script
inline dic<sentou_syori_data> sentou_syori_dic;
inline platform::OrderedMap<int, class_db_data> class_db_data_dic;  // by row of "クラス"
inline lines_table class_motion;           // row of "クラスモーション" -> column -> lines
inline lines_table class_motion_hyouzyou;  // row of "クラスモーション_表情"
inline lines_table class_voice;            // row of "クラスボイス" -> column -> voice paths
inline lines_table buki_anime;             // row of "武器アニメ"
inline platform::OrderedMap<int, cls_db::zokusei_db> zokusei_db_dic;
inline dic<int> zokusei_db_str;                                     // attribute letter -> number
inline platform::OrderedMap<int, cls_db::card_db> card_db_dic;      // by row of "カード"
inline platform::OrderedMap<int, cls_db::forder_db> forder_db_dic;  // by row of "フォルダ"

// What the build needs of the battle rules, installed by app/ once they exist.
struct Hooks {
  // battele_syori::syori_kouka_data_get: compiles an effect script. Unset: a script is never
  // compiled and its check reports 0.
  std::function<cls::battele_syori_NAIYOU(const std::string&)> syori_kouka_data_get;
};
inline Hooks hooks;

// The build. Throws std::runtime_error naming the table (and column) when a required table or
// a column read here is missing; nothing has changed then.
void DB_syoki_data();
void get_zokusei_db();
void get_card_db();
void get_foloder_db();

// Normalises a script in place; in debug mode 1 when its "｛" "｝" blocks do not pair up.
int syori_naiyou_hosei_str(std::string& DB_str);
// Expands "＄セット＠name" references from sentou_SET_dic, at most ten rounds.
std::string sentou_syori_SET_yobidasi(const std::string& syori_str);
// Expands "＆セット＠name" references among texts held by number; at most ten passes.
platform::OrderedMap<int, std::string> set_str_tikan_GET(
    platform::OrderedMap<int, std::string> DB_DATA, const dic<int>& DB_INDex,
    const std::vector<int>& set_nokori);
// Every "＃name＃" of a listed name that tikan_dic holds becomes its value.
void tikan_dic(std::string& main_str, const std::vector<std::string>& tikan_list,
               const dic<std::string>& tikan_dic);
// Normalises an action-effect text (full-width separators, no blanks, comments or line breaks).
void koudou_kouka_str_tikan(std::string& DB_str);
// "＄"-separated judgements «title＆content».
std::vector<cls::handan_naiyou> get_DB_handan(const std::string& oomoto_str);
// The display name (placeholders "＃name＃" become LV + kasan) and help of a skill; an empty
// record for none.
cls::icon_TITLEname get_skill_name(const cls::skill_DB_data* one_skill_data);
cls::icon_TITLEname get_zyoutai_name();
// Sums a "＆"-separated list of «name＠value», «name＠value加算» and «name».
dic<int> data_get_str(const std::string& one_main_str);
std::vector<sentou_syori_data_naiyou> sentou_syori_titile_bunri(const std::string& syori_str);

}  // namespace grotto::DB_tuika
