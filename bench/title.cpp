// The title screen over the staged resources on the software GL driver at 1280×720:
// - BM_DrawTitle: a new title's main up to its first frame (the layer base, the curtain raised
//   at once, then in the next frame the music, the backdrop, the art, the band, the four entries
//   with their boxes and the version label); goal 10 ms of CPU time.
// - BM_FrameDuringTheFade: one whole frame (flows, routines, drawing, the driver finishing it)
//   while the title waits for a choice under its fading curtain; goal 4 ms of CPU time
//   (process CPU time, the driver's threads included).

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "flow/title.hpp"
#include "bench/staged_screen.hpp"
#include "core/g.hpp"
#include "data/save.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "picture/g_anmaku.hpp"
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
  Fixture() : staged_screen("grotto_bench_title", {.draw_every_frame = true, .step_sound = true}) {
    save::g.syoki_data();
    start_keys();
  }
  ~Fixture() {
    drawing = false;  // at exit the text layer's statics may be gone already
    end_title();
  }

  // Ends the running title as a soft reset does and clears the screen and the channels.
  void end_title() {
    g::tsk_con.cancel();
    for (int i = 0; i < 3 && flow.valid() && !flow.done(); ++i) rt.step();
    g::tsk_con = platform::CancellationSource();
    picture::all_end();
    g::anmaku_nameing.clear();
    for (auto& [name, rec] : sound::sound_cach_list) rec.sound_obj.destroy();
    sound::sound_cach_list.clear();
    rt.step();
    screen.reset();
  }
  void start_title() {
    screen = std::make_unique<title>();
    flow = screen->main();
  }

  std::unique_ptr<title> screen;
  platform::Task<void> flow;
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_DrawTitle(benchmark::State& state) {
  Fixture& f = fixture();
  f.drawing = false;
  for (auto _ : state) {
    f.start_title();  // steps 1 and 2: the curtain at once, then a frame
    f.rt.step();      // step 3
    state.PauseTiming();
    f.end_title();
    state.ResumeTiming();
  }
  f.drawing = true;
}
BENCHMARK(BM_DrawTitle)->Unit(benchmark::kMillisecond);

// One frame under the fading curtain; with `draw` 0 the renderer is left out, which shows what
// the flows, routines and timed changes cost alone.
void BM_FrameDuringTheFade(benchmark::State& state) {
  Fixture& f = fixture();
  f.drawing = state.range(0) != 0;
  f.start_title();
  f.rt.step();  // drawn; the curtain starts fading and the title waits 1.1 s
  int frames = 0;
  for (auto _ : state) {
    if (++frames == 25) {
      // Before the fade ends: the curtain up again and fading afresh.
      state.PauseTiming();
      g::anmaku(0, 255);
      g::anmaku_end(1, 1);
      frames = 0;
      state.ResumeTiming();
    }
    f.rt.step();
  }
  f.end_title();
  f.drawing = true;
}
BENCHMARK(BM_FrameDuringTheFade)
    ->ArgName("draw")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
