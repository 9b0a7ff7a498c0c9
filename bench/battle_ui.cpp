// The player's turn over the staged game (ターン剣士, four folders, against ターン魔族, two
// folders, three steps, on the drawing screen):
// - the turn's set-up: both folder rows drawn, placed and fanned, their boxes, marks and
//   corrections, the face boxes and the readiness check (the game-side work of main up to its
//   first input wait), goal at most 15 ms;
// - opening a folder (the column's targets, the temporary copies of its used-up cards, the
//   backing), at most 5 ms;
// - an idle frame of the turn (the frame loop's step while the turn waits for input), at most
//   0.5 ms;
// - opening the card choice of an opened folder (boxes, counts, folder panel, buttons) up to its
//   first input wait, at most 10 ms;
// - moving the choice's cursor to another card with a new panel, at most 5 ms;
// - a step card's pop-up, at most 5 ms;
// - drawn on the software GL driver at 1280 x 720 (process CPU: every thread, the driver's
//   rasteriser too): a frame of the turn waiting for input as a headless run draws it (only what
//   changed), at most 10 ms; a whole frame of the card choice of an opened folder (the folder's
//   card list, every card with its count of five outlines), at most twice the same frame with
//   the outlines taken off ("outlines" 1 and 0); the peak resident memory ("peak_rss_mb").
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <string>

#include "battle/rules/battele.hpp"
#include "battle/ui/battele_sousa.hpp"
#include "battle/ui/battele_sousa_sub.hpp"
#include "battle/view/battele_print.hpp"
#include "bench/battle_screen.hpp"
#include "bench/staged_screen.hpp"
#include "core/g.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/pic.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene.hpp"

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

// The battle screen of the pair with both step columns drawn; every third card of a folder is
// used up.
std::unique_ptr<battele> battle() {
  auto bt = bench::battle_screen("ターン剣士", "ターン魔族");
  auto* pt = static_cast<battele_print*>(bt->pt.get());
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
    // The card help waits on its own source.
    if (g::sub_con_dic.contains("カードヘルプCON")) g::sub_con_cancel("カードヘルプCON");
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

// A running turn with side 0's folder 0 spread out.
struct Opened : Running {
  Opened() {
    start();
    game().screen.rt.run_frames(2);
    open = turn->foloder_click_ensyutu(0, 0, 0.25f);
    game().screen.rt.run_frames(10);
  }
  platform::Task<void> open;
};

void BM_CardChoiceOpen(benchmark::State& state) {
  game();
  for (auto _ : state) {
    state.PauseTiming();
    {
      Opened o;
      state.ResumeTiming();
      platform::Task<void> choice = o.turn->card_sentaku(0, 0, -1);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CardChoiceOpen)->Unit(benchmark::kMillisecond);

void BM_CardChoiceCursorMove(benchmark::State& state) {
  game();
  Opened o;
  const auto& cards = o.turn->zinei_card_pic_list[0].floder_PIC_list[0].card_data_list;
  const std::string face = cards.front().card_pic_data->main_card_pic_name;
  const int L = o.turn->layer_no_kiso + battele_sousa::layer_no_s::setumei;
  const std::string P = o.turn->pic_name_kiso + battele_sousa::dic_name::card_sentaku_setumei;
  const int folder_id = o.bt->get_chara(0)->folder[0].floder_ID;
  const int card_id = (*o.bt->get_chara(0)->folder[0].card_data_list)[0].card_OOMOTO_DB_id;
  auto panel = battele_sousa_sub::card_setumei_print(folder_id, -1, P, L, {480, 710}, 0, o.bt.get());
  std::vector<std::string> cursor;
  for (auto _ : state) {
    pic::del(cursor);
    cursor = sentakusi::pic_cursor_box(face, L + 30, o.turn->pic_name_kiso + "カード選択カーソル");
    pic::del(panel.pic_name_list);
    panel = battele_sousa_sub::card_setumei_print(folder_id, card_id, P, L, {480, 710}, 0,
                                                  o.bt.get());
  }
}
BENCHMARK(BM_CardChoiceCursorMove)->Unit(benchmark::kMillisecond);

// Draws the frame as a headless run does: only what changed, straight into the kept frame (or
// whole after invalidate), and waits for the driver to finish it.
void draw(bool whole) {
  Game& g = game();
  if (whole) g.screen.renderer->invalidate();
  g.screen.renderer->draw_frame(
      platform::scene(), platform::FrameTarget{1280, 720, g.screen.window->holds_last_frame()});
  glFinish();
}

void peak_memory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_WaitingTurnFrame(benchmark::State& state) {
  Game& g = game();
  Running r;
  r.start();
  for (int i = 0; i < 40; ++i) {
    g.screen.rt.run_frames(1);
    draw(false);
  }
  for (auto _ : state) {
    g.screen.rt.run_frames(1);
    draw(false);
  }
  peak_memory(state);
}
BENCHMARK(BM_WaitingTurnFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void take_off_outlines(platform::Scene& scene, platform::Node node) {
  if (auto* e = scene.get<platform::UiEffects>(node)) e->list.clear();
  for (platform::Node child : scene.children(node)) take_off_outlines(scene, child);
}

void BM_CardListFrame(benchmark::State& state) {
  Game& g = game();
  Opened o;
  platform::Task<void> choice = o.turn->card_sentaku(0, 0, -1);
  g.screen.rt.run_frames(30);
  if (state.range(0) == 0)
    for (platform::Node root : platform::scene().roots())
      take_off_outlines(platform::scene(), root);
  for (auto _ : state) draw(true);
  peak_memory(state);
}
BENCHMARK(BM_CardListFrame)
    ->ArgName("outlines")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

void BM_CardPopup(benchmark::State& state) {
  Game& g = game();
  Running r;
  r.bt->get_chara(0)->step_card[0] = {0, 1, 0};
  r.start();
  g.screen.rt.run_frames(2);
  const std::string target =
      r.bt->get_chara(0)->chara_pic->step_card.step_data_list[0].click_pic_name;
  for (auto _ : state) {
    r.turn->step_card_help("ステップヘルプ0＿陣営0＿ステップ位置0", target);
  }
}
BENCHMARK(BM_CardPopup)->Unit(benchmark::kMillisecond);

}  // namespace
