/*
 * Turns one text into a CSV field by looking for characters that need quoting, then copying byte
 * by byte.
 */
#include "devtools/csv_field.hpp"

namespace grotto {

std::string csv_field(std::string_view text, bool always_quote) {
  if (!always_quote && text.find_first_of(",\"\r\n") == std::string_view::npos) {
    return std::string(text);
  }
  std::string out;
  // Room for the outer quotes; doubled ones may still make it grow.
  out.reserve(text.size() + 2);
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace grotto
