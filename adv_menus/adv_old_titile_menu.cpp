#include "adv_menus/adv_old_titile_menu.hpp"

#include "adv_menus/adv_old_menu.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "data/mz.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "picture/pic_effect.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/runtime/runtime.hpp"
#include "sound/sound.hpp"

namespace grotto {
namespace {

constexpr const char* tudukikara = "タイトルメニュー_つづきから";
constexpr const char* option = "タイトルメニュー_オプション";
constexpr const char* syuuryou = "タイトルメニュー_終了";
constexpr float fade_sec = 0.1f;

}  // namespace

const std::vector<std::string>& adv_old_titile_menu::entries() {
  static const std::vector<std::string> keys = {tudukikara, "タイトルメニュー_はじめから", option,
                                                syuuryou};
  return keys;
}

platform::Task<void> adv_old_titile_menu::menu() {
  sentakusi list;
  list.syoki.print_setumei_flag = 0;
  list.syoki.main_koumoku_x = 2;
  list.syoki.main_koumoku_y = 5;
  for (const std::string& key : entries()) {
    sentakusi::senn_naiyou entry(0);
    entry.kettei = key;
    entry.setumei = key;
    entry.hyouzi = mz::text(key);
    entry.print_type = "";
    list.sentaku_list.push_back(entry);
  }
  list.syoki.syoki_sentaku_naiyou = tudukikara;
  // The window width from the widest entry, once per opening: each measure adds its margin again,
  // so measuring every turn widened the entries by 20 on each return (177 to 317).
  list.main_whindow_sizu_x_syutoku(0);

  std::vector<std::string> drawn;
  for (;;) {
    pic::del(drawn, 0);
    drawn.clear();
    const int b = pic::get.max_layer();

    const std::string back = std::string("タイトル背景") + "背景絵";
    picture::print(back, "menu_haikei", b + 10);
    pic::pivot(back, 4);
    pic::idou(back, 0, 0, 0, 0, 0);
    pic::size(back, 100, 100, 0, 0);
    drawn.push_back(back);
    drawn.push_back(
        pic_effect::anmaku(std::string("タイトル背景") + "影かけ", b + 11, 100, 0, 0, 1, {}));

    const bool cover_was_up = g::anmaku_toumei_end(fade_sec, 1, 0, {}) == 0;
    sound::bgm("メインメニュー", "", 2, 1);
    // At least a frame between two questions: the key that answered the last one must not
    // answer the next in the same frame.
    if (cover_was_up)
      co_await wait::s(fade_sec, 1);
    else
      co_await wait::f();

    // Each turn starts on the entry chosen last (the first on continue) and asks afresh.
    list.syoki.farst_flag = 1;
    list.kaeri.kekka.clear();
    list.END_syori_flag = 0;
    co_await list.sentaku();
    const std::string kekka = list.kaeri.kekka;
    d::b("タイトルメニュー：" + kekka);
    list.syoki.syoki_sentaku_naiyou = kekka;

    if (kekka == option) {
      adv_old_menu system_menu;
      co_await system_menu.main(2);
    } else if (kekka == syuuryou) {
      co_await sentakusi::yes_no(mz::text("ゲームを終了"), 1, 1, 0);
      if (sentakusi::yes_no_kekka == "はい") {
        platform::runtime().request_quit(0);
        co_return;
      }
    }
  }
}

}  // namespace grotto
