#pragma once

// Helpers shared by the two builds; not part of their interface.

#include <string>
#include <vector>

#include "platform/runtime/ordered_map.hpp"

namespace grotto::build_detail {

bool has_table(const std::string& table);
// Throws std::runtime_error naming the table, or the first missing column.
void require(const std::string& table, const std::vector<std::string>& columns);
// Number of rows of a loaded table.
int row_count(const std::string& table);
// The cell through db::data (a missing row or column logs and gives "").
std::string cell(const std::string& table, int row, const std::string& column);

// Split at LF.
std::vector<std::string> lines(const std::string& text);
// Split at LF (CR-LF and lone CR counted as LF), without the empty lines.
std::vector<std::string> non_empty_lines(std::string text);
// Comments removed.
std::string no_comments(std::string text);
// Comments and line breaks removed.
std::string no_comments_or_breaks(std::string text);

// The leading number after the first occurrence of key; 0 when key does not occur or no number
// follows it.
float number_after(const std::string& text, const std::string& key);

// Variable list cells ("上書きする変数", "デフォルト変数"): "!" is "！"; items at "！！"; name
// before the first "！" as written, value after it (the whole item without "！") without comments,
// line breaks and blanks. A name given twice keeps the later value.
void hensu_list_add(platform::OrderedMap<std::string, std::string>& out, const std::string& cell);
// Special-effect cells ("特殊効果"): one «name＿number» a line (number 1 when missing or empty);
// the numbers of a name given again are added.
platform::OrderedMap<std::string, int> tokusyu_kouka_get(const std::string& cell);

}  // namespace grotto::build_detail

namespace grotto::DB_tuika::detail {

// Steps 12 and 13 of the battle database build: the card picture and attribute icon sizes,
// measured once.
void card_and_icon_sizes();

}  // namespace grotto::DB_tuika::detail
