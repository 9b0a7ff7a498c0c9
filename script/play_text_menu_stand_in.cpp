/*
 * Waits for a key, publishes a decide and clears it, looping until end() cancels the source its
 * waits share.
 */
#include "script/play_text_menu_stand_in.hpp"

#include "core/g.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "input_ui/key_get.hpp"

namespace grotto {

platform::Task<void> play_text_menu_stand_in::main() {
  con_ = g::get_sub_con(con_name);
  platform::CancellationSource con = con_;
  for (;;) {
    co_await wait::f(con);
    if (sub_menu_zikkou_flag >= 1) {
      co_await wait::f(con);
      continue;
    }
    kekka.clear();
    key_get reader = key_get::key(0);
    reader.hidari_click = "決定";
    reader.con = con;
    co_await reader.get();
    if (sub_menu_zikkou_flag >= 1) continue;  // a key meant for a sub-screen
    if (str::check(reader.key_kekka, "決定")) {
      auto_flag = 0;
      kekka = "決定";
      skip_syokika();
      // Two frames let a once-per-frame poller see the result whichever routine runs first.
      co_await wait::flm(2, con);
      kekka.clear();
    }
  }
}

void play_text_menu_stand_in::end() {
  con_.cancel();
  // Erased only while the entry still equals this menu's source, so another one registered under
  // the name stays.
  if (const auto* source = g::sub_con_dic.find(con_name); source && *source == con_) {
    g::sub_con_dic.erase(con_name);
  }
}

}  // namespace grotto
