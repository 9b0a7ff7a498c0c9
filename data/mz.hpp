#pragma once

// Display texts of the interface's fixed terms (menu entries, buttons): the row named by the term
// in the table "項目用名", column "表示名" or "説明", in the current language's column.

#include <string>

namespace grotto::mz {

inline const std::string db_name = "項目用名";

// The "表示名" cell of row `title`; "" (and the database's error lines) when it is missing.
std::string text(const std::string& title);
// "説明" when setumei_flag is 1, else "表示名".
std::string text(const std::string& title, int setumei_flag);
// The same from another table.
std::string text(const std::string& title, const std::string& DB_name, int setumei_flag);
// The message unchanged.
std::string tikan_text(const std::string& msg);

}  // namespace grotto::mz
