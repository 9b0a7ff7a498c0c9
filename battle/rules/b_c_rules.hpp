#pragma once

// The battle calculator b_c, the rules side: stateless operations that turn battle database
// records into battle values. Its home header derived_tables/b_c.hpp holds zokusei_ID_str (the
// battle database build needs it); this header adds the rest of the namespace:
//
//   b_c_folder.cpp   attributes, battle folders, the distance type, the constants
//   b_c_iryoku.cpp   power and damage with their named modifiers
//   b_c_skill.cpp    skill levels and the script variable dictionaries
//
// Every record read here is the battle database built at start-up (DB_tuika); nothing here
// changes it. Bad names and ids write one debug line and give the empty answer, except where a
// comment says the call raises.

#include <optional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "data/cls.hpp"
#include "derived_tables/b_c.hpp"
#include "platform/render/math.hpp"

namespace grotto::b_c {

//---------------------------------------------------------------------------------------------
// [SECTION] Constants
//---------------------------------------------------------------------------------------------

inline const std::string BGM_name = "戦闘BGM";             // the battle music's sound channel
inline const platform::Vec2 sub_hyouki_zahyou = {40, 80};  // where the sub-captions stand
inline const float noku_back_idou_x = 10.0f;               // one horizontal knock-back step
namespace dic_name {
inline const std::string chara_mozi = "キャラ文字";  // prefix of texts shown at a character
}

//---------------------------------------------------------------------------------------------
// [SECTION] Attributes, folders and distance
//---------------------------------------------------------------------------------------------

// The letter of an attribute id; "" and "ぞくせいID が存在していない：{id}" for an unknown id.
std::string zokusei_STR_id(int zokusei_id);
// 3 when aite_zokusei is the tokkou_ID of the own attribute, else 0. The relation is one-way.
// Throws db::db_error when the own attribute is not in the attribute table.
int zokusei_kekka(int zibun_zokusei, int aite_zokusei);
// A new battle folder from folder record db_id: slot i is line i of its card_list. None and
// "DBが存在しないフォルダIDだよ：{id}" for an unknown id. Every call returns an independent folder.
std::optional<cls::battele::chara::foloder_data> folder_data_make(int db_id);
// 1 (far) when the two distance values add up to 40 or more, else 0 (near).
int kyori_type(const cls::battele::chara& main_chara_data,
               const cls::battele::chara& aite_chara_data);

//---------------------------------------------------------------------------------------------
// [SECTION] Power and damage
//---------------------------------------------------------------------------------------------

// One power or damage value with the modifiers that made it.
struct iryoku_keisan_kekka {
  // One named modifier.
  struct henkou_type {
    int type = -1;  // row of the name in "威力補正説明"; -1 no such row, -2 no such table
    int hosei = 0;  // the amount added

    henkou_type() = default;
    // Names the modifier: type is the row of hosei_name in "威力補正説明".
    henkou_type(const std::string& hosei_name, int hosei_su);
  };

  int iryoku = 0;                            // the final value
  int kihon_iryoku = 0;                      // the card's own value
  platform::Color print_col = {0, 0, 0, 1};  // shift of the drawn number, 0-255 units
  int iryoku_hosei = 0;                      // the sum of the modifiers
  std::vector<henkou_type> henkou_list;      // in the order applied
};

// The table that names the modifiers.
inline const std::string hosei_setumei_db = "威力補正説明";

// The power of card_id played by main_chara_data (may be null) in step step_i (-1 outside a
// step) against aite_chara_data (may be null). Throws db::db_error for an unknown card id.
iryoku_keisan_kekka iryoku_keisan(int card_id, const cls::battele::chara* main_chara_data,
                                  int step_i, const cls::battele::chara* aite_chara_data);
// The damage of the same card; never below 0. Throws db::db_error for an unknown card id.
iryoku_keisan_kekka DaMEGI_keisan(int card_id, const cls::battele::chara* main_chara_data,
                                  int step_i, const cls::battele::chara* aite_chara_data);
// The power modifiers into kekka, and kekka.iryoku_hosei their sum.
void hosei_syutoku(iryoku_keisan_kekka& kekka, const cls::battele::chara* main_chara_data,
                   int step_iti, const cls::battele::chara* aite_chara_data);

//---------------------------------------------------------------------------------------------
// [SECTION] Skills and script variable dictionaries
//---------------------------------------------------------------------------------------------

struct skill_kekka_data {
  bool attayo = false;  // the skill table holds the name (at any level, 0 included)
  int LV = 0;
};

// Rebuilds the skill table: each skill's level summed over the folders carried. Throws
// db::db_error for a folder id that is not in the folder table.
void skill_KEISAn(cls::battele::chara& main_chara_data);
skill_kekka_data skill_LV_GET(const cls::battele::chara& chara_data,
                              const std::string& skill_meigi);
// Adds every name of ADD_hensu_dic that MAIN_hensu_dic lacks; replaces present ones only when
// uwagaki_flag is 1.
void hensu_dic_setting(sub::str_dic& MAIN_hensu_dic, const sub::str_dic& ADD_hensu_dic,
                       int uwagaki_flag);
// The same three entries for every combatant: "攻撃", "攻撃A", "ダメージ計算".
sub::str_dic chara_data_hensu_DIC(const cls::battele::chara* main_chara_data);

}  // namespace grotto::b_c
