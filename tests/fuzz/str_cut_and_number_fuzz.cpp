// The string cutters and number readers of `str` on fuzzed texts (any bytes, ill-formed UTF-8
// included) with the separators of the game's formats: nothing fails, nothing reads past the
// end (ASan), and the results keep the properties the formats rely on: a direct cut puts the
// text back together, a split joins back to its text, trims leave no target at the ends, and
// str_int is str_dou truncated and saturated, never undefined (UBSan).

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <string>
#include <vector>

#include "core/str.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

// Separators the callers pass: both plain texts and patterns without special characters.
const std::vector<std::string> separators = {"＿",       "＆", "＄", "％", "＃", "＠", "「", "」",
                                             "＊＊＊＊", "：", "\n", "_",  ",",  "#",  "@",  ":"};

// Reference model for str_int. Casting a NaN or an out-of-range double to int is undefined, so
// those cases are settled before the cast, which then only truncates toward zero: 3e9 gives
// INT_MAX, -2.7 gives -2.
int expected_int(double v) {
  // NaN is unequal even to itself. It would also fail both range tests below and reach the cast.
  if (v != v) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

// compare clamps its count to the text, so "a" against head "ab" is simply unequal. An empty head
// matches every text, which is why trims exempts an empty target.
bool starts(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0 && head.size() <= text.size();
}

bool ends(const std::string& text, const std::string& tail) {
  // The length test must come first: the unsigned subtraction would wrap for a longer tail, and
  // compare throws when its start lies past the end.
  return tail.size() <= text.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void cuts(const std::string& text, const std::string& kiri, int blank_flag, int type) {
  const str::ristrkirinuki& cut = str::kiridasi;
  std::string before = cut.front_true(text, kiri, blank_flag, type);
  std::string after = cut.back_true(text, kiri, blank_flag, type);
  if (!kiri.empty() && text.find(kiri) != std::string::npos) {
    // Both halves must cut at the same occurrence. For "a＿b＿c", a front of "a" with a back of "c"
    // would rebuild only "a＿c".
    fuzz::require(before + kiri + after == text, "front_true + kiri + back_true");
  } else {
    // An empty or absent kiri leaves nothing to cut at: blank_flag 1 yields an empty front, 0 the
    // whole text.
    fuzz::require(before == (blank_flag == 1 ? "" : text), "front_true without kiri");
  }
  (void)cut.front(text, kiri, blank_flag, type);
  (void)cut.back(text, kiri, blank_flag, type);
  std::string f, b;
  cut.zengo_bunkatu(text, kiri, f, b, type);
  (void)cut.itigyou(text, kiri, blank_flag, type);
  std::string braces = cut.kakkonukidasi(text);
  fuzz::require(braces.size() <= text.size(), "kakkonukidasi grows");
}

void splits(const std::string& text, const std::string& separator, int data_su) {
  std::vector<std::string> pieces = str::hairetu(text, separator, 0, 0);
  // Joining restores the text only if empty pieces are kept: "a,,b" must split into "a", "" and
  // "b", or the join gives "a,b".
  fuzz::require(str::hairetu_str(pieces, separator) == text, "split and join");
  fuzz::require(str::split_list(text, separator, 0) == pieces, "split_list");
  std::vector<std::string> padded = str::hairetu_strng_ka(text, separator, data_su, 1);
  fuzz::require(data_su <= 0 || static_cast<int>(padded.size()) >= data_su, "padding");
  (void)str::csv_trim(text, separator);
  (void)str::list_atamanuki(text);
  (void)str::tikan_titile_nukidasi(text);
  (void)str::data_get(text, separator);
  (void)str::DB_str_dic_get(text);
  (void)str::count(text, separator);
}

// Taken by value because one naka_nuki call receives the address of text; the steps after it work
// on whatever that call leaves there.
void trims(std::string text, const std::string& target, const std::string& other) {
  std::string front = str::trim_front(text, target);
  // Repeated targets must all go: removing one "a" from "aab" leaves "ab", which still starts with
  // the target.
  fuzz::require(target.empty() || !starts(front, target), "trim_front");
  std::string end = text;
  str::trim_en(end, target);
  fuzz::require(target.empty() || !ends(end, target), "trim_en");
  std::string both = text;
  str::trim_zengo(both, target);
  fuzz::require(target.empty() || (!starts(both, target) && !ends(both, target)), "trim_zengo");
  std::string head = str::atama_trm(text, target);
  fuzz::require(target.empty() || !starts(head, target), "atama_trm");
  (void)str::atama_trm(text, std::vector<std::string>{target, other});
  (void)str::main_trm(text, target);
  (void)str::naka_nuki(text, target, other, "", 0);
  (void)str::naka_nuki(&text, other, target, target, 1);
  platform::OrderedMap<std::string, std::string> names;
  names[target] = other;
  (void)str::hukusu_tikan(text, names, "＃", "＃");
  std::string comments = text;
  str::komento_kesi(comments);
  fuzz::require(comments.find("/*") == std::string::npos, "komento_kesi leaves a /*");
  std::string lines = text;
  str::kaigyou(lines);
  fuzz::require(lines.find('\r') == std::string::npos, "kaigyou leaves a CR");
  (void)str::file_name(text);
  (void)str::check_XY_maeoki(text);
}

void numbers(const std::string& text, int fallback) {
  double value = str::str_dou(text);
  fuzz::require(value == value, "str_dou gives NaN");
  fuzz::require(str::str_int(text) == expected_int(value), "str_int is str_dou truncated");
  // Every int fits a double exactly, so a fallback passes through expected_int unchanged.
  double defaulted = str::str_dou(text, static_cast<double>(fallback));
  fuzz::require(str::str_int(text, fallback) == expected_int(defaulted), "defaulted str_int");
  (void)str::str_flo(text);
  (void)str::str_flo(text, static_cast<float>(fallback));
  (void)str::mozi_data_get_all(text);
  (void)str::old_mozi_datas_get(text, "攻撃");
}

// One n supplies two lengths for the shortening calls by remainder and quotient: 200 gives 8 and 3
// with 64, or 72 and 1 with 128. A negative n stays negative in the remainder.
void widths(const std::string& text, int n) {
  fuzz::require(starts(text, str::sub_in_str(text, n)), "sub_in_str is a prefix");
  fuzz::require(ends(text, str::sub_in_str_back(text, n)), "sub_in_str_back is a suffix");
  fuzz::require(starts(text, str::GetByteSubstr(text, n)), "GetByteSubstr is a prefix");
  fuzz::require(ends(text, str::GetByteSubstr_back(text, n)), "GetByteSubstr_back is a suffix");
  (void)str::mozi_syouryaku(text, n % 64, (n / 64) % 64, "…");
  (void)str::mozi_nagasa_tikan(text, n % 128, n / 128);
  (void)str::mozi_nagasa(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup();
  // The order and ranges of the Consume calls define how input bytes map to arguments, so changing
  // them changes what a saved input tests. Once the data runs out, each range yields its minimum,
  // so n becomes -4.
  FuzzedDataProvider input(data, size);
  const std::string& separator =
      separators[input.ConsumeIntegralInRange<std::size_t>(0, separators.size() - 1)];
  const int blank_flag = input.ConsumeIntegralInRange(0, 1);
  const int type = input.ConsumeIntegralInRange(0, 1);
  const int n = input.ConsumeIntegralInRange(-4, 4096);
  // May be empty or hold any bytes, unlike the table's separators, so the cutters and trims also
  // meet an empty pattern.
  const std::string kiri = input.ConsumeRandomLengthString(16);
  // Must stay last, since it takes everything left.
  const std::string text = input.ConsumeRemainingBytesAsString();

  cuts(text, kiri, blank_flag, type);
  cuts(text, separator, blank_flag, type);
  // The remainder keeps the sign of n, so the requested piece count runs from -4 to 15; zero or
  // less demands no padding.
  splits(text, separator, n % 16);
  trims(text, kiri, separator);
  numbers(text, n);
  widths(text, n);
  return 0;
}
