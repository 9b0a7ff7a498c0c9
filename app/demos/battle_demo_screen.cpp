/*
 * Swaps the shared screen maker just long enough to construct one battle.
 */
#include "app/demos/battle_demo_screen.hpp"

namespace grotto::demos {

std::shared_ptr<battele> drawing_battle() {
  const auto made = battele_print_base::hooks.make;
  battele_print_base::hooks.make = [](const std::string& n, int l) {
    return std::static_pointer_cast<battele_print_base>(std::make_shared<battele_print>(n, l));
  };
  auto bt = std::make_shared<battele>();
  // Put back before returning, so battles made afterwards get their usual screen.
  battele_print_base::hooks.make = made;
  return bt;
}

}  // namespace grotto::demos
