#pragma once

// The key map: platform key names to the game's logical keys, in three sets (set 1 adds the
// fast-forward keys, set 2 also the skip key), and the release map of the mouse buttons. Input
// waits copy these tables; they never change them.

#include <string>

#include "platform/runtime/ordered_map.hpp"

namespace grotto::key_get_groval {

using key_map = platform::OrderedMap<std::string, std::string>;

inline key_map key_type_string;           // set 0
inline key_map key_type_string2;          // set 1: set 0, "W" 超加速, "Q" 加速
inline key_map key_type_string3;          // set 2: set 1, "S" スキップ
inline key_map key_type_string_hanasita;  // mouse button released to result
// Input focus lock: empty when free; otherwise only waits whose own key equals it read input.
inline std::string move_key;

// Builds the maps (after the debug line "キー初期化"): set 0 is written into the existing set-0
// map, sets 1 and 2 are made afresh from it, the release map is "Mouse0" "", "Mouse1"
// "キャンセル", "Mouse2" "決定".
void key_set();

}  // namespace grotto::key_get_groval
