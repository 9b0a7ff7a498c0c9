#include "script/adv_menu_photo_kiso.hpp"

#include "core/wait.hpp"

namespace grotto {

platform::Task<void> adv_menu_photo_kiso::tokusyu_sentaku(int type) {
  if (hooks.tokusyu_sentaku) {
    co_await hooks.tokusyu_sentaku(type);
    co_return;
  }
  co_await wait::f();
  sentaku_kaeriti = "スキップ";
}

}  // namespace grotto
