#pragma once

// The reverse converter: scenario scripts, or the script cells of a table, back into plain
// dialogue text, one paragraph per spoken block ("name：", then the text), so that authors can
// edit dialogue as text and convert it again with the main-text converter. Scene calls and
// scene moves stay as command lines; everything else but speaker and text is dropped.

#include <map>
#include <string>
#include <vector>

#include "devtools/play_daihon.hpp"

namespace grotto {

class play_daihon_6gyakumodosi {
 public:
  using DB_mode = play_daihon::DB_mode;
  using one_hense_data = play_daihon::one_hense_data;

  // The fields marked "not read" are settings of the voice-actor converter that this class
  // carries in the same order and never reads.
  std::vector<std::string> file_list;  // scenario files, filled by the developer
  int chara_sitei_flag = 0;            // not read
  std::vector<std::string> kotei_kyara = play_daihon::kotei_kyara_kihon();  // not read
  int mozi_only = 0;                                                        // not read
  // Above 0: the output file ends in ".csv" and gets no prologue.
  int word_su_keisan = 0;
  int akusiro_flag = 0;  // not read
  int word_FLAG = 0;     // not read
  // Above 0: convert the script cells of db_settei's table instead of files.
  int DB_MODE_FLAG = 0;
  DB_mode db_settei;
  // Prologue of a table-mode run, set by the developer; this class never adds to it.
  std::string word_charawake_str;
  std::string syuturyoku_flade = "./Z6逆戻し/";
  std::string NO_NAME = play_daihon::NO_NAME_kihon;  // not read
  std::map<std::string, int> name_renban;            // renewed per file; not read
  std::map<std::string, int> name_renban_tuusan;     // renewed per run; not read

  // Converts every file (or the table) and writes one output file per file, also an empty one.
  void zikkou();
  // One block's raw text as its paragraph, or "" when it says nothing.
  std::string syori(const std::string& main_txt_str);
  std::string hikisu_get(const std::vector<std::string>& data_list, int iti) const {
    return play_daihon::hikisu_get(data_list, iti);
  }
};

}  // namespace grotto
