/*
 * Converts text between UTF-8 and other code pages through iconv, and measures UTF-8 text by the
 * bytes it takes in Shift_JIS. Decoding and encoding share one loop: Converter::run goes as far as
 * it can, then the caller adds a replacement, steps over the bad input and runs again. The length,
 * prefix and suffix functions walk the text and convert each character on its own. The descriptors
 * sit in function-local tables shared by all calls, so only one thread may use them.
 */
#include "platform/text/code_page.hpp"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "platform/text/utf8.hpp"

namespace grotto::platform {

namespace {

// Size of the unit a decoder skips over when it cannot decode the bytes at hand.
std::size_t unit_size(CodePage page) {
  return page == CodePage::utf16le || page == CodePage::utf16be ? 2 : 1;
}

// One conversion descriptor per direction, opened on first use and kept (one thread).
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much of `in` as possible into `out`; returns false at the first sequence that
  // cannot be converted (EILSEQ, or EINVAL for a sequence cut at the end), with `in` and
  // `left` pointing at it.
  bool run(const char*& in, std::size_t& left, std::string& out) {
    // A failed run returns before the flush below, so the shared descriptor is first put back into
    // its initial state.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buffer[4096];
    while (left > 0) {
      char* dst = buffer;
      std::size_t room = sizeof buffer;
      std::size_t r = iconv(cd_, const_cast<char**>(&in), &left, &dst, &room);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (r != static_cast<std::size_t>(-1)) continue;
      // A full buffer is no failure: its bytes are already in `out` and iconv has moved `in` and
      // `left` on, so the next round resumes there.
      if (errno == E2BIG) continue;
      return false;
    }
    // Flush any shift state.
    char* dst = buffer;
    std::size_t room = sizeof buffer;
    iconv(cd_, nullptr, nullptr, &dst, &room);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    return true;
  }

 private:
  iconv_t cd_;
};

Converter& to_utf8(CodePage page) {
  // Indexed by the enum's value, so the rows must follow the order of CodePage, here and in
  // from_utf8. The first call opens the whole table.
  static Converter converters[] = {
      {"UTF-8", "UTF-8"},    {"UTF-8", "CP932"},  {"UTF-8", "UTF-16LE"},
      {"UTF-8", "UTF-16BE"}, {"UTF-8", "EUC-JP"},
  };
  return converters[static_cast<int>(page)];
}

Converter& from_utf8(CodePage page) {
  static Converter converters[] = {
      {"UTF-8", "UTF-8"},    {"CP932", "UTF-8"},  {"UTF-16LE", "UTF-8"},
      {"UTF-16BE", "UTF-8"}, {"EUC-JP", "UTF-8"},
  };
  return converters[static_cast<int>(page)];
}

// Shift_JIS bytes of one character (its UTF-8 bytes); 1 when it cannot be encoded.
std::size_t shift_jis_char(std::string_view ch) {
  if (ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 0x80) return 1;
  Converter& c = from_utf8(CodePage::shift_jis);
  if (!c.ok()) return 1;
  const char* in = ch.data();
  std::size_t left = ch.size();
  std::string out;
  if (!c.run(in, left, out) || out.empty()) return 1;
  return out.size();
}

}  // namespace

std::size_t shift_jis_length(std::string_view text) {
  std::size_t total = 0;
  for (std::string_view ch : utf8::chars(text)) total += shift_jis_char(ch);
  return total;
}

std::string_view shift_jis_prefix(std::string_view text, long long bytes) {
  long long used = 0;
  for (auto it = utf8::chars(text).begin(), end = utf8::chars(text).end(); it != end; ++it) {
    used += static_cast<long long>(shift_jis_char(*it));
    // position() is where the overrunning character starts, so the cut falls before it: "aあb" with
    // 2 bytes counts 1, then 3, and gives "a".
    if (used > bytes) return text.substr(0, it.position());
  }
  return text;
}

std::string_view shift_jis_suffix(std::string_view text, long long bytes) {
  std::vector<std::size_t> starts;
  for (auto it = utf8::chars(text).begin(), end = utf8::chars(text).end(); it != end; ++it) {
    starts.push_back(it.position());
  }
  long long used = 0;
  // The suffix starts empty and grows by whole characters from the end, so a budget of 0 leaves it
  // empty.
  std::size_t cut = text.size();
  for (std::size_t i = starts.size(); i-- > 0;) {
    std::size_t stop = i + 1 < starts.size() ? starts[i + 1] : text.size();
    used += static_cast<long long>(shift_jis_char(text.substr(starts[i], stop - starts[i])));
    if (used > bytes) break;
    cut = starts[i];
  }
  return text.substr(cut);
}

std::string decode(std::string_view bytes, CodePage page, std::string_view replacement) {
  std::string out;
  if (page == CodePage::utf8) {
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
      std::size_t before = pos;
      char32_t cp = utf8::decode(bytes, pos);
      // An ill-formed byte moves `pos` by exactly one; a longer sequence that decodes to kInvalid
      // is a real character and is copied.
      if (cp == utf8::kInvalid && pos - before == 1) {
        out += replacement;
      } else {
        out.append(bytes.substr(before, pos - before));
      }
    }
    return out;
  }
  Converter& c = to_utf8(page);
  // Without a converter the whole input collapses into one replacement.
  if (!c.ok()) return std::string(replacement);
  const char* in = bytes.data();
  std::size_t left = bytes.size();
  std::size_t unit = unit_size(page);
  while (!c.run(in, left, out)) {
    out += replacement;
    // UTF-16 skips two bytes to stay aligned, or one if a lone byte ends the input. Other pages
    // skip one, so a good byte after a bad lead byte still decodes.
    std::size_t skip = left < unit ? left : unit;
    in += skip;
    left -= skip;
  }
  return out;
}

std::string encode(std::string_view text, CodePage page, std::string_view replacement) {
  if (page == CodePage::utf8) return std::string(text);
  Converter& c = from_utf8(page);
  std::string out;
  if (!c.ok()) return out;
  std::string fallback;
  {
    // The replacement is converted once, up front, because `out` holds bytes of the target page,
    // not UTF-8.
    const char* in = replacement.data();
    std::size_t left = replacement.size();
    c.run(in, left, fallback);
  }
  const char* in = text.data();
  std::size_t left = text.size();
  while (!c.run(in, left, out)) {
    out += fallback;
    std::size_t skip = utf8::char_size(std::string_view(in, left), 0);
    in += skip;
    left -= skip;
  }
  return out;
}

}  // namespace grotto::platform
