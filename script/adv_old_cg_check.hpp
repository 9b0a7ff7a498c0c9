#pragma once

// The marks of the illustration gallery's unlocks: an illustration with release name N is
// unlocked when the global entry "閲覧室フラグ" holds cg_check_flag_mae + N + cg_check_flag_mae.
// The scenario writes the marks and the gallery reads them.

#include <string>

namespace grotto::adv_old_cg_check {

inline const std::string cg_check_flag_mae = "＃閲覧CG";
inline const std::string cg_check_flag_usiro = "＃END閲覧CG";  // not part of a mark

}  // namespace grotto::adv_old_cg_check
