// Stand-in of the battle's turn loop until it lands: it writes the prepared set-up to the debug
// log, so that a caller's set-up can be seen, and completes a frame later. Replace this file's
// body with the real battele::main.

#include <string>

#include "battle/rules/battele.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"

namespace grotto {

platform::Task<void> battele::main() {
  d::b("バトル（仮）：ステップ数 " + std::to_string(step_su));
  for (const auto& [zinei, positions] : zinei_chara_list) {
    for (int iti : positions) {
      const cls::battele::chara& c = *get_chara(iti);
      d::b("バトル（仮）：陣営" + std::to_string(zinei) + " 位置" + std::to_string(iti) + " " +
           db::data_print_testMEIGI("クラス", c.status.class_id) + " HP" +
           std::to_string(c.status.hp) + " 闇" + std::to_string(c.status.yami_suti) + " フォルダ" +
           std::to_string(c.folder.size()));
    }
  }
  co_await wait::f();
}

}  // namespace grotto
