// Legacy code pages over iconv (CP932, EUC-JP, UTF-16LE/BE): Shift_JIS byte lengths for width
// limits, prefixes and suffixes by byte budget, decode with a replacement text for text files of
// unknown encoding, and encode.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grotto::platform {

enum class CodePage {
  utf8,       // 65001
  shift_jis,  // 932 (Microsoft's Shift_JIS, CP932)
  utf16le,    // 1200
  utf16be,    // 1201
  euc_jp,     // 51932
};

// Bytes the UTF-8 `text` takes in Shift_JIS; a character Shift_JIS cannot encode (and an
// ill-formed byte) counts one byte, as its "?" would.
std::size_t shift_jis_length(std::string_view text);

// The longest prefix (suffix) whose Shift_JIS form takes at most `bytes` bytes; a character
// that would be cut in two is left out. Characters come back as they were, never as "?".
std::string_view shift_jis_prefix(std::string_view text, long long bytes);
std::string_view shift_jis_suffix(std::string_view text, long long bytes);

// `bytes` in `page` as UTF-8; every sequence that does not decode becomes `replacement`.
// A UTF-8 input is checked the same way (a byte-order mark is kept as U+FEFF).
std::string decode(std::string_view bytes, CodePage page, std::string_view replacement);

// UTF-8 `text` in `page`; a character the page cannot encode becomes `replacement` (which must
// itself be encodable; "?" by default).
std::string encode(std::string_view text, CodePage page, std::string_view replacement = "?");

}  // namespace grotto::platform
