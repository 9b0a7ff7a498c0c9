#pragma once

// The character and motion tables of DB_tuika_temp that the composite characters read. The build
// that fills them is in derived_tables/; get_db_chara_gazou is in data/chara_mo/.

#include <memory>
#include <string>

#include "data/cls_db.hpp"
#include "data/cls_temp.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::DB_tuika_temp {

// Body name -> body mode (only "通常" from the table) -> character-image definition.
inline platform::OrderedMap<
    std::string, platform::OrderedMap<std::string, std::shared_ptr<cls_db::motion_chara>>>
    motion_chara_list;
// Motion name -> motion.
inline platform::OrderedMap<std::string, cls_temp::motion_DB_data> motion_move_list;

}  // namespace grotto::DB_tuika_temp
