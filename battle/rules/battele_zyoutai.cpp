/*
 * Sums a combatant's list of status grants into one level per status name, and carries that list
 * through turn end, removal, text and display. The list is the source and the totals are a cache
 * built from it. Appending a grant or removing one by index changes only the list, so
 * zyoutai_keisan has to run before GET_zyoutai_LV shows the change, while turn end and kanpa
 * recompute on their own. The text form can be read back into a list and totalled without a
 * combatant, and the display lines are built from such totals.
 */
#include "battle/rules/battele_zyoutai.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/d.hpp"
#include "core/str.hpp"
#include "data/db.hpp"

namespace grotto::battele_zyoutai {

namespace {

// A cell of status row `id` read as an int ("" for a row the table lacks reads 0).
int row_int(int id, const std::string& column) {
  return str::str_int(db::data(zyoutai_db, id, column));
}

}  // namespace

void zyoutai_huyo_syori(cls::battele::chara& main_chara_data,
                        const cls::zyoutai_data& one_zyoutai_data) {
  main_chara_data.itizi_status.zyoutai_list.push_back(cls::zyoutai_data(&one_zyoutai_data));
}

void zyoutai_keisan(cls::battele::chara& main_chara_data) {
  main_chara_data.itizi_status.zyoutai_LV_dic =
      zyoutai_keisan(main_chara_data.itizi_status.zyoutai_list);
}

cls::dic<int> zyoutai_keisan(const std::vector<cls::zyoutai_data>& zyoutai_list) {
  cls::dic<int> total;
  for (const cls::zyoutai_data& entry : zyoutai_list) {
    // Totals are keyed by the row's name, not its id, so rows that share a name add into one
    // level.
    int& level = total[db::data(zyoutai_db, entry.ID, db::meigi)];
    // Levels read from damaged text saturate at the int range rather than overflow.
    level = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{level} + entry.LV,
                                                      std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    // The limits after every addition, so the order of the grants counts.
    const int max = row_int(entry.ID, "最大レベル");
    // A highest level below 1 means no cap. With a cap of 3, grants of +5 then -1 give 3 then 2,
    // while -1 then +5 give -1 then 3.
    if (max >= 1 && level > max) level = max;
    const int min = row_int(entry.ID, "最低レベル");
    // A lowest level of 0, which is also what an empty cell reads as, sets no floor, so such a
    // total can stay negative.
    if (min != 0 && level < min) level = min;
  }
  cls::dic<int> kept;
  for (const auto& [name, level] : total) {
    // Dropping zeros makes a status whose grants cancel out look absent, so GET_zyoutai_LV answers
    // null_lv for it.
    if (level != 0) kept[name] = level;
  }
  return kept;
}

int GET_zyoutai_LV(const cls::battele::chara& main_chara_data, const std::string& zyoutai_DB_name,
                   int null_lv) {
  const int* level = main_chara_data.itizi_status.zyoutai_LV_dic.find(zyoutai_DB_name);
  return level ? *level : null_lv;
}

void trun_end_zyoutai_syouhi(cls::battele::chara& main_chara_data) {
  std::vector<cls::zyoutai_data>& list = main_chara_data.itizi_status.zyoutai_list;
  // Walking backwards keeps the indices still to be visited valid after an erase. An entry with 2
  // turns drops to 1 here and goes at the next turn end.
  for (std::size_t i = list.size(); i-- > 0;) {
    // An entry with 1 turn or fewer left goes (tested before the count is lowered, so even the
    // lowest count never wraps around).
    if (list[i].TRUN <= 1) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      list[i].TRUN -= 1;
    }
  }
  zyoutai_keisan(main_chara_data);
}

void zyoutai_del_RemoveAt(cls::battele::chara& main_chara_data, int del_iti) {
  std::vector<cls::zyoutai_data>& list = main_chara_data.itizi_status.zyoutai_list;
  if (del_iti < 0 || static_cast<std::size_t>(del_iti) >= list.size()) {
    d::b("状態異常の削除位置がない：" + std::to_string(del_iti));
    return;
  }
  list.erase(list.begin() + del_iti);
}

void kanpa(cls::battele::chara& main_chara_data, int kanpa_flag, int kanpa_su, int flag_LV) {
  std::vector<cls::zyoutai_data>& list = main_chara_data.itizi_status.zyoutai_list;
  std::vector<std::size_t> chosen;
  // Entries are taken in list order, oldest grant first. A kanpa_su of 0 stops before the first
  // entry, and a negative one sets no limit.
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A count of 0 or more is a limit on the entries removed.
    if (kanpa_su >= 0 && chosen.size() >= static_cast<std::size_t>(kanpa_su)) break;
    const cls::zyoutai_data& entry = list[i];
    int aku = row_int(entry.ID, "悪性フラグ");
    const int protection = row_int(entry.ID, "フラグLV");
    const int min = row_int(entry.ID, "最低レベル");
    if (protection > flag_LV) continue;
    // A lowered helpful status is harmful, a lowered harmful one helpful.
    if (min < 0 && entry.LV < 0) aku = aku != 1 ? 1 : 0;
    // For example, a status with flag 0 and a lowest level of -3, granted at -2, has become 1
    // above, so the cure takes it and the see-through leaves it.
    if ((kanpa_flag == 1 && aku != 1) || (kanpa_flag != 1 && aku != 0)) {
      d::b("看破：登録");
      chosen.push_back(i);
    }
  }
  // Erasing from the highest index down keeps the smaller ones valid: for 1 and 3, erasing 1 first
  // would move the second target to 2.
  for (std::size_t k = chosen.size(); k-- > 0;) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(chosen[k]));
  }
  zyoutai_keisan(main_chara_data);
}

std::string GET_zyoutai_data_str(const cls::battele::chara& main_chara_data, int type) {
  std::string text;
  for (const cls::zyoutai_data& entry : main_chara_data.itizi_status.zyoutai_list) {
    if (type == 1 && (entry.LV == 0 || entry.TRUN < 1)) continue;
    // Each entry ends with the separator, so id 3, level 2, 5 turns gives "3_2_5％％", and
    // GET_zyoutai_list can drop the piece after the last one.
    text += std::to_string(entry.ID) + "_" + std::to_string(entry.LV) + "_" +
            std::to_string(entry.TRUN) + "％％";
  }
  return text;
}

std::vector<cls::zyoutai_data> GET_zyoutai_list(const std::string& zyoutai_str) {
  std::vector<cls::zyoutai_data> list;
  const std::vector<std::string> pieces = str::hairetu(zyoutai_str, "％％", -1, 0);
  // The piece after the last separator is not an entry.
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    const std::vector<std::string> parts = str::hairetu(pieces[i], "_", 3, 0);
    cls::zyoutai_data entry;
    entry.ID = str::str_int(parts[0]);
    entry.LV = str::str_int(parts[1]);
    entry.TRUN = str::str_int(parts[2]);
    list.push_back(entry);
  }
  return list;
}

std::vector<zyoutai_print_data> zyoutai_print_get(const cls::dic<int>& zyoutai_keisan_dic,
                                                  int type) {
  struct keyed {
    long long key;
    int row;
    int level;
  };
  std::vector<keyed> rows;
  for (const auto& [name, level] : zyoutai_keisan_dic) {
    if (level == 0) continue;
    const int row = db::db_name_iti(zyoutai_db, name, 0);
    if (row < 0) {
      d::b("エラー　状態合算DIC　名前エラー:" + name);
      continue;
    }
    const int order = row_int(row, "表示順");
    // Order 2 on row 7 gives 2007, and row 5 without an order gives 5005. Equal orders fall back
    // to the row number, and the widening comes before the multiplication so a large order cannot
    // overflow int.
    rows.push_back({static_cast<long long>(order >= 1 ? order : row) * 1000 + row, row, level});
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const keyed& a, const keyed& b) { return a.key < b.key; });
  const std::string column = db::get_hyouzimei(zyoutai_db, type == 1 ? "簡易表示" : "表示名");
  std::vector<zyoutai_print_data> out;
  for (const keyed& r : rows) {
    if (row_int(r.row, "非表示フラグ") != 0) continue;
    out.push_back({db::data(zyoutai_db, r.row, column), r.row, r.level});
  }
  return out;
}

}  // namespace grotto::battele_zyoutai
