/*
 * Plays the background commands on the picture layers and takes a picture of the screen's
 * backgrounds at each text or wait that shows a new set. zikkou prepares the folder name and the
 * scene record, then hands every block to syori, which lets sasie_block draw and call
 * sasie_output. What counts as new is decided by composition_key, which holds the picture paths
 * alone, so a move, resize or recolouring does not lead to another capture.
 */
#include "devtools/play_daihon_5sasie_syuturyoku.hpp"

#include <cstdio>

#include "core/sort_short.hpp"
#include "data/save_adv.hpp"
#include "devtools/play_daihon_4sasie.hpp"
#include "picture/pic_copy.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

void play_daihon_5sasie_syuturyoku::file_ADD(const std::string& name, const std::string& out_str) {
  file_list.emplace_back(name, out_str);
}

void play_daihon_5sasie_syuturyoku::zikkou() {
  // Taken once so that all captures of a run share a folder. kekka_dic and file_roop_dic are not
  // cleared, so a second run on the same object captures only sets it has not met.
  mnowin_flode = platform::format_time("yyyy_MM_dd＿hh_mm_ss", platform::runtime().clock.now()) + "/";
  save::adv = save_adv();  // once: backgrounds and captures carry over between the files
  for (const file_names& entry : file_list) {
    // The output name goes into a file name ("nnn_" + name): a path there would send the
    // captures out of the run's folder, or every capture to one file.
    if (!play_daihon::file_name_ok(entry.out_name)) {
      play_daihon::refuse("ファイル名にできない名前です", entry.out_name);
      continue;
    }
    const std::string path = play_daihon::scenario_path(entry.file_name);
    // Must be set before the blocks are run, because sasie_output takes the output name from this
    // member.
    now_yomikomi_file_name = entry.out_name;
    auto blocks = play_daihon::scenario_blocks(path);
    if (!blocks) continue;  // the loader has logged the missing scene
    for (const std::string& block : *blocks) syori(block, entry.file_name);
  }
}

std::string play_daihon_5sasie_syuturyoku::syori(const std::string& main_txt_str,
                                                 const std::string& /*file_name*/) {
  const play_daihon::sasie_draw draw{layer_no_kiso, pic_name_kiso, &syuturyoku_sasie_list};
  play_daihon::sasie_block(main_txt_str, play_daihon::sasie_class::capture, &draw, chk_pic_flag,
                           [&] { sasie_output(); });
  return "";
}

// The same pictures must give the same key however they were put up, hence the sorting by number.
// If 2 was added before 0, the rows are ("0", 2) and ("1", 0); sorted, they pick the path of 0,
// then that of 2. The numbers are not part of the key, so the same paths in the same order on 3
// and 7 count as equal.
std::string play_daihon_5sasie_syuturyoku::composition_key() {
  sort_short order;
  std::vector<const std::string*> paths;
  for (const auto& [n, record] : save::adv.s_d.haikei_pic_data) {
    order.data(std::to_string(paths.size()), static_cast<float>(n));
    // The pointers hold because the table is not changed before the key is built.
    paths.push_back(&record.haikei_full_path);
  }
  order.start(1);  // smallest number first
  std::string key;
  for (const sort_short::data_list_ko& row : order.data_list) {
    key += *paths[static_cast<std::size_t>(std::stoi(row.iti))] + "\n";
  }
  return key;
}

void play_daihon_5sasie_syuturyoku::sasie_output() {
  if (chk_pic_flag == 0) return;
  const std::string key = composition_key();
  // Leaves before a number is taken, so repeated sets cause no gaps in the numbering.
  if (kekka_dic.contains(key)) return;
  // Files with the same output name share one counter: "000_ev01", then "001_ev01", even across
  // scenarios.
  const int n = file_roop_dic.contains(now_yomikomi_file_name)
                    ? file_roop_dic[now_yomikomi_file_name] + 1
                    : 0;
  file_roop_dic[now_yomikomi_file_name] = n;
  char number[16];
  std::snprintf(number, sizeof number, "%03d", n);
  const std::string path = syuturyoku_flade + mnowin_flode + number + "_" + now_yomikomi_file_name;
  if (play_daihon::leaves_folder(path)) {
    play_daihon::refuse("データフォルダの外には書き出しません", path);
  } else {
    pic::copy_screen_photo(syuturyoku_sasie_list, path, 100);
  }
  // Noted after a refusal as well, so the same set is not refused again at every text. The value
  // has no meaning; the key alone is looked up.
  kekka_dic[key] = "";
}

}  // namespace grotto
