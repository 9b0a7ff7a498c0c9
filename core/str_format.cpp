// Numbers and times as text, full-width and half-width forms, forbidden characters and the
// comparison phrases.
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/str_detail.hpp"
#include "core/sub.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"
#include "platform/text/utf8.hpp"

namespace grotto::str {

namespace utf8 = platform::utf8;

std::string konma(int value) {
  return platform::grouped_text(static_cast<long long>(value));
}

std::string konma(float value) {
  return platform::grouped_text(value, 3);
}

std::string kingaku(int maney) {
  return platform::grouped_text(static_cast<long long>(maney));
}

std::string syousu_yuukou_keta(float suti, int yuukouketasuu) {
  return platform::fixed_text(suti, yuukouketasuu);
}

std::string time(const std::string& settei) {
  return platform::format_time(settei, platform::runtime().clock.now());
}

std::string time_save() {
  return time("yyyy_MM_dd_HH_mm_ss_fff");
}

// The keys stand in the order of the fields in the time_save format, so piece i belongs to key i;
// フレーム receives the last field, written there as fff.
platform::OrderedMap<std::string, std::string> time_save_STR(const std::string& date_str) {
  static const char* const kKeys[] = {"年", "月", "日", "時", "分", "秒", "フレーム"};
  std::vector<std::string> parts = hairetu(date_str, "_", 7, 0);
  platform::OrderedMap<std::string, std::string> out;
  for (int i = 0; i < 7; ++i) out[kKeys[i]] = parts[static_cast<std::size_t>(i)];
  return out;
}

// 3725 seconds give 1 hour, 2 minutes and 5 seconds, printed as "01:02:05". Hours are not wrapped,
// and since ume only pads, 100 hours print with three digits.
std::string time_play_print(float play_time) {
  int hours = detail::saturate(play_time / 3600);
  int minutes = detail::saturate(sub::mod(play_time / 60, 60.0f));
  int seconds = detail::saturate(sub::mod(play_time, 60.0f));
  auto two = [](int v) { return ume(platform::number_text(v), "99", "0"); };
  return two(hours) + ":" + two(minutes) + ":" + two(seconds);
}

namespace {

// Moves ASCII digits and letters to the full-width block (or back) by U+FF10 - U+0030.
std::string shift_width(const std::string& s, bool to_full) {
  constexpr char32_t kDistance = 0xFF10 - 0x30;
  std::string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) {
    std::size_t before = pos;
    char32_t c = utf8::decode(s, pos);
    // Going back, Ａ (U+FF21) becomes U+0041. For characters below kDistance the unsigned
    // subtraction wraps round, so base means nothing there and the character must not move.
    char32_t base = to_full ? c : c - kDistance;
    bool moves = (base >= '0' && base <= '9') || (base >= 'a' && base <= 'z') ||
                 (base >= 'A' && base <= 'Z');
    if (!to_full && c < kDistance) moves = false;
    if (moves) {
      utf8::append(out, to_full ? c + kDistance : base);
    } else {
      // Copying the source bytes leaves characters outside the three ranges, such as kana or ！,
      // exactly as they were.
      out.append(s, before, pos - before);
    }
  }
  return out;
}

std::string remove_each(const std::string& text, std::initializer_list<const char*> chars) {
  std::string out = text;
  for (const char* c : chars) out = detail::replace_plain(out, c, "");
  return out;
}

}  // namespace

std::string han(const std::string& s) {
  return shift_width(s, false);
}

std::string zen(const std::string& s) {
  return shift_width(s, true);
}

// file_flag 1 takes precedence and ignores kaigyo_OK_flag. Its list removes blanks and line breaks
// but keeps "@", "^", "~" and "|"; the ordinary list does the reverse with blanks and those signs.
std::string err_mozi(const std::string& main, int kaigyo_OK_flag, int file_flag) {
  if (file_flag == 1) {
    return remove_each(main, {"\n", "\r", "\t", "、", "。", "\\", "$", "＄", "#", "＃", "％", "%",
                              "＆", "&", "￥", "；", ";", " ", "　"});
  }
  std::string text = main;
  // Only line breaks depend on the flag, because the list below removes tabs in either case.
  if (kaigyo_OK_flag == 0) text = remove_each(text, {"\n", "\r", "\t"});
  return remove_each(text, {"\t", "、", "。", "\\", "$",  "＄", "#", "＃", "＠", "@",
                            "％", "%",  "＆", "&",  "￥", "；", ";", "^",  "~",  "|"});
}

// Compares main with MAX, or with a percentage of MAX when the phrase has one. "50%以上" with MAX
// 200 gives the bound 50 * 200 * 0.01 = 100 and leaves the phrase "以上", so 120 passes.
bool Hantei(float main, float MAX, const std::string& hantei_str) {
  // Both percent signs become the full-width one, so that one search and one cut handle either
  // form.
  std::string phrase = detail::replace_plain(hantei_str, "%", "％");
  float bound = MAX;
  if (check(phrase, "％")) {
    float percent = str_flo(kiridasi.front_true(phrase, "％", 0, 0));
    phrase = kiridasi.back_true(phrase, "％", 0, 0);
    bound = percent * MAX * 0.01f;
  }
  if (phrase == "以上") return main >= bound;
  if (phrase == "以下") {
    if (main <= bound) {
      d::b("さぽーとちぇえええくいかいか");
      return true;
    }
    return false;
  }
  // This is exact float equality, so a bound worked out from a percentage must come to the very
  // same value.
  if (phrase == "同じ" || phrase == "同値") return main == bound;
  if (phrase == "未満") return main < bound;
  if (phrase == "超過") return main > bound;
  // The phrase must match a known word completely; anything else, even with one extra blank,
  // counts as not fulfilled.
  return false;
}

bool Hantei(float main, float MAX, const std::string& par_st, const std::string& hantei_str) {
  return Hantei(main, MAX, par_st + hantei_str);
}

}  // namespace grotto::str
