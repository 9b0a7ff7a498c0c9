// The older title menu of the adventure menus (continue, start, options, quit) in place of the
// game's title; its quit, answered with "はい", ends the run with status 0.
#include "adv_menus/adv_old_titile_menu.hpp"
#include "app/demos/demos.hpp"

namespace grotto::demos {

platform::Task<void> title_menu_demo() {
  adv_old_titile_menu menu;
  co_await menu.menu();
}

}  // namespace grotto::demos
