// Widths of texts in half-width units and Shift_JIS bytes, and shortening to a width.
#include <vector>

#include "core/str.hpp"
#include "core/str_detail.hpp"
#include "platform/text/code_page.hpp"
#include "platform/text/utf8.hpp"

namespace grotto::str {

namespace utf8 = platform::utf8;

namespace {

// Whatever hankaku rejects counts as 2. That includes the ASCII space, since its ranges begin at
// "!".
int width_of(std::string_view ch) {
  std::size_t pos = 0;
  return detail::hankaku(utf8::decode(ch, pos)) ? 1 : 2;
}

}  // namespace

int mozi_nagasa(const std::string& main_str) {
  int width = 0;
  for (std::string_view ch : utf8::chars(main_str)) width += width_of(ch);
  return width;
}

int mozi_nagasa_JIS(const std::string& mozi) {
  return mozi_nagasa(mozi);
}

// Starts from the byte count and replaces the bytes of wide characters by two for every three:
// "aあ" has 4 bytes, 3 of them wide, giving 4 + 2 - 3 = 3.
int mozi_nagasa_UTF8(const std::string& mozi) {
  int a = static_cast<int>(mozi.size());
  int b = 0;
  for (std::string_view ch : utf8::chars(mozi)) {
    if (width_of(ch) == 2) b += static_cast<int>(ch.size());
  }
  return a + (b / 3) * 2 - b;
}

// One half-width character anywhere is enough for 1; an empty text gives 2. The cutting functions
// below pass one character at a time.
int mozi_nagasa_one(const std::string& main_str) {
  for (std::string_view ch : utf8::chars(main_str)) {
    if (width_of(ch) == 1) return 1;
  }
  return 2;
}

std::string mozi_nagasa_tikan(const std::string& mozi, int saidai_su, int genkai_su) {
  // A negative genkai_su allows 2 units of slack: with saidai_su 10 a text of width 12 stays whole
  // and one of 13 is shortened. The "..." is added on top of the kept head.
  int limit = genkai_su < 0 ? saidai_su + 2 : genkai_su;
  if (mozi_nagasa(mozi) <= limit) return mozi;
  std::size_t keep = saidai_su > 0 ? static_cast<std::size_t>(saidai_su) : 0;
  return std::string(utf8::head(mozi, keep)) + "...";
}

std::string sub_in_str(const std::string& main_str, int kiridasi_su) {
  int width = 0;
  for (auto it = utf8::chars(main_str).begin(), end = utf8::chars(main_str).end(); it != end;
       ++it) {
    width += mozi_nagasa_one(std::string(*it));
    // Cuts before the first character that would pass the limit, so no character is split: "aあい"
    // with limit 4 gives "aあ".
    if (width > kiridasi_su) return main_str.substr(0, it.position());
  }
  return main_str;
}

std::string sub_in_str_back(const std::string& main_str, int kiridasi_su) {
  std::vector<std::size_t> starts;
  for (auto it = utf8::chars(main_str).begin(), end = utf8::chars(main_str).end(); it != end;
       ++it) {
    starts.push_back(it.position());
  }
  int width = 0;
  // Starting at the end means that the result is empty when even the last character is too wide.
  // "aあい" with limit 3 gives "い".
  std::size_t cut = main_str.size();
  for (std::size_t i = starts.size(); i-- > 0;) {
    std::size_t stop = i + 1 < starts.size() ? starts[i + 1] : main_str.size();
    width += mozi_nagasa_one(main_str.substr(starts[i], stop - starts[i]));
    if (width > kiridasi_su) break;
    cut = starts[i];
  }
  return main_str.substr(cut);
}

std::string mozi_syouryaku(const std::string& main_str, int mae_nagasa, int usiro_nagasa,
                           const std::string& syouryaku_mozi) {
  // Both lengths count full-width characters, hence the doubling, done in long long so that it
  // cannot overflow. With 2, 1 and "..." the sum is 4 + 2 + 3 = 9, and a text no wider than 9 is
  // returned whole.
  long long kept = 2LL * mae_nagasa + 2LL * usiro_nagasa + mozi_nagasa(syouryaku_mozi);
  if (kept >= mozi_nagasa(main_str)) return main_str;
  std::string head = mae_nagasa > 0 ? sub_in_str(main_str, detail::saturate(2.0 * mae_nagasa)) : "";
  std::string tail =
      usiro_nagasa > 0 ? sub_in_str_back(main_str, detail::saturate(2.0 * usiro_nagasa)) : "";
  return head + syouryaku_mozi + tail;
}

std::string GetByteSubstr(const std::string& text, int byteCount) {
  return std::string(platform::shift_jis_prefix(text, byteCount));
}

std::string GetByteSubstr_back(const std::string& text, int byteCount) {
  return std::string(platform::shift_jis_suffix(text, byteCount));
}

int get_mozi_codenomber(const std::string& mozi) {
  int sum = 0;
  // The cast keeps bytes above 127 positive where char is signed. The sum ignores order: "ab" and
  // "ba" both give 195.
  for (char c : mozi) sum += static_cast<unsigned char>(c);
  return sum;
}

}  // namespace grotto::str
