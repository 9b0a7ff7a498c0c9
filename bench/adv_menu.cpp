// The in-play menu and the option screen over the staged resources: opening the menu of type 1
// (the strip drawn, both flows started; goal 3 ms of CPU), one frame of its key loop with no
// input (goal 0.1 ms), and opening the option screen up to its first poll, the veil's frames
// included (goal 15 ms).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "adv_menus/play_text_menu.hpp"
#include "adv_menus/play_text_option_menu.hpp"
#include "bench/staged_game.hpp"
#include "core/c_temp_base.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "input_ui/msg.hpp"
#include "picture/picture.hpp"
#include "platform/audio/audio.hpp"
#include "platform/render/slider.hpp"
#include "platform/runtime/runtime.hpp"

namespace {

using namespace grotto;

// One set-up game per benchmark. The runtime is declared first and so destroyed last, after the
// window and the destructor body that still uses it.
struct menu_world {
  platform::ScopedRuntime scoped;
  platform::Runtime& rt = scoped.get();
  std::shared_ptr<msg> window = std::make_shared<msg>();

  menu_world() {
    g::tsk_con = platform::CancellationSource();  // an earlier world cancelled its flows
    bench::use_staged_game(rt, "grotto_bench_menu");
    platform::install_sliders(rt);
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
    save::g.syoki_data();
    key_get_groval::key_set();
    key_pad::start();
    key_get_st::start();
    window->pic_name_kiso = "ADVピクチャメッセ";
    window->layer_no_kiso = 1500;
    rt.step();
  }
  ~menu_world() {
    // Cancelling comes before the step, which gives waiting flows a frame to end while the runtime
    // and audio still exist.
    g::tsk_con.cancel();
    rt.step();
    platform::audio().close();
  }
  std::shared_ptr<play_text_menu> make_menu() {
    auto menu = std::make_shared<play_text_menu>();
    menu->pic_name_kiso = "ADVピクチャメニュー_";
    menu->layer_no_kiso = 2000;
    menu->menu_type = 1;
    menu->now_msg = window;
    return menu;
  }
  // Input is entered after the frame begins and before the step that reads it. A click takes two
  // calls, one to press and one to release.
  void step(const char* press = nullptr, const char* release = nullptr) {
    rt.input.begin_frame();
    if (press) rt.input.press(press);
    if (release) rt.input.release(release);
    rt.step();
  }
};

void BM_OpenInPlayMenu(benchmark::State& state) {
  menu_world world;
  std::size_t strip = 0;
  for (auto _ : state) {
    // Timed are making the menu and main up to its first suspension. Closing it and the two frames
    // after that are paused.
    auto menu = world.make_menu();
    platform::Task<void> running = menu->main();
    benchmark::DoNotOptimize(menu->pic_name_list_dic.size());
    state.PauseTiming();
    // Read before end. No frame has run yet, so the strip must already be drawn inside the call to
    // main.
    strip = menu->pic_name_list_dic.find("選択一覧表示")->size();
    menu->end();
    world.step();
    world.step();
    state.ResumeTiming();
  }
  state.counters["pictures"] = static_cast<double>(strip);
}
BENCHMARK(BM_OpenInPlayMenu)->Unit(benchmark::kMillisecond);

void BM_InPlayMenuKeyLoopFrame(benchmark::State& state) {
  menu_world world;
  auto menu = world.make_menu();
  platform::Task<void> running = menu->main();
  // Takes the frame after opening out of the measurement, so the loop times frames of a menu that
  // is already waiting for keys.
  world.step();
  for (auto _ : state) world.step();
  menu->end();
  world.step();
}
BENCHMARK(BM_InPlayMenuKeyLoopFrame)->Unit(benchmark::kMicrosecond);

void BM_OpenOptionScreen(benchmark::State& state) {
  menu_world world;
  int frames = 0;
  for (auto _ : state) {
    play_text_option_menu screen;
    screen.pic_name_kiso = "ADVピクチャメニュー_opthion_";
    screen.layer_no_kiso = 3000;
    screen.titile_OK_flag = 0;
    screen.voice_NO_flag = 1;
    platform::Task<void> t = screen.main();
    frames = 0;
    // The back frame's picture tells that the panel is drawn. The limit of 100 frames stops the
    // loop if the screen fails before that.
    while (!picture::pic_cach_list.contains("ADVピクチャメニュー_opthion__後ろ枠") &&
           frames < 100) {
      world.step();
      ++frames;
    }
    world.step();  // the first poll
    if (frames >= 100) {
      std::string why = "no panel";
      // get rethrows what ended the task, which gives the skip message its reason; a task that is
      // merely still running leaves "no panel".
      if (t.failed()) {
        try {
          t.get();
        } catch (const std::exception& e) {
          why = e.what();
        } catch (const platform::OperationCancelled&) {
          why = "cancelled";
        }
      }
      state.SkipWithError(why.c_str());
      break;
    }
    // Closing is not timed, but it has to finish: a panel left in the picture cache would end the
    // next round's wait at once, with 0 frames.
    state.PauseTiming();
    world.step("Mouse1");  // a right click closes it
    world.step(nullptr, "Mouse1");
    for (int i = 0; i < 100 && !t.done(); ++i) world.step();
    if (!t.done()) {
      state.SkipWithError("the option screen did not close");
      break;
    }
    state.ResumeTiming();
  }
  // Frames of the last round, plus one for the poll step after the panel appeared.
  state.counters["frames"] = frames + 1;
}
BENCHMARK(BM_OpenOptionScreen)->Unit(benchmark::kMillisecond);

}  // namespace
