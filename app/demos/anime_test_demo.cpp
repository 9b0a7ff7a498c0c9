// The animation test of the battle, which only the developer playground opens: a scene of 魔族
// (side 0) and 剣士 (side 1) on the drawing battle screen, then 魔族's attack motion "デモ攻撃"
// raised and swung, with a snapshot of the character before the swing ("動き_前々") and after it
// ("動き_後") in "キャラ画像写真フォルダ/" of the data folder. X (or N) passes each key wait;
// after the last the test starts again on a fresh scene.
#include <memory>

#include "app/demos/battle_demo_screen.hpp"
#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"

namespace grotto::demos {

platform::Task<void> anime_test_demo() {
  for (;;) {
    auto bt = drawing_battle();
    battele::ani_test_set te_set;
    te_set.zinei = 0;
    te_set.yomikomiDB_meigi = {"魔族", "剣士"};
    te_set.motion_name_Mae = "デモ攻撃";
    te_set.syasin_tori_FLAG = 1;
    co_await bt->anime_test(te_set);
    d::b("アニメテストデモ：終わり");
    drawing_screen(*bt).END();
    if (no_more_input()) co_return;
    co_await wait::f();
  }
}

}  // namespace grotto::demos
