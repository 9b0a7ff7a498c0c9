// Replacing, trimming and cleaning texts.
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/str_detail.hpp"
#include "platform/text/utf8.hpp"

namespace grotto::str {

namespace {

// A `trim` whose replacement re-creates its target would never end: it stops after this many
// passes, or once the text has grown this much beyond its first size.
constexpr int kTrimPasses = 100;
// Applies to the starting size; trim adds a fixed allowance so that short texts still have room to
// grow.
constexpr std::size_t kTrimGrowth = 16;

}  // namespace

// With an invalid pattern the text stays unchanged, and detail::pattern has already written the
// error line.
void tikan(std::string& text, const std::string& check, const std::string& tikango) {
  if (auto p = detail::pattern(check)) text = p->replace_all(text, tikango);
}

std::string tikan_re(const std::string& text, const std::string& check,
                     const std::string& tikango) {
  std::string out = text;
  tikan(out, check, tikango);
  return out;
}

void tikan_true(std::string& text, const std::string& check, const std::string& tikango) {
  if (!check.empty()) text = detail::replace_plain(text, check, tikango);
}

std::string tikan_true_re(const std::string& text, const std::string& check,
                          const std::string& tikango) {
  return detail::replace_plain(text, check, tikango);
}

// Replacements run one after another on the same text, in dictionary order, so a later key can
// match what an earlier one inserted: A to B followed by B to C turns "A" into "C".
std::string hukusu_tikan(const std::string& moto,
                         const platform::OrderedMap<std::string, std::string>& tikan_dic,
                         const std::string& mae, const std::string& usiro) {
  std::string out = moto;
  for (const auto& [key, value] : tikan_dic) tikan_true(out, mae + key + usiro, value);
  return out;
}

// Repeats the replacement until the target is gone: "aa" to "a" takes "aaaa" to "aa" and then to
// "a". The loop test reads target as plain text, while the replacement reads it as a pattern.
std::string trim(const std::string& now_str, const std::string& target,
                 const std::string& syuusei_ato) {
  if (target.empty()) return now_str;
  auto p = detail::pattern(target);
  if (!p) return now_str;
  std::string text = now_str;
  std::size_t limit = now_str.size() * kTrimGrowth + 4096;
  for (int pass = 0; check(text, target); ++pass) {
    std::string next = p->replace_all(text, syuusei_ato);
    // An unchanged text means that the pattern does not match its own spelling, as with "1+1",
    // which as a pattern needs "11". Without this test the remaining passes would do nothing.
    if (next == text || pass + 1 >= kTrimPasses || next.size() > limit) {
      d::b("trim: 置換しても「" + target + "」が残ります（「" + syuusei_ato + "」）", 1);
      return next;
    }
    text = std::move(next);
  }
  return text;
}

// An empty target ends the loop at once, because front reports no match for it; trim_en relies on
// back in the same way.
std::string trim_front(const std::string& now_str, const std::string& target) {
  std::string text = now_str;
  while (front(text, target)) text.erase(0, target.size());
  return text;
}

void trim_en(std::string& mozi, const std::string& kiri) {
  while (back(mozi, kiri)) mozi.erase(mozi.size() - kiri.size());
}

void trim_zengo(std::string& now_str, const std::string& target) {
  for (;;) {
    // The front is tried first in each round, which matters when matches overlap: "ababa" without
    // "aba" leaves "ba", not "ab".
    if (front(now_str, target)) {
      now_str.erase(0, target.size());
    } else if (back(now_str, target)) {
      now_str.erase(now_str.size() - target.size());
    } else {
      return;
    }
  }
}

std::string atama_trm(const std::string& moto, const std::string& kesu_atama) {
  return trim_front(moto, kesu_atama);
}

std::string atama_trm(const std::string& moto, const std::vector<std::string>& kesu_atama_list) {
  std::string text = moto;
  // Passes repeat until no prefix was cut, so the list order does not stop a later match: "bab"
  // with "a" and "b" ends up empty.
  for (bool cut = true; cut;) {
    cut = false;
    for (const std::string& prefix : kesu_atama_list) {
      if (front(text, prefix)) {
        text.erase(0, prefix.size());
        cut = true;
      }
    }
  }
  return text;
}

// Shrinks runs to a single copy throughout the text, then removes the copy at the front: "--a---b"
// with "-" becomes "-a-b" and then "a-b".
std::string main_trm(const std::string& moto, const std::string& kesu_atama) {
  // An empty text is always found and its replacement changes nothing, so the loop below would not
  // end.
  if (kesu_atama.empty()) return moto;
  std::string text = moto;
  std::string doubled = kesu_atama + kesu_atama;
  while (check(text, doubled)) text = detail::replace_plain(text, doubled, kesu_atama);
  return atama_trm(text, kesu_atama);
}

void front_zyogai(std::string& main, const std::string& srech_str) {
  if (front(main, srech_str)) main.erase(0, srech_str.size());
}

void kaigyou(std::string& text) {
  if (text.empty()) return;
  // A "\r" without a line feed is deleted, not turned into a break: "a\rb" becomes "ab".
  text = detail::replace_plain(detail::replace_plain(text, "\r\n", "\n"), "\r", "");
}

void kaigyou_kesi(std::string& text) {
  if (text.empty()) return;
  text = detail::replace_plain(detail::replace_plain(text, "\n", ""), "\r", "");
}

void ku_haku_kesi(std::string& text) {
  for (const char* blank : {"\t", " ", "　"}) text = detail::replace_plain(text, blank, "");
}

void komento_kesi(std::string& moto_str) {
  // This pass takes the line feed along with the comment; the next one catches a comment on a last
  // line that has no feed.
  tikan(moto_str, "//.*\n", "");
  tikan(moto_str, "//.*", "");
  for (std::size_t open = moto_str.find("/*"); open != std::string::npos;
       open = moto_str.find("/*")) {
    std::string before = detail::replace_plain(moto_str.substr(0, open), "*/", "");
    std::size_t close = moto_str.find("*/", open + 2);
    moto_str = before + (close == std::string::npos ? "" : moto_str.substr(close + 2));
  }
}

// Returns the text between the first mae and the next usiro, and replaces that span in *main. If
// usiro is not found, the rest of the text is returned.
std::string naka_nuki(std::string* main, const std::string& mae, const std::string& usiro,
                      const std::string& okikae, int mozinokosi_flag) {
  if (!check(*main, mae)) return "";
  std::string inner = kiridasi.back_true(*main, mae, 0, 0);
  if (check(inner, usiro)) inner = kiridasi.front_true(inner, usiro, 0, 0);
  std::string span = mae + inner + usiro;
  // Equal spans are all replaced: "x[a]y[a]" with "-" becomes "x-y-", and the result is "a", or
  // "[a]" with mozinokosi_flag 1.
  tikan_true(*main, span, okikae);
  return mozinokosi_flag == 1 ? span : inner;
}

std::string naka_nuki(const std::string& main, const std::string& mae, const std::string& usiro,
                      const std::string& okikae, int mozinokosi_flag) {
  // The replacement happens in a copy, so main stays as it is and okikae has no effect on the
  // result.
  std::string copy = main;
  return naka_nuki(&copy, mae, usiro, okikae, mozinokosi_flag);
}

std::string check_XY_maeoki(const std::string& chk_str) {
  std::string out = chk_str;
  for (const char* x : {"x", "ｘ", "Ｘ"}) out = detail::replace_plain(out, x, "X");
  for (const char* y : {"y", "ｙ", "Ｙ"}) out = detail::replace_plain(out, y, "Y");
  return out;
}

// Cuts after the last "/" and then after the last "\\". Flag 0 keeps a name without a separator
// whole, while a path that ends in one gives an empty name.
std::string file_name(const std::string& file_path) {
  std::string name = kiridasi.back_true(file_path, "/", 0, 1);
  return kiridasi.back_true(name, "\\", 0, 1);
}

std::string ume(const std::string& msg, const std::string& taisyu_msg,
                const std::string& ume_mozi) {
  // An empty pad has length 0 and would never bring have up to want, so a space takes its place.
  const std::string pad = ume_mozi.empty() ? " " : ume_mozi;
  std::size_t want = platform::utf8::length(taisyu_msg);
  std::size_t have = platform::utf8::length(msg);
  std::size_t step = platform::utf8::length(pad);
  std::string prefix;
  // Lengths count characters, not bytes. A longer pad is added whole and may overshoot: "7" filled
  // to 4 with "ab" gives "abab7".
  for (; have < want; have += step) prefix += pad;
  return prefix + msg;
}

}  // namespace grotto::str
