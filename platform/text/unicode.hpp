// Case mapping and collation over ICU, independent of the process locale: u_tolower per code
// point (to_lower) and the root collator (collate).
#pragma once

#include <string>
#include <string_view>

namespace grotto::platform {

// Every code point lower-cased on its own (ICU u_tolower): Latin, Greek, Cyrillic, full-width
// Latin and every other script with case. Ill-formed bytes are kept as they are.
std::string to_lower(std::string_view text);

// Culture-aware order of two texts under the root collation (never the process locale):
// negative, 0 or positive. "10" sorts before "9".
int collate(std::string_view a, std::string_view b);

}  // namespace grotto::platform
