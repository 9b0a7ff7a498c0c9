// The sort-key picker's demo: four keys (one without a direction), the initial selection
// "威力#1＿＿名前#0"; the result text and the cancel flag go to the debug log
// ("ソートメニュー結果：" + text + " キャンセル：" + flag). Its scripted input is
// app/demos/sort_menu.txt.
#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "flow/sort_menu.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::demos {

platform::Task<void> sort_menu_demo() {
  {
    sort_menu menu;
    menu.kani_add("威力", "", 0);
    menu.kani_add("名前", "", 0);
    menu.kani_add("属性", "", 0);
    menu.kani_add("距離", "", 1);
    menu.syoki_syutoku("威力#1＿＿名前#0");
    co_await menu.sentaku();
    d::b("ソートメニュー結果：" + menu.kaeri.kekka_str +
         " キャンセル：" + std::to_string(menu.kaeri.cansel_flag));
    menu.end();
  }
  co_await hold_last_screen();
}

}  // namespace grotto::demos
