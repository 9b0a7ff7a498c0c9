#pragma once

// Helpers shared by the chara_mo readers; not part of the chara_mo interface.

#include <optional>
#include <string>

namespace grotto::chara_mo::detail {

// The text after the first occurrence of key; nothing when key does not occur.
std::optional<std::string> after_key(const std::string& text, const std::string& key);

// The leading number of the text after the first occurrence of key (0 when that text does not
// begin with a number), or `absent` when key does not occur.
int int_after(const std::string& text, const std::string& key, int absent);
float flo_after(const std::string& text, const std::string& key, float absent);

// Cuts the first section «mae … usiro» out of body and returns its inner text; a missing end
// marker takes the section to the end of the body. Nothing (and the body unchanged) when mae
// does not occur.
std::optional<std::string> cut_section(std::string& body, const std::string& mae,
                                       const std::string& usiro);

}  // namespace grotto::chara_mo::detail
