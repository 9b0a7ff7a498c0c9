// The scenario option screen over a background with the music "デモ町" playing: opened with the
// base set live (bgm_type 0), then with the scenario set live (bgm_type 1), and so on. After each
// close the stored keys and the music's volume are logged as "シナリオオプションデモ：" + what, so
// the scripted input shows that the scenario music slider moves the music only the second time.
#include <string>

#include "adv_menus/play_text_option_menu_tokusyu.hpp"
#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto::demos {

namespace {

void log(const std::string& what) {
  d::b("シナリオオプションデモ：" + what);
}

std::string music_volume() {
  const sound::sound_cach* music = sound::sound_cach_list.find("BGMプレイヤー");
  return music ? platform::number_text(music->volume) : "-";
}

}  // namespace

platform::Task<void> scenario_options_demo() {
  picture::print("scenario_options_demo_back", "asset/pic/picture/demo/room", 0);
  pic::pivot("scenario_options_demo_back", 4);
  pic::idou("scenario_options_demo_back", 0, 0, 0, 0, 0);
  sound::bgm("デモ町", "", 0, 1);
  for (;;) {
    for (int type : {0, 1}) {
      log("bgm_type " + platform::number_text(type));
      play_text_option_menu_tokusyu screen;
      screen.pic_name_kiso = "シナリオオプション_";
      screen.layer_no_kiso = pic::get.max_layer() + 5;
      screen.titile_OK_flag = 0;
      screen.bgm_type = type;
      co_await screen.main();
      log("bgm=" + save::g.data("bgm") + " 基本bgm=" + save::g.data("基本bgm") +
          " シナリオbgm=" + save::g.data("シナリオbgm") + " 音量=" + music_volume());
      if (no_more_input()) co_return;
    }
  }
}

}  // namespace grotto::demos
