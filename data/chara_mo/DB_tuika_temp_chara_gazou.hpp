#pragma once

// DB_tuika_temp::get_db_chara_gazou, the reader of one whole character sheet. It sits with the
// chara_mo readers it calls, below both the table build (derived_tables/) and the characters of
// picture/ that read sheets from files; the rest of DB_tuika_temp is in derived_tables/.

#include <memory>
#include <string>

#include "data/cls_db.hpp"

namespace grotto::DB_tuika_temp {

// Reads the sheet into one_cls_data (a new record when it is null) and returns it. A text that is
// empty once comments are removed returns one_cls_data as given, null included.
std::shared_ptr<cls_db::motion_chara> get_db_chara_gazou(
    const std::string& one_koumoku_data, std::shared_ptr<cls_db::motion_chara> one_cls_data);

}  // namespace grotto::DB_tuika_temp
