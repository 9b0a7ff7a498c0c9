#pragma once

// The template file chooser: the model of a file chooser in the screens' pattern (the page
// layout of the template list screen). It gathers the whole tree under a starting folder (by
// default "play_data/" under the local data folder), lists the current folder's subfolders and
// files one a row, ten a page, folders first and then by name or by write time, shows the
// folder's path as a row of clickable steps, and offers page buttons, a page choice, a sort key
// choice, the sort order and a close button. Choosing a folder or a path step opens it; choosing
// a battle data file (".btb") plays the decision sound. No flow of the game opens it (the demo
// "file_chooser" does).
//
// Folder keys and paths use "/" and a folder's ends with "/". The object must outlive its running
// `main`.
//
// Files: hinagata_file_sentaku.cpp (gathering, ordering, the loop),
// hinagata_file_sentaku_print.cpp (rows, path row, outer controls).
//
// Layer: flow/.

#include <optional>
#include <string>
#include <vector>

#include "core/sub.hpp"
#include "data/save_l.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class hinagata_file_sentaku {
 public:
  // One listed folder or file.
  struct main_data {
    int data_iti = -1;                // index in data_list
    std::string print_file_name;      // the name shown
    std::string floder_path;          // key of the folder that lists it
    std::string FULL_path;            // its own path (a folder's ends with "/")
    int type = 0;                     // 0 battle data file, 1 folder, 2 other file
    std::string kousin_date;          // last write time, "yyyy/MM/dd HH:mm:ss"
    std::optional<save_l> save_data;  // the record once loaded

    // A battle data file (type 0): save_data = its record (save_l::load_syori of FULL_path); a
    // file that is no readable record leaves save_data empty and becomes type 2. Other entries
    // stay as they are.
    void get_save_data();
  };

  // One step of a folder's path row.
  struct accsec_data {
    std::string path;  // the folder it opens, ending with "/"
    std::string print_str;
    int titile_flag = 0;  // 1 for the last step, the folder itself
  };

  struct dic_name {
    static inline const std::string main = "メイン表示部";
    static inline const std::string flodr = "フォルダ";
    static inline const std::string waku = "枠";
    static inline const std::string yobi = "予備";
    static inline const std::string carsol = "カーソル";
  };
  struct layer_no_s {
    static inline int main = 10;
    static inline int sotowaku = 2;
    static inline int cursor = 50;
    struct sub {
      static inline int waku = 2;
      static inline int mozi = 5;
      static inline int click = 10;
    };
  };

  std::string kettei_save_file_FULL_PATH;  // not filled by this screen
  int data_list_iti = -1;
  std::vector<main_data> data_list;
  std::string now_folder_path;     // key of the folder shown
  std::string defalt_folder_path;  // the starting folder; filled on gathering when empty
  platform::OrderedMap<std::string, std::vector<int>> folder_data_ITI_dic;
  platform::OrderedMap<std::string, std::vector<accsec_data>> floder_accsec_dic;
  int sort_type = 0;              // 0 by name, 1 by write time
  int sort_syouzyun_kouzyun = 1;  // 1 ascending, 0 descending
  platform::Vec2 kiso_zahyou{40, 700};
  int one_page_DATA_SU = 10;  // X_MAX x Y_MAX at each refresh
  int X_MAX = 1;
  int Y_MAX = 10;
  int now_page = 0;
  int max_page = 0;
  int carsol_iti = 0;
  std::vector<int> data_index_list;  // the current folder's entries in display order
  platform::OrderedMap<std::string, std::vector<std::string>> pic_name_list_dic;
  sub::click_box_table click_box_datas;       // rows
  sub::click_box_table click_box_floders;     // path steps
  sub::click_box_table click_box_waku_datas;  // outer controls
  std::string pic_name_kiso = "バトルデータ選択";
  int layer_no_kiso = 0;

  // The starting folder: "play_data/" under the local data folder.
  static std::string starting_folder();

  // Runs the chooser until the player closes it.
  platform::Task<void> main();
  // Gathers the tree under defalt_folder_path.
  void data_get();
  // Orders the current folder's entries into data_index_list.
  void data_sort();
  void print_data();
  void print_folder();
  void print_sotowaku_data();
  void dic_chk(const std::string& name);
  void END();

 private:
  std::vector<std::string>& fresh_list(const std::string& name);
  // The path steps of folder key K.
  std::vector<accsec_data> path_steps(const std::string& K) const;
  // One outer control; returns the frame's name.
  std::string control(std::vector<std::string>& list, const std::string& suffix,
                      const std::string& text, int pivot, platform::Vec2 at,
                      const std::string& result);
  // A choice list of the loop (page, sort key); its answer, or empty after a cancel.
  platform::Task<std::string> choose(std::vector<std::pair<std::string, std::string>> items,
                                     std::string current);
};

}  // namespace grotto
