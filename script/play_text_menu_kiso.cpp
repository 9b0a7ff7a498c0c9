/*
 * Resets skip state and calls the menu factory, testing it first because an empty std::function
 * throws.
 */
#include "script/play_text_menu_kiso.hpp"

#include "core/sub.hpp"

namespace grotto {

void play_text_menu_kiso::skip_syokika() {
  skip_flag = 0;
  sub::kasoku_dic_set("ADV加速", 1);
}

std::shared_ptr<play_text_menu_kiso> play_text_menu_kiso::make() {
  return hooks.make ? hooks.make() : nullptr;
}

}  // namespace grotto
