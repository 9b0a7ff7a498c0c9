// The cutter `str::ristrkirinuki` and the containment tests of `str`.
#include <string_view>

#include "core/str.hpp"
#include "core/str_detail.hpp"
#include "platform/text/unicode.hpp"

namespace grotto::str {

namespace {

const std::string kMarker = "TIKAN";

// The shared answer when there is nothing to cut at: flag 1 gives an empty text, any other value
// the whole text.
std::string blank(const std::string& mozi, int blank_flag) {
  return blank_flag == 1 ? "" : mozi;
}

// Byte position of the first or (type 1) last occurrence by a plain search, or npos. The last
// occurrence may overlap an earlier one ("aa" in "aaa" is found at 1). The marker cut searches
// for "TIKAN", which cannot overlap itself, so there the last occurrence is also the last of the
// left-to-right replacements.
std::size_t occurrence(const std::string& text, const std::string& what, int type) {
  return type == 1 ? text.rfind(what) : text.find(what);
}

// The marker cut: occurrences of `kiri` become "TIKAN", the chosen marker is cut at, and the
// markers left in the kept part turn back into `kiri`.
std::string marker_cut(const std::string& mozi, const std::string& kiri, int blank_flag, int type,
                       bool after) {
  if (kiri.empty()) return blank(mozi, blank_flag);
  // Replacing from left to right fixes which occurrences count. With "aa" in "aaa" the marked text
  // is "TIKANa", so a type 1 cut leaves "a" behind it and nothing before it.
  std::string marked = detail::replace_plain(mozi, kiri, kMarker);
  std::size_t at = occurrence(marked, kMarker, type);
  if (at == std::string::npos) return blank(mozi, blank_flag);
  std::string kept = after ? marked.substr(at + kMarker.size()) : marked.substr(0, at);
  return detail::replace_plain(kept, kMarker, kiri);
}

// Cuts at the position found in the text itself, without a marker. Overlaps therefore count: the
// last "aa" in "aaa" is at 1, leaving "a" before it and nothing after, the opposite of marker_cut.
std::string direct_cut(const std::string& mozi, const std::string& kiri, int blank_flag, int type,
                       bool after) {
  if (kiri.empty()) return blank(mozi, blank_flag);
  std::size_t at = occurrence(mozi, kiri, type);
  if (at == std::string::npos) return blank(mozi, blank_flag);
  return after ? mozi.substr(at + kiri.size()) : mozi.substr(0, at);
}

}  // namespace

std::string ristrkirinuki::back(const std::string& mozi, const std::string& kiri, int blank_flag,
                                int type) const {
  return marker_cut(mozi, kiri, blank_flag, type, true);
}

std::string ristrkirinuki::front(const std::string& mozi, const std::string& kiri, int blank_flag,
                                 int type) const {
  return marker_cut(mozi, kiri, blank_flag, type, false);
}

std::string ristrkirinuki::back_true(const std::string& mozi, const std::string& kiri,
                                     int blank_flag, int type) const {
  return direct_cut(mozi, kiri, blank_flag, type, true);
}

std::string ristrkirinuki::front_true(const std::string& mozi, const std::string& kiri,
                                      int blank_flag, int type) const {
  return direct_cut(mozi, kiri, blank_flag, type, false);
}

// The flags 0 and 1 make a text without bunkatu_mozi go whole into front_str and leave back_str
// empty.
void ristrkirinuki::zengo_bunkatu(const std::string& main_str, const std::string& bunkatu_mozi,
                                  std::string& front_str, std::string& back_str,
                                  int baxk_type) const {
  // Both halves are finished before either output is written, so a caller may pass main_str itself
  // as one of the outputs.
  std::string f = front(main_str, bunkatu_mozi, 0, baxk_type);
  std::string b = back(main_str, bunkatu_mozi, 1, baxk_type);
  front_str = std::move(f);
  back_str = std::move(b);
}

// Returns the line around the chosen occurrence; type 1 picks the last one.
std::string ristrkirinuki::itigyou(const std::string& mozi, const std::string& kiri, int blank_flag,
                                   int type) const {
  if (kiri.empty()) return blank(mozi, blank_flag);
  std::size_t at = occurrence(mozi, kiri, type);
  if (at == std::string::npos) return blank(mozi, blank_flag);
  // begin stays on the line feed itself, so any line but the first comes back with that feed in
  // front: "c" in "a\nbc\nd" gives "\nbc".
  std::size_t begin = mozi.rfind('\n', at);
  if (begin == std::string::npos) begin = 0;
  std::size_t end = mozi.find('\n', at);
  if (end == std::string::npos) end = mozi.size();
  return mozi.substr(begin, end - begin);
}

// Returns the content of the first brace pair, with inner pairs kept: "a{b{c}d}e" gives "b{c}d".
// If the pair is not closed, the text runs to the end.
std::string ristrkirinuki::kakkonukidasi(const std::string& main_str) const {
  std::size_t open = main_str.find('{');
  std::string_view rest(main_str);
  if (open != std::string::npos) rest = rest.substr(open + 1);
  std::string out;
  // Depth starts at 1 because the opening brace is already passed. A text without "{" is read from
  // its start as if inside one, so "b}c" gives "b".
  int depth = 1;
  for (char c : rest) {  // braces are ASCII, so bytes serve
    if (c == '{') ++depth;
    if (c == '}') --depth;
    // Leaving before the append keeps the matching closing brace out of the result.
    if (depth == 0) break;
    out += c;
  }
  return out;
}

// An empty search text counts as contained, whereas front and back reject it.
bool check(const std::string& main_str, const std::string& check) {
  return main_str.find(check) != std::string::npos;
}

// Any zenhankaku other than 0 compares lower-cased copies of both texts.
bool check(const std::string& main_str, const std::string& check2, int zenhankaku) {
  if (zenhankaku == 0) return check(main_str, check2);
  return platform::to_lower(main_str).find(platform::to_lower(check2)) != std::string::npos;
}

bool check_Match(const std::string& chk_str, const std::string& check) {
  auto p = detail::pattern(check);
  // An invalid pattern counts as no match, after detail::pattern has written its error line.
  return p && p->find(chk_str);
}

bool front(const std::string& main, const std::string& srech_str) {
  // The loops that erase a prefix while it matches, such as trim_front, need an empty search text
  // to fail here, or they would not end.
  return !srech_str.empty() && main.starts_with(srech_str);
}

bool front(const std::string& main, const std::string& srech_str, int oomozi_komozi_ikoal) {
  if (oomozi_komozi_ikoal == 0) return front(main, srech_str);
  return front(platform::to_lower(main), platform::to_lower(srech_str));
}

bool back(const std::string& main, const std::string& srech_str) {
  // Rejecting an empty text here ends trim_en and trim_zengo in the same way.
  return !srech_str.empty() && main.ends_with(srech_str);
}

bool back(const std::string& main, const std::string& srech_str, int oomozi_komozi_ikoal) {
  if (oomozi_komozi_ikoal == 0) return back(main, srech_str);
  return back(platform::to_lower(main), platform::to_lower(srech_str));
}

// Counts matches of a pattern, not of plain text, so special characters in mozi have their pattern
// meaning. An invalid pattern gives 0.
int count(const std::string& text, const std::string& mozi) {
  auto p = detail::pattern(mozi);
  return p ? p->count(text) : 0;
}

}  // namespace grotto::str
