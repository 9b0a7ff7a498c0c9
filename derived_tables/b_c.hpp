#pragma once

// b_c::zokusei_ID_str, moved down from the battle rules because the battle database build reads
// card attributes with it; battle/ extends namespace b_c.

#include <string>

namespace grotto::b_c {

// The attribute number of an attribute letter (DB_tuika::zokusei_db_str); -1 and the debug line
// "ぞくせい文字 が存在していない：" + letter for an unknown one.
int zokusei_ID_str(const std::string& zokusei_str);

}  // namespace grotto::b_c
