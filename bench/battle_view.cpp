// The battle screen over the staged game (剣士 against 魔族):
// - the screen's set-up for two combatants (records, characters, panel points, panels, starting
//   HP and dark values, the background), goal at most 30 ms;
// - a frame of the standing screen: the game-side update (the frame loop's routines) at most
//   1 ms, and its drawing on the software GL driver at 1280 x 720 at most 8 ms of wall time;
// - the battle "demo" (seed 7) played on the drawing screen under "超加速", as a headless
//   staged run plays it: the game-side update (CPU time of the frame loop's step; the set-up
//   inside the battle's first call is the set-up above) averaged over its frames at most 1 ms
//   ("avg_frame_ms"), the busiest frame at most 5 ms ("max_frame_ms"), once the pictures and
//   sounds are loaded (the first battle's busiest frame: "cold_max_frame_ms");
// - staging one exchange of blows of a demo turn through the presentation log (approach, attack
//   motion and expression, hit flash and colour flash, queued damage texts, the HP trail, a
//   status text, the recoil and the way back): the game-side update averaged over the frames it
//   takes at most 1 ms ("avg_frame_ms"), the busiest of them at most 5 ms ("max_frame_ms");
// - in the same battles, each frame drawn on the software GL driver at 1280 x 720 as a headless
//   run draws it (only what changed, straight into the kept frame) at most 8 ms of wall time on
//   average ("avg_draw_ms", busiest "max_draw_ms"); the process CPU (every thread, the driver's
//   rasteriser too) of a whole frame, update and drawing, at most 10 ms on average
//   ("cpu_frame_ms"); and the peak resident memory ("peak_rss_mb", at most 40 MB above the title
//   screen's);
// - one card drawn by battele_card_print::print_set, at most 0.5 ms;
// - starting an animation set with ten child lines, at most 0.5 ms; twenty sets running at once,
//   the game-side update at most 1 ms a frame.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_demo.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "battle/rules/battele_sousa_auto.hpp"
#include "battle/view/battele_card_print.hpp"
#include "battle/view/battele_print.hpp"
#include "battle/view/battele_print_anime.hpp"
#include "battle/view/battele_stutas_print.hpp"
#include "bench/battle_screen.hpp"
#include "bench/staged_game.hpp"
#include "core/sub.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene.hpp"
#include "platform/runtime/runtime.hpp"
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

std::unique_ptr<battele> set_up() { return bench::battle_screen("剣士", "魔族"); }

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

// The status screen over the set-up screen, with eight status conditions (two pages): opening it
// (the entries and the first page drawn) at most 10 ms, turning a page (one redraw) at most 5 ms.
// The curtain and the waits of its opening are left out.
std::unique_ptr<battele_stutas_print> status_screen(battele& bt) {
  auto& lv = bt.get_chara(1)->itizi_status.zyoutai_LV_dic;
  for (const char* name : {"攻撃", "防御", "威力", "不安", "誘惑", "闇衣", "麻痺", "加護"})
    lv[name] = 1;
  auto s = std::make_unique<battele_stutas_print>();
  s->st_type = 1;
  s->main_chara_data = bt.get_chara(1);
  s->layer_no_kiso = pic::get.max_layer() + 10;
  return s;
}

void BM_StatusOpen(benchmark::State& state) {
  Game& g = game();
  auto bt = set_up();
  for (auto _ : state) {
    auto s = status_screen(*bt);
    s->data_get();
    s->print_data();
    state.PauseTiming();
    s->END();
    g.scoped.get().run_frames(1);
    state.ResumeTiming();
  }
  static_cast<battele_print*>(bt->pt.get())->END();
}
BENCHMARK(BM_StatusOpen)->Unit(benchmark::kMillisecond);

void BM_StatusPage(benchmark::State& state) {
  Game& g = game();
  auto bt = set_up();
  auto s = status_screen(*bt);
  s->data_get();
  s->print_data();
  for (auto _ : state) {
    s->now_page = 1 - s->now_page;
    s->print_data();
    state.PauseTiming();
    g.scoped.get().run_frames(1);
    state.ResumeTiming();
  }
  s->END();
  static_cast<battele_print*>(bt->pt.get())->END();
}
BENCHMARK(BM_StatusPage)->Unit(benchmark::kMillisecond);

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

// A set of the demo's slash with ten child lines of its pieces; each start plays them all.
void anime_sets_ready() {
  cls_db::anime_SET set = *db::DB_anime_SET.find("斬撃");
  set.hukusu_yobidasi.emplace();
  for (int i = 0; i < 10; ++i) {
    set.hukusu_yobidasi->push_back(
        {i % 2 == 0 ? "斬撃_破片" : "闇_立方体", "＆全体ディレイ＿0." + std::to_string(i)});
  }
  db::DB_anime_SET["ベンチ十連"] = set;
}

void start_set(const std::shared_ptr<battele_print_logzikkou_bunki>& zk, const std::string& name) {
  battele_print_anime::anime_ensyutu(
      *zk,
      cls::battele::ensyutu_data("＃アニメ＄＆＄名前＄" + name + "＆＄自分位置＄0＆＄相手位置＄1"));
}

void BM_AnimeSetStart(benchmark::State& state) {
  Game& g = game();
  auto bt = set_up();
  auto* pt = static_cast<battele_print*>(bt->pt.get());
  anime_sets_ready();
  for (auto _ : state) {
    auto zk = std::make_shared<battele_print_logzikkou_bunki>();
    zk->pt = pt;
    start_set(zk, "ベンチ十連");
    state.PauseTiming();
    pic::del(zk->pic_name_list);
    g.scoped.get().run_frames(1);
    state.ResumeTiming();
  }
  pt->END();
}
BENCHMARK(BM_AnimeSetStart)->Unit(benchmark::kMillisecond);

void BM_TwentySetsUpdate(benchmark::State& state) {
  Game& g = game();
  auto bt = set_up();
  auto* pt = static_cast<battele_print*>(bt->pt.get());
  auto zk = std::make_shared<battele_print_logzikkou_bunki>();
  zk->pt = pt;
  int frame = 0;
  for (auto _ : state) {
    // Every 10 frames (before any of them ends) twenty fresh sets begin: five slashes of four
    // sets each (with their pieces and ring).
    if (frame++ % 10 == 0) {
      state.PauseTiming();
      pic::del(zk->pic_name_list);
      zk->pic_name_list.clear();
      zk->wait_data_list.clear();
      for (int i = 0; i < 5; ++i) start_set(zk, "斬撃");
      state.ResumeTiming();
    }
    g.scoped.get().run_frames(1);
  }
  pt->END();
}
BENCHMARK(BM_TwentySetsUpdate)->Unit(benchmark::kMillisecond);

// CPU time of this thread: the machine may be shared, and a frame that waits for nothing should
// not count another process's time.
double thread_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// CPU time of the whole process: the driver rasterises on threads of its own.
double process_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One exchange of blows as the battle writes it: side 0 attacks side 1.
const std::vector<std::string>& demo_exchange() {
  static const std::vector<std::string> lines = {
      "＄拘束＄0", "＄拘束＄1",
      "＃キャラ移動_お互い接近＄＆＄位置＄0＆＄対象位置＄1＆＄秒＄0.4＆＄割合＄0.5＆＄跳＄跳",
      "＃ウェイト＄",
      "＃モーション＄＆＄名前＄戦闘_攻撃＆＄位置＄0＆＄ポイント＄0＆＄終点ポイント＄0",
      "＃表情＄＆＄名前＄笑顔＆＄位置＄0",
      "＃任意ウェイト＄＆＄秒＄0.3",
      "＃ヒット画面エフェクト＄＆＄位置＄1＆＄カラー＄255_255_255",
      "＃キャラカラー＄＆＄位置＄1＆＄カラー＄255_80_80＆＄秒＄0.3",
      "＃文章_キャラ_ダメージ＄＆＄位置＄1＆＄文＄12＆＄カラー＄255_60_60",
      "＃文章_キャラ_ダメージ＄＆＄位置＄1＆＄文＄3",
      "＃HP変更＄＆＄位置＄1＆＄最大HP＄28＆＄元HP＄28＆＄現在HP＄13＆＄秒＄0.6",
      "＃文章_キャラ_状態＄＆＄位置＄1＆＄文＄防御＆＄秒＄1",
      "＃モーション＄＆＄名前＄戦闘_待機＆＄位置＄1",
      "＃ウェイト＄",
      "＃キャラ移動_指定＄＆＄位置＄0＆＄秒＄0.3",
      "＃キャラ移動_指定＄＆＄位置＄1＆＄秒＄0.3",
      "＃完全ウェイト＄"};
  return lines;
}

void BM_StagingExchange(benchmark::State& state) {
  Game& g = game();
  auto bt = set_up();
  g.scoped.get().run_frames(3);
  double total_ms = 0, max_ms = 0;
  long frames = 0;
  for (auto _ : state) {
    bt->pt_bunki->ensyutu_log = demo_exchange();
    platform::Task<void> started = bt->pt_bunki->zikkou();
    platform::Task<void> done = bt->pt_bunki->last_wait();
    while (!done.done()) {
      const double t0 = thread_ms();
      g.scoped.get().run_frames(1);
      const double ms = thread_ms() - t0;
      total_ms += ms;
      max_ms = std::max(max_ms, ms);
      ++frames;
    }
  }
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["avg_frame_ms"] = frames ? total_ms / static_cast<double>(frames) : 0;
  state.counters["max_frame_ms"] = max_ms;
  static_cast<battele_print*>(bt->pt.get())->END();
}
BENCHMARK(BM_StagingExchange)->Unit(benchmark::kMillisecond);

void BM_StagingDemoBattle(benchmark::State& state) {
  Game& g = game();
  battele::hooks.folder_sentaku = [](battele&, int, int) -> platform::Task<void> { co_return; };
  battele::hooks.sousa = battele_sousa_auto::main;
  battele::hooks.tyuto_riaru_foloder_iziri_first = [](battele&) -> platform::Task<void> {
    co_return;
  };
  const auto row = battele_demo::read("demo", nullptr);
  if (!row) {
    state.SkipWithError("no battle demo");
    return;
  }
  double total_ms = 0, max_ms = 0, max_at = 0, draw_ms = 0, max_draw_ms = 0, cpu_ms = 0;
  long frames = 0;
  // One battle; its frames' CPU times into the totals.
  auto play = [&](bool count) {
    platform::runtime().random.reseed(7);
    sub::kasoku = 100;  // "超加速" held (no key sampling runs here)
    std::shared_ptr<battele> bt = battele_demo::make(*row, nullptr);
    platform::Task<void> run = bt->main();
    double cold = 0;
    for (long frame = 0; !run.done(); ++frame) {
      const double p0 = process_ms();
      const double t0 = thread_ms();
      g.scoped.get().run_frames(1);
      const double ms = thread_ms() - t0;
      cold = std::max(cold, ms);
      if (!count) continue;
      const auto d0 = std::chrono::steady_clock::now();
      g.renderer->draw_frame(platform::scene(),
                             platform::FrameTarget{1280, 720, g.window->holds_last_frame()});
      glFinish();
      cpu_ms += process_ms() - p0;
      const double d =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - d0).count();
      draw_ms += d;
      max_draw_ms = std::max(max_draw_ms, d);
      total_ms += ms;
      if (ms > max_ms) {
        max_ms = ms;
        max_at = static_cast<double>(frame);
      }
      ++frames;
    }
    bt->end();
    sub::kasoku = 1;
    g.scoped.get().run_frames(2);
    return cold;
  };
  // The first battle loads every picture and sound from disk; its busiest frame is reported
  // apart ("cold_max_frame_ms"), the goals are for the battles after it.
  const double cold_max = play(false);
  for (auto _ : state) play(true);
  state.counters["cold_max_frame_ms"] = cold_max;
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["avg_frame_ms"] = frames ? total_ms / static_cast<double>(frames) : 0;
  state.counters["max_frame_ms"] = max_ms;
  state.counters["max_frame_at"] = max_at;  // the battle's frame it happened in
  state.counters["avg_draw_ms"] = frames ? draw_ms / static_cast<double>(frames) : 0;
  state.counters["max_draw_ms"] = max_draw_ms;
  state.counters["cpu_frame_ms"] = frames ? cpu_ms / static_cast<double>(frames) : 0;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
  battele::hooks = {};
}
BENCHMARK(BM_StagingDemoBattle)->Unit(benchmark::kMillisecond)->Iterations(3);

// One card drawn with print_set (a combatant's power, its icons and number).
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

}  // namespace
