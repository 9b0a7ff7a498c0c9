/*
 * Finds markers in sheet and motion texts for the chara_mo readers; cut_section also removes what
 * it reads, so later searches of the same body no longer meet that section.
 */
#include "data/chara_mo/chara_mo_detail.hpp"

#include "core/str.hpp"

namespace grotto::chara_mo::detail {

std::optional<std::string> after_key(const std::string& text, const std::string& key) {
  std::size_t at = text.find(key);
  // find would match an empty key at position 0 and return the whole text, so an empty key counts
  // as absent.
  if (key.empty() || at == std::string::npos) return std::nullopt;
  return text.substr(at + key.size());
}

int int_after(const std::string& text, const std::string& key, int absent) {
  auto rest = after_key(text, key);
  return rest ? str::str_int(*rest, 0) : absent;
}

float flo_after(const std::string& text, const std::string& key, float absent) {
  auto rest = after_key(text, key);
  return rest ? str::str_flo(*rest, 0.0f) : absent;
}

std::optional<std::string> cut_section(std::string& body, const std::string& mae,
                                       const std::string& usiro) {
  std::size_t open = body.find(mae);
  if (open == std::string::npos) return std::nullopt;
  std::size_t inner = open + mae.size();
  std::size_t close = body.find(usiro, inner);
  std::string text;
  if (close == std::string::npos) {
    text = body.substr(inner);
    body.erase(open);
  } else {
    text = body.substr(inner, close - inner);
    // With markers "[" and "]", "a[b]c" has open 1 and close 3: three bytes go, "ac" stays and "b"
    // is returned.
    body.erase(open, close + usiro.size() - open);
  }
  return text;
}

}  // namespace grotto::chara_mo::detail
