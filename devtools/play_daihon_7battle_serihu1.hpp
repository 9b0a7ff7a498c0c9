#pragma once

// The battle-line converter: the table "バトルセリフ作成元" (a row per character, a column per
// kind of battle line, a cell the line, optionally headed by "＊" + label on its own line) into
// one script per character for the voice actors, or (syururyoku_type 1 or more) into
// "バトルセルフ.csv", the voice file reference of every cell, one line per kind of line. The table
// is always read transposed, through the voice file filler's reader and transposition.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devtools/play_daihon_2onsei_ume.hpp"

namespace grotto {

class play_daihon_7battle_serihu1 {
 public:
  using DB_mode = play_daihon_2onsei_ume::DB_mode;
  using db_maigi_koumoku = play_daihon_2onsei_ume::db_maigi_koumoku;

  int chara_sitei_flag = 0;  // above 0: scripts only for the characters in kotei_kyara
  std::vector<std::string> kotei_kyara = {"hhhhhh", "アオイ"};
  int syururyoku_type = 0;  // 0: per-character scripts; 1 or more: the CSV
  int mozi_only = 0;        // 1: the scripts hold the bare lines
  // Common direction per column heading, from the row "声優共通" (the last such row wins).
  std::map<std::string, std::string> kyoutu_dic;
  int DB_MODE_FLAG = 0;  // not read
  DB_mode db_settei;     // every run reads "バトルセリフ作成元", transposed
  std::string word_charawake_str;  // not read
  std::string syuturyoku_flade = "./Z7バトル_声優用/";
  std::string NO_NAME = play_daihon::NO_NAME_kihon;  // not read
  std::map<std::string, int> name_renban;  // voice numbers per label, renewed per row

  // Reads the table and writes the scripts or the CSV. Without the table the reader's line is
  // logged and nothing is written.
  void zikkou();
  // Writes the CSV of voice file references of the transposed table.
  void zikkou_DB(const db_maigi_koumoku& db_data_koumoku);
  // The text zikkou_DB writes.
  static std::string csv_text(const db_maigi_koumoku& db_data_koumoku);
  // The text of one character's script (row r of the table as read): "" without lines.
  std::string script_text(const db_maigi_koumoku& table, std::size_t r);

  // The voice file filler's reader and transposition; this one logs "はんてん！" first.
  static std::optional<db_maigi_koumoku> BD_CSV_GET(const std::string& DB_name,
                                                    int hanten_flag = 0);
  static db_maigi_koumoku DB_DATA_HANTEN(const db_maigi_koumoku& DBdata);
  std::string hikisu_get(const std::vector<std::string>& data_list, int iti) const {
    return play_daihon::hikisu_get(data_list, iti);
  }
};

}  // namespace grotto
