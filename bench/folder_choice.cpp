// The folder choice of the battle "folders" (side 0 on turn 1, three candidates) on the staged
// battle screen, driven frame by frame with the fast-forward key held (it closes the notice):
// - BM_OpenFolderChoice: the game-side work of the frames from `main` to its input loop (the
//   band, the notice, the three piles drawn, their entrance and fan, the description buttons);
//   goal at most 15 ms of CPU time;
// - BM_OpenPile: the game-side work of the frames from a click on a pile to the card view's
//   input wait (the pop-out, the backdrop, the boxes, counts, panel and buttons); goal at most
//   5 ms of CPU time.
// No drawing runs in the measured frames; the confirm that ends each round is not measured.
// BM_IdleBattleFrames gives the cost of the battle screen's own frames for comparison.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/rules/battele.hpp"
#include "battle/ui/battele_folder_sentaku.hpp"
#include "battle/view/battele_print.hpp"
#include "bench/staged_screen.hpp"
#include "core/sub.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "input_ui/key_get_offered.hpp"
#include "picture/pic.hpp"

namespace {

using namespace grotto;

struct Game : bench::staged_screen {
  Game() : staged_screen("grotto_bench_folder_choice", {}) {
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
    start_keys();
    battele_print_base::hooks.make = [](const std::string& n, int l) {
      return std::static_pointer_cast<battele_print_base>(std::make_shared<battele_print>(n, l));
    };
    bt = std::make_shared<battele>();
    battele_print_base::hooks = {};
    bt->syoki_chara.chara_make(0, "選択_剣士");
    bt->syoki_chara.chara_make(1, "選択_魔族");
    bt->ran_seed_data.emplace(7);
  }
  ~Game() { g::tsk_con.cancel(); rt.run_frames(2); }

  // The picture of an offered box whose left-click result is `result`, "" none.
  static std::string offered(const std::string& result) {
    for (const auto& wait : key_get_offered::running())
      for (const auto& box : wait.boxes)
        if (sub::GET_hensu_dic(*box, "左クリック", "") == result)
          return sub::GET_hensu_dic(*box, "配列NO", "");
    return "";
  }
  void frame(const std::function<void(platform::InputState&)>& set = {}) {
    ++frames;
    rt.input.begin_frame();
    rt.input.press("W");
    if (set) set(rt.input);
    rt.step();
  }
  void until_offered(const std::string& result) {
    for (int i = 0; i < 3000 && offered(result).empty(); ++i) frame();
  }
  void click(const std::string& result) {
    const platform::Vec3 c = pic::get.zahyou(offered(result), 0, 0, 0, 0, 1);
    frame([&](platform::InputState& in) {
      in.set_pointer(c.x * in.screen_width() / 1280, (c.y + 5) * in.screen_height() / 720);
      in.press("Mouse0");
    });
    frame([](platform::InputState& in) { in.release("Mouse0"); });
  }

  std::shared_ptr<battele> bt;
  int frames = 0;
};

Game& game() {
  static Game g;
  return g;
}

// One round: the screen up to its input loop, a pile opened, the confirm; `measure` names the
// segment timed (0 opening, 1 the pile).
void round(benchmark::State& state, int measure) {
  Game& g = game();
  state.PauseTiming();
  // Every round offers the same three folders: the ones a round added are taken back.
  cls::battele::chara& c = *g.bt->get_chara(0);
  c.folder.resize(1);
  g.bt->ran_seed_data.emplace(7);
  battele_folder_sentaku screen;
  screen.bt = g.bt.get();
  int start = g.frames;
  if (measure == 0) state.ResumeTiming();
  platform::Task<void> flow = screen.main(0);
  g.until_offered("説明＿フォルダ0");
  if (measure == 0) state.PauseTiming();
  if (measure == 0) state.counters["frames"] = g.frames - start;
  g.click("フォルダ選択＿フォルダ位置0");
  start = g.frames;
  if (measure == 1) state.ResumeTiming();
  g.until_offered("フォルダ確定");
  if (measure == 1) state.PauseTiming();
  if (measure == 1) state.counters["frames"] = g.frames - start;
  g.click("フォルダ確定");
  for (int i = 0; i < 300 && !flow.done(); ++i) g.frame();
  g.rt.run_frames(10);
  state.ResumeTiming();
}

void BM_OpenFolderChoice(benchmark::State& state) {
  for (auto _ : state) round(state, 0);
}
BENCHMARK(BM_OpenFolderChoice)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OpenPile(benchmark::State& state) {
  for (auto _ : state) round(state, 1);
}
BENCHMARK(BM_OpenPile)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same battle screen idle for the opening's frames: what the frames cost without the screen.
void BM_IdleBattleFrames(benchmark::State& state) {
  Game& g = game();
  for (auto _ : state)
    for (int i = 0; i < state.range(0); ++i) g.frame();
}
BENCHMARK(BM_IdleBattleFrames)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
