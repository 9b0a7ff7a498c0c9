#pragma once

// The marks of the illustration gallery's unlocks, as the scenario sees them: an illustration
// with release name N is unlocked when the global entry "閲覧室フラグ" holds cg_check_flag_mae +
// N + cg_check_flag_mae. The scenario writes the marks; the gallery of the adventure menus
// (adv_old_cg_check, derived from this) reads them.

#include <string>

namespace grotto {

struct adv_old_cg_check_kiso {
  inline static const std::string cg_check_flag_mae = "＃閲覧CG";
  inline static const std::string cg_check_flag_usiro = "＃END閲覧CG";  // not part of a mark
};

}  // namespace grotto
