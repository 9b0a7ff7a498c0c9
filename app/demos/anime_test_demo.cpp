// The animation test of the battle, which only the developer playground opens: a scene of 魔族
// (side 0) and 剣士 (side 1) on the drawing battle screen, then 魔族's attack motion "デモ攻撃"
// raised and swung, with a snapshot of the character before the swing ("動き_前々") and after it
// ("動き_後") in "キャラ画像写真フォルダ/" of the data folder. X (or N) passes each key wait;
// after the last the test starts again on a fresh scene.
#include <memory>

#include "app/demos/demos.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_anime_test.hpp"
#include "battle/view/battele_print.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"

namespace grotto::demos {

namespace {

battele_print& screen(battele& bt) { return static_cast<battele_print&>(*bt.pt); }

}  // namespace

platform::Task<void> anime_test_demo() {
  anime_test_hooks.make_chara_pic = [](battele& bt, cls::battele::chara& c) {
    screen(bt).make_chara_pic(c);
    screen(bt).get_data_chara_motion_gura(c);
  };
  anime_test_hooks.chara_kiso = [](battele& bt, int iti) {
    screen(bt).pt_kiso.chara_kiso(iti);
    screen(bt).pt_kiso.chara_stuts_zahyou_get(iti);
    screen(bt).pt_kiso.status_kiso(iti);
  };
  anime_test_hooks.haikei_print = [](battele& bt) { screen(bt).haikei_print(); };
  for (;;) {
    const auto made = battele_print_base::hooks.make;
    battele_print_base::hooks.make = [](const std::string& n, int l) {
      return std::static_pointer_cast<battele_print_base>(std::make_shared<battele_print>(n, l));
    };
    auto bt = std::make_shared<battele>();
    battele_print_base::hooks.make = made;
    battele::ani_test_set te_set;
    te_set.zinei = 0;
    te_set.yomikomiDB_meigi = {"魔族", "剣士"};
    te_set.motion_name_Mae = "デモ攻撃";
    te_set.syasin_tori_FLAG = 1;
    co_await bt->anime_test(te_set);
    d::b("アニメテストデモ：終わり");
    screen(*bt).END();
    co_await wait::f();
  }
}

}  // namespace grotto::demos
