#pragma once

// The lower part of the composite-character module chara_mo: the readers of character sheets
// (part-picture entries and animation sets) and of motion texts, the part key, and the body tables
// the database build fills. They sit below both the table builder (derived_tables/) and the
// characters of picture/, which extend namespace chara_mo with the drawing side.
//
// Layer: data/chara_mo/ (grotto_data_chara_mo), the home of chara_mo. Its other pieces:
// picture/chara_mo_chara.hpp (the characters and their parts), picture/chara_mo_motions.hpp (the
// motions), data/chara_mo/DB_tuika_temp_chara_gazou.hpp (the character-image reader).
//
// Nothing here throws on bad text: an item that is not a spec gives no part, a bad animation set
// gives no entry, and the debug lines go through d::b.

#include <optional>
#include <string>
#include <vector>

#include "data/cls_temp.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::chara_mo {

// Body tables, keyed by the row name of the body tables. Filled by DB_tuika_temp::DB_syoki_data;
// a soft reset never empties them, so a rebuild only adds names not present yet.
// Coordinate set: part name -> [x, y, flag]; (x, y) is the part's pivot from the centre of the
// body image, y up; flag 1 when the part is marked "B".
inline platform::OrderedMap<std::string, platform::OrderedMap<std::string, std::vector<double>>>
    sotai_zahyou;
// Layer set: part name -> layer number.
inline platform::OrderedMap<std::string, platform::OrderedMap<std::string, int>> parts_layer_dic;
// Width and height of the body image, and the offset of the whole body.
inline platform::OrderedMap<std::string, platform::Vec2> sotai_gazou_size;
inline platform::OrderedMap<std::string, platform::Vec2> sotai_zurasi_zahyou;
// Parent-child set: links in creation order, parents before children.
inline platform::OrderedMap<std::string, std::vector<cls_temp::DB_motion_oya_ko_cls>>
    sotai_parts_oya_ko;

// The part key: the part name, or name + "_" + number when the number is not 0.
std::string parts_name_NO(const std::string& parts_name, int parts_no);

// One part-picture entry, «name＠P<n>L<n>color<n>A<cols>,<rows>_<x>,<y>＃path», or a reference
// «DIC<set name>» (type 1). Nothing for a text with an empty path.
std::optional<cls_temp::chara_parts_data> parts_gazou_yomikomi_data_get(const std::string& spec);

// One animation set, «part＠P<n>内容：command：speedA x,y_x,yS<t>_…＆…». itizi_type 0 stores the
// patterns in the base table, other values in the temporary one. Nothing for a text without "＠"
// or with an empty part name.
std::optional<cls_temp::motion_DB_data_one_anime> anime_set_torikomi_data(
    const std::string& file_data, int itizi_type);

// One motion text: pages at "＄＃", their markers, sections, pattern commands, part moves and
// times.
cls_temp::motion_DB_data str_on_motin(const std::string& db_str);

}  // namespace grotto::chara_mo
