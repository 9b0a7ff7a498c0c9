// Splitting, joining and reading lists and entries out of texts.
#include <type_traits>

#include "core/str.hpp"
#include "core/str_detail.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::str {

namespace {

// A check that detail::pattern turns down leaves the text whole, as a single piece. The kuuhaku
// flag counts only together with a non-empty check.
std::vector<std::string> pieces(const std::string& text, const std::string& check, int kuuhaku) {
  auto p = detail::pattern(check);
  if (!p) return {text};
  return detail::split(text, *p, kuuhaku != 0 && !check.empty()).pieces;
}

std::vector<std::string> padded(std::vector<std::string> items, int data_su) {
  if (data_su > 0) hairetu_kasa_age(items, data_su);
  return items;
}

template <class T>
std::string join(const std::vector<T>& items, const std::string& kugiri_mozi) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += kugiri_mozi;
    // Chosen at compile time, so the number_text call need not compile for text items.
    if constexpr (std::is_same_v<T, std::string>) {
      out += items[i];
    } else {
      out += platform::number_text(items[i]);
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> hairetu_strng_ka(const std::string& text, const std::string& check,
                                          int data_su, int kuuhaku) {
  return padded(pieces(text, check, kuuhaku), data_su);
}

std::vector<std::string> hairetu(const std::string& text, const std::string& check, int data_su,
                                 int kuuhaku) {
  return padded(pieces(text, check, kuuhaku), data_su);
}

std::vector<std::string> split_list(const std::string& text, const std::string& check,
                                    int kuuhaku) {
  return pieces(text, check, kuuhaku);
}

// Only grows the list: {"a"} with 3 becomes {"a", "", ""}, while three items with 2 stay three.
// The sign test comes first because a negative count cast to size_t would be huge. The result is
// the caller's own list, not a copy.
std::vector<std::string>& hairetu_kasa_age(std::vector<std::string>& items, int hairetu_su) {
  if (hairetu_su > 0 && items.size() < static_cast<std::size_t>(hairetu_su)) {
    items.resize(static_cast<std::size_t>(hairetu_su));
  }
  return items;
}

std::string hairetu_str(const std::vector<std::string>& items, const std::string& kugiri_mozi) {
  return join(items, kugiri_mozi);
}

std::string hairetu_str(const std::vector<int>& items, const std::string& kugiri_mozi) {
  return join(items, kugiri_mozi);
}

std::string hairetu_str(const std::vector<float>& items, const std::string& kugiri_mozi) {
  return join(items, kugiri_mozi);
}

std::string csv_trim(const std::string& main, const std::string& csv_next) {
  if (csv_next.empty()) return main;
  auto p = detail::pattern(csv_next);
  if (!p) return main;
  // The matched separators are kept beside the pieces, so the rest is rebuilt with the texts that
  // stood there. The rebuild relies on there being one more piece than separators, so both lists
  // shrink together.
  detail::Split s = detail::split(main, *p, true);
  if (!s.separators.empty() && s.pieces.front().empty()) {
    s.pieces.erase(s.pieces.begin());
    s.separators.erase(s.separators.begin());
  }
  // Tested again because the front step may have used up the last separator: pieces "" and "" with
  // one separator are down to a single "" by now, and pieces[0] must remain.
  if (!s.separators.empty() && s.pieces.back().empty()) {
    s.pieces.pop_back();
    s.separators.pop_back();
  }
  std::string out = s.pieces[0];
  for (std::size_t i = 0; i < s.separators.size(); ++i) out += s.separators[i] + s.pieces[i + 1];
  return out;
}

std::vector<std::string> list_atamanuki(const std::string& data) {
  std::string rest = data;
  front_zyogai(rest, "＿");
  std::vector<std::string> heads;
  for (const std::string& piece : split_list(rest, "＿", 0)) {
    heads.push_back(kiridasi.front(piece, "_", 0, 0));
  }
  return heads;
}

std::vector<std::string> tikan_titile_nukidasi(const std::string& main_data) {
  std::vector<std::string> names;
  std::vector<std::string> parts = split_list(main_data, "＃", 0);
  // Odd positions lie between a pair of marks: "a＃x＃b＃y＃c＃x＃d" gives x and y, in order of first
  // appearance.
  for (std::size_t i = 1; i < parts.size(); i += 2) {
    bool seen = false;
    for (const std::string& n : names) seen = seen || n == parts[i];
    if (!seen) names.push_back(parts[i]);
  }
  return names;
}

std::string data_get(const std::string& text, const std::string& title) {
  std::string t = text;
  kaigyou(t);
  t = detail::replace_plain(t, "：", ":");
  // Puts each value on a line of its own. A colon that already ended its line now has two line
  // ends after it, so the folding loop has to come after this step.
  t = detail::replace_plain(t, ":", ":\n");
  while (check(t, "\n\n")) t = detail::replace_plain(t, "\n\n", "\n");
  std::string key = detail::replace_plain(title, "：", ":");
  if (!back(key, ":")) key += ":";
  // The line ends on both sides make the title match a whole line, so "HP" does not hit "MAXHP:".
  key = "\n" + key + "\n";
  std::size_t at = t.find(key);
  if (at == std::string::npos) return "";
  std::size_t begin = at + key.size();
  std::size_t end = t.find('\n', begin);
  return t.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

platform::OrderedMap<std::string, std::string> DB_str_dic_get(const std::string& DB_data_str) {
  platform::OrderedMap<std::string, std::string> out;
  std::vector<std::string> parts = split_list(DB_data_str, "％", 0);
  // Text before the first mark is no entry, hence the start at 1. "x％a：1％b％a：2" gives a = "1" and
  // b = "": the first of two equal keys wins.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // Padding to 2 keeps kv[1] valid for an entry without a value.
    std::vector<std::string> kv = hairetu(parts[i], "：", 2, 0);
    if (kv[0].empty() || out.contains(kv[0])) continue;
    out[kv[0]] = kv[1];
  }
  return out;
}

}  // namespace grotto::str
