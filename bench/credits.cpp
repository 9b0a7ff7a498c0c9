// The staff credits roll over the staged resources on the software GL driver at 1280×720:
// - BM_BuildCastPage: building the first cast page (its three texts and three characters with
//   their weapon bodies and standing motions, up to the wait that reveals it); goal 15 ms of CPU.
// - BM_FrameOfTheRoll: one whole frame (flows, routines, motions, drawing, the driver finishing
//   it) of that page revealed, its characters playing their credits motions; goal 4 ms of CPU
//   (process CPU time, the driver's threads included).

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/staged_screen.hpp"
#include "core/g.hpp"
#include "data/save.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "flow/kurezitto.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "picture/chara_mo_motions.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_syori.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/window/window.hpp"

namespace {

using namespace grotto;

struct Fixture : bench::staged_screen {
  Fixture() : staged_screen("grotto_bench_credits", {.draw_every_frame = true}) {
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
    save::g.syoki_data();
    start_keys();
  }
  ~Fixture() {
    drawing = false;  // at exit the text layer's statics may be gone already
    end_page();
  }

  // The first cast page started: built up to its first frame wait (the mirrored character).
  void start_page() {
    roll = std::make_unique<kurezitto>();
    roll->layer_no_kiso = 20;
    flow = roll->cv_one();
  }
  // Ends the page as a soft reset does and clears the screen.
  void end_page() {
    g::tsk_con.cancel();
    for (int i = 0; i < 3 && flow.valid() && !flow.done(); ++i) rt.step();
    g::tsk_con = platform::CancellationSource();
    picture::all_end();
    g::anmaku_nameing.clear();
    rt.step();
    roll.reset();
  }

  std::unique_ptr<kurezitto> roll;
  platform::Task<void> flow;
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_BuildCastPage(benchmark::State& state) {
  Fixture& f = fixture();
  f.drawing = false;
  for (auto _ : state) {
    f.start_page();
    f.rt.step();  // the other two characters, then the reveal's wait
    state.PauseTiming();
    f.end_page();
    state.ResumeTiming();
  }
  f.drawing = true;
}
BENCHMARK(BM_BuildCastPage)->Unit(benchmark::kMillisecond);

// With `draw` 0 the renderer is left out, which shows what flows, routines and motions cost.
void BM_FrameOfTheRoll(benchmark::State& state) {
  Fixture& f = fixture();
  f.drawing = state.range(0) != 0;
  f.start_page();
  for (int i = 0; i < 40; ++i) f.rt.step();  // revealed, waiting for the input
  for (const char* C : {"ディシプレン", "zudo", "dezov"})
    for (int n = 1; n <= 3; ++n) {
      const std::string name = std::string(C) + "すたっふくれじっと_" + C + "_" + std::to_string(n);
      if (pic::chk(name)) chara_mo::motion(name, std::string(C) + "_クレジット", 1, {}, 0, 0);
    }
  for (auto _ : state) f.rt.step();
  f.end_page();
  f.drawing = true;
}
BENCHMARK(BM_FrameOfTheRoll)
    ->ArgName("draw")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
