// The cave hub over the staged resources on the software GL driver at 1280×720, on a main-cave
// record at turn 2 (both heroines with gauges, the maid's button with its mark):
// - BM_OpenHub: a new hub's main up to its first input wait (the room points, the map, the
//   faces with their gauges and boxes, the three buttons, the music, no curtain to take down);
//   goal 15 ms of CPU time.
// - BM_SideMenuSlideFrame: one whole frame (flows, routines, drawing, the driver finishing it)
//   while the side menu slides in, restarted every seven frames; goal 4 ms of CPU time (process
//   CPU time, the driver's threads included).

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/staged_screen.hpp"
#include "core/g.hpp"
#include "data/save.hpp"
#include "flow/doukutu_menu.hpp"
#include "flow/meido_kogoto.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_syori.hpp"
#include "platform/audio/audio.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/window/window.hpp"
#include "sound/sound.hpp"

namespace {

using namespace grotto;

struct Fixture : bench::staged_screen {
  Fixture() : staged_screen("grotto_bench_hub", {.draw_every_frame = true, .step_sound = true}) {
    save::g.syoki_data();
    save::g.data("メイドの小言_フラグ", 1.0f);
    meido_kogoto::get_itiran();
    save::l = save_l();
    save::l.data("洞窟モード", 1.0f);
    save::l.data("現在ターン", 2.0f);
    for (const char* key : {"剣士闇種フラグ", "魔導士闇種フラグ"}) save::l.data(key, 1.0f);
    save::l.data("剣士闇ゲージ", 37.0f);
    save::l.data("魔導士闇ゲージ", 99.0f);
    start_keys();
  }
  ~Fixture() {
    drawing = false;  // at exit the text layer's statics may be gone already
    end_hub();
  }

  // Ends the running flows as a soft reset does and clears the screen and the channels.
  void end_hub() {
    g::tsk_con.cancel();
    for (int i = 0; i < 3 && flow.valid() && !flow.done(); ++i) rt.step();
    g::tsk_con = platform::CancellationSource();
    picture::all_end();
    g::anmaku_nameing.clear();
    for (auto& [name, rec] : sound::sound_cach_list) rec.sound_obj.destroy();
    sound::sound_cach_list.clear();
    rt.step();
    menu = {};
    flow = {};
    hub.reset();
  }
  void start_hub() {
    hub = std::make_unique<doukutu_menu>();
    flow = hub->main();
  }

  std::unique_ptr<doukutu_menu> hub;
  platform::Task<void> flow, menu;
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_OpenHub(benchmark::State& state) {
  Fixture& f = fixture();
  f.drawing = false;
  for (auto _ : state) {
    f.start_hub();  // steps 1 to 7 up to the first input wait
    state.PauseTiming();
    f.end_hub();
    state.ResumeTiming();
  }
  f.drawing = true;
}
BENCHMARK(BM_OpenHub)->Unit(benchmark::kMillisecond);

// The slide of the side menu's pictures (temporary position slot 1), as the menu starts it.
void slide_in(doukutu_menu& hub) {
  const std::vector<std::string>* list = hub.pic_name_list_dic.find(doukutu_menu::dic_name::yobi);
  if (!list) return;
  pic::set s;
  s.itizi_type = 1;
  s.x = 240;
  pic::idou(*list, s);
  s.x = 0;
  s.syori_sec = 0.25;
  pic::idou(*list, s);
}

// One frame of the slide; with `draw` 0 the renderer is left out.
void BM_SideMenuSlideFrame(benchmark::State& state) {
  Fixture& f = fixture();
  f.drawing = state.range(0) != 0;
  f.start_hub();
  f.menu = f.hub->sabu_menu();
  int frames = 0;
  for (auto _ : state) {
    if (++frames == 7) {
      state.PauseTiming();
      slide_in(*f.hub);
      frames = 0;
      state.ResumeTiming();
    }
    f.rt.step();
  }
  f.end_hub();
  f.drawing = true;
}
BENCHMARK(BM_SideMenuSlideFrame)
    ->ArgName("draw")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
