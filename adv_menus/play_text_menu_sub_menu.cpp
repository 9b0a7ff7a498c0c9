// The in-play menu's second flow: the sub-screens it opens on request (save and load, the
// backlog, the end-of-skip question, the option screen), and the muting of the scene's loops
// while the backlog is open.

#include <algorithm>

#include "adv_menus/adv_menu_photo.hpp"
#include "adv_menus/play_text_menu.hpp"
#include "adv_menus/play_text_option_menu.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/wait.hpp"
#include "data/mz.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "input_ui/sentakusi.hpp"
#include "input_ui/text_log.hpp"
#include "picture/pic_get.hpp"
#include "script/play_text_com.hpp"
#include "sound/sound.hpp"

namespace grotto {
namespace {

void set_mute(const std::string& name, bool mute) {
  // A loop that has left the list since it was muted is simply passed over.
  if (sound::sound_cach* player = sound::sound_cach_list.find(name)) player->audio.set_mute(mute);
}

}  // namespace

platform::Task<std::string> play_text_menu::photo_main_menu(int load_flag) {
  adv_menu_photo photo;
  photo.load_flag = load_flag;
  co_await photo.main_menu();
  co_return photo.kekka;
}

platform::Task<void> play_text_menu::sub_menu() {
  const platform::CancellationSource my_con = con;
  for (;;) {
    co_await wait::f(my_con);
    // A request made while sub_menu_OK_flag is below 1 is not lost: it stays in sub_menu_type_str
    // and is looked at again on the next frame.
    if (sub_menu_type_str.empty() || sub_menu_OK_flag < 1) continue;
    sub_menu_zikkou_flag = 1;
    kekka.clear();
    const std::string type = sub_menu_type_str;

    if (type == "セーブ") {
      co_await photo_main_menu(0);
    } else if (type == "ロード") {
      const std::string path = co_await photo_main_menu(1);
      // An empty or cancelled answer names no regular file and changes nothing.
      if (path != "キャンセル" && file_cont::CHECK_FILE(path)) {
        // load_str is filled before kekka announces the load, so whoever reacts to "ロード終了" finds
        // the data in place. An empty text counts as a failed load: it is logged and no result is
        // published.
        save::adv.load_str = save::load_syori(path);
        if (save::adv.load_str.empty()) {
          d::b("データのロードに失敗しました！：" + path, 1);
        } else {
          kekka = "ロード終了";
          d::b("ロード終了！！:" + std::string("ロード終了"));
          // The key loop does not clear kekka while sub_menu_zikkou_flag is 1, so the result
          // stands for these frames; the loop clears it on a later turn, once the flag has
          // dropped.
          co_await wait::flm(3, my_con);
          d::b("ロード終了2！！:" + kekka);
        }
      }
    } else if (type == "ログ") {
      co_await wait::s(0.01, 1, std::vector<std::string>{}, my_con);
      // Detached, because the muting has to run beside the backlog that is awaited next.
      detach(log_now_idle_voice_ie());
      co_await text_log::print(0);
      // Ends the muting flow's loop, which looks at the flag once a frame and then unmutes; the
      // two frames that follow leave it time to do so.
      log_now_idle_voice_ie_FLAG = 0;
      co_await wait::flm(2, my_con);
    } else if (type == "スキップ終了") {
      co_await wait::s(0.01, 1, std::vector<std::string>{}, my_con);
      sentakusi question;
      question.syoki.sentaku_pic_name_kiso = "skip_sentaku";
      question.syoki.main_koumoku_x = 2;
      question.syoki.main_koumoku_y = 1;
      question.syoki.titile_print.clear();
      question.syoki.print_setumei_flag = 0;
      question.syoki.cansel_kaeriti.clear();
      question.syoki.type_click = 1;
      // The cursor starts on the harmless answer, so a decide carried over by habit returns to the
      // scene.
      question.syoki.syoki_sentaku_naiyou = "戻る";
      sentakusi::senn_naiyou leave;
      leave.kettei = "終了";
      leave.hyouzi = mz::text("ADVメニュー_会話をスキップ");
      sentakusi::senn_naiyou back;
      back.kettei = "戻る";
      back.hyouzi = mz::text("ADVメニュー_会話をスキップNO");
      question.sentaku_list = {leave, back};
      // The width is measured from the entries, so the list must be filled first.
      question.main_whindow_sizu_x_syutoku(0);
      co_await question.sentaku();
      // Any other answer, a cancel included, publishes nothing and the skip goes on.
      if (question.kaeri.kekka == "終了") {
        kekka = "スキップ終了";
        co_await wait::flm(2, my_con);
      }
    } else if (type == "オプション") {
      play_text_option_menu option;
      option.pic_name_kiso = pic_name_kiso + "opthion_";
      // Placed above what is on screen now: with 40 as the highest layer in use the option screen
      // starts at 45.
      option.layer_no_kiso = pic_get().max_layer() + 5;
      // Type 1 loses both the title button and the voice row, types 2 and 3 only the title button;
      // other types keep the option screen's defaults.
      if (menu_type == 1) {
        option.titile_OK_flag = 0;
        option.voice_NO_flag = 1;
      } else if (menu_type == 2 || menu_type == 3) {
        option.titile_OK_flag = 0;
      }
      co_await option.main();
      // END_FLAG is set only when the return to the title was confirmed, not on an ordinary close.
      if (option.END_FLAG >= 1) {
        kekka = "終了";
        co_await wait::flm(3, my_con);
      } else {
        co_await wait::s(0.01, 1, std::vector<std::string>{}, my_con);
      }
    }

    // There is no wait between these two lines, so the key loop cannot run with the flag down and
    // the old request still pending.
    sub_menu_zikkou_flag = 0;
    sub_menu_type_str.clear();
  }
}

platform::Task<void> play_text_menu::log_now_idle_voice_ie() {
  log_now_idle_voice_ie_FLAG = 1;
  std::vector<std::string> effects;
  for (const auto& [n, loop] : save::adv.s_d.se_roop_dic) {
    const std::string name = play_text_com::get_bgm_objname(n, 1);
    // Only loops that are sounding now are muted and remembered; the list decides what is unmuted
    // at the end.
    if (!sound::chk(name)) continue;
    set_mute(name, true);
    effects.push_back(name);
  }
  // Voice loops every frame: one that starts while the backlog is open is caught too.
  std::vector<std::string> voices;
  while (log_now_idle_voice_ie_FLAG == 1) {
    for (const auto& [n, loop] : save::adv.s_d.voice_roop_dic) {
      const std::string name = play_text_com::get_bgm_objname(n, 2) + "_roop";
      if (!sound::chk(name)) continue;
      set_mute(name, true);
      // The same voice turns up on each frame, so its name is noted once.
      if (std::find(voices.begin(), voices.end(), name) == voices.end()) voices.push_back(name);
    }
    co_await wait::f();
  }
  for (const std::string& name : voices) set_mute(name, false);
  for (const std::string& name : effects) set_mute(name, false);
}

}  // namespace grotto
