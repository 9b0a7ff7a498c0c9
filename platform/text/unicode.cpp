/*
 * Lower-cases and compares UTF-8 text with ICU. to_lower() works one code point at a time and
 * needs no setup, while collate() uses a root collator that is opened on its first call, kept for
 * the life of the process and replaced by plain byte order if it cannot be used.
 */
#include "platform/text/unicode.hpp"

#include <unicode/uchar.h>
#include <unicode/ucol.h>

#include "platform/text/utf8.hpp"

namespace grotto::platform {

std::string to_lower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t before = pos;
    char32_t cp = utf8::decode(text, pos);
    if (cp == utf8::kInvalid && pos - before == 1) {
      out += text[before];
    } else {
      // The mapping is one code point to one, but its byte length may change: "ẞ" takes three
      // bytes and "ß" two, so offsets into `text` do not carry over.
      utf8::append(out, static_cast<char32_t>(u_tolower(static_cast<UChar32>(cp))));
    }
  }
  return out;
}

namespace {

// The root collator, opened once; null when ICU has no data (then texts compare by bytes).
UCollator* root_collator() {
  // A failed open is remembered as null too and is not tried again.
  static UCollator* collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* c = ucol_open("", &status);
    if (U_FAILURE(status)) {
      if (c) ucol_close(c);
      return static_cast<UCollator*>(nullptr);
    }
    return c;
  }();
  return collator;
}

}  // namespace

int collate(std::string_view a, std::string_view b) {
  if (UCollator* c = root_collator()) {
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = ucol_strcollUTF8(c, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                          static_cast<int32_t>(b.size()), &status);
    if (U_SUCCESS(status)) return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
  }
  int r = a.compare(b);
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

}  // namespace grotto::platform
