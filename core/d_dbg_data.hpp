#pragma once

// Developer-set debug variables, read from "Assets/Editor/デバッグ変数.txt" under the local data
// folder into d::yomi_data.

#include <string>

namespace grotto::d {

// Reads the debug-variables file (only when debag_flag is not 0 and not on Android). Blocks are
// separated by "＊＊＊＊＊"; a block "title：value" adds the pair unless the title is known.
void dbg_data_yomi();

// The debug variable of that title when debag_flag is not 0; an empty string (and a log line
// when the title is unknown) otherwise.
std::string txt_dbg_get(const std::string& titile);
std::string hen(const std::string& title);

}  // namespace grotto::d
