// The interpreter's wait for the player after a text, and the in-play menu's results that end a
// block; the text and choice commands share them.

#include "core/g.hpp"
#include "core/wait.hpp"
#include "data/save_adv.hpp"
#include "input_ui/msg.hpp"
#include "input_ui/sentakusi.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data.hpp"
#include "script/play_text_menu_kiso.hpp"

namespace grotto {

platform::Task<void> play_text_data::text_wait(syori_body& body) {
  std::shared_ptr<play_text_menu_kiso> menu = now_main_play ? now_main_play->play_menu : nullptr;
  std::shared_ptr<msg> window = now_main_play ? now_main_play->now_msg : nullptr;
  auto printed = [&window] { return !window || window->print_end_FLAG >= 1; };

  if (!menu) {  // nobody can decide: go on once the text is shown
    while (!printed()) co_await wait::f();
    save::adv.s_d.onsei_file.clear();
    co_return;
  }

  float& hold = body.one_hensu.voice_time;  // how long a printed text stays under auto advance
  for (;;) {
    float now = g::get_now_kidoutime();
    if (menu->auto_flag >= 1) {
      if (printed()) {
        // efkty_chk_time set: the hold starts now (1.5 s without a voice, or after it ended).
        if (body.efkty_chk_time > 0) {
          body.frist_time = now;
          hold = body.efkty_chk_time;
          body.efkty_chk_time = 0;
        }
        if (now > body.frist_time + hold) break;
      } else if (body.efkty_chk_time == 0 && now > body.frist_time + hold) {
        body.efkty_chk_time = 1.5f;  // the voice ended before the text was printed
      }
    }
    if (menu->skip_flag >= 1) {
      if (window && window->mozi_wait_sec > 0) window->mozi_wait_sec = 0.01f;
      if (printed()) {
        co_await wait::f();
        break;
      }
    }
    co_await wait::f();
    if (!menu->sub_menu_type_str.empty()) {
      if (window) window->mozi_wait_sec = 0;
      if (menu->sub_menu_type_str == "ログ") {
        if (window) window->itizi_taihi(0, 0);
        while (!menu->sub_menu_type_str.empty()) co_await wait::f();
        if (window) window->itizi_taihi(1, 0);
      }
      if (menu_kekka(body, 0)) co_return;
    } else if (menu->sub_menu_zikkou_flag < 1 && menu->kekka == "決定") {
      menu->kekka.clear();
      if (printed()) break;
      if (window) window->mozi_wait_sec = 0;  // the rest of the text at once
    }
  }
  menu->sub_menu_OK_flag = 0;
  save::adv.s_d.onsei_file.clear();
}

bool play_text_data::menu_kekka(syori_body& body, int sentaku_flag) {
  play_text_menu_kiso* menu = now_main_play ? now_main_play->play_menu.get() : nullptr;
  if (!menu) return false;
  bool load = menu->kekka == "ロード終了";
  bool leave = menu->kekka == "終了" || (sentaku_flag != 1 && menu->kekka == "スキップ終了");
  if (!load && !leave) return false;
  if (sentaku_flag == 1 && body.sentaku) body.sentaku->end(0);
  END_FLAG = 1;
  if (load) {
    now_main_play->load_data_str = save::adv.load_str;
    now_main_play->now_play_load_end = 1;
    save::adv.load_str.clear();
  } else {
    now_main_play->now_play_end = 1;
  }
  menu->kekka.clear();
  body.block_end = true;
  return true;
}

}  // namespace grotto
