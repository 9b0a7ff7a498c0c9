#pragma once

// The animation maps of db, made by DB_tuika_temp::DB_syoki_data from the animation tables and
// read by the picture layer and the battle presentation.

#include <string>
#include <vector>

#include "data/cls_db.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::db {

inline platform::OrderedMap<std::string, cls_db::anime> DB_anime;          // "アニメ"
inline platform::OrderedMap<std::string, cls_db::anime_SET> DB_anime_SET;  // "アニメ_バトルセット"
inline platform::OrderedMap<std::string, cls_db::anime_SET>
    DB_motion_effct;  // "クラスモーション_エフェクト"
// Effect name -> the effects to pick from ("クラスモーション_エフェクト_分岐").
inline platform::OrderedMap<std::string, std::vector<std::string>> DB_motion_effct_BUNKI;

}  // namespace grotto::db
