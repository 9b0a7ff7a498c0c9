// The list save and load screen: over a background, save mode with a scene text that counts the
// rounds ("リストに書く場面" + n), then load mode; a loaded slot's "文章" is logged. Each step is
// logged as "リストセーブデモ：" + what.
#include <string>

#include "adv_menus/adv_old_save_menu.hpp"
#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::demos {

namespace {

void log(const std::string& what) {
  d::b("リストセーブデモ：" + what);
}

}  // namespace

platform::Task<void> list_save_demo() {
  picture::print("list_save_demo_back", "asset/pic/picture/demo/room", 0);
  pic::pivot("list_save_demo_back", 4);
  pic::idou("list_save_demo_back", 0, 0, 0, 0, 0);
  for (int round = 1;; ++round) {
    save::adv.s_d.name = "案内";
    save::adv.s_d.msg_text_main = "リストに書く場面" + platform::number_text(round);
    log("セーブ");
    adv_old_save_menu saving;
    co_await saving.menu(0);
    log("セーブ画面の結果「" + saving.kekka + "」");

    log("ロード");
    adv_old_save_menu loading;
    co_await loading.menu(1);
    log("ロード画面の結果「" + loading.kekka + "」");
    if (loading.kekka.starts_with("save_data/"))
      log("文章「" + save::get_save_data(save::load_syori(loading.kekka), "文章") + "」");
    if (no_more_input()) co_return;
  }
}

}  // namespace grotto::demos
