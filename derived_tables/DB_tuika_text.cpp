// The text operations of the battle database: script normalisation, set expansion, judgement
// lists, skill names and named value lists.
#include <algorithm>

#include "core/d.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::DB_tuika {

namespace {

// Expansions are bounded, so texts that refer to each other in a cycle stop.
constexpr int kMaxRounds = 10;

// Removes every trailing mark, not just the closing one the callers append, so marks that ended
// the original text go too.
void trim_back(std::string& text, const std::string& mark) {
  while (str::back(text, mark)) text.erase(text.size() - mark.size());
}

}  // namespace

// Normalises the script in place. The result is 1 when debugging is on, the compile hook is set
// and the first compiled entry is an error; otherwise it is 0, so 0 does not prove that the script
// compiles.
int syori_naiyou_hosei_str(std::string& DB_str) {
  str::komento_kesi(DB_str);
  str::kaigyou_kesi(DB_str);
  str::ku_haku_kesi(DB_str);
  str::tikan(DB_str, "＄if", "＄IF");
  // Every "else" becomes "ELSE", also inside longer words.
  str::tikan(DB_str, "else", "ELSE");
  str::tikan_true(DB_str, "}", "｝");
  str::tikan_true(DB_str, "{", "｛");
  str::tikan(DB_str, "＄for", "＄FOR");
  // Depends on the capitalising steps above: "＄if_" first becomes "＄IF_" and then "＄IF＿".
  str::tikan(DB_str, "＄IF_", "＄IF＿");
  str::tikan(DB_str, "＄FOR_", "＄FOR＿");
  if (d::debag_flag <= 0 || !hooks.syori_kouka_data_get) return 0;
  cls::battele_syori_NAIYOU compiled = hooks.syori_kouka_data_get(DB_str);
  return !compiled.syori_list.empty() && compiled.syori_list[0].GOTO_type == "エラー" ? 1 : 0;
}

std::string sentou_syori_SET_yobidasi(const std::string& syori_str) {
  const std::string ref = "＄セット＠";
  // The added "＄" closes a reference standing at the very end, so one search form fits all
  // positions. trim_back removes it after the loop.
  std::string text = syori_str + "＄";
  int changed = 0;
  for (int round = 0; round < kMaxRounds && str::check(text, ref); ++round) {
    std::string before = text;
    for (const std::string& piece : str::hairetu(text, ref, 0, 0)) {
      std::string name = str::kiridasi.front_true(piece, "＄");
      if (name.empty()) continue;
      // An unknown set name is left in the text as written. A set may contain further references,
      // which the next round expands: with A = "x＄セット＠B" and B = "y", "＄セット＠A" becomes "xy" after
      // two rounds.
      if (const std::string* set = sentou_SET_dic.find(name)) {
        str::tikan(text, ref + name + "＄", *set + "＄");
      }
    }
    // A round that changed nothing means the remaining references are unknown, so further rounds
    // would be useless.
    if (text == before) break;
    ++changed;
  }
  trim_back(text, "＄");
  if (changed >= kMaxRounds - 1 && d::debag_flag == 1) d::b("セット数多すぎ問題発生中", 1);
  return text;
}

// Works on its own copy of DB_DATA and returns it. set_nokori lists the entries to expand; the
// others are returned as they came.
platform::OrderedMap<int, std::string> set_str_tikan_GET(
    platform::OrderedMap<int, std::string> DB_DATA, const dic<int>& DB_INDex,
    const std::vector<int>& set_nokori) {
  const std::string ref = "＆セット＠";
  std::vector<int> nokori = set_nokori;
  int pass = 0;
  for (; pass < kMaxRounds && !nokori.empty(); ++pass) {
    std::vector<int> next;
    for (int no : nokori) {
      std::string text = DB_DATA[no] + "＆";
      // An entry without a reference leaves the list here, while an expanded one goes into the
      // next pass because its new text may hold references again.
      if (!str::check(text, ref)) continue;
      for (const std::string& piece : str::hairetu(text, ref, 0, 0)) {
        std::string name = str::kiridasi.front_true(piece, "＆");
        std::string value;
        if (const int* at = DB_INDex.find(name)) {
          if (const std::string* found = DB_DATA.find(*at)) value = *found;
        }
        // Unlike sentou_syori_SET_yobidasi, an unknown name is replaced by empty text, so its
        // reference disappears.
        str::tikan(text, ref + name + "＆", value + "＆");
      }
      trim_back(text, "＆");
      // Stored at once, so entries handled later in the same pass already pick up the expanded
      // text.
      DB_DATA[no] = text;
      next.push_back(no);
    }
    nokori = std::move(next);
  }
  if (!nokori.empty() && d::debag_flag == 1) d::b("セット数多すぎ問題発生中", 1);
  return DB_DATA;
}

void tikan_dic(std::string& main_str, const std::vector<std::string>& tikan_list,
               const dic<std::string>& tikan_dic) {
  // Replaces in list order, so a value containing the placeholder of a later name is expanded too.
  // Names missing from the dictionary keep their "＃name＃".
  for (const std::string& name : tikan_list) {
    if (const std::string* value = tikan_dic.find(name))
      str::tikan(main_str, "＃" + name + "＃", *value);
  }
}

void koudou_kouka_str_tikan(std::string& DB_str) {
  struct Pair {
    const char* from;
    const char* to;
  };
  // The order matters: "&amp;" must come before "&", or it would end as "＆amp;". The ELSE and IF
  // pairs look for full-width marks, so they follow the pairs that produce them.
  for (Pair p : {Pair{"&amp;", "＆"}, Pair{"&", "＆"}, Pair{":", "："}, Pair{"$", "＄"},
                 Pair{"#", "＃"}, Pair{"@", "＠"}, Pair{"%", "％"}, Pair{"{", "｛"},
                 Pair{"}", "｝"}, Pair{"｝ELSE｛", "｝else｛"}, Pair{"＆IF", "＆if"},
                 Pair{"＆If", "＆if"}, Pair{"＆iF", "＆if"}, Pair{" ", ""}, Pair{"　", ""}}) {
    str::tikan_true(DB_str, p.from, p.to);
  }
  str::komento_kesi(DB_str);
  str::kaigyou_kesi(DB_str);
  str::front_zyogai(DB_str, "＆");
}

std::vector<cls::handan_naiyou> get_DB_handan(const std::string& oomoto_str) {
  std::string text = oomoto_str;
  str::komento_kesi(text);
  str::kaigyou_kesi(text);
  str::tikan_true(text, "$", "＄");
  str::tikan_true(text, "&", "＆");
  str::tikan_true(text, ":", "：");
  std::vector<cls::handan_naiyou> out;
  // Each item splits at "＆" into its two fields: "＄a＆b＄c＆d" gives {a, b} and {c, d}. The empty
  // piece before a leading "＄" is skipped.
  for (const std::string& item : str::hairetu(text, "＄", 0, 0)) {
    if (item.empty()) continue;
    out.push_back({str::kiridasi.front_true(item, "＆"), str::kiridasi.back_true(item, "＆", 1)});
  }
  return out;
}

cls::icon_TITLEname get_skill_name(const cls::skill_DB_data* one_skill_data) {
  cls::icon_TITLEname out;
  // A null skill gives an empty name and help text.
  if (!one_skill_data) return out;
  const std::string table = "スキル";
  out.print_str = db::data(table, one_skill_data->skill_id, db::get_hyouzimei(table, "表示名"));
  std::vector<std::string> pieces = str::hairetu(out.print_str, "＃", 0, 0);
  std::string level = platform::number_text(one_skill_data->LV + one_skill_data->kasan);
  // After the split the odd pieces are those between two "＃", whatever they are called. With LV 3
  // and kasan 2, "斬撃＃LV＃" becomes "斬撃5". The help text gets no such replacement.
  for (std::size_t i = 1; i < pieces.size(); i += 2) {
    str::tikan_true(out.print_str, "＃" + pieces[i] + "＃", level);
  }
  out.help_str = db::data(table, one_skill_data->skill_id, db::get_hyouzimei(table, "説明"));
  return out;
}

cls::icon_TITLEname get_zyoutai_name() {
  return {};
}

dic<int> data_get_str(const std::string& one_main_str) {
  std::string text = str::trim_front(one_main_str, "＆");
  // For plain numbers the largest counts, while additions are summed apart and added at the end: a
  // at 3, a at 5 and an addition of 2 give 7.
  dic<int> value;
  dic<int> addition;
  for (const std::string& item : str::hairetu(text, "＆", 0, 0)) {
    if (item.empty()) continue;
    std::string name = str::kiridasi.front_true(item, "＠");
    if (name.empty()) continue;
    if (!str::check(item, "＠")) {
      // A bare name counts as 1 and does not lower a larger number already found.
      value[name] = value.contains(name) ? std::max(*value.find(name), 1) : 1;
      continue;
    }
    std::string number_text = str::kiridasi.back_true(item, "＠", 1);
    int number = str::str_int(number_text);
    if (str::check(number_text, "加算")) {
      // The final loop walks value, so a name that has additions alone needs an entry of 0 here to
      // appear in the result.
      if (!value.contains(name)) value[name] = 0;
      addition[name] += number;
    } else {
      value[name] = value.contains(name) ? std::max(*value.find(name), number) : number;
    }
  }
  dic<int> out;
  for (const auto& [name, v] : value) {
    const int* add = addition.find(name);
    out[name] = v + (add ? *add : 0);
  }
  return out;
}

std::vector<sentou_syori_data_naiyou> sentou_syori_titile_bunri(const std::string& /*syori_str*/) {
  return {};
}

}  // namespace grotto::DB_tuika
