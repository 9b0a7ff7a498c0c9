// The gauges and captions demo, one widget after another: the music volume gauge (drag to hear
// the change, Escape restores it), a switch (click toggles it; Return goes on), the colour picker
// (F1 or its button decides), a 5 s time bar left to run out, a two-page telop over a curtain
// (Z goes on), and two targets with hover help. Each result is logged as "ウィジェット：" + what.
#include <memory>
#include <string>

#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/save.hpp"
#include "input_ui/bar_change.hpp"
#include "input_ui/bar_time.hpp"
#include "input_ui/help_window.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/telop.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto::demos {

namespace {

constexpr const char* stage_name = "widgets_stage";
const std::string targets[] = {"widgets_help_a", "widgets_help_b"};

void log(const std::string& what) {
  d::b("ウィジェット：" + what);
}

void stage(const std::string& text) {
  picture::text_print(stage_name, text, 5);
  pic::idou(stage_name, 640, 690, 0, 0, 0);
  // The frame helps whoever writes the scripted input.
  log(text + " (frame " +
      platform::number_text(static_cast<long long>(platform::runtime().frame())) + ")");
}

float music_volume() {
  const sound::sound_cach* music = sound::sound_cach_list.find("BGMプレイヤー");
  return music ? music->volume : -1;
}

// Logs what the player hears and sees change: the music's volume, the switch, the tooltips.
platform::Task<void> watch(bar_change::kanri switch_record) {
  float volume = music_volume();
  float switch_value = -1;
  std::string tip;
  for (;;) {
    co_await wait::f();
    if (float v = music_volume(); v != volume) {
      volume = v;
      log("音楽の音量 " + platform::number_text(v));
    }
    if (switch_record->bar_null_flag == 0 && pic::chk(switch_record->pic_name)) {
      if (float v = switch_record->get_data_bar(); v != switch_value) {
        switch_value = v;
        log("スイッチ " + platform::number_text(v));
      }
    }
    const auto& shown = help_window::help_window_list;
    if (std::string now = shown.empty() ? "" : shown.front(); now != tip) {
      tip = now;
      if (!tip.empty()) log("ヒント " + tip);
    }
  }
}

platform::Task<void> until_key(std::string key_name) {
  do co_await wait::f();
  while (!platform::runtime().input.key_down(key_name));
}

}  // namespace

platform::Task<void> widgets_demo() {
  // A soft reset starts the demo again: drop what an earlier run left.
  for (const std::string& name : targets) pic::del(name);
  sound::bgm_set music;
  music.DB_name = "ウィジェット曲";
  music.feedin_sec = 0;
  sound::bgm(music, "");
  auto switch_record = std::make_shared<bar_change::bar_kanri_cls>();
  uni_col::main(watch(switch_record));

  stage("音量：つまみを動かすと聞こえ方が変わる　Escape で元に戻る");
  co_await bar_change::volume(0, 100, 500);
  log("音量 bgm " + save::g.data("bgm"));

  stage("スイッチ：クリックで切り替え　Return で次へ");
  switch_record->pivot = 0;
  switch_record->hyouzi_x = 640;
  switch_record->hyouzi_y = 400;
  uni_col::main(bar_change::switi("widgets_switch", 10, 0, {0, 1}, switch_record, 0));
  co_await until_key("Return");
  pic::del(switch_record->pic_name_list);

  stage("色：スライダーで選び F1 か決定で終わる");
  auto colours = std::make_shared<std::vector<bar_change::kanri>>();
  colours->push_back(std::make_shared<bar_change::bar_kanri_cls>());
  (*colours)[0]->pic_name = "widgets_colour";
  (*colours)[0]->hyouzi_x = 100;
  (*colours)[0]->hyouzi_y = 650;
  co_await bar_change::bar_sun_strt(10, colours, {255, 128, 0, 255});
  std::string rgb;
  for (int i = 1; i <= 3; ++i)
    rgb += (i > 1 ? "_" : "") +
           platform::number_text(bar_change::kirisute((*colours)[i]->get_data_bar(), 255));
  log(std::string((*colours)[0]->kekka == 0 ? "色 決定 " : "色 取消 ") + rgb);
  pic::del((*colours)[0]->pic_name_list);

  stage("時間：5 秒のバーが尽きるまで待つ");
  bar_time timer(10);
  timer.syoki.main_sec = 5;
  timer.syoki.key = std::make_shared<key_get>(key_get::key(0));
  timer.pic_data.x = 340;
  timer.pic_data.y = 400;
  timer.pic_data.x_size = 600;
  timer.pic_data.y_size = 20;
  co_await timer.start();
  log(timer.kaeri.time_over_flag == 1 ? "時間切れ" : "時間内 " + timer.kaeri.key_kekka);
  timer.end();

  stage("テロップ：Z で次へ");
  telop captions(0);
  captions.print_mozi =
      "一ページ目の一行目＃キー入力＃\n一ページ目の二行目＃キー入力＃＃改ページ＃\n二ページ目";
  co_await captions.anmaku(0.5f);
  co_await captions.main();
  log("テロップ おわり");
  captions.end(0.5f);
  co_await captions.anmaku_end(0.5f);

  stage("ヒント：四角に重ねると説明が出る");
  help_window::list_chear();
  const char* texts[] = {"左の四角", "右の四角"};
  for (int i = 0; i < 2; ++i) {
    dorrow::dorrow_set box;
    box.x = 300 + 500 * i;
    box.y = 250;
    box.size_x = 200;
    box.size_y = 150;
    box.pivot = 0;
    box.box_test_col = 1;
    dorrow::pic_box(targets[i], box, 5, 0);
    help_window::help entry;
    entry.pic_name = targets[i];
    entry.print_str = texts[i];
    help_window::help_list.push_back(entry);
  }
  for (;;) co_await wait::f();
}

}  // namespace grotto::demos
