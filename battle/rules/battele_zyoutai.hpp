#pragma once

// battele_zyoutai: status conditions of a combatant, stateless operations over its list of
// grants (itizi_status.zyoutai_list) and its totals per status name (itizi_status.zyoutai_LV_dic).
//
// Each grant is one entry with its own turns; the level that counts is the total per name, with
// the status row's limits applied after every addition and zero totals dropped. The status table
// is "状態異常", one row per status, the row index being the status id. The text form
// "ID_LV_TRUN％％…" carries a list through the presentation log.

#include <string>
#include <vector>

#include "data/cls.hpp"

namespace grotto::battele_zyoutai {

inline const std::string zyoutai_db = "状態異常";

// One line of the status display.
struct zyoutai_print_data {
  std::string print_str;
  int zyoutai_id = 0;
  int zyoutai_LV = 0;
};

// Appends a copy of the grant; the caller recomputes the totals.
void zyoutai_huyo_syori(cls::battele::chara& main_chara_data,
                        const cls::zyoutai_data& one_zyoutai_data);
// Recomputes the combatant's totals from its list.
void zyoutai_keisan(cls::battele::chara& main_chara_data);
// The totals of a list (a status list read from text, for example).
cls::dic<int> zyoutai_keisan(const std::vector<cls::zyoutai_data>& zyoutai_list);
// The total of the status named zyoutai_DB_name, or null_lv when the combatant has none.
int GET_zyoutai_LV(const cls::battele::chara& main_chara_data, const std::string& zyoutai_DB_name,
                   int null_lv);
// Turn end: every entry loses a turn, from the last to the first; entries left with 0 or fewer
// turns go. Then the totals are recomputed.
void trun_end_zyoutai_syouhi(cls::battele::chara& main_chara_data);
// Removes the entry at del_iti (an index outside the list removes nothing); no recomputation.
void zyoutai_del_RemoveAt(cls::battele::chara& main_chara_data, int del_iti);
// Cure (kanpa_flag 0: harmful entries) or see-through (1: helpful ones) of every entry whose
// protection "フラグLV" is flag_LV or less; a lowered entry of a status that may go below 0 counts
// as the opposite kind. At most kanpa_su entries when kanpa_su is 0 or more. Recomputes.
void kanpa(cls::battele::chara& main_chara_data, int kanpa_flag, int kanpa_su, int flag_LV);
// The text form of the list; type 1 writes only entries with a level other than 0 and turns left.
std::string GET_zyoutai_data_str(const cls::battele::chara& main_chara_data, int type);
// A list read from the text form. Pieces are cut at "％％"; what follows the last one is not an
// entry; numbers are read leniently (0 for no number).
std::vector<cls::zyoutai_data> GET_zyoutai_list(const std::string& zyoutai_str);
// The display lines of a totals dictionary in display order ("表示順" × 1000 + row, or row ×
// 1000 + row without an order); hidden statuses left out; type 1 takes the short name.
std::vector<zyoutai_print_data> zyoutai_print_get(const cls::dic<int>& zyoutai_keisan_dic,
                                                  int type);

}  // namespace grotto::battele_zyoutai
