// Arithmetic on number texts and the tagged value strings «#name@v1_v2#».
#include <algorithm>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/str_detail.hpp"
#include "core/sub.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::str {

namespace {

const std::string kPositionError = "データ位置エラー";

// v is the stored value and k the operand. With v = 50 and k = 200, code 4 gives 25 (v as a
// percentage of k) and code 5 gives 100 (k percent of v). Codes outside 1 to 5 overwrite v with k.
float combine(float v, float k, int keisan_flag) {
  switch (keisan_flag) {
    case 1:
      return v + k;
    case 2:
      return v * k;
    case 3:
      // A division by 0 gives 0, as codes 4 and 5 do; an infinity would not read back.
      return k == 0 ? 0.0f : v / k;
    case 4:
      return sub::par(v, k);
    case 5:
      return sub::par_tyokusetu(v, k);
    default:
      return k;
  }
}

// Bytes of the number written at the start of `text`: an optional "-" and the run of digits,
// "." and "," that `str_dou` reads, without trailing ","; 0 when no such run starts there.
std::size_t number_extent(std::string_view text) {
  std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  std::size_t end = text.find_first_not_of("0123456789.,", sign);
  if (end == std::string_view::npos) end = text.size();
  while (end > sign && text[end - 1] == ',') --end;
  // For "-1,200,x" the extent is 6: the comma before x stays in the text. A lone "-" counts as no
  // number and gives 0.
  return end > sign ? end : 0;
}

// Cuts the entry that opens with `marker` out of `text`, leaving "#", and returns its content.
// An entry without its closing "#" (as `mozi_data_keisan_2` writes them) runs to the end.
std::string cut_entry(std::string& text, const std::string& marker) {
  // The marker must occur in the text; the position is not tested here, so callers run check
  // first.
  std::size_t at = text.find(marker);
  std::string rest = text.substr(at + marker.size());
  if (!check(rest, mozi_data_keisan_kugiri)) {
    text = text.substr(0, at) + mozi_data_keisan_kugiri;
    return rest;
  }
  // Neighbouring entries share one "#". In "#a@1#b@2#" the mark that closes a also opens b, so one
  // has to stay behind or "#b@" would no longer be found.
  return naka_nuki(&text, marker, mozi_data_keisan_kugiri, mozi_data_keisan_kugiri, 0);
}

// The list has at least count values, padded with empty texts, but a longer entry keeps its extra
// ones.
std::vector<std::string> entry_values(const std::string& content, int count) {
  std::string values = kiridasi.back_true(content, mozi_data_keisan_titie, 0, 0);
  std::vector<std::string> list = split_list(values, mozi_data_keisan_mini_kugiri, 0);
  return hairetu_kasa_age(list, count);
}

// Works on the first place where title occurs and rewrites just the number behind it. Where title
// is missing, it is appended with kei_san itself, whatever the flag says.
std::string update_number_after(const std::string& data_str, const std::string& title,
                                float kei_san, int keisan_flag) {
  std::size_t at = data_str.find(title);
  if (at == std::string::npos) {
    return data_str + title + platform::number_text(kei_san);
  }
  std::size_t begin = at + title.size();
  std::string after = data_str.substr(begin);
  float v = str_flo(after);
  // Limits the replacement to the number: in "10;x" the extent is 2 and ";x" survives. With no
  // number there the extent is 0, and the result is inserted before the following text.
  std::size_t extent = number_extent(after);
  return data_str.substr(0, begin) + platform::number_text(combine(v, kei_san, keisan_flag)) +
         after.substr(extent);
}

}  // namespace

std::string keisan(const std::string& str_data, float kei_san, int keisan_flag) {
  return platform::number_text(combine(str_flo(str_data), kei_san, keisan_flag));
}

// Caps the value at su_ti. The text is read as an int, so the result is a whole number; kagen does
// the same for a lower bound.
std::string zyougen(const std::string& str_data, int su_ti) {
  return platform::number_text(std::min(str_int(str_data), su_ti));
}

std::string kagen(const std::string& str_data, int su_ti) {
  return platform::number_text(std::max(str_int(str_data), su_ti));
}

namespace {

// Splits the text, hands the item at iti to the callback and stores what it returns. A position
// outside the items is logged and the text comes back unchanged.
template <class Replace>
std::string replace_item(const std::string& main, int iti, const std::string& kugiri,
                         Replace&& replace) {
  std::vector<std::string> items = split_list(main, kugiri, 0);
  // A negative position lies outside the items just as one past the end does.
  if (iti < 0 || static_cast<std::size_t>(iti) >= items.size()) {
    d::b(kPositionError, -1);
    return main;
  }
  std::string& item = items[static_cast<std::size_t>(iti)];
  item = replace(item);
  return hairetu_str(items, "＿");
}

}  // namespace

std::string hairetu_str_keisan(const std::string& main, int iti, const std::string& mozi,
                               const std::string& kugiri) {
  return replace_item(main, iti, kugiri, [&](const std::string&) { return mozi; });
}

std::string hairetu_str_keisan(const std::string& main, int iti, float mozi,
                               const std::string& kugiri, int keisan_flag) {
  return replace_item(main, iti, kugiri,
                      [&](const std::string& item) { return keisan(item, mozi, keisan_flag); });
}

// Sets both forms together: title is the full marker "#name@" used for searching and writing,
// title_true the bare name.
void mozi_data_keisan_ans::set_titile(const std::string& name) {
  title = mozi_data_keisan_kugiri + name + mozi_data_keisan_titie;
  title_true = name;
}

// Takes the entry out of *data_str, so a second call for the same title finds nothing unless the
// entry occurs twice or is set again. For a missing entry the text stays as it is and the record
// holds hairetu_Count empty values.
mozi_data_keisan_ans mozi_data_get(std::string* data_str, const std::string& title,
                                   int hairetu_Count) {
  mozi_data_keisan_ans record;
  record.set_titile(title);
  if (!check(*data_str, record.title)) {
    // A negative count is raised to 0 before the cast, which would otherwise ask for an enormous
    // list.
    record.data_list.assign(static_cast<std::size_t>(std::max(hairetu_Count, 0)), "");
    return record;
  }
  record.data_list = entry_values(cut_entry(*data_str, record.title), hairetu_Count);
  return record;
}

// Works on a copy, so here the caller's text keeps the entry.
mozi_data_keisan_ans mozi_data_get(const std::string& data_str, const std::string& title,
                                   int hairetu_Count) {
  std::string copy = data_str;
  return mozi_data_get(&copy, title, hairetu_Count);
}

// Replaces an entry by cutting the old one and appending the new one, so an updated entry moves to
// the end. A record without a title changes nothing.
std::string mozi_data_set(std::string* data_str, const mozi_data_keisan_ans& record) {
  if (record.title.empty()) return *data_str;
  if (check(*data_str, record.title)) cut_entry(*data_str, record.title);
  // Setting a to 5_6 in "#a@1#b@2#" first leaves "#b@2#" and then builds "#b@2##a@5_6#"; folding
  // the double mark gives "#b@2#a@5_6#", where neighbours share one "#" again.
  std::string text = *data_str + record.title +
                     hairetu_str(record.data_list, mozi_data_keisan_mini_kugiri) +
                     mozi_data_keisan_kugiri;
  *data_str = detail::replace_plain(text, "##", "#");
  return *data_str;
}

std::string mozi_data_set(const std::string& data_str, const mozi_data_keisan_ans& record) {
  std::string copy = data_str;
  return mozi_data_set(&copy, record);
}

platform::OrderedMap<std::string, mozi_data_keisan_ans> mozi_data_get_all(
    const std::string& data_str) {
  platform::OrderedMap<std::string, mozi_data_keisan_ans> out;
  for (const std::string& piece : split_list(data_str, mozi_data_keisan_kugiri, 0)) {
    std::string name = kiridasi.front_true(piece, mozi_data_keisan_titie, 0, 0);
    // Skips pieces without a name, such as the empty text outside the outer marks. For a repeated
    // name the later record overwrites the earlier.
    if (name.empty()) continue;
    mozi_data_keisan_ans record;
    record.set_titile(name);
    record.data_list = split_list(kiridasi.back_true(piece, mozi_data_keisan_titie, 0, 0),
                                  mozi_data_keisan_mini_kugiri, 0);
    out[name] = std::move(record);
  }
  return out;
}

void mozi_data_set_all(std::string& data_str, const std::vector<mozi_data_keisan_ans>& records) {
  for (const mozi_data_keisan_ans& record : records) mozi_data_set(&data_str, record);
}

void mozi_data_set_all(std::string& data_str,
                       const platform::OrderedMap<std::string, mozi_data_keisan_ans>& records) {
  // The map key plays no part in writing: the record's own title decides which entry is replaced.
  for (const auto& [name, record] : records) mozi_data_set(&data_str, record);
}

// Changes one value of an entry and writes the entry last, without a closing "#". It can stay open
// because an open entry runs to the end of the text and the "#" of the next appended marker closes
// it.
std::string mozi_data_keisan_2(const std::string& data_str, const std::string& title, int iti,
                               float kei_san, int keisan_flag) {
  if (iti < 0) {
    d::b(kPositionError, -1);
    return data_str;
  }
  std::string marker = mozi_data_keisan_kugiri + title + mozi_data_keisan_titie;
  if (!check(data_str, marker)) {
    // A new entry gets zeros before the wanted position: iti 2 with 7 gives "#title@0_0_7". The
    // flag is not used here.
    std::string zeros;
    for (int i = 0; i < iti; ++i) zeros += "0_";
    return data_str + marker + zeros + platform::number_text(kei_san);
  }
  std::string text = data_str;
  std::string content = cut_entry(text, marker);
  d::b(content);
  // Asking for iti + 1 values makes items[iti] exist even when the entry was shorter.
  std::vector<std::string> items = entry_values(content, iti + 1);
  std::string& item = items[static_cast<std::size_t>(iti)];
  item = keisan(item, kei_san, keisan_flag);
  return text + marker + hairetu_str(items, mozi_data_keisan_mini_kugiri);
}

// The title is searched for bare, without markers, so it also matches inside a longer name;
// old_mozi_datas wraps it in its marks first.
std::string mozi_data_keisan_one(const std::string& data_str, const std::string& title,
                                 float kei_san, int keisan_flag) {
  return update_number_after(data_str, title, kei_san, keisan_flag);
}

std::string old_mozi_datas(const std::string& data_str, const std::string& title, float kei_san,
                           int keisan_flag) {
  return update_number_after(data_str, mozi_datas_kugiri_strt + title + mozi_datas_kugiri, kei_san,
                             keisan_flag);
}

float old_mozi_datas_get(const std::string& data_str, const std::string& title) {
  std::string marker = mozi_datas_kugiri_strt + title + mozi_datas_kugiri;
  std::size_t at = data_str.find(marker);
  // A missing entry reads as 0, the same as a stored 0.
  if (at == std::string::npos) return 0;
  return str_flo(data_str.substr(at + marker.size()));
}

}  // namespace grotto::str
