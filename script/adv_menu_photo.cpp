/*
 * Awaits an installed hook to its end and returns, so the fallback never overwrites its answer.
 */
#include "script/adv_menu_photo.hpp"

#include "core/wait.hpp"

namespace grotto::adv_menu_photo {

platform::Task<void> tokusyu_sentaku(int type) {
  if (hooks.tokusyu_sentaku) {
    co_await hooks.tokusyu_sentaku(type);
    co_return;
  }
  co_await wait::f();
  sentaku_kaeriti = "スキップ";
}

}  // namespace grotto::adv_menu_photo
