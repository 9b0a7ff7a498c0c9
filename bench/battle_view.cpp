// The battle screen over the staged game (剣士 against 魔族):
// - the screen's set-up for two combatants (records, characters, panel points, panels, starting
//   HP and dark values, the background), goal at most 30 ms;
// - a frame of the standing screen: the game-side update (the frame loop's routines) at most
//   1 ms, and its drawing on the software GL driver at 1280 x 720 at most 8 ms of wall time;
// - one card drawn by battele_card_print::print_set, at most 0.5 ms;
// - the demo battle staged whole (see BM_StagedDemoBattle).
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <memory>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_demo.hpp"
#include "battle/view/battele_card_print.hpp"
#include "battle/view/battele_print.hpp"
#include "bench/staged_game.hpp"
#include "core/sub.hpp"
#include "data/db.hpp"
#include "data/derived/DB_tuika.hpp"
#include "data/derived/DB_tuika_temp.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene.hpp"
#include "platform/window/window.hpp"

namespace {

using namespace grotto;

struct Game {
  platform::ScopedRuntime scoped;
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::Renderer> renderer;
  Game() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    platform::WindowOptions options;
    options.headless = true;
    window = std::make_unique<platform::Window>(options);
    renderer = std::make_unique<platform::Renderer>();
    bench::use_staged_game(scoped.get(), "grotto_bench_battle_view");
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
    platform::make_main_camera(platform::scene());
    battele_print_base::hooks.make = [](const std::string& n, int l) {
      return std::static_pointer_cast<battele_print_base>(std::make_shared<battele_print>(n, l));
    };
  }
};

Game& game() {
  static Game g;
  return g;
}

std::unique_ptr<battele> set_up() {
  auto bt = std::make_unique<battele>();
  bt->syoki_chara.chara_make(0, "剣士");
  bt->syoki_chara.chara_make(1, "魔族");
  auto* pt = static_cast<battele_print*>(bt->pt.get());
  for (auto& c : bt->chara_data_list) {
    pt->make_chara_pic(*c);
    pt->get_data_chara_motion_gura(*c);
  }
  for (int p = 0; p < 2; ++p) {
    pt->pt_kiso.chara_kiso(p);
    pt->pt_kiso.chara_stuts_zahyou_get(p);
    pt->pt_kiso.status_kiso(p);
  }
  for (auto& c : bt->chara_data_list) {
    pt->HP_PIC_kousin(c->sentou_iti, c->status.max_hp, c->status.hp, c->status.hp, 0);
    pt->YAMI_PIC_kousin(c->sentou_iti, 100, c->status.yami_suti, c->status.yami_suti, 0);
  }
  pt->haikei_main = "asset/pic/batte_haikei/doukutu";
  pt->haikei_asimoto = "asset/pic/batte_haikei/doukutu_asimoto";
  pt->haikei_print();
  return bt;
}

void BM_SetUp(benchmark::State& state) {
  Game& g = game();
  for (auto _ : state) {
    auto bt = set_up();
    state.PauseTiming();
    static_cast<battele_print*>(bt->pt.get())->END();
    bt.reset();
    g.scoped.get().run_frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SetUp)->Unit(benchmark::kMillisecond);

void BM_StandingUpdate(benchmark::State& state) {
  Game& g = game();
  auto bt = set_up();
  camera_sub::camera_tuidui(bt->pt->camera_data.c_set);
  for (auto _ : state) g.scoped.get().run_frames(1);
  static_cast<battele_print*>(bt->pt.get())->END();
}
BENCHMARK(BM_StandingUpdate)->Unit(benchmark::kMillisecond);

void BM_StandingDraw(benchmark::State& state) {
  Game& g = game();
  auto bt = set_up();
  g.scoped.get().run_frames(3);
  for (auto _ : state) {
    g.renderer->invalidate();
    g.renderer->draw_frame(platform::scene(), platform::FrameTarget{1280, 720, false});
    glFinish();
  }
  static_cast<battele_print*>(bt->pt.get())->END();
}
BENCHMARK(BM_StandingDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

// One card drawn with print_set (a combatant's power, its icons and number), goal 0.5 ms.
void BM_CardPrintSet(benchmark::State& state) {
  Game& g = game();
  auto bt = set_up();
  const int id = db::db_name_iti("カード", "斬撃", 0);
  for (auto _ : state) {
    cls::card_PIC_data c = battele_card_print::print_set(id, "ベンチカード", 100, 50, 0,
                                                         bt->chara_data_list[0].get(), 0);
    state.PauseTiming();
    pic::del(c.oya_pic_name);
    g.scoped.get().run_frames(1);
    state.ResumeTiming();
  }
  static_cast<battele_print*>(bt->pt.get())->END();
}
BENCHMARK(BM_CardPrintSet)->Unit(benchmark::kMicrosecond);

// The battle "demo" of "デモ戦闘" played whole on the drawing screen by the automatic player,
// fast-forwarded as a staged headless run is (the "超加速" factor 100): per frame the game-side
// update and the drawing, their averages, the slowest frame after the first 10 (the set-up),
// and the peak resident memory. Goals: 1 ms, 8 ms, 33 ms, at most 40 MB above the title's.
void BM_StagedDemoBattle(benchmark::State& state) {
  Game& g = game();
  const std::optional<battele_demo::row> row = battele_demo::read("demo", nullptr);
  if (!row) {
    state.SkipWithError("no battle demo");
    return;
  }
  double update_ms = 0, draw_ms = 0, max_ms = 0, max_update_ms = 0;
  long frames = 0;
  for (auto _ : state) {
    sub::kasoku = 100;
    std::shared_ptr<battele> bt = battele_demo::make(*row, nullptr);
    platform::Task<void> run = bt->main();
    while (!run.done() && frames < 20000) {
      const auto t0 = std::chrono::steady_clock::now();
      g.scoped.get().run_frames(1);
      const auto t1 = std::chrono::steady_clock::now();
      g.renderer->draw_frame(platform::scene(), platform::FrameTarget{1280, 720, false});
      glFinish();
      const auto t2 = std::chrono::steady_clock::now();
      const double u = std::chrono::duration<double, std::milli>(t1 - t0).count();
      const double d = std::chrono::duration<double, std::milli>(t2 - t1).count();
      update_ms += u;
      draw_ms += d;
      if (++frames > 10) {
        max_ms = std::max(max_ms, u + d);
        max_update_ms = std::max(max_update_ms, u);
      }
    }
    bt->end();
    sub::kasoku = 1;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["avg_update_ms"] = frames ? update_ms / static_cast<double>(frames) : 0;
  state.counters["avg_draw_ms"] = frames ? draw_ms / static_cast<double>(frames) : 0;
  state.counters["max_frame_ms"] = max_ms;
  state.counters["max_update_ms"] = max_update_ms;
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_StagedDemoBattle)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
