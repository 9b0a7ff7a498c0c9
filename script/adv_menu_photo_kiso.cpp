/*
 * Hands the choice to an installed hook and returns once it finishes, so the logged fallback runs
 * only without one.
 */
#include "script/adv_menu_photo_kiso.hpp"

#include "core/d.hpp"
#include "core/wait.hpp"

namespace grotto {

platform::Task<void> adv_menu_photo_kiso::tokusyu_sentaku(int type) {
  if (hooks.tokusyu_sentaku) {
    co_await hooks.tokusyu_sentaku(type);
    co_return;
  }
  d::b("特殊選択の画面がありません：スキップとします", 1);
  co_await wait::f();
  sentaku_kaeriti = "スキップ";
}

}  // namespace grotto
