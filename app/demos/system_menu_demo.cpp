// The message window's system menu: a background and one message that a right click turns into
// the system menu (title, save, load and the six settings). A load of a slot saved by
// `grotto --scene demo_save --menu-type 0` ends the message with "ロード終了"; the demo then
// plays that scene from the slot text (the restore the menu leaves to its caller) and, when
// the scene is over, shows its message again. "タイトル終了" shows the message again too. Each
// step is logged as "システムメニューデモ：" + what.
#include <string>

#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "input_ui/pic_msg.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"
#include "script/play_text.hpp"

namespace grotto::demos {

namespace {

constexpr const char* backdrop_name = "system_menu_demo_back";

void log(const std::string& what) {
  d::b("システムメニューデモ：" + what + " (frame " +
       platform::number_text(static_cast<long long>(platform::runtime().frame())) + ")");
}

}  // namespace

platform::Task<void> system_menu_demo() {
  for (;;) {
    picture::print(backdrop_name, "asset/pic/picture/demo/room", 0);
    pic::pivot(backdrop_name, 4);
    pic::idou(backdrop_name, 0, 0, 0, 0, 0);
    pic::msg_set naiyou;
    naiyou.name = "案内";
    naiyou.migi_tokusyumenyu = 1;
    log("メッセージ");
    co_await pic::msg("右クリックでシステムメニューを開きます。", naiyou);
    log("結果「" + pic::msg_kaeriti + "」");
    if (pic::msg_kaeriti == "ロード終了") {
      pic::msg_del(1);
      pic::del(backdrop_name);
      play_text player;
      player.load_data_str = save::adv.load_str;
      save::adv.load_str.clear();
      co_await player.play(-11111);
      co_await player.play_end_anmaku(1);
      log("場面の終わり");
    }
    if (no_more_input()) co_return;
  }
}

}  // namespace grotto::demos
