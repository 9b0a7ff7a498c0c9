/*
 * Reads and writes UTF-8 and addresses text by character index. Everything that reads rests on
 * sequence(), which accepts only well-formed sequences. Most callers treat an ill-formed byte as
 * one character of its own, so walks over any text move forward and end. replace_invalid() is the
 * exception and may take several bad bytes as one. Views returned here point into the caller's
 * text and copy nothing.
 */
#include "platform/text/utf8.hpp"

namespace grotto::platform::utf8 {

namespace {

bool continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Length and value of the well-formed sequence at `pos`, or 0 when the byte there is ill-formed.
std::size_t sequence(std::string_view text, std::size_t pos, char32_t* value) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t left = text.size() - pos;
  unsigned char c = s[pos];
  if (c < 0x80) {
    *value = c;
    return 1;
  }
  std::size_t n;
  char32_t cp;
  char32_t min;
  // C0 and C1 are left out because they could only begin overlong forms, and F5 and up because
  // they would exceed U+10FFFF.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, cp = c & 0x1F, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, cp = c & 0x0F, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, cp = c & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (left < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (!continuation(s[pos + i])) return 0;
    // Each continuation byte adds six bits: E3 81 82 goes from 3 to 0xC1 to 0x3042.
    cp = (cp << 6) | (s[pos + i] & 0x3F);
  }
  // Rejects overlong forms (E0 80 80 gives 0, below 0x800), values above the Unicode range and
  // surrogates. `value` is set only on success.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  *value = cp;
  return n;
}

}  // namespace

std::size_t char_size(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  char32_t cp;
  std::size_t n = sequence(text, pos, &cp);
  // At least 1 before the end of the text, which is what lets the loops that add this size finish.
  return n == 0 ? 1 : n;
}

char32_t decode(std::string_view text, std::size_t& pos) {
  // The end also returns 0, like a U+0000 in the text, but leaves `pos` where it was.
  if (pos >= text.size()) return 0;
  char32_t cp;
  std::size_t n = sequence(text, pos, &cp);
  if (n == 0) {
    ++pos;
    return kInvalid;
  }
  pos += n;
  return cp;
}

void append(std::string& out, char32_t cp) {
  // Surrogates and values out of range have no UTF-8 form; writing U+FFFD keeps the output
  // well-formed.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string encode(char32_t cp) {
  std::string out;
  append(out, cp);
  return out;
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += char_size(text, pos)) ++count;
  return count;
}

// Walks from the start, so the cost grows with `index`. An index past the end gives text.size(),
// which keeps the substr calls built on it from throwing.
std::size_t offset(std::string_view text, std::size_t index) {
  std::size_t pos = 0;
  for (; index > 0 && pos < text.size(); --index) pos += char_size(text, pos);
  return pos;
}

std::string_view substr(std::string_view text, std::size_t index, std::size_t count) {
  std::size_t begin = offset(text, index);
  std::string_view rest = text.substr(begin);
  if (count == std::string_view::npos) return rest;
  // The second offset is counted within `rest`, so it is relative to `begin`.
  return rest.substr(0, offset(rest, count));
}

std::string_view head(std::string_view text, std::size_t count) {
  return text.substr(0, offset(text, count));
}

std::string_view tail(std::string_view text, std::size_t count) {
  std::size_t total = length(text);
  // The test comes first because total - count is unsigned and would wrap.
  return count >= total ? text : substr(text, total - count);
}

std::string_view at(std::string_view text, std::size_t index) {
  std::size_t pos = offset(text, index);
  return text.substr(pos, char_size(text, pos));
}

bool valid(std::string_view text) {
  char32_t cp;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t n = sequence(text, pos, &cp);
    if (n == 0) return false;
    pos += n;
  }
  return true;
}

std::string replace_invalid(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  std::string out;
  out.reserve(text.size());
  char32_t cp;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t n = sequence(text, pos, &cp);
    if (n != 0) {
      out.append(text.substr(pos, n));
      pos += n;
      continue;
    }
    // The bytes after the lead that a well-formed sequence could still continue with.
    unsigned char c = s[pos];
    // Sequence() has failed, so this loop stops before a full sequence: E3 81 41 gives one U+FFFD
    // for the first two bytes and then "A".
    std::size_t want = c >= 0xC2 && c <= 0xDF   ? 1
                       : c >= 0xE0 && c <= 0xEF ? 2
                       : c >= 0xF0 && c <= 0xF4 ? 3
                                                : 0;
    std::size_t end = pos + 1;
    for (std::size_t i = 0; i < want && end < text.size(); ++i, ++end) {
      unsigned char lo = 0x80, hi = 0xBF;
      // Some leads narrow the first continuation byte, to exclude overlong forms, surrogates and
      // values above U+10FFFF. ED A0 80 therefore becomes three replacements, as A0 cannot follow
      // ED.
      if (i == 0 && c == 0xE0) lo = 0xA0;
      if (i == 0 && c == 0xED) hi = 0x9F;
      if (i == 0 && c == 0xF0) lo = 0x90;
      if (i == 0 && c == 0xF4) hi = 0x8F;
      if (s[end] < lo || s[end] > hi) break;
    }
    append(out, kInvalid);
    pos = end;
  }
  return out;
}

}  // namespace grotto::platform::utf8
