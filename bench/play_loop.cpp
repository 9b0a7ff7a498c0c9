// The play loop's own work between two scenes over the staged resources: the closed scene's
// entry added to a played list of 80 entries and the global record saved, a new scene player,
// and the next scene read and parsed into its blocks (an episode scene of the swordsman); goal
// 15 ms of CPU time, so a change of scene drops no frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/staged_game.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "flow/main_play_syori.hpp"
#include "platform/runtime/runtime.hpp"
#include "script/play_text.hpp"
#include "script/play_text_com.hpp"
#include "script/play_text_data.hpp"

namespace {

using namespace grotto;

void BM_BetweenTwoScenes(benchmark::State& state) {
  platform::ScopedRuntime scoped;
  platform::Runtime& rt = scoped.get();
  bench::use_staged_game(rt, "grotto_bench_play_loop");
  save::g.syoki_data();
  // A played list as a long game leaves it.
  std::string played = "＿";
  for (int i = 0; i < 80; ++i) played += "30ラストバトル#SU#" + std::to_string(i) + "場面＿";
  for (auto _ : state) {
    save::g.data("実行ADV", played);
    main_play_syori::adv_kiroku("asset/text/10剣士/100_1初登場_勝利.txt");
    auto player = std::make_unique<play_text>();
    player->play_text_file_path = "asset/text/10剣士/110_02回目.txt";
    auto next = play_text_com::make_play_data(player->play_text_file_path, "");
    if (!next) {
      state.SkipWithError("the next scene could not be read");
      break;
    }
    benchmark::DoNotOptimize(next.get());
  }
  platform::audio().close();
}
BENCHMARK(BM_BetweenTwoScenes)->Unit(benchmark::kMillisecond);

}  // namespace
