#pragma once

// Display texts of the battle words: the row named by the word in the table "戦闘文字", column
// "表示名" or "説明", in the current language's column.

#include <string>

namespace grotto::mzb {

inline const std::string db_name = "戦闘文字";

// The "表示名" cell of row `title`; "" (and the database's error lines) when it is missing.
std::string text(const std::string& title);
// "説明" when setumei_flag is 1, else "表示名".
std::string text(const std::string& title, int setumei_flag);
// The message unchanged.
std::string tikan_text(const std::string& msg);

}  // namespace grotto::mzb
