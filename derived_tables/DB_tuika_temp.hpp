#pragma once

// DB_tuika_temp: the derived picture and motion tables, built once per start-up chain after the
// battle database: camera masks, standing pictures, composite characters, motions, body
// coordinates and parts, animations, battle animation sets, class motion effects and their
// branches, and the code table of the character exchange. The maps the pictures read are
// declared below picture/ (data/DB_tuika_temp_lists.hpp, the animation maps in data/db.hpp, the
// body tables in data/chara_mo/); get_db_chara_gazou is in data/chara_mo/.
//
// Layer: derived_tables/ (grotto_derived_tables), the home of DB_tuika_temp: the build measures
// pictures. Its other pieces: data/DB_tuika_temp_lists.hpp,
// data/chara_mo/DB_tuika_temp_chara_gazou.hpp.

#include <string>

#include "data/DB_tuika_temp_lists.hpp"
#include "data/chara_mo/DB_tuika_temp_chara_gazou.hpp"
#include "data/cls_db.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::DB_tuika_temp {

// Standing pictures by row name of "ADV立ち絵".
inline platform::OrderedMap<std::string, cls_db::tatie_db> tatie_db_list;
// The code table of the character-exchange payload: index -> text, text -> index, entries.
inline platform::OrderedMap<int, std::string> nigoro_dic_int_STR;
inline platform::OrderedMap<std::string, int> nigoro_dic_STR_int;
inline int nigoro_roop_su = 0;
// "" when the code table carries every byte as two of its characters (at least 16 entries, each
// one character, all different), else what is wrong with it.
std::string code_table_problem();

// Builds every table above. Throws std::runtime_error naming the table (and column) when a
// required table or a column read here is missing; nothing has changed then.
void DB_syoki_data();

}  // namespace grotto::DB_tuika_temp
