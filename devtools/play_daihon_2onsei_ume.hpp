#pragma once

// The voice file filler: scenario scripts with the voice file of every spoken block filled into
// its "＄音声＿" line, from the voice folders that the script's initial-settings head gives each
// speaker and a running number per speaker; everything else of the script stays as written. In
// table mode every cell of a table is filled the same way and the table is exported as CSV with
// marker cells. Scripts are read as raw text (not through the block loader), so heads, comments
// and scene calls stay as they are.
//
// The table reader (BD_CSV_GET), transposer (DB_DATA_HANTEN) and CSV writer (syuturyoku_DB) are
// this converter's own: the reader takes a table file as written, without the database's
// loading rules (but one CR before each line feed goes, as the database drops it too).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devtools/play_daihon.hpp"

namespace grotto {

class play_daihon_2onsei_ume {
 public:
  using one_hense_data = play_daihon::one_hense_data;

  struct DB_mode {
    std::string DB_name = "ADV呼び出し";
    std::string DB_koumokumei = "表示文字";  // not read
    int gyouretu_hanten = 0;                 // above 0: export the table transposed
    std::string yoko_list_str;               // not read
  };

  // A table as read for export.
  struct db_maigi_koumoku {
    std::string DB_str;                             // not used
    std::vector<std::vector<std::string>> data;     // rows of cells; row 0 the heading row
    std::vector<std::string> CSV_meigi_list;        // cell 0 of every row, headings included
    int tate_MAX = 0;                               // number of rows
    std::vector<std::string> csv_KOUMOKU_list;      // the headings
    int yoko_MAX = 0;                               // number of headings
    bool operator==(const db_maigi_koumoku&) const = default;
  };

  std::vector<std::string> file_list;  // scenario files, filled by the developer
  // 2 or more: blocks of speakers not in kotei_kyara get an empty voice line.
  int chara_sitei_flag = 0;
  std::vector<std::string> kotei_kyara = {"hhhhhh", ""};
  int DB_MODE_FLAG = 0;  // above 0: fill and export db_settei's table
  DB_mode db_settei;
  std::string syuturyoku_flade = "./Z2音声埋め/";
  std::string tuika_floder;  // extra sub-folder of the output folder
  std::string NO_NAME = play_daihon::NO_NAME_kihon;
  std::map<std::string, int> name_renban;  // voice numbers per index + "_" + speaker
  // Voice folder per speaker from the head ("音声フォルダ" holds the base folder).
  std::map<std::string, std::string> name_onsei_floder;
  // Speakers reported as having no folder; kept for the object's life, so each is reported once.
  std::vector<std::string> dic_nasi_err_name_list;

  // Table mode when DB_MODE_FLAG is above 0 (out_put_DB); else every file of file_list.
  void zikkou();
  // The raw text of a scenario (a table cell for a name beginning "DB" or "db"), CR LF read as
  // LF; "" when it cannot be read (logged).
  std::string load_file(const std::string& full_path);
  // One block with its voice lines filled: "＊＊＊＊\n" + the block, or "" for a block of line
  // feeds only. erra_you names the source in the report of a speaker without folder.
  std::string syori(const std::string& main_txt_str, const std::string& erra_you);
  // Table mode: every cell of db_settei's table filled, written as "DB出力_" + table + ".csv".
  void out_put_DB();
  // The table DB_name as written in its file (lines split at ",", a CR at a line's end dropped,
  // cells unescaped, short rows padded); nothing, and an error line, when no table file has that
  // name. hanten_flag is not read.
  static std::optional<db_maigi_koumoku> BD_CSV_GET(const std::string& DB_name,
                                                    int hanten_flag = 0);
  // Rows and columns swapped; cells beyond the headings are dropped.
  static db_maigi_koumoku DB_DATA_HANTEN(const db_maigi_koumoku& DBdata);
  // Writes the table as CSV under the output folder, after the marker lines; every cell quoted,
  // its quotes doubled.
  void syuturyoku_DB(const db_maigi_koumoku& data, const std::string& ouput_file_path,
                     int hanten_flag);
  // The CSV text syuturyoku_DB writes.
  static std::string csv_text(const db_maigi_koumoku& data, int hanten_flag);
  std::string hikisu_get(const std::vector<std::string>& data_list, int iti) const {
    return play_daihon::hikisu_get(data_list, iti);
  }

 private:
  // The folders of the initial-settings head: "key：value" lines, the first of a key wins.
  void read_folders(const std::string& head);
  // syuturyoku_flade with tuika_floder below it.
  std::string output_folder() const;
};

}  // namespace grotto
