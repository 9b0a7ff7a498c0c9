#pragma once

// The maid's remarks: short scenes "asset/text/99メイドの小言/" + id + ".txt" listed in the table
// "メイドの小言" ("名義" the id, "優先候補" an extra weight). The global record keeps the seen list
// "メイドの小言" ("＿" then each id followed by "＿") and the unlock "メイドの小言_フラグ". Unseen
// remarks come first, weighted; once all were seen any remark may come. The very first remark is
// the first row. A remark counts as seen as soon as it starts.
//
// Layer: flow/.

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/task.hpp"

namespace grotto {

class meido_kogoto {
 public:
  // The remark ids in table order; two empty strings until get_itiran.
  static inline std::vector<std::string> db_kihon_list{"", ""};

  // Test seam, set only in tests/: the remark scene by its path, in place of the scene player.
  static inline std::function<platform::Task<void>(const std::string& path)> play_for_tests;

  // Loads the ids of the table (start-up).
  static void get_itiran();
  // The unseen ids, each once and once more per point of its "優先候補"; empty when every
  // remark was seen.
  static std::vector<std::string> get_kouho_list();
  // The id to play: the first id while nothing was seen, else a draw from the candidates (from
  // every id once all were seen); "" when the list holds no id.
  std::string randam();
  // Plays remark db_id_str (empty: randam). Marked seen and saved before it plays; without an
  // id a line is logged and nothing plays.
  platform::Task<void> main(std::string db_id_str);
  // Unlocks the remarks ("メイドの小言_フラグ" 1, the global record written) unless unlocked.
  static void kogoto_flag();
};

// No flow of the game makes one.
class gig {
 public:
  gig() = default;
};

}  // namespace grotto
