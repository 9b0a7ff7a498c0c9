// The card list's demo: three cards marked met in memory (never saved), so they show face up;
// the others show the card back. Its scripted input is app/demos/card_list.txt.
#include "app/demos/demos.hpp"
#include "core/wait.hpp"
#include "data/save.hpp"
#include "flow/card_itiran_menu.hpp"

namespace grotto::demos {

platform::Task<void> card_list_demo() {
  save::g.data("チェックカード", "斬撃＿魔弾＿必殺剣");
  {
    card_itiran_menu screen;
    co_await screen.main();
  }
  co_await hold_last_screen();
}

}  // namespace grotto::demos
