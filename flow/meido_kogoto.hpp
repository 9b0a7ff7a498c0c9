#pragma once

// Stand-in of the maid's remarks until they land under this name: the list and the candidates
// are real (table "メイドの小言": "名義", "優先候補"; the seen list "メイドの小言" of the global
// record), while `main` plays no scene: it marks the remark seen, writes the global record and
// completes a frame later. Delete this file and meido_kogoto.cpp when the real class arrives.

#include <string>
#include <vector>

#include "platform/runtime/task.hpp"

namespace grotto {

class meido_kogoto {
 public:
  // The remark ids in table order; two empty strings until get_itiran.
  static inline std::vector<std::string> db_kihon_list{"", ""};

  // Loads the ids of the table.
  static void get_itiran();
  // The unseen ids, each once and once more per point of its "優先候補"; empty when every
  // remark was seen.
  static std::vector<std::string> get_kouho_list();
  // Plays remark db_id_str (empty: the first candidate, else the first id).
  platform::Task<void> main(std::string db_id_str);
};

}  // namespace grotto
