#pragma once

// Private to the text-field files: code points to and from UTF-8.

#include <string>
#include <string_view>

namespace grotto::platform::text_field_detail {

std::u32string decode_all(std::string_view utf8);
// Characters [from, to) as UTF-8.
std::string encode_all(const std::u32string& chars, std::size_t from, std::size_t to);

}  // namespace grotto::platform::text_field_detail
