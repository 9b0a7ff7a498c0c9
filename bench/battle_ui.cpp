// The player's turn over the staged game (ターン剣士, four folders, against ターン魔族, two
// folders, three steps, on the drawing screen):
// - the turn's set-up: both folder rows drawn, placed and fanned, their boxes, marks and
//   corrections, the face boxes and the readiness check (the game-side work of main up to its
//   first input wait), goal at most 15 ms;
// - opening a folder (the column's targets, the temporary copies of its used-up cards, the
//   backing), at most 5 ms;
// - an idle frame of the turn (the frame loop's step while the turn waits for input), at most
//   0.5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/rules/battele.hpp"
#include "battle/ui/battele_sousa.hpp"
#include "battle/view/battele_print.hpp"
#include "bench/staged_screen.hpp"
#include "core/g.hpp"
#include "data/derived/DB_tuika.hpp"
#include "data/derived/DB_tuika_temp.hpp"

namespace {

using namespace grotto;

struct Game {
  bench::staged_screen screen{"grotto_bench_battle_ui", {}};
  Game() {
    bench::staged_screen::start_keys();
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
    battele_print_base::hooks.make = [](const std::string& n, int l) {
      return std::static_pointer_cast<battele_print_base>(std::make_shared<battele_print>(n, l));
    };
  }
};

Game& game() {
  static Game g;
  return g;
}

// The battle screen of the pair with both step columns drawn, every card of every folder left.
std::unique_ptr<battele> battle() {
  auto bt = std::make_unique<battele>();
  bt->syoki_chara.chara_make(0, "ターン剣士");
  bt->syoki_chara.chara_make(1, "ターン魔族");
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
  pt->haikei_main = "asset/pic/batte_haikei/doukutu";
  pt->haikei_asimoto = "asset/pic/batte_haikei/doukutu_asimoto";
  pt->haikei_print();
  bt->step_su = 3;
  for (auto& c : bt->chara_data_list) {
    c->step_card.assign(3, {});
    c->step_kihon_hosei = {2, 0, -3};
    for (auto& f : c->folder) {
      if (!f.card_data_list) continue;
      int i = 0;
      for (auto& card : *f.card_data_list) card.card_maisu = (i++ % 3 == 0) ? 0 : 1;
    }
  }
  pt->step_card_print(*bt->get_chara(0), 1, 0, 0);
  pt->step_card_print(*bt->get_chara(1), 1, 1, 0);
  return bt;
}

struct Running {
  std::unique_ptr<battele> bt = battle();
  std::shared_ptr<battele_sousa> turn = std::make_shared<battele_sousa>();
  platform::Task<void> task;
  void start() {
    turn->bt = bt.get();
    task = turn->main();
  }
  ~Running() {
    g::tsk_con.cancel();
    game().screen.rt.run_frames(1);
    g::tsk_con = platform::CancellationSource();
    turn->END();
    static_cast<battele_print*>(bt->pt.get())->END();
    bt.reset();
    game().screen.rt.run_frames(1);
  }
};

void BM_TurnSetUp(benchmark::State& state) {
  game();
  for (auto _ : state) {
    state.PauseTiming();
    {
      Running r;
      state.ResumeTiming();
      r.start();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TurnSetUp)->Unit(benchmark::kMillisecond);

void BM_FolderOpen(benchmark::State& state) {
  Game& g = game();
  Running r;
  r.start();
  g.screen.rt.run_frames(2);
  for (auto _ : state) {
    platform::Task<void> open = r.turn->foloder_click_ensyutu(0, 0, 0.25f);
    state.PauseTiming();
    g.screen.rt.run_frames(10);
    r.turn->sentaku_TYU_zinei = r.turn->sentaku_TYU_folder = -1;
    r.turn->card_hyouzi_modosu(0);
    g.screen.rt.run_frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FolderOpen)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state) {
  Game& g = game();
  Running r;
  r.start();
  g.screen.rt.run_frames(40);
  for (auto _ : state) g.screen.rt.run_frames(1);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
