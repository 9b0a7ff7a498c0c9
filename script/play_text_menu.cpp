/*
 * Resets the skip level with its speed entry and makes menus through an optional hook.
 */
#include "script/play_text_menu.hpp"

#include "core/sub.hpp"

namespace grotto {

void play_text_menu::skip_syokika() {
  skip_flag = 0;
  sub::kasoku_dic_set("ADV加速", 1);
}

std::shared_ptr<play_text_menu> play_text_menu::make() {
  return hooks.make ? hooks.make() : nullptr;
}

}  // namespace grotto
