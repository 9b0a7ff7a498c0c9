#pragma once

// The composition capture: the background commands of scenario scripts drawn on the game's
// picture layers, and each distinct set of background pictures captured as a PNG at 100 percent
// into a folder of this run (see play_daihon_4sasie.hpp for the commands). The scene record,
// the pictures on screen, the captures and their numbers carry over from one file to the next;
// the pictures stay on screen after the run.

#include <map>
#include <string>
#include <vector>

#include "devtools/play_daihon.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto {

class play_daihon_5sasie_syuturyoku {
 public:
  // A scenario file (as in the other converters' file lists) and the name its captures carry.
  struct file_names {
    std::string file_name;
    std::string out_name;
    file_names(std::string file_name_, std::string out_name_)
        : file_name(std::move(file_name_)), out_name(std::move(out_name_)) {}
  };
  struct pic_name_s {
    static inline const std::string haikei = "_背景_";
    static inline const std::string tatie = "_立ち絵_";  // not used
  };

  std::vector<file_names> file_list;
  std::string syuturyoku_flade = "./Z5提出用挿絵/";
  std::string mnowin_flode;             // "yyyy_MM_dd＿hh_mm_ss/" of this run
  std::string now_yomikomi_file_name;   // output name of the file being converted
  platform::OrderedMap<std::string, std::string> kekka_dic;  // keys already captured
  int chk_pic_flag = 0;                 // set by the first background command; stays set
  int layer_no_kiso = 100;
  std::string pic_name_kiso = "aaaaa";
  std::vector<std::string> syuturyoku_sasie_list;  // the pictures a capture renders
  std::map<std::string, int> file_roop_dic;        // last capture number per output name

  void file_ADD(const std::string& name, const std::string& out_str);
  // Converts every file, capturing as it goes. An output name that is no file name (empty, "."
  // or "..", or holding "/" or "\\") is refused with an error line and its file is skipped; a
  // capture path that leaves the data folder (a ".." in syuturyoku_flade) is refused too.
  void zikkou();
  // Interprets one block, drawing; always "". file_name is not read.
  std::string syori(const std::string& main_txt_str, const std::string& file_name);
  // Captures the current set of background pictures when it was not captured before.
  void sasie_output();
  // The key of the current set: the paths in ascending order of the background numbers.
  static std::string composition_key();
  std::string hikisu_get(const std::vector<std::string>& data_list, int iti) const {
    return play_daihon::hikisu_get(data_list, iti);
  }
};

}  // namespace grotto
