#pragma once

// The voice-actor converter: scenario scripts, or the script cells of a table, into the scripts
// the voice actors read, one entry per spoken block: the speaker in corner brackets with a
// running line number per speaker, the stage direction and the text. Settings choose the layout
// (standard, for cutting out voices, compact, text only, CSV rows), restrict the output to the
// designated characters and wrap each line in character sections.

#include <map>
#include <string>
#include <vector>

#include "devtools/play_daihon.hpp"

namespace grotto {

class play_daihon_1seiyu {
 public:
  using DB_mode = play_daihon::DB_mode;
  using one_hense_data = play_daihon::one_hense_data;

  std::vector<std::string> file_list;  // scenario files, filled by the developer
  // Character filter: 0 off; 1 lines of other speakers lose their stage direction and character
  // section and are dropped from the text-only and CSV layouts; 2 or more their blocks go.
  int chara_sitei_flag = 0;
  int onsei_nukidasi_you = 0;  // above 0: the layout for cutting out voices
  // Above 0 (with the filter on): a file is written only when a block names a designated
  // character.
  int chara_sitei_gainito_syuturyokusinai_FLAG = 0;
  std::vector<std::string> kotei_kyara = play_daihon::kotei_kyara_kihon();
  int mozi_only = 0;       // 1: text only, or CSV rows with word_su_keisan 1
  int word_su_keisan = 0;  // 1 with mozi_only 1: CSV rows; above 0: ".csv" without prologue
  int akusiro_flag = 0;    // 1 or more: the compact layout
  // 1 or more: "<" ">" around stage directions and a character section around each line.
  int word_FLAG = 0;
  int DB_MODE_FLAG = 0;  // above 0: the script cells of db_settei's table
  DB_mode db_settei;
  // Prologue: one empty character section per speaker, collected while converting.
  std::string word_charawake_str;
  std::string syuturyoku_flade = "./Z1声優台本/";
  std::string NO_NAME = play_daihon::NO_NAME_kihon;
  std::map<std::string, int> name_renban;         // line numbers per index + "_" + speaker
  std::map<std::string, int> name_renban_tuusan;  // renewed per run; not read
  std::string last_DB_KOUMOKUMEI;                 // row of the last table heading written
  std::string next_DB_KOUMOKUMEI;                 // row of the table heading to write next

  // Converts every file (or the table) into one output file each; a file without any entry
  // logs "出す文字がないよ；" and writes nothing.
  void zikkou();
  // One block's raw text as its entry, or "" when it yields none.
  std::string syori(const std::string& main_txt_str);
  std::string hikisu_get(const std::vector<std::string>& data_list, int iti) const {
    return play_daihon::hikisu_get(data_list, iti);
  }

 private:
  bool designated(const std::string& name) const;
  // Whether some block names a designated character in a name or display-name line.
  bool names_designated(const std::vector<std::string>& blocks) const;
};

}  // namespace grotto
